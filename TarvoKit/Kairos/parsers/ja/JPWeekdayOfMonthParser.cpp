// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

Language JPWeekdayOfMonthParser::language() const {
    return Language::japanese;
}

std::u16string JPWeekdayOfMonthParser::pattern() const {
    // Groups: 1 the year, 2 the month's number, 3 今月/来月/先月, 4 the ordinal after 第, 5 最終
    // (the last), 6 the weekday character.
    const std::u16string numerals = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    // The month is either a number (Arabic, full-width or the numerals of ZHNumber) or a relative
    // month word; the ordinal is a digit or numeral after 第, or 最終/最後の for the last.
    return uR"((?:([0-9０-９]{4})年)?(?:([0-9０-９]{1,2}|)" + numerals +
           uR"({1,3})月|(今月|来月|再来月|先月))\s*の?\s*(?:第([1-5１-５一二三四五])|(最終|最後の))\s*の?\s*([月火水木金土日])(?:曜日|曜))";
}

bool JPWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    // The pattern needs 曜 and one of 第 or 最, so text missing either is skipped.
    return text.find(u'曜') != std::u16string_view::npos &&
           text.find_first_of(u"第最") != std::u16string_view::npos;
}

std::optional<ParsedResult> JPWeekdayOfMonthParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // Part of a longer number (13月): not a month.
    const auto start = static_cast<std::size_t>(match.start());
    if (ZHNumber::continuesNumber(text, start))
        return std::nullopt;
    // 最終 or 最後の gives -1, the last weekday; an ordinal ZHNumber cannot read becomes 0.
    const int nth = match.matched(5) ? -1 : ZHNumber::value(match.group(4)).value_or(0);
    static constexpr std::u16string_view characters = u"日月火水木金土";
    // The index in 日月火水木金土 is the weekday, Sunday 0 to Saturday 6: 水 gives 3.
    const auto weekday = static_cast<int>(characters.find(match.group(6)[0]));
    MonthOfWeekday month;
    if (match.matched(2)) {
        // An unreadable month number ends the parse; the year is read only with an explicit month.
        month.month = ZHNumber::value(match.group(2));
        if (!month.month)
            return std::nullopt;
        if (match.matched(1))
            month.year = ZHNumber::value(match.group(1));
    } else {
        const std::u16string_view word = match.group(3);
        // 来月 is +1, 再来月 +2, 先月 -1 and 今月 0, counted from ref's month.
        month.monthsAhead = word == u"来月" ? 1 : word == u"再来月" ? 2 : word == u"先月" ? -1 : 0;
    }
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpWeekdayOfMonthParser);
    // weekdayOfMonthResult resolves the nth weekday of that month.
    return weekdayOfMonthResult(std::move(result), ref, nth, weekday, month);
}

} // namespace tarvo::kairos
