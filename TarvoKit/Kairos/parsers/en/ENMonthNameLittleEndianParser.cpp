// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameLittleEndianParser.h"

#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

namespace tarvo::kairos {

// Groups: 2 weekday, 3 day, 4 day digits, 5 end day, 6 end day digits, 7 month, 8 year, 9 era.
// extract passes groups 2–7 in the order of the ENMonthNameGroups fields.
std::u16string ENMonthNameLittleEndianParser::pattern() const {
    const std::u16string& ordinal = ENConstants::ordinalWordGroup();
    std::u16string pattern =
        uR"((\W|^)(?:on\s*?)?(?:(Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sun|Mon|Tue|Wed|Thu|Fri|Sat)\s*,?\s*)?)";
    pattern += uR"((([0-9]{1,2})(?:st|nd|rd|th)?|)" + ordinal + u")";
    // A blank alone also separates a range, so "3 5 May" reads as 3 to 5 May.
    pattern += uR"((?:\s*(?:to|\-|\–|until|through|till|\s)\s*(([0-9]{1,2})(?:st|nd|rd|th)?|)" +
               ordinal + uR"())?\s*(?:of)?\s*)";
    pattern +=
        uR"((Jan(?:uary|\.)?|Feb(?:ruary|\.)?|Mar(?:ch|\.)?|Apr(?:il|\.)?|May|Jun(?:e|\.)?|Jul(?:y|\.)?|Aug(?:ust|\.)?|Sep(?:tember|\.)?|Oct(?:ober|\.)?|Nov(?:ember|\.)?|Dec(?:ember|\.)?))";
    // The year has one to four digits. The negative lookahead refuses digits followed by a
    // non-blank and then a digit, so the "12" of "5 May 12:30" is not read as a year.
    pattern += uR"((?:,?\s*([0-9]{1,4}(?![^\s]\d))(\s*(?:BE|AD|BC))?)?(?=\W|$))";
    return pattern;
}

bool ENMonthNameLittleEndianParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainMonthNameAndDay(text);
}

std::optional<ParsedResult> ENMonthNameLittleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    // The year is read only when group 8 matched. The era in group 9 goes to ENYear::read with it.
    const bool writtenYear = match.matched(8);
    const std::optional<int> year =
        writtenYear ? ENYear::read(match.group(8), match.group(9), true) : std::nullopt;
    return readENMonthNameDate(ref, match, {2, 3, 4, 5, 6, 7}, writtenYear, year,
                               TagUnit::enMonthNameLittleEndianParser);
}

} // namespace tarvo::kairos
