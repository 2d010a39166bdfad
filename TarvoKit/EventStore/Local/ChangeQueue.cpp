// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeQueue.h"

#include <algorithm>

namespace tarvo::local {

void ChangeQueue::enqueue(PendingChange change) {
    // Reminder changes match only changes of the same reminder, calendar changes only the same
    // calendar; so a save and then a removal of one reminder leaves just the removal, at the
    // save's place.
    const auto same = std::find_if(m_pending.begin(), m_pending.end(), [&](const PendingChange& p) {
        return change.concernsReminder() ? p.concernsReminder() && p.reminder == change.reminder
                                         : !p.concernsReminder() && p.calendar == change.calendar;
    });
    if (same != m_pending.end())
        *same = std::move(change);
    else
        m_pending.push_back(std::move(change));
}

std::vector<PendingChange> ChangeQueue::take() {
    // The moved-from vector is cleared so it is surely empty for the next enqueue.
    std::vector<PendingChange> changes = std::move(m_pending);
    m_pending.clear();
    return changes;
}

} // namespace tarvo::local
