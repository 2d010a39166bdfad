// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tarvo::kairos {

namespace {

// About 3 million years either side of 1970; well inside what ICU computes without clamping.
constexpr double maxMilliseconds = 1e17;

// The zone is a separate copy that is kept only for comparison with ICU's current default, because
// the calendar adopts and owns the zone it was built with.
struct ThreadCalendar {
    std::unique_ptr<icu::TimeZone> zone;
    std::unique_ptr<icu::GregorianCalendar> calendar;
};

// The GregorianCalendar constructor adopts `zone`, so the caller hands over ownership and must not
// delete it.
std::unique_ptr<icu::GregorianCalendar> makeCalendar(icu::TimeZone* zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
    if (U_FAILURE(status))
        std::abort(); // ICU without its data cannot run the parser at all
    calendar->setLenient(true);
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return calendar;
}

// The state of this thread's SteadyZoneScope: how deep, whether the zone has been checked in
// it, and the last instant Calendar::fields read in it.
struct SteadyZone {
    // Nesting count of SteadyZoneScope on this thread; caching happens only while it is above
    // zero.
    int depth = 0;
    // Set by the first localCalendar call inside a scope, so that later calls in that scope skip
    // the zone comparison.
    bool checked = false;
    bool hasLast = false;
    // Meaningful only while hasLast is set; fields() compares instants for exact equality.
    double lastMilliseconds = 0;
    DateFields lastFields;
};

thread_local SteadyZone tSteadyZone;

// This thread's calendar, rebuilt whenever ICU's default time zone has changed.
icu::GregorianCalendar& localCalendar() {
    thread_local ThreadCalendar cached;
    // Inside a scope that has already checked the zone, the cached calendar is returned without
    // creating a copy of the default zone.
    if (tSteadyZone.checked && cached.calendar)
        return *cached.calendar;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    // The calendar is rebuilt on first use or when the default zone no longer equals the cached
    // copy; the clone stays for the next comparison while the original goes to the calendar.
    if (!cached.calendar || !(*zone == *cached.zone)) {
        cached.zone.reset(zone->clone());
        cached.calendar = makeCalendar(zone.release());
    }
    // Outside any scope `checked` stays false, so every call compares zones again and a change of
    // the default zone is picked up on the next call.
    tSteadyZone.checked = tSteadyZone.depth > 0;
    return *cached.calendar;
}

// Rejects NaN, infinities and anything beyond ±1e17 milliseconds.
bool inRange(double milliseconds) {
    return std::isfinite(milliseconds) && std::fabs(milliseconds) <= maxMilliseconds;
}

UCalendarDateFields icuField(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::year:
        // The extended year counts continuously through zero (1 BC is 0, 2 BC is -1), so the year
        // field has no era.
        return UCAL_EXTENDED_YEAR;
    case CalendarUnit::month:
        return UCAL_MONTH;
    case CalendarUnit::day:
        return UCAL_DATE;
    case CalendarUnit::hour:
        return UCAL_HOUR_OF_DAY;
    case CalendarUnit::minute:
        return UCAL_MINUTE;
    case CalendarUnit::second:
        return UCAL_SECOND;
    case CalendarUnit::millisecond:
        return UCAL_MILLISECOND;
    }
    // Reached only for a value outside the enumerators.
    return UCAL_MILLISECOND;
}

// A generous length of the unit in milliseconds, to reject additions that leave the range.
double unitMilliseconds(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::year:
        return 366.0 * 86400000.0;
    case CalendarUnit::month:
        return 31.0 * 86400000.0;
    case CalendarUnit::day:
        // A day allows one extra hour to cover a daylight-saving change.
        return 86400000.0 + 3600000.0;
    case CalendarUnit::hour:
        return 3600000.0;
    case CalendarUnit::minute:
        return 60000.0;
    case CalendarUnit::second:
        return 1000.0;
    case CalendarUnit::millisecond:
        return 1.0;
    }
    return 1.0;
}

} // namespace

DateFields Calendar::fields(Date date) {
    DateFields fields;
    const double ms = date.unixMilliseconds();
    // Out-of-range instants read as the defaults: 1970-01-01 00:00, Thursday.
    if (!inRange(ms))
        return fields;
    // A hit is possible only inside a scope, because hasLast is set only there and is cleared when
    // the outermost scope ends.
    if (tSteadyZone.hasLast && tSteadyZone.lastMilliseconds == ms)
        return tSteadyZone.lastFields;
    icu::GregorianCalendar& calendar = localCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(ms, status);
    fields.year = calendar.get(UCAL_EXTENDED_YEAR, status);
    // ICU counts months from 0, so January becomes 1.
    fields.month = calendar.get(UCAL_MONTH, status) + 1;
    fields.day = calendar.get(UCAL_DATE, status);
    fields.hour = calendar.get(UCAL_HOUR_OF_DAY, status);
    fields.minute = calendar.get(UCAL_MINUTE, status);
    fields.second = calendar.get(UCAL_SECOND, status);
    fields.millisecond = calendar.get(UCAL_MILLISECOND, status);
    // UCAL_SUNDAY is 1, so Sunday maps to 0 and Saturday to 6.
    fields.weekday = calendar.get(UCAL_DAY_OF_WEEK, status) - UCAL_SUNDAY;
    // ICU fields stop at whole milliseconds, so the fraction adds nanoseconds: 1000.25 ms with
    // millisecond 0 gives 250,000.
    const double fraction = ms - std::floor(ms);
    fields.nanosecond =
        fields.millisecond * 1000000 + static_cast<int>(std::lround(fraction * 1e6));
    // Rounding can reach a full second, for example millisecond 999 with fraction 0.9999996 gives
    // 1,000,000,000, so the value is clamped.
    if (fields.nanosecond > 999999999)
        fields.nanosecond = 999999999;
    // status accumulates across every get, so a single check discards the whole result on any
    // failure.
    if (U_FAILURE(status))
        return DateFields{};
    if (tSteadyZone.depth > 0) {
        tSteadyZone.hasLast = true;
        tSteadyZone.lastMilliseconds = ms;
        tSteadyZone.lastFields = fields;
    }
    return fields;
}

DateFields Calendar::fieldsAtOffset(Date date, int offsetMinutes) {
    // Built once per thread on a clone of GMT, because the calendar adopts its zone.
    thread_local std::unique_ptr<icu::GregorianCalendar> utc =
        makeCalendar(icu::TimeZone::getGMT()->clone());
    DateFields fields;
    // The offset shifts the instant so that UTC fields read as wall time there; an offset of 120
    // adds 7,200,000 ms, so 10:00Z reads as 12:00.
    const double ms = date.unixMilliseconds() + offsetMinutes * 60000.0;
    if (!inRange(ms))
        return fields;
    UErrorCode status = U_ZERO_ERROR;
    utc->setTime(ms, status);
    fields.year = utc->get(UCAL_EXTENDED_YEAR, status);
    fields.month = utc->get(UCAL_MONTH, status) + 1;
    fields.day = utc->get(UCAL_DATE, status);
    fields.hour = utc->get(UCAL_HOUR_OF_DAY, status);
    fields.minute = utc->get(UCAL_MINUTE, status);
    fields.second = utc->get(UCAL_SECOND, status);
    fields.millisecond = utc->get(UCAL_MILLISECOND, status);
    fields.weekday = utc->get(UCAL_DAY_OF_WEEK, status) - UCAL_SUNDAY;
    // Unlike fields(), any fraction of a millisecond is dropped here.
    fields.nanosecond = fields.millisecond * 1000000;
    return U_FAILURE(status) ? DateFields{} : fields;
}

int Calendar::weekday(Date date) {
    // Shares fields()' cache; an out-of-range instant gives 4.
    return fields(date).weekday;
}

std::optional<Date> Calendar::date(const DateFields& fields) {
    // Fields beyond ±10,000,000, or years beyond ±1,000,000, are rejected before ICU sees them;
    // smaller values roll over leniently.
    constexpr int limit = 10000000;
    for (int value : {fields.month, fields.day, fields.hour, fields.minute, fields.second,
                      fields.millisecond}) {
        if (std::abs(value) > limit)
            return std::nullopt;
    }
    if (std::abs(fields.year) > 1000000)
        return std::nullopt;
    icu::GregorianCalendar& calendar = localCalendar();
    UErrorCode status = U_ZERO_ERROR;
    // Clearing drops fields left by earlier setTime calls, so only the fields set below decide the
    // instant.
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, fields.year);
    // Month 0 becomes ICU's -1, which lenient resolution turns into December of the previous year.
    calendar.set(UCAL_MONTH, fields.month - 1);
    calendar.set(UCAL_DATE, fields.day);
    calendar.set(UCAL_HOUR_OF_DAY, fields.hour);
    calendar.set(UCAL_MINUTE, fields.minute);
    calendar.set(UCAL_SECOND, fields.second);
    calendar.set(UCAL_MILLISECOND, fields.millisecond);
    // Rollover can carry the result past the range, so it is checked again.
    const double ms = calendar.getTime(status);
    if (U_FAILURE(status) || !inRange(ms))
        return std::nullopt;
    return Date::fromUnixMilliseconds(ms);
}

std::optional<Date> Calendar::add(Date date, CalendarUnit unit, long long amount) {
    const double ms = date.unixMilliseconds();
    // ICU's add takes a 32-bit amount.
    if (!inRange(ms) || amount > INT32_MAX || amount < INT32_MIN)
        return std::nullopt;
    // This pre-check uses the generous unit lengths, so 5,000,000 years (about 1.58e17 ms) is
    // rejected while 1,000,000 years (about 3.16e16) goes on to ICU.
    if (!inRange(ms + static_cast<double>(amount) * unitMilliseconds(unit)))
        return std::nullopt;
    // Zero returns the date unchanged, without a call to ICU.
    if (amount == 0)
        return date;
    icu::GregorianCalendar& calendar = localCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(ms, status);
    calendar.add(icuField(unit), static_cast<int32_t>(amount), status);
    const double result = calendar.getTime(status);
    if (U_FAILURE(status) || !inRange(result))
        return std::nullopt;
    return Date::fromUnixMilliseconds(result);
}

int Calendar::zoneOffsetSeconds(Date date) {
    const double ms = date.unixMilliseconds();
    // Out-of-range instants report offset 0.
    if (!inRange(ms))
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    // false means `ms` is read as UTC; a raw offset of 3,600,000 ms plus a DST offset of 3,600,000
    // ms returns 7200 seconds.
    localCalendar().getTimeZone().getOffset(ms, false, raw, dst, status);
    if (U_FAILURE(status))
        return 0;
    return (raw + dst) / 1000;
}

int Calendar::daysInMonth(Date date) {
    const double ms = date.unixMilliseconds();
    if (!inRange(ms))
        return 31;
    icu::GregorianCalendar& calendar = localCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(ms, status);
    // The length of the local month containing the instant, for example 29 for February 2024; 31
    // is the fallback.
    const int days = calendar.getActualMaximum(UCAL_DATE, status);
    return U_FAILURE(status) ? 31 : days;
}

Calendar::SteadyZoneScope::SteadyZoneScope() {
    ++tSteadyZone.depth;
}

Calendar::SteadyZoneScope::~SteadyZoneScope() {
    // Only the end of the outermost scope clears the state, so the next scope checks the zone
    // again.
    if (--tSteadyZone.depth == 0) {
        tSteadyZone.checked = false;
        tSteadyZone.hasLast = false;
    }
}

bool Calendar::setDefaultTimeZone(std::string_view zoneId) {
    const auto id = icu::UnicodeString::fromUTF8(
        icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size())));
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    // ICU returns its unknown zone rather than null for an unrecognised ID, so both cases are
    // rejected.
    if (!zone || *zone == icu::TimeZone::getUnknown())
        return false;
    // adoptDefault takes ownership; each thread's localCalendar sees the new zone on its next
    // comparison.
    icu::TimeZone::adoptDefault(zone.release());
    return true;
}

} // namespace tarvo::kairos
