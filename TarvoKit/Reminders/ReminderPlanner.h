// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Reminder.h>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tarvo {

// An open reminder as the reminder planner sees it: what a notification says about it and the
// moments at which it reminds.
struct ReminderItem {
    // The reminder's external identifier.
    QString id;
    // Its list's and the store's identifier of it, which tell apart copies sharing `id`.
    QString place;
    QString title;
    QString listTitle;
    // The due date; for a date without a time, that day's midnight.
    std::optional<QDateTime> dueDate;
    bool dueHasTime = false;
    // Milliseconds since the epoch, ascending, without repeats.
    std::vector<qint64> moments;
};

// Decides which reminders are due to be shown and when the next one is. Reminders remind at
// their due time (a due date without a time: on the morning of that day, at `morningHour`) and
// at each of their display alarms (absolute, or relative to the due date, where a date without
// a time counts from its midnight); completed reminders never remind. Pure and cheap: the
// moments are worked out once per reminder, so a plan over many reminders is a scan of numbers.
class ReminderPlanner {
public:
    // The planner's view of `reminder`; nothing when it is completed or never reminds.
    static std::optional<ReminderItem> item(const Reminder& reminder, int morningHour);
    // A reminder's ReminderItem::place.
    static QString placeOf(const Reminder& reminder);

    struct Due {
        // Index into the planned items.
        std::size_t item = 0;
        // The latest of its moments in the window, in milliseconds since the epoch.
        qint64 moment = 0;
    };
    struct Plan {
        // The reminders with a moment in (deliveredUntil, now], once each, by moment.
        std::vector<Due> due;
        // The first moment after now, if any.
        std::optional<qint64> next;
    };

    // Times in milliseconds since the epoch.
    static Plan plan(const std::vector<ReminderItem>& items, qint64 deliveredUntil, qint64 now);
};

} // namespace tarvo
