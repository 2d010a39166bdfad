// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameLittleEndianParser.h"

#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

namespace tarvo::kairos {

namespace {

// The day from its digits when they matched, else from the ordinal word.
std::optional<int> dayOf(const RegexMatch& match, std::size_t dayGroup, std::size_t digitsGroup) {
    if (match.matched(digitsGroup))
        return ENText::decimalValue(match.group(digitsGroup));
    return ENConstants::ordinalWordValue(match.group(dayGroup));
}

} // namespace

std::u16string ENMonthNameLittleEndianParser::pattern() const {
    const std::u16string& ordinal = ENConstants::ordinalWordGroup();
    std::u16string pattern =
        uR"((\W|^)(?:on\s*?)?(?:(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sun|Mon|Tue|Wed|Thu|Fri|Sat)\s*,?\s*)?)";
    pattern += uR"((([0-9]{1,2})(?:st|nd|rd|th)?|)" + ordinal + u")";
    pattern += uR"((?:\s*(?:to|\-|\–|until|through|till|\s)\s*(([0-9]{1,2})(?:st|nd|rd|th)?|)" +
               ordinal + uR"())?\s*(?:of)?\s*)";
    pattern +=
        uR"((Jan(?:uary|\.)?|Feb(?:ruary|\.)?|Mar(?:ch|\.)?|Apr(?:il|\.)?|May|Jun(?:e|\.)?|Jul(?:y|\.)?|Aug(?:ust|\.)?|Sep(?:tember|\.)?|Oct(?:ober|\.)?|Nov(?:ember|\.)?|Dec(?:ember|\.)?))";
    pattern += uR"((?:,?\s*([0-9]{1,4}(?![^\s]\d))(\s*(?:BE|AD|BC))?)?(?=\W|$))";
    return pattern;
}

bool ENMonthNameLittleEndianParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainMonthNameAndDay(text);
}

std::optional<ParsedResult> ENMonthNameLittleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    const std::optional<int> month = ENConstants::monthOffset(match.group(7));
    const std::optional<int> day = dayOf(match, 3, 4);
    if (!month || !day)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enMonthNameLittleEndianParser);
    ParsedComponents& start = result.start;
    start.assign(ComponentUnit::day, *day);
    start.assign(ComponentUnit::month, *month);
    if (match.matched(8)) {
        const std::optional<int> year = ENYear::read(match.group(8), match.group(9), true);
        if (!year)
            return std::nullopt;
        start.assign(ComponentUnit::year, *year);
    } else {
        start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, *day));
    }
    if (match.matched(2))
        start.assign(ComponentUnit::weekday, ENConstants::weekdayOffset(match.group(2)));
    if (match.matched(5)) {
        const std::optional<int> endDay = dayOf(match, 5, 6);
        if (!endDay)
            return std::nullopt;
        result.end = start.clone();
        result.end->assign(ComponentUnit::day, *endDay);
    }
    return result;
}

} // namespace tarvo::kairos
