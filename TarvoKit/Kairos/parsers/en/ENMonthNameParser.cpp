// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameParser.h"

#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

namespace tarvo::kairos {

std::u16string ENMonthNameParser::pattern() const {
    // The leading group allows the start, a non-digit then spaces, or punctuation, so a month
    // right after a number and a space ("5 March") is not matched. The trailing lookahead rejects
    // a month followed by spaces and a digit, so "March 5" fails unless the digits form a
    // four-digit year ("March 2020").
    return uR"((^|\D\s+|[^\w\s])(Jan\.?|January|Feb\.?|February|Mar\.?|March|Apr\.?|April|May\.?|Jun\.?|June|Jul\.?|July|Aug\.?|August|Sep\.?|Sept\.?|September|Oct\.?|October|Nov\.?|November|Dec\.?|December)\s*(?:[,-]?\s*([0-9]{4})(\s*BE|AD|BC)?)?(?=[^\s\w]|\s+[^0-9]|\s+$|$))";
}

bool ENMonthNameParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainMonthName(text);
}

std::optional<ParsedResult> ENMonthNameParser::extract(std::u16string_view, Date ref,
                                                       const RegexMatch& match,
                                                       const Options&) const {
    // A month name that has no offset yields no result.
    const std::optional<int> month = ENConstants::monthOffset(match.group(2));
    if (!month)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enMonthNameParser);
    // A month alone means its first day, implied so that a later merge can override it.
    result.start.imply(ComponentUnit::day, 1);
    result.start.assign(ComponentUnit::month, *month);
    if (match.matched(3)) {
        // An unreadable written year rejects the whole match instead of falling back to the
        // nearest year.
        const std::optional<int> year = ENYear::read(match.group(3), match.group(4), true);
        if (!year)
            return std::nullopt;
        result.start.assign(ComponentUnit::year, *year);
    } else {
        // Without a written year the year is implied from the reference date and the month.
        result.start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, std::nullopt));
    }
    return result;
}

} // namespace tarvo::kairos
