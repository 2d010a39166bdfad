// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/ParsedComponents.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Kairos.h"

#include <cmath>

namespace tarvo::kairos {

// Known values go in first so the imply calls below skip them. The reference date implies only
// day, month and year; the time defaults are read from Kairos's atomics at this moment, so
// changing them later leaves existing components as they are. Example: {hour: 9} with a reference
// date knows hour 9 and implies minute 0 plus the reference's day, month and year.
ParsedComponents::ParsedComponents(const ComponentValues& components, std::optional<Date> ref) {
    for (const auto& [unit, value] : components)
        m_known[index(unit)] = value;
    if (ref) {
        const DateFields fields = Calendar::fields(*ref);
        imply(ComponentUnit::day, fields.day);
        imply(ComponentUnit::month, fields.month);
        imply(ComponentUnit::year, fields.year);
    }
    imply(ComponentUnit::hour, Kairos::defaultImpliedHour.load());
    imply(ComponentUnit::minute, Kairos::defaultImpliedMinute.load());
    imply(ComponentUnit::second, Kairos::defaultImpliedSecond.load());
    imply(ComponentUnit::millisecond, Kairos::defaultImpliedMillisecond.load());
}

// Known always wins: imply never overwrites or clears a known value, whereas assign clears the
// implied one.
void ParsedComponents::imply(ComponentUnit component, std::optional<int> value) {
    if (value && !m_known[index(component)])
        m_implied[index(component)] = value;
}

void ParsedComponents::assign(ComponentUnit component, std::optional<int> value) {
    if (!value)
        return;
    m_known[index(component)] = value;
    m_implied[index(component)].reset();
}

// The fields come from Calendar::fields, so the day, month and year are those of the local time
// zone.
void ParsedComponents::assignDay(Date date) {
    const DateFields fields = Calendar::fields(date);
    assign(ComponentUnit::day, fields.day);
    assign(ComponentUnit::month, fields.month);
    assign(ComponentUnit::year, fields.year);
}

void ParsedComponents::implyTimeOf(Date date) {
    const DateFields fields = Calendar::fields(date);
    imply(ComponentUnit::hour, fields.hour);
    imply(ComponentUnit::minute, fields.minute);
    imply(ComponentUnit::second, fields.second);
    // Nanoseconds become milliseconds rounded up: 1,500,000 ns implies 2 ms.
    imply(ComponentUnit::millisecond, static_cast<int>(std::ceil(fields.nanosecond / 1e6)));
}

std::optional<int> ParsedComponents::operator[](ComponentUnit component) const {
    const auto& known = m_known[index(component)];
    return known ? known : m_implied[index(component)];
}

ComponentValues ParsedComponents::knownValues() const {
    ComponentValues values;
    for (std::size_t i = 0; i < componentUnitCount; ++i) {
        if (m_known[i])
            values.emplace(static_cast<ComponentUnit>(i), *m_known[i]);
    }
    return values;
}

ComponentValues ParsedComponents::impliedValues() const {
    ComponentValues values;
    for (std::size_t i = 0; i < componentUnitCount; ++i) {
        if (m_implied[i])
            values.emplace(static_cast<ComponentUnit>(i), *m_implied[i]);
    }
    return values;
}

Date ParsedComponents::moment() const {
    // Missing fields take the calendar's defaults (1970-01-01 00:00:00).
    DateFields fields;
    fields.year = get(ComponentUnit::year).value_or(fields.year);
    fields.month = get(ComponentUnit::month).value_or(fields.month);
    fields.day = get(ComponentUnit::day).value_or(fields.day);
    fields.hour = get(ComponentUnit::hour).value_or(fields.hour);
    fields.minute = get(ComponentUnit::minute).value_or(fields.minute);
    fields.second = get(ComponentUnit::second).value_or(fields.second);
    fields.millisecond = get(ComponentUnit::millisecond).value_or(fields.millisecond);
    // Only components far outside what any parser produces fail; they give the epoch.
    Date date = Calendar::date(fields).value_or(Date{});

    // Both offsets are in minutes, and the local one is taken at the date itself, so daylight time
    // on that date counts. Example: local zone +60 and known offset 0 give current 60, target 0;
    // reading 12:00 locally yields 11:00 UTC, and adding 60 minutes moves it to 12:00 UTC as
    // stated.
    const int current = Calendar::zoneOffsetSeconds(date) / 60;
    const int target = known(ComponentUnit::timeZoneOffset).value_or(current);
    if (current != target)
        date = Calendar::add(date, CalendarUnit::minute, current - target).value_or(date);
    // The setting is read on every call and applied after the offset shift, to the year of the
    // shifted date.
    if (Kairos::sixMinutesFixBefore1900.load() && Calendar::fields(date).year < 1900)
        date = Calendar::add(date, CalendarUnit::minute, 6).value_or(date);
    return date;
}

// Day 31 with month 4 rolls over to the first of May in the calendar, so the fields differ and the
// result is false. An absent year, month, day, hour or minute compares unequal to the field and
// also gives false.
bool ParsedComponents::isPossibleDate() const {
    // A stated offset is read at that offset; the local zone would shift every such time.
    const std::optional<int> offset = known(ComponentUnit::timeZoneOffset);
    const DateFields fields =
        offset ? Calendar::fieldsAtOffset(moment(), *offset) : Calendar::fields(moment());
    return get(ComponentUnit::year) == fields.year && get(ComponentUnit::month) == fields.month &&
           get(ComponentUnit::day) == fields.day && get(ComponentUnit::hour) == fields.hour &&
           get(ComponentUnit::minute) == fields.minute;
}

} // namespace tarvo::kairos
