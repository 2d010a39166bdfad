// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENRelativeDateFormatParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENRelativeDateFormatParser::pattern() const {
    // Group 2 is the direction, 3 the optional quantity (integer word, digits, "few", "half" or
    // "half an") and 4 the unit. With no quantity ("next week") group 3 is empty and reads as 1.
    return uR"((\W|^)(next|last|past)\s*()" + ENConstants::integerWordGroup() +
           uR"(|[0-9]+|few|half(?:\s*an?)?)?\s*)"
           uR"((seconds?|min(?:ute)?s?|hours?|days?|weeks?|months?|years?)(?=\s*)(?=\W|$))";
}

bool ENRelativeDateFormatParser::mayMatch(std::u16string_view text) const {
    // Both a direction word and a unit key must appear for the pattern to have a chance.
    return ENText::mayContainWord(text, {"next", "last", "past"}) &&
           ENText::mayContainWord(text, {"second", "min", "hour", "day", "week", "month", "year"});
}

std::optional<ParsedResult> ENRelativeDateFormatParser::extract(std::u16string_view, Date ref,
                                                                const RegexMatch& match,
                                                                const Options&) const {
    static const Regex& next = Regex::shared(u"^next");
    // Only "next" moves forward, while "last" and "past" both go back.
    const int modifier = next.matches(match.group(2)) ? 1 : -1;
    const std::optional<ENQuantity> quantity = ENQuantity::read(match.group(3), true);
    // The first key in this order that the unit word contains decides the unit.
    const std::optional<ENTimeUnit> unit = ENQuantity::unit(
        match.group(4), {ENTimeUnit::hour, ENTimeUnit::minute, ENTimeUnit::second, ENTimeUnit::day,
                         ENTimeUnit::week, ENTimeUnit::month, ENTimeUnit::year});
    if (!quantity || !unit)
        return std::nullopt;
    // "last half hour" goes back half an hour, as "next half hour" goes forward.
    const std::optional<Date> date = quantity->shift(ref, *unit, modifier);
    if (!date)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enRelativeDateFormatParser);
    ParsedComponents& start = result.start;
    const DateFields fields = Calendar::fields(*date);
    // Time units assign their own field and any coarser time fields, and imply the finer ones. For
    // example, "next hour" at 10:20:05 assigns hour 11 and implies minute 20 and second 5. They
    // then fall through to assign the date below.
    switch (*unit) {
    case ENTimeUnit::hour:
        start.imply(ComponentUnit::minute, fields.minute);
        start.imply(ComponentUnit::second, fields.second);
        start.assign(ComponentUnit::hour, fields.hour);
        break;
    case ENTimeUnit::minute:
        start.assign(ComponentUnit::minute, fields.minute);
        start.imply(ComponentUnit::second, fields.second);
        start.assign(ComponentUnit::hour, fields.hour);
        break;
    case ENTimeUnit::second:
        start.assign(ComponentUnit::minute, fields.minute);
        start.assign(ComponentUnit::second, fields.second);
        start.assign(ComponentUnit::hour, fields.hour);
        break;
    case ENTimeUnit::day:
        break;
    // A week shift implies the whole date, so other components can override it.
    case ENTimeUnit::week:
        start.imply(ComponentUnit::day, fields.day);
        start.imply(ComponentUnit::month, fields.month);
        start.imply(ComponentUnit::year, fields.year);
        return result;
    // A month shift fixes the year and month but only implies the day. A year shift fixes only the
    // year.
    case ENTimeUnit::month:
        start.imply(ComponentUnit::day, fields.day);
        start.assign(ComponentUnit::year, fields.year);
        start.assign(ComponentUnit::month, fields.month);
        return result;
    case ENTimeUnit::year:
        start.imply(ComponentUnit::day, fields.day);
        start.imply(ComponentUnit::month, fields.month);
        start.assign(ComponentUnit::year, fields.year);
        return result;
    }
    // Reached for day and the three time units, and the date of the shifted moment is assigned in
    // full.
    start.assign(ComponentUnit::year, fields.year);
    start.assign(ComponentUnit::month, fields.month);
    start.assign(ComponentUnit::day, fields.day);
    return result;
}

} // namespace tarvo::kairos
