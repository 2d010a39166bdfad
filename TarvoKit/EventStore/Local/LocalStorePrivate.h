// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChangeQueue.h"
#include "FolderLayout.h"
#include "FolderSnapshot.h"
#include "FolderWatcher.h"
#include "ItemCache.h"

#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QDir>
#include <QList>
#include <QMetaObject>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace tarvo {

// The state of a LocalEventStore, shared by its reading side (LocalEventStore.cpp) and its
// writing side (LocalStoreCommit.cpp).
struct LocalEventStore::Private {
    Private(LocalEventStore* store, const QString& rootPath, Watching watchingMode,
            std::shared_ptr<local::ItemCache> itemCache)
        : q(store)
        , root(QDir::cleanPath(QDir(rootPath).absolutePath()))
        , watching(watchingMode)
        , cache(std::move(itemCache))
        , snapshot(root) {}

    LocalEventStore* q;
    const QString root;
    const Watching watching;
    const Source source{SourceType::local, QStringLiteral("local"),
                        QStringLiteral("On This Computer")};

    // Guards everything below; held while a commit writes and while a fetch or a scan reads.
    mutable std::mutex mutex;
    mutable std::optional<QList<Calendar>> calendars;
    local::ChangeQueue pending;
    // Shared with the store's other connections (it has a lock of its own).
    const std::shared_ptr<local::ItemCache> cache;
    // Established by the first read, commit or reported change, whichever comes first.
    local::FolderSnapshot snapshot;
    mutable local::WarningLog warnings;

    QThread thread;
    QObject* context = nullptr;
    // Lives on `thread`; none when the store does not watch its folders.
    local::FolderWatcher* watcher = nullptr;

    QString folderPath(const QString& name) const { return root + u'/' + name; }

    // Store thread: watches exactly the list folders `names` gives, when the store watches.
    template <class Names>
    void watchFolders(Names names) {
        if (watcher)
            watcher->watch(names());
    }

    void runOnStoreThread(std::function<void()> work) {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    }

    void checkOwnSource(const Calendar& calendar) const;
    Calendar readCalendar(const QString& name) const;
    QList<Calendar>& loadedCalendars() const;
    // Store thread: clears what killed writers left and watches the list folders (a store that
    // watches nothing does neither). The picture
    // of the folders against which changes are found is taken later (see snapshot).
    void startWatching();
    // Store thread: compares the folders the watcher reported with what the store last saw or
    // wrote, and announces a difference once.
    void folderEvents(bool rootChanged, const QSet<QString>& folders);
    void createStoreFolder();

    // Writing (LocalStoreCommit.cpp).
    void requireRoot() const;
    void apply(local::PendingChange& change);
    // The text of the reminder's file to change. Refuses to go on when the reminder's to-do is
    // no longer what the reminder was read from; in a file of several to-dos, a change of the
    // others (by another program, or a save of another reminder) is none.
    QByteArray currentText(const Reminder& reminder, const ReminderStorage& storage,
                           const QString& action) const;
    local::FileVersion createItem(const QString& folderName, const QString& preferredName,
                                  const QByteArray& data, QString* path);
    void applySaveReminder(local::PendingChange& change);
    void applyRemoveReminder(local::PendingChange& change);
    void applySaveCalendar(local::PendingChange& change);
    void applyRemoveCalendar(local::PendingChange& change);
    void removeOwnTodo(const QString& path, const QByteArray& text, const QString& uid);
    void forgetCalendar(const QString& name);
};

} // namespace tarvo
