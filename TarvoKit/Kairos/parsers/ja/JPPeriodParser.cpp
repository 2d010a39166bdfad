// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPPeriodParser.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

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
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpPeriodParser);
    if (match.matched(3)) {
        // Part of a written date (5月3日) or of a longer number: the date parsers read it.
        const std::size_t start = static_cast<std::size_t>(match.start(3));
        if (start > 0 && (text[start - 1] == u'月' || ZHNumber::continuesNumber(text, start)))
            return std::nullopt;
        const std::optional<int> day = parseDecimalDigits(match.group(3));
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(4)) {
        const std::u16string_view when = match.group(4);
        return shiftedQuarterResult(std::move(result), ref,
                                    when == u"来"   ? 1
                                    : when == u"前" ? -1
                                                    : 0);
    }
    if (match.matched(5)) {
        const std::optional<int> quarter = ZHNumber::value(match.group(5));
        return quarter ? quarterResult(std::move(result), ref, *quarter, std::nullopt)
                       : std::nullopt;
    }
    const std::u16string_view when = match.group(1);
    const int periods = when == u"来" ? 1 : when == u"再来" ? 2 : 0;
    const std::u16string_view period = match.group(2);
    const PeriodDay day = period == u"月末"   ? PeriodDay::endOfMonth
                          : period == u"年末" ? PeriodDay::endOfYear
                                              : PeriodDay::weekend;
    return periodDayResult(std::move(result), ref, day, periods);
}

} // namespace tarvo::kairos
