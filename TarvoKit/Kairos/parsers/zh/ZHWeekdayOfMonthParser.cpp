// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

Language ZHWeekdayOfMonthParser::language() const {
    return Language::chinese;
}

std::u16string ZHWeekdayOfMonthParser::pattern() const {
    // Groups: 1 the year, 2 the month's number, 3 本月/下个月/上个月, 4 the ordinal after 第, 5
    // 最后 (the last), 6 the weekday.
    const std::u16string numerals = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    // The year takes four ASCII digits or four Chinese numerals. The month takes one or two digits
    // or one to three numerals, with an optional 份. Group 3 lists the relative month words in both
    // simplified and traditional forms.
    return uR"((?:(\d{4}|)" + numerals + uR"({4})年)?(?:(\d{1,2}|)" + numerals +
           uR"({1,3})月份?|(本月|这个月|這個月|这月|這月|下个月|下個月|下月|上个月|上個月|上月))\s*的?\s*(?:第([1-5一二三四五])(?:个|個)?|(最后一个|最後一個|最后|最後))\s*(?:星期|禮拜|礼拜|週|周)(天|日|一|二|三|四|五|六))";
}

bool ZHWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    // Both checks must pass before the regex runs: a weekday word and either 第 or 最. Without one
    // of them the pattern cannot match.
    return text.find_first_of(u"星禮礼週周") != std::u16string_view::npos &&
           text.find_first_of(u"第最") != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHWeekdayOfMonthParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // Part of a longer number (13月): not a month.
    if (ZHNumber::continuesNumber(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    // Group 5 (最后/最後) sets -1 for the last such weekday. Otherwise group 4 gives the ordinal:
    // 第二个星期三 gives 2. A numeral that ZHNumber cannot read passes 0 on to weekdayOfMonthResult.
    const int nth = match.matched(5) ? -1 : ZHNumber::value(match.group(4)).value_or(0);
    // An unreadable weekday character drops the match.
    const std::optional<int> weekday = ZHNumber::weekday(match.group(6));
    if (!weekday)
        return std::nullopt;
    // The month is either an explicit month number, with an optional year, or a count of months
    // from the reference date.
    MonthOfWeekday month;
    if (match.matched(2)) {
        month.month = ZHNumber::value(match.group(2));
        if (!month.month)
            return std::nullopt;
        // The year is read only in the explicit-month branch. With a relative month word, group 1
        // is not consulted.
        if (match.matched(1))
            month.year = ZHNumber::value(match.group(1));
    } else {
        const std::u16string_view word = match.group(3);
        // 下个月/下個月/下月 give +1. 上个月/上個月/上月 give -1. 本月 and the 这/這 forms give 0.
        month.monthsAhead = word.starts_with(u"下") ? 1 : word.starts_with(u"上") ? -1 : 0;
    }
    // The result spans the whole match. weekdayOfMonthResult then resolves nth, the weekday and
    // the month into a date.
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantWeekdayOfMonthParser);
    return weekdayOfMonthResult(std::move(result), ref, nth, *weekday, month);
}

} // namespace tarvo::kairos
