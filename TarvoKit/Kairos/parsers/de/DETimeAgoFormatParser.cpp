// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DETimeAgoFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Group 2 is the quantity and group 3 the unit, both built from the shared German groups, so "vor
// 3 Tagen" gives "3" and "Tagen".
std::u16string DETimeAgoFormatParser::pattern() const {
    // German puts "vor" (ago) before the quantity: "vor 3 Tagen".
    return uR"((\W|^)vor\s*)" + DEConstants::quantityGroup() + uR"(\s*)" +
           DEConstants::unitGroup() + uR"((?=(?:\W|$)))";
}

bool DETimeAgoFormatParser::mayMatch(std::u16string_view text) const {
    // The text is considered only if both "vor" and one of the unit stems appear.
    return ENText::mayContainWord(text, {"vor"}) &&
           ENText::mayContainWord(text,
                                  {"sekunde", "minute", "stunde", "tag", "woche", "monat", "jahr"});
}

std::optional<ParsedResult> DETimeAgoFormatParser::extract(std::u16string_view text, Date ref,
                                                           const RegexMatch& match,
                                                           const Options&) const {
    // The match is dropped when the character just before its start is a word character.
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::optional<ENQuantity> quantity = DEConstants::quantity(match.group(2));
    const std::optional<ENTimeUnit> unit = DEConstants::unit(match.group(3));
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyTimeAgo updates result in place. A false return drops the match before any tag is
    // added.
    if (!applyTimeAgo(result, ref, *quantity, *unit))
        return std::nullopt;
    result.tags.insert(TagUnit::deTimeAgoFormatParser);
    return result;
}

} // namespace tarvo::kairos
