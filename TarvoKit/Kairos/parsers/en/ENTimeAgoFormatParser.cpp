// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENTimeAgoFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Strict mode takes only digits or "a"/"an" with seconds through days and "ago"; otherwise number
// words, "a few", "half an", weeks, months and years, and "before" or "earlier" are also read.
// Group 2 is the quantity and group 3 the unit in both forms.
std::u16string ENTimeAgoFormatParser::pattern() const {
    if (strictMode()) {
        return uR"((\W|^)(?:within\s*)?([0-9]+|an?)\s*(seconds?|minutes?|hours?|days?)\s*ago(?=(?:\W|$)))";
    }
    return uR"((\W|^)(?:within\s*)?()" + ENConstants::integerWordGroup() +
           uR"(|[0-9]+|an?(?:\s*few)?|half(?:\s*an?)?)\s*)"
           uR"((seconds?|min(?:ute)?s?|hours?|weeks?|days?|months?|years?)\s*(?:ago|before|earlier)(?=(?:\W|$)))";
}

bool ENTimeAgoFormatParser::mayMatch(std::u16string_view text) const {
    // Both an ending word and a unit stem must be able to occur; "min" also covers "minute".
    return ENText::mayContainWord(text, {"ago", "before", "earlier"}) &&
           ENText::mayContainWord(text, {"second", "min", "hour", "day", "week", "month", "year"});
}

std::optional<ParsedResult> ENTimeAgoFormatParser::extract(std::u16string_view text, Date ref,
                                                           const RegexMatch& match,
                                                           const Options&) const {
    // A match directly after a word character is refused.
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::optional<ENQuantity> quantity = ENQuantity::read(match.group(2), false);
    const std::optional<ENTimeUnit> unit = ENQuantity::unit(
        match.group(3), {ENTimeUnit::hour, ENTimeUnit::minute, ENTimeUnit::second, ENTimeUnit::week,
                         ENTimeUnit::day, ENTimeUnit::month, ENTimeUnit::year});
    // A quantity or unit that cannot be read drops the match.
    if (!quantity || !unit)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    // applyTimeAgo sets the date from quantity and unit relative to ref; a false return drops the
    // match.
    if (!applyTimeAgo(result, ref, *quantity, *unit))
        return std::nullopt;
    return result;
}

} // namespace tarvo::kairos
