// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameMiddleEndianParser.h"

#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

namespace tarvo::kairos {

// Builds the pattern whose groups extract reads: 1 the boundary, 2 the weekday, 3 the month name,
// 4 the day with 5 its digits, 6 the end day of a range with 7 its digits, then 8 a four-digit
// year with 9 its era, or 10 a short year with 11 its required era.
std::u16string ENMonthNameMiddleEndianParser::pattern() const {
    const std::u16string& ordinal = ENConstants::ordinalWordGroup();
    std::u16string pattern =
        uR"((\W|^)(?:(?:on\s*?)?(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sun\.?|Mon\.?|Tue\.?|Wed\.?|Thu\.?|Fri\.?|Sat\.?)\s*,?\s*)?)"
        uR"((Jan\.?|January|Feb\.?|February|Mar\.?|March|Apr\.?|April|May\.?|Jun\.?|June|Jul\.?|July|Aug\.?|August|Sep\.?|Sept\.?|September|Oct\.?|October|Nov\.?|November|Dec\.?|December)\s*)";
    pattern += uR"((([0-9]{1,2})(?:st|nd|rd|th)?|)" + ordinal + uR"()\s*)";
    // The end day's word alternative starts with a blank: "May 5 to twelfth" needs one.
    pattern += uR"((?:(?:to|\-)\s*(([0-9]{1,2})(?:st|nd|rd|th)?| )" + ordinal + uR"()\s*)?)";
    // A one- to three-digit year counts only with AD or BC, so a bare number after the day is not
    // taken as the year.
    pattern += uR"((?:\s*,?\s*(?:([0-9]{4})\s*(BE|AD|BC)?|([0-9]{1,4})\s*(AD|BC))\s*)?)";
    // The negative lookahead keeps an hour from reading as the day: in "May 10:30" the "10" is
    // followed by ":3" and the match fails.
    pattern += uR"((?=\W|$)(?!\:\d))";
    return pattern;
}

bool ENMonthNameMiddleEndianParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainMonthNameAndDay(text);
}

std::optional<ParsedResult> ENMonthNameMiddleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    // A year that was written but cannot be read still counts as written, while year stays empty.
    const bool writtenYear = match.matched(8) || match.matched(10);
    const std::optional<int> year =
        match.matched(8)    ? ENYear::read(match.group(8), match.group(9), false)
        : match.matched(10) ? ENYear::read(match.group(10), match.group(11), false)
                            : std::nullopt;
    // These indices are this pattern's groups (weekday 2, day 4 and digits 5, end day 6 and digits
    // 7, month 3); any change to the pattern's groups must be mirrored here.
    return readENMonthNameDate(ref, match, {2, 4, 5, 6, 7, 3}, writtenYear, year,
                               TagUnit::enMonthNameMiddleEndianParser);
}

} // namespace tarvo::kairos
