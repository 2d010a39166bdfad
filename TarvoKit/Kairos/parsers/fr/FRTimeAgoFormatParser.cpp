// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRTimeAgoFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

std::u16string FRTimeAgoFormatParser::pattern() const {
    // Quantity is digits, "un" or "une". Units run from minutes up; "an" alone is also accepted.
    // The words of "il y a" must be separated by single spaces.
    return uR"((\W|^)il y a\s*([0-9]+|une?)\s*(minutes?|heures?|semaines?|jours?|mois|années?|ans?)(?=(?:\W|$)))";
}

bool FRTimeAgoFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"il y a"});
}

std::optional<ParsedResult> FRTimeAgoFormatParser::extract(std::u16string_view text, Date ref,
                                                           const RegexMatch& match,
                                                           const Options&) const {
    // Drops the match when isWordCharacterBefore reports a word character before the match start.
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    // "un" comes from the integer table and "une" from quantity()'s own check, so both give 1.
    const std::optional<ENQuantity> quantity = FRConstants::quantity(match.group(2));
    const std::optional<ENTimeUnit> unit = FRConstants::unit(match.group(3));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyTimeAgo can refuse the amount and unit, and then there is no result. The tag is added
    // only after it succeeds.
    if (!applyTimeAgo(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::frTimeAgoFormatParser);
    return result;
}

} // namespace tarvo::kairos
