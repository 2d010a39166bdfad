// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

namespace tarvo {
class Task;
}

namespace tarvo::app {

// A recurrence rule (RRULE text) in words for the user: "Every 2 weeks on Friday", "Every
// month on the second Tuesday, 5 times". A rule these words cannot say whole is shown as
// "Custom: " followed by the rule itself. Empty for an empty rule.
QString repeatText(const QString& rule, const QLocale& locale = QLocale());

// One of the repeat control's ready rules for a task due on a given day.
struct RepeatChoice {
    QString title;
    // RRULE text; empty for "Never".
    QString rule;
};

// The ready rules for a task due on `day`, in the order the control lists them: Never, Daily,
// Weekdays, Weekly and Every 2 weeks on its weekday, Monthly on its day of the month (on the
// last day when it is the 29th to 31st and the month's last, so that no month is skipped) and
// on its weekday in the month ("the second Tuesday"; "the last" for a fifth), Yearly.
std::vector<RepeatChoice> repeatChoices(QDate day, const QLocale& locale = QLocale());

// Makes the task repeat by `rule` (RRULE text, already checked), or, with an empty rule, stop
// repeating. A series counts from its start: a task without one starts at its due date (in the
// same form). False, and nothing changes, when the task has neither a start nor a due date to
// count from.
bool setRepeatOf(Task& task, const QString& rule);

} // namespace tarvo::app
