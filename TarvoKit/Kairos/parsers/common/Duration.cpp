// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/Duration.h"

#include "TarvoKit/Kairos/Calendar.h"

namespace tarvo::kairos {

// Shifts ref forward by the quantity of units through ENQuantity::shift with direction 1. When the
// shift fails, false is returned before anything is written, so the result's start is left as it
// was.
bool applyDeadline(ParsedResult& result, Date ref, const ENQuantity& quantity, ENTimeUnit unit) {
    const std::optional<Date> date = quantity.shift(ref, unit, 1);
    if (!date)
        return false;
    ParsedComponents& start = result.start;
    const DateFields fields = Calendar::fields(*date);
    // Each case writes only its own parts: the day units never touch the hour, minute or second of
    // start, so whatever time start already held or implied stays.
    switch (unit) {
    case ENTimeUnit::day:
    case ENTimeUnit::week:
    case ENTimeUnit::month:
    case ENTimeUnit::year:
        start.assign(ComponentUnit::year, fields.year);
        start.assign(ComponentUnit::month, fields.month);
        start.assign(ComponentUnit::day, fields.day);
        break;
    // The date is implied from the shifted date, not from ref, so a roll-over is carried: "in 2
    // hours" at 23:30 on 31 December implies 1 January of the next year and fixes 01:30.
    case ENTimeUnit::hour:
    case ENTimeUnit::minute:
    case ENTimeUnit::second:
        start.imply(ComponentUnit::year, fields.year);
        start.imply(ComponentUnit::month, fields.month);
        start.imply(ComponentUnit::day, fields.day);
        start.assign(ComponentUnit::hour, fields.hour);
        start.assign(ComponentUnit::minute, fields.minute);
        start.assign(ComponentUnit::second, fields.second);
        break;
    }
    return true;
}

// Shifts ref backward by the quantity of units through ENQuantity::shift with direction -1. A
// failed shift returns false before start is touched.
bool applyTimeAgo(ParsedResult& result, Date ref, const ENQuantity& quantity, ENTimeUnit unit) {
    const std::optional<Date> date = quantity.shift(ref, unit, -1);
    if (!date)
        return false;
    ParsedComponents& start = result.start;
    const DateFields fields = Calendar::fields(*date);
    switch (unit) {
    case ENTimeUnit::hour:
    case ENTimeUnit::minute:
    case ENTimeUnit::second:
        start.imply(ComponentUnit::day, fields.day);
        start.imply(ComponentUnit::month, fields.month);
        start.imply(ComponentUnit::year, fields.year);
        start.assign(ComponentUnit::hour, fields.hour);
        start.assign(ComponentUnit::minute, fields.minute);
        start.assign(ComponentUnit::second, fields.second);
        break;
    // For weeks nothing is assigned: every part is only implied, and the weekday of the shifted
    // day is implied alongside the date.
    case ENTimeUnit::week:
        start.imply(ComponentUnit::day, fields.day);
        start.imply(ComponentUnit::month, fields.month);
        start.imply(ComponentUnit::year, fields.year);
        start.imply(ComponentUnit::weekday, fields.weekday);
        break;
    case ENTimeUnit::day:
    case ENTimeUnit::month:
    case ENTimeUnit::year:
        start.assign(ComponentUnit::day, fields.day);
        start.assign(ComponentUnit::month, fields.month);
        start.assign(ComponentUnit::year, fields.year);
        break;
    }
    return true;
}

} // namespace tarvo::kairos
