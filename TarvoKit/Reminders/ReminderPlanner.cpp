// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderPlanner.h"

#include <algorithm>

namespace tarvo {

// Joins the calendar's identifier and the item identifier with a slash, e.g. calendar "C1" and
// item "R7" give "C1/R7".
QString ReminderPlanner::placeOf(const Reminder& reminder) {
    return reminder.calendar().calendarIdentifier() + u'/' + reminder.calendarItemIdentifier();
}

// Moments come from three sources: the due date itself, or on a date-only due day that day at
// morningHour clamped to 0–23 (so 25 gives 23:00); absolute alarms; and due-relative offsets added
// to the due date. No moment at all means no item.
std::optional<ReminderItem> ReminderPlanner::item(const Reminder& reminder, int morningHour) {
    if (reminder.isNull() || reminder.isClosed())
        return std::nullopt;
    ReminderItem item;
    if (const auto components = reminder.dueDateComponents()) {
        item.dueDate = components->date();
        item.dueHasTime = components->hasTime();
        if (item.dueDate) {
            const QDateTime remindAt =
                item.dueHasTime
                    ? *item.dueDate
                    : QDateTime(item.dueDate->date(), QTime(std::clamp(morningHour, 0, 23), 0));
            if (remindAt.isValid())
                item.moments.push_back(remindAt.toMSecsSinceEpoch());
        }
    }
    for (const Alarm& alarm : reminder.alarms()) {
        if (alarm.absoluteDate().isValid())
            item.moments.push_back(alarm.absoluteDate().toMSecsSinceEpoch());
    }
    if (item.dueDate) {
        for (const qint64 offset : reminder.dueRelativeAlarmOffsets())
            item.moments.push_back(item.dueDate->addSecs(offset).toMSecsSinceEpoch());
    }
    if (item.moments.empty())
        return std::nullopt;
    // Alarms and due times count to the second, as the files keep them.
    for (qint64& moment : item.moments)
        moment -= moment % 1000;
    // Sorting and then unique keep ascending moments without repeats; after the truncation above,
    // 1000500 and 1000000 both become 1000000 and keep one entry.
    std::sort(item.moments.begin(), item.moments.end());
    item.moments.erase(std::unique(item.moments.begin(), item.moments.end()), item.moments.end());
    item.id = reminder.calendarItemExternalIdentifier();
    item.place = placeOf(reminder);
    item.title = reminder.title();
    item.listTitle = reminder.calendar().title();
    return item;
}

// For each item, upper_bound finds the first moment after now, which competes for `next`; the
// moment just before it is the latest at or before now and counts as due only when later than
// deliveredUntil. E.g. moments 10, 20, 30 with deliveredUntil 15 and now 25 give next 30 and due
// at 20; with deliveredUntil 20 nothing is due, and an item is listed at most once.
ReminderPlanner::Plan ReminderPlanner::plan(const std::vector<ReminderItem>& items,
                                            qint64 deliveredUntil, qint64 now) {
    Plan plan;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::vector<qint64>& moments = items[i].moments;
        // The first moment after now; the one before it is the latest not after now.
        const auto after = std::upper_bound(moments.begin(), moments.end(), now);
        if (after != moments.end() && (!plan.next || *after < *plan.next))
            plan.next = *after;
        if (after != moments.begin() && *std::prev(after) > deliveredUntil)
            plan.due.push_back({i, *std::prev(after)});
    }
    // By moment; reminders of the same moment in the order they were read.
    std::stable_sort(plan.due.begin(), plan.due.end(),
                     [](const Due& a, const Due& b) { return a.moment < b.moment; });
    return plan;
}

} // namespace tarvo
