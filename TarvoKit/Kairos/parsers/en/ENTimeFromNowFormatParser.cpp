// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENTimeFromNowFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/Duration.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Uses the same quantity (group 2) and unit (group 3) alternatives as the non-strict "ago"
// pattern, but the phrase must end in "from now" or "from today", with at least one blank after
// "from".
std::u16string ENTimeFromNowFormatParser::pattern() const {
    return uR"((\W|^)()" + ENConstants::integerWordGroup() +
           uR"(|[0-9]+|an?(?:\s*few)?|half(?:\s*an?)?)\s*)"
           uR"((seconds?|min(?:ute)?s?|hours?|weeks?|days?|months?|years?)\s*from\s+(?:now|today)(?=(?:\W|$)))";
}

bool ENTimeFromNowFormatParser::mayMatch(std::u16string_view text) const {
    // All three word sets must be able to occur, else the regex cannot match and is skipped.
    return ENText::mayContainWord(text, {"from"}) &&
           ENText::mayContainWord(text, {"now", "today"}) &&
           ENText::mayContainWord(text, {"second", "min", "hour", "day", "week", "month", "year"});
}

std::optional<ParsedResult> ENTimeFromNowFormatParser::extract(std::u16string_view text, Date ref,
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
    // applyDeadline sets the date from quantity and unit relative to ref; a false return drops the
    // match.
    if (!applyDeadline(result, ref, *quantity, *unit))
        return std::nullopt;
    return result;
}

} // namespace tarvo::kairos
