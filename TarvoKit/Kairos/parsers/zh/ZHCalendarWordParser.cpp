// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHCalendarWordParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

Language ZHCalendarWordParser::language() const {
    return Language::chinese;
}

std::u16string ZHCalendarWordParser::pattern() const {
    // Groups: 1 a day word, 2 now, 3 上/下/这/本 before a week or month, 4 the week or month,
    // 5 a year word, 6 a month named alone.
    const std::u16string numerals = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    return uR"((大后天|大後天|后天|後天|大前天|前天)|(现在|現在)|(上|下|这|這|本|今)(?:个|個)?(星期|周|週|礼拜|禮拜|月)(?![一二三四五六日天底末初])|(今年|明年|去年|前年|后年|後年)|(\d{1,2}|)" +
           numerals + uR"({1,2})月(?:份)?)";
}

bool ZHCalendarWordParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    for (const char16_t c : text) {
        if (c >= 0x4E00 && c <= 0x9FFF)
            return true;
    }
    return false;
}

std::optional<ParsedResult> ZHCalendarWordParser::extract(std::u16string_view text, Date ref,
                                                          const RegexMatch& match,
                                                          const Options&) const {
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantCalendarWordParser);
    if (match.matched(1)) {
        const std::u16string_view word = match.group(1);
        const int days = word.starts_with(u"大") ? (word.ends_with(u"前天") ? -3 : 3)
                         : word == u"前天"       ? -2
                                                 : 2;
        return shiftedDayResult(std::move(result), ref, CalendarUnit::day, days);
    }
    if (match.matched(2)) {
        result.start.assignDay(ref);
        result.start.implyTimeOf(ref);
        return result;
    }
    if (match.matched(3)) {
        const std::u16string_view when = match.group(3);
        const int amount = when == u"下" ? 1 : when == u"上" ? -1 : 0;
        if (match.group(4) == u"月")
            return shiftedDayResult(std::move(result), ref, CalendarUnit::month, amount);
        return shiftedDayResult(std::move(result), ref, CalendarUnit::day, 7 * amount);
    }
    if (match.matched(5)) {
        const std::u16string_view word = match.group(5);
        const int amount = word == u"明年"   ? 1
                           : word == u"去年" ? -1
                           : word == u"今年" ? 0
                           : word == u"前年" ? -2
                                             : 2;
        return shiftedDayResult(std::move(result), ref, CalendarUnit::year, amount);
    }
    // A month named alone; 3个月 (three months) has a measure word and never matches.
    const std::size_t start = static_cast<std::size_t>(match.start());
    if (ZHNumber::continuesNumber(text, start))
        return std::nullopt;
    const std::optional<int> month = ZHNumber::value(match.group(6));
    return month ? monthAloneResult(std::move(result), ref, *month) : std::nullopt;
}

} // namespace tarvo::kairos
