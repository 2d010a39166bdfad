#pragma once

#include "FileVersion.h"
#include "ReminderFields.h"

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/ReminderPredicate.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tarvo::local {

class WarningLog;

// The reminder files of the list folders as last read, by folder and file name: a file whose
// version did not change is not read or parsed again.
class ItemCache {
public:
    // A file as last read: its version, what it says (nothing when it cannot be read) and its
    // text.
    struct Item {
        FileVersion version;
        std::optional<ReminderFields> fields;
        QByteArray data;
    };

    // Appends the reminders of `calendar`'s folder (at `folder`) that match `predicate`,
    // reading only the files that changed since the last read.
    void readFolder(const QString& folder, const Calendar& calendar,
                    const ReminderPredicate& predicate, QList<Reminder>& reminders,
                    WarningLog& warnings);
    // Forgets the files of the list folder `name`.
    void remove(const QString& name) { m_items.remove(name); }

private:
    static Item load(const QString& path, const FileVersion& version);

    QHash<QString, QHash<QString, Item>> m_items;
};

} // namespace tarvo::local
