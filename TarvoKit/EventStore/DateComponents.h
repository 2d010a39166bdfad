// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace tarvo {

// Gregorian calendar date and time fields of a reminder's due date, each optional, with an
// optional time zone. Without an hour the components name a whole day (an all-day due date);
// without a zone they are a wall time in the current local zone ("floating").
struct DateComponents {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<QTimeZone> timeZone;

    // The components year to second of `moment` seen in `zone`, and that zone.
    static DateComponents fromDateTime(const QDateTime& moment, const QTimeZone& zone);
    // A whole day: year, month and day only.
    static DateComponents fromDate(QDate date);

    bool hasTime() const { return hour.has_value(); }
    // The calendar day, or an invalid date when year, month or day is missing or out of range.
    QDate calendarDate() const;
    // The moment the components describe: their wall time in their zone (the local zone when
    // they have none); a whole day is its midnight. Nothing when the day is not valid.
    std::optional<QDateTime> date() const;

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

} // namespace tarvo
