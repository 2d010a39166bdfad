// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language JPPeriodParser::language() const {
    return Language::japanese;
}

std::u16string JPPeriodParser::pattern() const {
    // Groups: 1 今/来 before the period, 2 the period, 3 a day of the month (not a count of
    // days: 3日間, 3日後 and 3日前 are durations).
    // 4 今/来/前 before 四半期, 5 a quarter's number (第3四半期).
    return uR"((今|来|再来)?(月末|年末|週末)|([0-9０-９]{1,2})日(?![間後前以中ほ])|(今|来|前)四半期|第([1-4１-４一二三四])四半期)";
}

bool JPPeriodParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'末') != std::u16string_view::npos ||
           text.find(u'四') != std::u16string_view::npos ||
           text.find(u'日') != std::u16string_view::npos;
}

std::optional<ParsedResult> JPPeriodParser::extract(std::u16string_view text, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    static const CjkPeriodSyntax syntax{
        .tag = TagUnit::jpPeriodParser,
        .periodsAhead =
            [](std::u16string_view word) { return word == u"来"     ? 1
                                                  : word == u"再来" ? 2
                                                                    : 0; },
        .quartersAhead =
            [](std::u16string_view word) { return word == u"来"   ? 1
                                                  : word == u"前" ? -1
                                                                  : 0; },
    };
    return readCjkPeriod(text, ref, match, syntax);
}

} // namespace tarvo::kairos
