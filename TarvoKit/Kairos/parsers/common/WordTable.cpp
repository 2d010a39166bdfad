// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/WordTable.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <algorithm>

namespace tarvo::kairos {

// Both lists keep the constructor's order: m_entries holds the words as written, for group(), and
// m_folded their folded forms, for lookup().
WordTable::WordTable(std::initializer_list<std::pair<std::u16string_view, int>> entries) {
    for (const auto& [word, value] : entries) {
        m_entries.emplace_back(std::u16string(word), value);
        m_folded.emplace_back(ENText::fold(word), value);
    }
}

// A linear search over the folded forms; when two entries fold alike, the earlier one's value is
// returned.
std::optional<int> WordTable::lookup(std::u16string_view word) const {
    const std::u16string folded = ENText::fold(word);
    const auto it = std::find_if(m_folded.begin(), m_folded.end(),
                                 [&](const auto& entry) { return entry.first == folded; });
    if (it == m_folded.end())
        return std::nullopt;
    return it->second;
}

std::u16string WordTable::group() const {
    std::vector<std::u16string> words;
    for (const auto& entry : m_entries)
        words.push_back(entry.first);
    // The stable sort keeps the table's order among words of equal length, and longer words come
    // first: "jan." (four characters) precedes "jan" (three).
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::u16string group = u"(?:";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            group += u'|';
        for (char16_t c : words[i]) {
            if (c == u'.')
                group += u"\\.";
            else if (c == u'ß')
                group += u"ss";
            else
                group += c;
        }
    }
    return group + u')';
}

} // namespace tarvo::kairos
