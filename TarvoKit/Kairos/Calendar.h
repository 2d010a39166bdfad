// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// Units of calendar arithmetic.
enum class CalendarUnit { year, month, day, hour, minute, second, millisecond };

// The wall-clock fields of an instant in the local time zone.
struct DateFields {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int nanosecond = 0; // within the second, 0-999,999,999 (includes the milliseconds)
    int weekday = 4;    // 0 = Sunday ... 6 = Saturday; ignored by Calendar::date

    bool operator==(const DateFields&) const = default;
};

// The Gregorian calendar in the process's local time zone (ICU's default zone), lenient: fields
// out of range roll over (day 31 of a 30-day month is the 1st of the next month, month 0 is
// December of the year before). A wall time skipped by a daylight-saving change resolves to the
// next valid time, a repeated one to its first occurrence. Every function is thread-safe; each
// thread keeps its own ICU calendar and follows changes of ICU's default time zone.
class Calendar {
public:
    Calendar() = delete;

    static DateFields fields(Date date);
    // The wall-clock fields of the instant at a fixed offset from UTC (minutes east).
    static DateFields fieldsAtOffset(Date date, int offsetMinutes);
    static int weekday(Date date);
    // The instant of the given wall-clock fields (weekday and nanosecond are ignored);
    // nothing when the calendar cannot represent it.
    static std::optional<Date> date(const DateFields& fields);
    // Calendar arithmetic: date + amount units (a day keeps the wall time across a
    // daylight-saving change, a month pins the day to the month's end). Nothing when the
    // amount or the result lies outside the calendar's range.
    static std::optional<Date> add(Date date, CalendarUnit unit, long long amount);
    // The local zone's offset from UTC at the instant, in seconds.
    static int zoneOffsetSeconds(Date date);
    static int daysInMonth(Date date);

    // Replaces ICU's default time zone (for example "America/New_York"); false when the zone
    // is unknown. For programs and tests; the parser itself never changes the zone.
    static bool setDefaultTimeZone(std::string_view zoneId);

    // While alive on a thread, the calendar checks ICU's default zone once instead of on every
    // call (the check copies the zone), and remembers the fields of the last instant it read.
    // For a span in which the zone does not change, such as one parse. Scopes nest.
    class SteadyZoneScope {
    public:
        SteadyZoneScope();
        ~SteadyZoneScope();
        SteadyZoneScope(const SteadyZoneScope&) = delete;
        SteadyZoneScope& operator=(const SteadyZoneScope&) = delete;
    };
};

} // namespace tarvo::kairos
