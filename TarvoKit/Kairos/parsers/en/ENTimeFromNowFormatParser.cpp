#include "TarvoKit/Kairos/parsers/en/ENTimeFromNowFormatParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENTimeFromNowFormatParser::pattern() const {
    return uR"((\W|^)()" + ENConstants::integerWordGroup() +
           uR"(|[0-9]+|an?(?:\s*few)?|half(?:\s*an?)?)\s*)"
           uR"((seconds?|min(?:ute)?s?|hours?|weeks?|days?|months?|years?)\s*from\s+(?:now|today)(?=(?:\W|$)))";
}

bool ENTimeFromNowFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"from"}) &&
           ENText::mayContainWord(text, {"now", "today"}) &&
           ENText::mayContainWord(text, {"second", "min", "hour", "day", "week", "month", "year"});
}

std::optional<ParsedResult> ENTimeFromNowFormatParser::extract(std::u16string_view text, Date ref,
                                                               const RegexMatch& match,
                                                               const Options&) const {
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    const std::optional<ENQuantity> quantity = ENQuantity::read(match.group(2), false);
    const std::optional<ENTimeUnit> unit = ENQuantity::unit(
        match.group(3), {ENTimeUnit::hour, ENTimeUnit::minute, ENTimeUnit::second, ENTimeUnit::week,
                         ENTimeUnit::day, ENTimeUnit::month, ENTimeUnit::year});
    if (!quantity || !unit)
        return std::nullopt;
    const std::optional<Date> date = quantity->shift(ref, *unit, +1);
    if (!date)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    ParsedComponents& start = result.start;
    const DateFields fields = Calendar::fields(*date);
    switch (*unit) {
    case ENTimeUnit::hour:
    case ENTimeUnit::minute:
    case ENTimeUnit::second:
        // A time of day: the moment that far ahead.
        start.imply(ComponentUnit::day, fields.day);
        start.imply(ComponentUnit::month, fields.month);
        start.imply(ComponentUnit::year, fields.year);
        start.assign(ComponentUnit::hour, fields.hour);
        start.assign(ComponentUnit::minute, fields.minute);
        start.assign(ComponentUnit::second, fields.second);
        break;
    case ENTimeUnit::week:
    case ENTimeUnit::day:
    case ENTimeUnit::month:
    case ENTimeUnit::year:
        // A day: the time of day stays open, as for "in 2 weeks".
        start.assign(ComponentUnit::day, fields.day);
        start.assign(ComponentUnit::month, fields.month);
        start.assign(ComponentUnit::year, fields.year);
        break;
    }
    return result;
}

} // namespace tarvo::kairos
