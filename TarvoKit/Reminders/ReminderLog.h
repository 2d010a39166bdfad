// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <optional>

namespace brax {
class ManagedObjectContext;
class ManagedObject;
} // namespace brax

namespace tarvo {

// What the reminders delivered so far, kept in the mirror (the one object of the entity
// "ReminderLog"): every reminder moment up to deliveredUntil has been shown, or was let pass.
// Writing it is no change of the user's: it is not undoable. Main thread.
class ReminderLog {
public:
    explicit ReminderLog(brax::ManagedObjectContext& context);

    // Nothing before the first delivery ever.
    std::optional<QDateTime> deliveredUntil() const;
    void setDeliveredUntil(const QDateTime& moment);

private:
    brax::ManagedObject* record() const;

    brax::ManagedObjectContext& m_context;
};

} // namespace tarvo
