// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/DateComponents.h>

#include <QDateTime>
#include <QList>

#include <optional>

namespace tarvo {

class Reminder;

// Which reminders a fetch answers: the open ones by due date or the closed ones (completed or
// cancelled) by completion date, optionally bounded, restricted to some lists. An empty list of
// calendars means every list. Made by EventStore::predicateForIncompleteReminders and
// predicateForCompletedReminders.
class ReminderPredicate {
public:
    enum class Kind { incomplete, completed };

    ReminderPredicate(Kind kind, const std::optional<QDateTime>& start,
                      const std::optional<QDateTime>& end, const QList<Calendar>& calendars);

    Kind kind() const { return m_kind; }
    // Bounds on the due date (open reminders) or completion date (completed ones); an open
    // reminder without a due date only passes when there are no bounds.
    std::optional<QDateTime> start() const { return m_start; }
    std::optional<QDateTime> end() const { return m_end; }
    QList<Calendar> calendars() const { return m_calendars; }

    // True when the predicate restricts to `calendar` or restricts to nothing. Calendars are
    // compared by identifier.
    bool includesCalendar(const Calendar& calendar) const;
    // True when `reminder` passes completion state and date bounds (its list is not checked).
    bool matches(const Reminder& reminder) const;
    // The same for a reminder that is closed or not, with that completion date and due date.
    bool matches(bool closed, const std::optional<QDateTime>& completionDate,
                 const std::optional<DateComponents>& due) const;

private:
    Kind m_kind;
    std::optional<QDateTime> m_start;
    std::optional<QDateTime> m_end;
    QList<Calendar> m_calendars;
};

} // namespace tarvo
