// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace tarvo {

// The words a reminder's notification uses for its due date, seen from `now`: "due now",
// "was due at 09:00", "due at 17:30", "due today", "due yesterday", "due tomorrow at 08:00",
// "was due on 3 December". A date without a time speaks of the day only.
class ReminderText {
public:
    static QString dueText(const QDateTime& dueDate, bool hasTime, const QDateTime& now);
};

} // namespace tarvo
