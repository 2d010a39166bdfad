// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderText.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarvo {
namespace {

QString tr(const char* text, const char* comment) {
    return QCoreApplication::translate("ReminderText", text, comment);
}

} // namespace

QString ReminderText::dueText(const QDateTime& dueDate, bool hasTime, const QDateTime& now) {
    const QDateTime due = dueDate.toLocalTime();
    const QDateTime current = now.toLocalTime();
    const qint64 days = current.date().daysTo(due.date());
    const QLocale locale;
    // The locale's short time, to the minute (the C locale's short form has seconds).
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    timeFormat.remove(QStringLiteral(":ss"));
    const QString time = locale.toString(due.time(), timeFormat);
    if (hasTime && std::abs(current.secsTo(due)) < 60)
        return tr("due now", "Reminder notification: the task is due this minute");
    if (days == 0) {
        if (!hasTime)
            return tr("due today", "Reminder notification: a task due today, without a time");
        return due < current
                   ? tr("was due at %1", "Reminder notification: earlier today; %1 is a time")
                         .arg(time)
                   : tr("due at %1", "Reminder notification: later today; %1 is a time").arg(time);
    }
    if (days == -1) {
        return hasTime ? tr("due yesterday at %1", "Reminder notification; %1 is a time").arg(time)
                       : tr("due yesterday", "Reminder notification: a task due yesterday");
    }
    if (days == 1) {
        return hasTime ? tr("due tomorrow at %1", "Reminder notification; %1 is a time").arg(time)
                       : tr("due tomorrow", "Reminder notification: a task due tomorrow");
    }
    const QString day = locale.toString(due.date(), QStringLiteral("d MMMM"));
    return days < 0 ? tr("was due on %1", "Reminder notification; %1 is a day").arg(day)
                    : tr("due on %1", "Reminder notification; %1 is a day").arg(day);
}

} // namespace tarvo
