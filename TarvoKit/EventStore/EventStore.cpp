// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventStore.h"

namespace tarvo {

EventStore::~EventStore() = default;

// Does a full fetch and filters it. A failed fetch (nullopt) is passed through unchanged.
// Survivors keep the fetch's order, so an empty identifier set yields an empty list rather than a
// failure.
void EventStore::fetchNamedReminders(const ReminderPredicate& predicate,
                                     const QSet<QString>& identifiers, FetchCompletion completion) {
    fetchReminders(predicate, [identifiers, completion = std::move(completion)](
                                  const std::optional<QList<Reminder>>& reminders) {
        if (!reminders) {
            completion(reminders);
            return;
        }
        QList<Reminder> named;
        for (const Reminder& reminder : *reminders) {
            if (identifiers.contains(reminder.calendarItemIdentifier()))
                named << reminder;
        }
        completion(named);
    });
}

// Thin factory; the bounds and calendars go into the predicate as given, with Kind selecting
// incomplete or completed.
ReminderPredicate EventStore::predicateForIncompleteReminders(const std::optional<QDateTime>& start,
                                                              const std::optional<QDateTime>& end,
                                                              const QList<Calendar>& calendars) {
    return ReminderPredicate(ReminderPredicate::Kind::incomplete, start, end, calendars);
}

ReminderPredicate EventStore::predicateForCompletedReminders(const std::optional<QDateTime>& start,
                                                             const std::optional<QDateTime>& end,
                                                             const QList<Calendar>& calendars) {
    return ReminderPredicate(ReminderPredicate::Kind::completed, start, end, calendars);
}

} // namespace tarvo
