// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEDeadlineFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DEDeadlineFormatParser::pattern() const {
    // Group 2 is the lead word and the optional "von" is not captured, so the quantity lands in
    // group 3 and the unit in group 4, as extract expects: "innerhalb von 3 Tagen" gives "3" and
    // "Tagen".
    return uR"((\W|^)(innerhalb|i[n|m])\s*(?:von)?\s*)" + DEConstants::quantityGroup() + uR"(\s*)" +
           DEConstants::unitGroup() + uR"(\s*(?=\W|$))";
}

bool DEDeadlineFormatParser::mayMatch(std::u16string_view text) const {
    // Both a lead word and one of the unit stems must be present; if either is missing, the text
    // is ruled out.
    return ENText::mayContainWord(text, {"i"}) &&
           ENText::mayContainWord(text, {"sekunde", "minute", "stunde", "std", "viertel", "tag",
                                         "woche", "monat", "jahr"});
}

std::optional<ParsedResult> DEDeadlineFormatParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    const std::optional<ENQuantity> quantity = DEConstants::quantity(match.group(3));
    const std::optional<ENTimeUnit> unit = DEConstants::unit(match.group(4));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyDeadline sets the date on result in place, and the tag is added only after it succeeds,
    // so a rejected match never leaves a tagged result.
    if (!applyDeadline(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::deDeadlineFormatParser);
    return result;
}

} // namespace tarvo::kairos
