// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileVersion.h"
#include "FolderSnapshot.h"
#include "ReminderFields.h"

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/ReminderPredicate.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace tarvo::local {

class WarningLog;

// The reminder files of the list folders as last read, by folder and file name: a file whose
// version did not change is not read or parsed again. The files read cleanly are also kept in a
// file of the user's cache, so that the next process need not parse them either; a file whose
// version differs from the one kept there is always read afresh. The connections to one store
// share one cache, each from its own thread: every call takes the cache's lock.
class ItemCache {
public:
    // A file as last read: its version, what it says (nothing when it cannot be read) and its
    // text. `clean` when it was read without any warning: only those are kept on disk, so that
    // the warnings about a faulty file are given again by every process that reads it.
    struct Item {
        FileVersion version;
        // Shared with the reminders read from it, which copy them only when they change.
        std::shared_ptr<const ReminderFields> fields;
        QByteArray data;
        bool clean = false;
        // The further to-dos of a file that holds several.
        QList<std::shared_ptr<const ReminderFields>> others;
        // Made once for the reminders read from the file: its path and version as they keep them.
        QString path;
        QByteArray versionBytes;
        // The number of the last read of its folder that found the file.
        quint64 lastRead = 0;
    };

    // Takes what `cacheFile` holds for the store at `root` on the first call, before the first
    // read; later calls do nothing. A file that is missing, unreadable, of another format or for
    // another root is ignored.
    void restore(const QString& cacheFile, const QString& root);
    // Writes the cache file (atomically) when a read changed what it should hold. A failure is
    // logged: the cache only saves work.
    void saveIfChanged();

    // Appends the reminders of `calendar`'s folder (at `folder`) that match `predicate`,
    // reading only the files that changed since the last read. When `seen` is given, it gets
    // the versions of the folder's files as this read found them.
    void readFolder(const QString& folder, const Calendar& calendar,
                    const ReminderPredicate& predicate, QList<Reminder>& reminders,
                    WarningLog& warnings, FolderState* seen = nullptr);
    // Forgets the files of the list folder `name`.
    void remove(const QString& name);

private:
    static Item load(const QString& path, const FileVersion& version);

    std::mutex m_mutex;
    QHash<QString, QHash<QString, Item>> m_items;
    quint64 m_reads = 0;
    QString m_cacheFile;
    QString m_root;
    bool m_restored = false;
    bool m_changed = false;
};

} // namespace tarvo::local
