// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPStandardParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

std::u16string JPStandardParser::pattern() const {
    // Groups: 1 the year part, 2 era, 3 era year (元 is its first year), 4 western year,
    // 5 month, 6 day. The era year is the whole number written after the era name; 今年,
    // 来年, 去年/昨年 and 再来年 name the year from the reference.
    return uR"((?:(同|今|来|去|昨|再来|(?:(昭和|平成|令和)([0-9０-９]{1,2}|元))|([0-9０-９]{2,4}))年\s*)?([0-9０-９]{1,2})月\s*([0-9０-９]{1,2})日)";
}

bool JPStandardParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'月') != std::u16string_view::npos &&
           text.find(u'日') != std::u16string_view::npos;
}

std::optional<ParsedResult> JPStandardParser::extract(std::u16string_view text, Date ref,
                                                      const RegexMatch& match,
                                                      const Options&) const {
    if (ZHNumber::continuesNumber(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::optional<int> month = parseDecimalDigits(match.group(5));
    const std::optional<int> day = parseDecimalDigits(match.group(6));
    if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;

    // The era starts with its year 1: 昭和 1926, 平成 1989, 令和 2019.
    std::optional<int> year;
    if (match.matched(2)) {
        const std::optional<int> eraYear =
            match.group(3) == u"元" ? 1 : parseDecimalDigits(match.group(3));
        if (!eraYear || *eraYear < 1)
            return std::nullopt;
        const std::u16string_view era = match.group(2);
        year = *eraYear + (era == u"昭和" ? 1925 : era == u"平成" ? 1988 : 2018);
    } else if (match.matched(4)) {
        year = parseDecimalDigits(match.group(4));
        if (!year)
            return std::nullopt;
        if (*year < 100)
            *year += 2000;
    }

    // The whole match is the date: its first group is the year, not an anchor.
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpStandardParser);
    result.start.assign(ComponentUnit::day, *day);
    result.start.assign(ComponentUnit::month, *month);
    if (year)
        result.start.assign(ComponentUnit::year, *year);
    else if (match.group(1) == u"同")
        // 同年, "the same year": the year of the reference date, as the context gives it.
        result.start.imply(ComponentUnit::year, Calendar::fields(ref).year);
    else if (match.matched(1)) {
        const std::u16string_view word = match.group(1);
        const int offset = word == u"来" ? 1 : word == u"再来" ? 2 : word == u"今" ? 0 : -1;
        result.start.assign(ComponentUnit::year, Calendar::fields(ref).year + offset);
    } else
        result.start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, *day));
    return result;
}

} // namespace tarvo::kairos
