// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::kairos {

// A table of words and their values (weekdays, months, number words) for the parsers of one
// language. Lookups compare case-folded text, as the case-insensitive patterns match it, so
// "MÄRZ" finds "märz" and "dreissigste" finds "dreißigste".
class WordTable {
public:
    WordTable(std::initializer_list<std::pair<std::u16string_view, int>> entries);

    std::optional<int> lookup(std::u16string_view word) const;

    // "(?:word|word|...)": every word as one non-capturing group, longest first so that a
    // group captures "jan." rather than "jan". Periods are escaped; "ß" is written "ss", which
    // matches "ß" too under full case folding and keeps the pattern on the fast engine.
    std::u16string group() const;

private:
    std::vector<std::pair<std::u16string, int>> m_entries;
    std::vector<std::pair<std::u16string, int>> m_folded;
};

} // namespace tarvo::kairos
