// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace tarvo {
class Task;
}

namespace tarvo::app {

// A task's due date as the user sees and edits it: a day, with or without a time of day. A due
// date without a time (an all-day task, as other task tools write it) stays without one when it
// is saved again.
struct DueDate {
    QDate day;
    // None: the whole day.
    std::optional<QTime> time;

    // The moment it stands for in local time: the time on that day resolved as
    // resolveLocalDateTime() does, or the day's start.
    QDateTime moment() const;

    friend bool operator==(const DueDate&, const DueDate&) = default;
};

// The local moment of a wall time. A time that does not exist on that day (skipped when the
// clocks go forward) becomes the next time that does; a time that occurs twice (when the clocks
// go back) is its first occurrence. Seconds are dropped.
QDateTime resolveLocalDateTime(QDate day, QTime time);

// The task's due date, with its time only when the reminder has one.
std::optional<DueDate> dueDateOf(const Task& task);
// The task's start, in the same form.
std::optional<DueDate> startDateOf(const Task& task);
// Writes the start into the task's reminder (not yet saved): a whole day as a date, a time in
// the local zone. Throws EventStoreError for a start after the due date.
void setStartDateOf(Task& task, const std::optional<DueDate>& start);
// Writes the due date into the task's reminder (not yet saved). With a time the reminder gets
// one alarm at that moment; a whole day gets a date-only due date and no alarm; none clears the
// due date and every alarm.
void setDueDateOf(Task& task, const std::optional<DueDate>& due);

// Where a new due date starts: the next full hour today, or 09:00 tomorrow once today has no
// full hour left; today at midnight when `midnight` (the "RemindersTimeIsMidnight" setting).
DueDate defaultDueDate(const QDateTime& now, bool midnight);

// The due date as a row shows it: "Today"/"Tomorrow" or the date (the year only when it is not
// this year), then the time when there is one, in the locale's short formats without seconds.
QString dueDateText(const DueDate& due, const QDateTime& now, const QLocale& locale = {});

// A time of day in the locale's short format without seconds.
QString shortTimeText(QTime time, const QLocale& locale = {});
// A typed time of day: the locale's short format or 24-hour forms such as "9", "9:30",
// "0930" and "21.30", or 12-hour forms such as "9pm" and "9:30 am". None when it does not read.
std::optional<QTime> parseTimeText(const QString& text, const QLocale& locale = {});

// How far away an open task's due date is, in words: "Today", "Tomorrow", "in 3 days" ahead;
// "Overdue" within the first day after it passed, then "3 days overdue".
struct RemainingText {
    QString text;
    // Today or overdue (drawn in red), else ahead (green).
    bool urgent = false;
};
RemainingText remainingText(const DueDate& due, const QDateTime& now);

} // namespace tarvo::app
