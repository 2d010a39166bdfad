// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/ManagedObjectModel.h>

#include <memory>

namespace tarvo {

// The mirror's model "Tarvo": the entities Item (abstract), Task and List (both Items) and Tag,
// made of the classes of the same names, and ReminderLog (the reminders' delivery record, see
// Reminders/ReminderLog), and the CalDAV sync's state (SyncAccount, SyncCollection, SyncItem).
// Schema changes raise version() and add a migration.
class TarvoModel {
public:
    static constexpr int version = 4;

    // The model, built once.
    static std::shared_ptr<const brax::ManagedObjectModel> shared();
};

} // namespace tarvo
