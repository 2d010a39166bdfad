// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskDueDate.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/DateComponents.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>

namespace tarvo::app {
namespace {

// "%n day" / "%n days" from the application's catalogue.
QString dayCount(int days) {
    //: Do not translate. Copy as is
    return QCoreApplication::translate("DataTableCellView", "remaining_days",
                                       "Do not translate. Copy as is", days);
}

// True only for a valid moment that still shows exactly that day and time. QDateTime moves a local
// time that falls in a gap, so its date or time no longer matches, and this is how a skipped time
// is told from one that exists.
bool isWallTime(const QDateTime& moment, QDate day, QTime time) {
    return moment.isValid() && moment.date() == day && moment.time() == time;
}

} // namespace

// With a time, the day and time go through resolveLocalDateTime, so a skipped or repeated time
// gives one definite moment. A whole day gives its first local moment.
QDateTime DueDate::moment() const {
    return time ? resolveLocalDateTime(day, *time) : day.startOfDay();
}

QDateTime resolveLocalDateTime(QDate day, QTime time) {
    // Seconds and milliseconds are dropped here, so 09:30:45 resolves as 09:30 and the wall-time
    // checks below match to the minute.
    const QTime wanted(time.hour(), time.minute());
    QDateTime moment(day, wanted, Qt::LocalTime);
    // Only a time that exists on that day enters this branch. A skipped one falls through to the
    // search for the next minute.
    if (isWallTime(moment, day, wanted)) {
        // A repeated wall time: take the earlier of the two moments that show it.
        for (int back : {3600, 1800}) {
            // Stepping the instant back an hour, then half an hour for zones that shift by thirty
            // minutes, finds an earlier moment that reads the same. For example, 02:30 on a night
            // when 03:00 goes back to 02:00 still reads 02:30 one hour earlier, and that first
            // occurrence is returned.
            const QDateTime earlier = moment.addSecs(-back);
            if (isWallTime(earlier.toLocalTime(), day, wanted))
                return earlier.toLocalTime();
        }
        // Neither step back shows the same wall time, so the time occurs only once.
        return moment;
    }
    // Skipped: the first minute after it that exists.
    for (QTime next = wanted.addSecs(60); next > wanted; next = next.addSecs(60)) {
        // QTime::addSecs wraps at midnight, which ends the loop, so only later minutes of the same
        // day are tried. For example, 02:30 skipped by a jump from 02:00 to 03:00 gives 03:00.
        const QDateTime candidate(day, next, Qt::LocalTime);
        if (isWallTime(candidate, day, next))
            return candidate;
    }
    // No later minute of that day exists, so the result is the next day's start.
    return day.addDays(1).startOfDay();
}

namespace {

// An absent reminder date and an unreadable one both give none.
std::optional<DueDate> dateOf(const std::optional<DateComponents>& components) {
    if (!components)
        return std::nullopt;
    // Date-only components stay a whole day, taken as the calendar date with no zone conversion.
    if (!components->hasTime()) {
        const QDate day = components->calendarDate();
        if (!day.isValid())
            return std::nullopt;
        return DueDate{day, std::nullopt};
    }
    const std::optional<QDateTime> moment = components->date();
    if (!moment)
        return std::nullopt;
    // A timed date is converted to the local zone before it is split into day and time, so a date
    // written in another zone shows the local day. Seconds are cut off.
    const QDateTime local = moment->toLocalTime();
    return DueDate{local.date(), QTime(local.time().hour(), local.time().minute())};
}

} // namespace

std::optional<DueDate> dueDateOf(const Task& task) {
    return dateOf(task.reminder().dueDateComponents());
}

std::optional<DueDate> startDateOf(const Task& task) {
    return dateOf(task.reminder().startDateComponents());
}

void setStartDateOf(Task& task, const std::optional<DueDate>& start) {
    if (!start) {
        task.setStartDateComponents(std::nullopt);
    } else if (!start->time) {
        task.setStartDateComponents(DateComponents::fromDate(start->day));
    } else {
        // A timed start is first resolved to a definite local moment, then written with the system
        // zone.
        task.setStartDateComponents(
            DateComponents::fromDateTime(start->moment(), QTimeZone::systemTimeZone()));
    }
}

void setDueDateOf(Task& task, const std::optional<DueDate>& due) {
    // A timed due date and no due date both go through Task::setDueDate with the resolved moment.
    // Only a whole day writes the reminder's components directly.
    if (!due || due->time) {
        task.setDueDate(due ? std::optional<QDateTime>(due->moment()) : std::nullopt);
        return;
    }
    Reminder reminder = task.reminder();
    // A whole day needs a reminder to hold it; without one nothing is written.
    if (reminder.isNull())
        return;
    // This check runs before the reminder's components or alarms are touched.
    Task::requireWritableDueDay(due->day);
    reminder.setDueDateComponents(DateComponents::fromDate(due->day));
    reminder.replaceOwnAlarms({});
}

// For example, at 14:20 this gives today 15:00. At 23:10 the hour is not below 23, so it gives
// tomorrow 09:00. With `midnight` it gives today 00:00 whatever the hour.
DueDate defaultDueDate(const QDateTime& now, bool midnight) {
    const QDate today = now.date();
    if (midnight)
        return {today, QTime(0, 0)};
    if (now.time().hour() < 23)
        return {today, QTime(now.time().hour() + 1, 0)};
    return {today.addDays(1), QTime(9, 0)};
}

QString shortTimeText(QTime time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Both common seconds separators are stripped, so a format such as "HH:mm:ss" becomes "HH:mm".
    format.remove(QLatin1String(":ss")).remove(QLatin1String(".ss"));
    return locale.toString(time, format);
}

std::optional<QTime> parseTimeText(const QString& text, const QLocale& locale) {
    const QString typed = text.simplified();
    if (typed.isEmpty())
        return std::nullopt;
    // The locale's own short and long formats are tried first. The pattern below is only a
    // fallback.
    for (const QString& format :
         {locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)}) {
        const QTime time = locale.toTime(typed, format);
        if (time.isValid())
            return QTime(time.hour(), time.minute());
    }
    // In a time field a lone "a" or "p" (930a, 7p) can only be a.m. or p.m.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})(?:[:.h]?(\\d{2}))?\\s*(am|pm|a\\.m\\.|p\\.m\\.|a|p)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // Traces: "0930" gives hour 09 and minutes 30. "930a" backtracks to hour 9 and minutes 30,
    // then reads a.m.
    const QRegularExpressionMatch match = pattern.match(typed);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const QString meridiem = match.captured(3).toLower();
    if (!meridiem.isEmpty()) {
        // With a meridiem, only hours 1 to 12 are accepted.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // Here hour % 12 turns 12 a.m. into 0, while 12 p.m. stays 12. For example, "7p" gives 19
        // and "12am" gives 0.
        hour = hour % 12 + (meridiem.startsWith(QLatin1Char('p')) ? 12 : 0);
    }
    // Out-of-range 24-hour input such as "25" or "9:75" makes an invalid QTime and gives none.
    const QTime time(hour, minute);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString dueDateText(const DueDate& due, const QDateTime& now, const QLocale& locale) {
    // The count compares calendar days only. Past days fall through to the date formats.
    const qint64 days = now.date().daysTo(due.day);
    QString day;
    if (days == 0)
        day = QCoreApplication::translate("TaskDueDate", "Today", "Due date");
    else if (days == 1)
        day = QCoreApplication::translate("TaskDueDate", "Tomorrow", "Due date");
    else if (due.day.year() == now.date().year())
        day = locale.toString(due.day,
                              QCoreApplication::translate(
                                  "TaskDueDate", "ddd d MMM",
                                  "Date format of a due date (Qt's QDate::toString letters)"));
    else
        day = locale.toString(due.day, QLocale::ShortFormat);
    if (!due.time)
        return day;
    return day + QLatin1Char(' ') + shortTimeText(*due.time, locale);
}

RemainingText remainingText(const DueDate& due, const QDateTime& now) {
    const QDateTime moment = due.moment();
    // A whole-day due date lasts until the day is over.
    const bool passed = due.time ? moment <= now : due.day < now.date();
    // The due date is still ahead.
    if (!passed) {
        const qint64 days = now.date().daysTo(due.day);
        // The value is zero here when a timed due date is later today or a whole-day due date is
        // today.
        if (days <= 0)
            return {QCoreApplication::translate("TaskDueDate", "Today", "Due date"), true};
        if (days == 1)
            return {QCoreApplication::translate("TaskDueDate", "Tomorrow", "Due date"), false};
        return {QCoreApplication::translate("TaskDueDate", "in %1", "Due in some days")
                    .arg(dayCount(int(days))),
                false};
    }
    qint64 days = 0;
    if (due.time) {
        // Only whole days since the due moment count. For example, due Monday 18:00 and now
        // Wednesday 10:00: two calendar days, but Monday plus two days is Wednesday 18:00, which
        // is after now, so one day. On Tuesday at 10:00 the count is 0, which reads "Overdue".
        days = moment.date().daysTo(now.date());
        if (days > 0 && moment.addDays(days) > now)
            --days;
    } else {
        // A whole-day date counts calendar days. For example, due Monday and now Wednesday gives
        // 2.
        days = due.day.daysTo(now.date());
    }
    if (days <= 0)
        return {QCoreApplication::translate("TaskDueDate", "Overdue",
                                            "Due date passed less than a day ago"),
                true};
    return {
        QCoreApplication::translate("TaskDueDate", "%1 overdue", "Due date passed some days ago")
            .arg(dayCount(int(days))),
        true};
}

} // namespace tarvo::app
