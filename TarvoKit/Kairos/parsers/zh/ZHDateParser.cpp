// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"
#include "TarvoKit/Kairos/parsers/zh/ZHConstants.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

#include <algorithm>

namespace tarvo::kairos {

std::u16string ZHDateParser::pattern() const {
    // Groups: 1 year, 2 month, 3 day; each in digits or numerals. 今年, 明年, 去年, 前年 and
    // 后年 name the year from the reference ("去年8月19日" is last year's).
    const std::u16string& n = ZHConstants::numeralClass();
    return uR"((?:(\d{2,4}|)" + n +
           uR"({2,4}|(?:今|明|去|前|后|後)(?=年))\s*(?:年)?[\s,，]*)?(\d{1,2}|)" + n +
           uR"({1,3})\s*月\s*(\d{1,2}|)" + n + uR"({1,3})\s*(?:日|號|号)?)";
}

bool ZHDateParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'月') != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHDateParser::extract(std::u16string_view text, Date ref,
                                                  const RegexMatch& match, const Options&) const {
    if (ZHNumber::continuesNumber(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::optional<int> month = ZHNumber::value(match.group(2));
    const std::optional<int> day = ZHNumber::value(match.group(3));
    if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    std::optional<int> year;
    static constexpr std::u16string_view yearWords = u"前去今明后後";
    if (match.matched(1) && match.length(1) == 1 &&
        yearWords.find(match.group(1)[0]) != std::u16string_view::npos) {
        const int offset =
            std::min<int>(2, static_cast<int>(yearWords.find(match.group(1)[0])) - 2);
        year = Calendar::fields(ref).year + offset;
    } else if (match.matched(1)) {
        year = ZHNumber::value(match.group(1));
        if (!year)
            return std::nullopt;
        if (*year < 100)
            *year += 2000;
    }

    // The whole match is the date: its first group is the year.
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantDateParser);
    result.start.assign(ComponentUnit::day, *day);
    result.start.assign(ComponentUnit::month, *month);
    if (year)
        result.start.assign(ComponentUnit::year, *year);
    else
        result.start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, *day));
    return result;
}

} // namespace tarvo::kairos
