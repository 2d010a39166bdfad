// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventStore.h"

namespace tarvo {

EventStore::~EventStore() = default;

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
