// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReminderFields.h"

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/RgbColor.h>

#include <QString>

#include <optional>
#include <vector>

namespace tarvo::local {

// A save or removal held until the store commits, with what it writes taken at the time of the
// call.
struct PendingChange {
    enum class Kind { saveReminder, removeReminder, saveCalendar, removeCalendar };
    Kind kind;
    Reminder reminder;
    ReminderFields fields;
    QString calendarIdentifier;
    Calendar calendar;
    QString title;
    std::optional<RgbColor> color;

    bool concernsReminder() const {
        return kind == Kind::saveReminder || kind == Kind::removeReminder;
    }
};

// The changes held until commit, in order; a later change of the same object replaces the
// earlier one in its place.
class ChangeQueue {
public:
    void enqueue(PendingChange change);
    // Hands out every held change and holds none.
    std::vector<PendingChange> take();
    void clear() { m_pending.clear(); }

private:
    std::vector<PendingChange> m_pending;
};

} // namespace tarvo::local
