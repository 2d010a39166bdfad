// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENDeadlineFormatParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Group 2 is "within" or "in", group 3 the quantity and group 4 the unit. Strict mode accepts only
// integer words, digits or "a"/"an", with units up to days. Otherwise the pattern also accepts
// fractions, "a few" and "half an", plus weeks, months, years and the short forms "min", "hr" and
// "h".
std::u16string ENDeadlineFormatParser::pattern() const {
    if (strictMode()) {
        return uR"((\W|^)(within|in)\s*()" + ENConstants::integerWordGroup() +
               uR"(|[0-9]+|an?)\s*(seconds?|minutes?|hours?|days?)\s*(?=\W|$))";
    }
    return uR"((\W|^)(within|in)\s*()" + ENConstants::integerWordGroup() +
           uR"(|[13]/4|1/2|[0-9]+|an?(?:\s*few)?|half(?:\s*an?)?)\s*)"
           uR"((seconds?|min(?:ute)?s?|hours?|hrs?|h|days?|weeks?|months?|years?)\s*(?=\W|$))";
}

// The bare "h" unit passes only together with a digit, since "h" alone as a word is too common.
bool ENDeadlineFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"in"}) &&
           (ENText::mayContainWord(
                text, {"second", "min", "hour", "hr", "day", "week", "month", "year"}) ||
            (ENText::hasAsciiDigit(text) && ENText::mayContainWord(text, {"h"})));
}

std::optional<ParsedResult> ENDeadlineFormatParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    const std::optional<ENQuantity> quantity = ENQuantity::read(match.group(3), false);
    const std::optional<ENTimeUnit> unit = ENQuantity::unit(
        match.group(4), {ENTimeUnit::day, ENTimeUnit::week, ENTimeUnit::month, ENTimeUnit::year,
                         ENTimeUnit::hour, ENTimeUnit::minute, ENTimeUnit::second});
    // If either the quantity or the unit does not read, there is no result.
    if (!quantity || !unit)
        return std::nullopt;
    // The target date is ref moved by the quantity in the unit. A failed shift drops the match.
    const std::optional<Date> date = quantity->shift(ref, *unit, 1);
    if (!date)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    const DateFields fields = Calendar::fields(*date);
    // Day-sized units assign the calendar date and leave the time open; for example, "in 3 days"
    // assigns the year, month and day of ref plus three days. Clock units assign the time down to
    // the second and only imply the date, so "in 2 hours" at 23:30 implies the next day.
    switch (*unit) {
    case ENTimeUnit::day:
    case ENTimeUnit::week:
    case ENTimeUnit::month:
    case ENTimeUnit::year:
        result.start.assign(ComponentUnit::year, fields.year);
        result.start.assign(ComponentUnit::month, fields.month);
        result.start.assign(ComponentUnit::day, fields.day);
        break;
    case ENTimeUnit::hour:
    case ENTimeUnit::minute:
    case ENTimeUnit::second:
        result.start.imply(ComponentUnit::year, fields.year);
        result.start.imply(ComponentUnit::month, fields.month);
        result.start.imply(ComponentUnit::day, fields.day);
        result.start.assign(ComponentUnit::hour, fields.hour);
        result.start.assign(ComponentUnit::minute, fields.minute);
        result.start.assign(ComponentUnit::second, fields.second);
        break;
    }
    return result;
}

} // namespace tarvo::kairos
