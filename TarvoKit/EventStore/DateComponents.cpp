// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateComponents.h"

namespace tarvo {

// Converts to `zone` first, so the fields are the wall time there: 12:00 UTC on a January day seen
// in a UTC+2 zone gives hour 14. Milliseconds are dropped.
DateComponents DateComponents::fromDateTime(const QDateTime& moment, const QTimeZone& zone) {
    const QDateTime there = moment.toTimeZone(zone);
    DateComponents components = fromDate(there.date());
    components.hour = there.time().hour();
    components.minute = there.time().minute();
    components.second = there.time().second();
    components.timeZone = zone;
    return components;
}

DateComponents DateComponents::fromDate(QDate date) {
    DateComponents components;
    components.year = date.year();
    components.month = date.month();
    components.day = date.day();
    return components;
}

QDate DateComponents::calendarDate() const {
    // A missing field gives a null QDate; fields out of range, such as month 2 with day 30, make
    // the QDate constructor return an invalid date.
    if (!year || !month || !day)
        return {};
    return QDate(*year, *month, *day);
}

std::optional<QDateTime> DateComponents::date() const {
    const QDate calendarDay = calendarDate();
    if (!calendarDay.isValid())
        return std::nullopt;
    // A missing hour, minute or second counts as 0, so a whole day becomes its midnight; hour 24
    // or minute 60 gives an invalid QTime and no result.
    const QTime time(hour.value_or(0), minute.value_or(0), second.value_or(0));
    if (!time.isValid())
        return std::nullopt;
    // A zone that is set but invalid falls back to local time, as if none were set.
    if (timeZone && timeZone->isValid())
        return QDateTime(calendarDay, time, *timeZone);
    return QDateTime(calendarDay, time, Qt::LocalTime);
}

} // namespace tarvo
