// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRDeadlineFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

// Groups: 2 "dans"/"en", 3 the amount, 4 the unit. Strict mode accepts only number words, digits
// and "un", and only seconds up to days.
std::u16string FRDeadlineFormatParser::pattern() const {
    if (strictMode()) {
        return uR"((\W|^)(dans|en)\s*((?:un|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|treize)|[0-9]+|un?)\s*(secondes?|minutes?|heures?|jours?)\s*(?=\W|$))";
    }
    // "une demi-heure" as well as "demi-heure".
    return uR"((\W|^)(dans|en)\s*((?:un|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|treize)|[0-9]+|(?:une?\s*)?demi(?:\s*|-?)?|une?|(?:\s*quelques)?)\s*(secondes?|min(?:ute)?s?|heures?|jours?|semaines?|mois|années?)\s*(?=\W|$))";
}

// A phrase needs both a preposition and a unit stem, so either word alone passes no text.
bool FRDeadlineFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"dans", "en"}) &&
           ENText::mayContainWord(text,
                                  {"seconde", "min", "heure", "jour", "semaine", "mois", "ann"});
}

std::optional<ParsedResult> FRDeadlineFormatParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // The amount and the unit are read from the raw groups; either one failing drops the match.
    const std::optional<ENQuantity> quantity = FRConstants::quantity(match.group(3));
    const std::optional<ENTimeUnit> unit = FRConstants::unit(match.group(4));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyDeadline can refuse the amount and unit, and then there is no result. The tag is added
    // only after it succeeds.
    if (!applyDeadline(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::frDeadlineFormatParser);
    return result;
}

} // namespace tarvo::kairos
