// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESTimeAgoFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

std::u16string ESTimeAgoFormatParser::pattern() const {
    // Group 2 is the amount and group 3 the unit. "mes(es)?" adds an inner group 4 that extract
    // never reads.
    return uR"((\W|^)hace\s*([0-9]+|medi[oa]|una?)\s*(minutos?|horas?|semanas?|d[ií]as?|mes(es)?|años?)(?=(?:\W|$)))";
}

bool ESTimeAgoFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"hace"});
}

std::optional<ParsedResult> ESTimeAgoFormatParser::extract(std::u16string_view text, Date ref,
                                                           const RegexMatch& match,
                                                           const Options&) const {
    // The match is dropped when a word character sits directly before its start.
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    // "hace media hora" gives a half quantity and the hour unit. A failed lookup, or a false
    // return from applyTimeAgo, drops the match.
    const std::optional<ENQuantity> quantity = ESConstants::quantity(match.group(2));
    const std::optional<ENTimeUnit> unit = ESConstants::unit(match.group(3));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    if (!applyTimeAgo(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::esTimeAgoFormatParser);
    return result;
}

} // namespace tarvo::kairos
