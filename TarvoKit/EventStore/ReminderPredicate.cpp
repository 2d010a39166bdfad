// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderPredicate.h"

#include "Reminder.h"

namespace tarvo {

ReminderPredicate::ReminderPredicate(Kind kind, const std::optional<QDateTime>& start,
                                     const std::optional<QDateTime>& end,
                                     const QList<Calendar>& calendars)
    : m_kind(kind)
    , m_start(start)
    , m_end(end)
    , m_calendars(calendars) {}

// The identifier is read once, and a calendar is included when any restricted calendar has the
// same identifier; the scan is linear in the number of restricted lists.
bool ReminderPredicate::includesCalendar(const Calendar& calendar) const {
    if (m_calendars.isEmpty())
        return true;
    const QString identifier = calendar.calendarIdentifier();
    for (const Calendar& candidate : m_calendars) {
        if (candidate.calendarIdentifier() == identifier)
            return true;
    }
    return false;
}

bool ReminderPredicate::matches(const Reminder& reminder) const {
    // Completion state is checked first, so an open reminder never passes a completed predicate
    // and a closed one never passes an incomplete predicate, whatever their dates.
    if (reminder.isClosed() != (m_kind == Kind::completed))
        return false;
    // With no bounds the dates are never read, so an open reminder without a due date passes here.
    if (!m_start && !m_end)
        return true;
    // The overload repeats the state check, then applies the bounds to the date that the kind
    // selects.
    return matches(reminder.isClosed(), reminder.completionDate(), reminder.dueDateComponents());
}

bool ReminderPredicate::matches(bool closed, const std::optional<QDateTime>& completionDate,
                                const std::optional<DateComponents>& due) const {
    if (closed != (m_kind == Kind::completed))
        return false;
    if (!m_start && !m_end)
        return true;
    std::optional<QDateTime> date;
    // A completed predicate reads only the completion date and an incomplete one only the due
    // date; the other date is ignored.
    if (m_kind == Kind::completed) {
        date = completionDate;
    } else if (due) {
        date = due->date();
    }
    // When a bound exists, a closed reminder without a completion date or an open one without a
    // due date fails it.
    if (!date)
        return false;
    // The range is half-open: with start 9:00 and end 10:00, a date of 9:00 passes and one of
    // 10:00 fails.
    return (!m_start || *date >= *m_start) && (!m_end || *date < *m_end);
}

} // namespace tarvo
