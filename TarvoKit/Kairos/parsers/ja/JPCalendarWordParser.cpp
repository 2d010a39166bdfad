// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPCalendarWordParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

Language JPCalendarWordParser::language() const {
    return Language::japanese;
}

// The (?!曜) lookahead keeps a 月 that begins 月曜 (Monday) from being read as a month.
std::u16string JPCalendarWordParser::pattern() const {
    // Groups: 1 a day word, 2 a week, month or year word, 3 a month named alone.
    return uR"((きょう|本日|あした|あす|明後日|あさって|しあさって|一昨日|おととい)|(今週|来週|先週|再来週|今月|来月|先月|再来月|今年|来年|去年|昨年|再来年)|([0-9０-９]{1,2}|[一二三四五六七八九十]{1,3})月(?!曜))";
}

bool JPCalendarWordParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    // U+3040 to U+9FFF spans hiragana, katakana and the common CJK ideographs, which hold every
    // word of the pattern.
    for (const char16_t c : text) {
        if (c >= 0x3040 && c <= 0x9FFF)
            return true;
    }
    return false;
}

std::optional<ParsedResult> JPCalendarWordParser::extract(std::u16string_view text, Date ref,
                                                          const RegexMatch& match,
                                                          const Options&) const {
    // The pattern has no anchor group, so the whole match is the result's text.
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpCalendarWordParser);
    if (match.matched(3)) {
        // A digit just before the match means the month is the tail of a longer number: in "123月"
        // the match "23月" starts after "1" and is rejected.
        if (ZHNumber::continuesNumber(text, static_cast<std::size_t>(match.start())))
            return std::nullopt;
        const std::optional<int> month = ZHNumber::value(match.group(3));
        return month ? monthAloneResult(std::move(result), ref, *month) : std::nullopt;
    }
    const std::u16string_view word = match.matched(1) ? match.group(1) : match.group(2);
    if (match.matched(1)) {
        // きょう and 本日 keep 0, which is ref's own day.
        int days = 0;
        if (word == u"あした" || word == u"あす")
            days = 1;
        else if (word == u"明後日" || word == u"あさって")
            days = 2;
        else if (word == u"しあさって")
            days = 3;
        else if (word == u"一昨日" || word == u"おととい")
            days = -2;
        return shiftedDayResult(std::move(result), ref, CalendarUnit::day, days);
    }
    // Words with none of the three prefixes (先, 去, 昨) count back one: 再来月 gives 2, 先週 gives -1.
    const int amount = word.starts_with(u"再来") ? 2
                       : word.starts_with(u"来") ? 1
                       : word.starts_with(u"今") ? 0
                                                 : -1;
    // Weeks move by days: 来週 is ref plus 7 days, 先週 ref minus 7.
    if (word.ends_with(u"週"))
        return shiftedDayResult(std::move(result), ref, CalendarUnit::day, 7 * amount);
    if (word.ends_with(u"月"))
        return shiftedDayResult(std::move(result), ref, CalendarUnit::month, amount);
    // Only the year words are left here (今年, 来年, 去年, 昨年, 再来年).
    return shiftedDayResult(std::move(result), ref, CalendarUnit::year, amount);
}

} // namespace tarvo::kairos
