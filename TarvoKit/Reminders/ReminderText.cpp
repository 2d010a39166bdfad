// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderText.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {

// Both times are turned to local time first, so the day difference counts calendar days where the
// user is: 23:00 today against 01:00 tomorrow gives days 1 although they are two hours apart.
QString ReminderText::dueText(const QDateTime& dueDate, bool hasTime, const QDateTime& now) {
    const QDateTime due = dueDate.toLocalTime();
    const QDateTime current = now.toLocalTime();
    const qint64 days = current.date().daysTo(due.date());
    const QLocale locale;
    // The locale's short time, to the minute (the C locale's short form has seconds).
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Removing ":ss" turns a format such as "HH:mm:ss" into "HH:mm"; a format without seconds
    // stays as it is.
    timeFormat.remove(QStringLiteral(":ss"));
    const QString time = locale.toString(due.time(), timeFormat);
    // Checked before any day case: a timed due date at most 59 seconds either side of now is "due
    // now", even when midnight lies between them.
    if (hasTime && std::abs(current.secsTo(due)) < 60)
        return QCoreApplication::translate("ReminderText", "due now",
                                           "Reminder notification: the task is due this minute");
    if (days == 0) {
        if (!hasTime)
            return QCoreApplication::translate(
                "ReminderText", "due today",
                "Reminder notification: a task due today, without a time");
        // On the same day, whether the due time is already past picks the past or the future
        // wording; an equal time takes "due at", though a timed one is already answered as due now
        // above.
        return due < current
                   ? QCoreApplication::translate(
                         "ReminderText", "was due at %1",
                         "Reminder notification: earlier today; %1 is a time")
                         .arg(time)
                   : QCoreApplication::translate("ReminderText", "due at %1",
                                                 "Reminder notification: later today; %1 is a time")
                         .arg(time);
    }
    // Date-only due dates on the neighbouring days get the plain word; timed ones add the
    // minute-precision time built above.
    if (days == -1) {
        return hasTime ? QCoreApplication::translate("ReminderText", "due yesterday at %1",
                                                     "Reminder notification; %1 is a time")
                             .arg(time)
                       : QCoreApplication::translate("ReminderText", "due yesterday",
                                                     "Reminder notification: a task due yesterday");
    }
    if (days == 1) {
        return hasTime ? QCoreApplication::translate("ReminderText", "due tomorrow at %1",
                                                     "Reminder notification; %1 is a time")
                             .arg(time)
                       : QCoreApplication::translate("ReminderText", "due tomorrow",
                                                     "Reminder notification: a task due tomorrow");
    }
    // More than a day away, the day is written with a translatable format, so each language can
    // order day and month its own way; the sign of days picks the wording, e.g. days -3 gives "was
    // due on" and days 5 "due on".
    const QString day = locale.toString(
        due.date(), QCoreApplication::translate(
                        "ReminderText", "d MMMM",
                        "Date format of a day in a reminder (Qt's QDate::toString letters)"));
    return days < 0 ? QCoreApplication::translate("ReminderText", "was due on %1",
                                                  "Reminder notification; %1 is a day")
                          .arg(day)
                    : QCoreApplication::translate("ReminderText", "due on %1",
                                                  "Reminder notification; %1 is a day")
                          .arg(day);
}

} // namespace tarvo
