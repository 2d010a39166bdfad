// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameMiddleEndianParser.h"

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

std::u16string ENMonthNameMiddleEndianParser::pattern() const {
    const std::u16string& ordinal = ENConstants::ordinalWordGroup();
    std::u16string pattern =
        uR"((\W|^)(?:(?:on\s*?)?(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sun\.?|Mon\.?|Tue\.?|Wed\.?|Thu\.?|Fri\.?|Sat\.?)\s*,?\s*)?)"
        uR"((Jan\.?|January|Feb\.?|February|Mar\.?|March|Apr\.?|April|May\.?|Jun\.?|June|Jul\.?|July|Aug\.?|August|Sep\.?|Sept\.?|September|Oct\.?|October|Nov\.?|November|Dec\.?|December)\s*)";
    pattern += uR"((([0-9]{1,2})(?:st|nd|rd|th)?|)" + ordinal + uR"()\s*)";
    // The end day's word alternative starts with a blank: "May 5 to twelfth" needs one.
    pattern += uR"((?:(?:to|\-)\s*(([0-9]{1,2})(?:st|nd|rd|th)?| )" + ordinal + uR"()\s*)?)";
    pattern += uR"((?:\s*,?\s*(?:([0-9]{4})\s*(BE|AD|BC)?|([0-9]{1,4})\s*(AD|BC))\s*)?)";
    pattern += uR"((?=\W|$)(?!\:\d))";
    return pattern;
}

bool ENMonthNameMiddleEndianParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainMonthNameAndDay(text);
}

std::optional<ParsedResult> ENMonthNameMiddleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    const std::optional<int> month = ENConstants::monthOffset(match.group(3));
    const std::optional<int> day = dayOf(match, 4, 5);
    if (!month || !day)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enMonthNameMiddleEndianParser);
    ParsedComponents& start = result.start;
    start.assign(ComponentUnit::day, *day);
    start.assign(ComponentUnit::month, *month);
    if (match.matched(8) || match.matched(10)) {
        const std::optional<int> year = match.matched(8)
                                            ? ENYear::read(match.group(8), match.group(9), false)
                                            : ENYear::read(match.group(10), match.group(11), false);
        if (!year)
            return std::nullopt;
        start.assign(ComponentUnit::year, *year);
    } else {
        start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, *day));
    }
    if (match.matched(2))
        start.assign(ComponentUnit::weekday, ENConstants::weekdayOffset(match.group(2)));
    if (match.matched(6)) {
        const std::optional<int> endDay = dayOf(match, 6, 7);
        if (!endDay)
            return std::nullopt;
        result.end = start.clone();
        result.end->assign(ComponentUnit::day, *endDay);
    }
    return result;
}

} // namespace tarvo::kairos
