// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESDeadlineFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

std::u16string ESDeadlineFormatParser::pattern() const {
    // Weeks, months and years as well as minutes, hours and days: "en 2 semanas".
    return uR"((\W|^)(dentro\s*de|en)\s*([0-9]+|medi[oa]|una?)\s*(minutos?|horas?|d[ií]as?|semanas?|mes(?:es)?|años?)\s*(?=(?:\W|$)))";
}

// Both checks must pass: "en" and a unit stem, where "d" stands for días and "a" for años.
bool ESDeadlineFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"en"}) &&
           ENText::mayContainWord(text, {"minuto", "hora", "d", "semana", "mes", "a"});
}

std::optional<ParsedResult> ESDeadlineFormatParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // Group 3 is the amount and group 4 the unit word. "en media hora" gives a half quantity and
    // the hour unit; if either lookup fails, the match is dropped.
    const std::optional<ENQuantity> quantity = ESConstants::quantity(match.group(3));
    const std::optional<ENTimeUnit> unit = ESConstants::unit(match.group(4));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyDeadline fills the result from ref, the quantity and the unit. A false return discards
    // the whole match, not just its date.
    if (!applyDeadline(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::esDeadlineFormatParser);
    return result;
}

} // namespace tarvo::kairos
