// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's state, shared by its parts: CalendarIO.cpp (construction, lists, queries),
// CalendarIORefresh.cpp (refresh threads and the fetch cache), CalendarIOListRemoval.cpp (removing
// and restoring a list) and CalendarIOWrites.cpp (writing changes through to the store).
#pragma once

#include "CalendarIO.h"
#include "RefreshQueue.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>

#include <BraxCore/Log.h>
#include <BraxCore/NotificationCenter.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace brax {
struct Notification;
}

namespace tarvo {

namespace engine {

const QLoggingCategory& log();

// The mirror a lookup finds; a failed lookup counts as not found (a new mirror is made).
template <typename Lookup>
auto mirrorOrNull(Lookup&& lookup) -> decltype(lookup()) {
    try {
        return lookup();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A reminder's identifier and file: what tells a removed task apart when it comes back.
QString placeKey(const Reminder& reminder);

template <typename T>
void removeAll(std::vector<T*>& items, const T* item) {
    std::erase(items, item);
}

// The numbers of the tasks other than `except`.
QSet<int> numbersInUse(brax::ManagedObjectContext& context, const Task* except = nullptr);

// A task's reminder and a list's calendar, for a write. Throw EventStoreError for one that is no
// longer there (removed by another program since it was read): it cannot be written.
Reminder storedReminder(const Task& task);
Calendar storedCalendar(const List& list);
// Throws EventStoreError when `calendar` takes no changes.
void requireChangeable(const Calendar& calendar);

} // namespace engine

// Shared state is guarded by `mutex`: the refresh worker writes `lists`, the context's thread
// writes the cache, and the main thread reads both. The lock is never held while calling out.
struct CalendarIO::Private {
    CalendarIO* q = nullptr;
    std::shared_ptr<EventStore> eventStore;
    brax::ManagedObjectContext* managedContext = nullptr;

    mutable std::mutex mutex;
    std::vector<List*> lists;
    List* defaultList = nullptr;
    FetchResults cachedResults;
    // The open tasks of every list as last fetched, kept up to date with the engine's own
    // changes: what the counts count, also while the cache holds the completed tasks.
    std::vector<Task*> openTasks;
    std::atomic<bool> needsRefresh{true};
    std::atomic<bool> isRefreshing{false};
    // The store changed while a refresh was running: what that refresh read may predate it.
    std::atomic<bool> changedDuringRefresh{false};
    // The reminders other programs changed since the last whole read began, while the store
    // named every change; nothing when one change was not named (and before the first read).
    // Only named changes of open reminders, with the open reminders of every list cached, are
    // followed by reading just them; anything else by a whole refresh.
    std::optional<EventStore::ChangedReminders> changesSinceRead;
    std::function<bool()> shouldRefreshOnStoreChanged = [] { return false; };
    // Refreshes and purges under way; they refer to this engine until their last step, which
    // calls workDone.
    std::atomic<int> inFlight{0};

    // Any thread: a piece of work under way ended. The last one wakes the main thread, which may
    // be waiting for it (waitForWorkUnderWay).
    void workDone() {
        if (--inFlight != 0)
            return;
        if (QCoreApplication* application = QCoreApplication::instance()) {
            if (QAbstractEventDispatcher* dispatcher =
                    QAbstractEventDispatcher::instance(application->thread()))
                dispatcher->wakeUp();
        }
    }
    // Writes handed to the store, counted as each starts: one that never returns counts too.
    std::atomic<int> writesStarted{0};
    // The mirror keys of reminders that share their identifier with another, once reported.
    // Context's thread only.
    QSet<QString> reportedDuplicates;
    // Counts the changes this engine has written. A refresh whose read started before one of
    // them may hold what was there before (a deleted task, a task not yet completed): it reads
    // again instead of putting that back into the cache and the mirrors.
    std::atomic<std::uint64_t> ownWrites{0};
    // Where removed tasks stood in the cache, by identifier and file, so that one brought back
    // takes its place again among tasks that sort equal. Context's thread only.
    QHash<QString, std::size_t> removedPlaces;
    // Whether the mirrors were loaded into the context beside the first read of the store.
    std::atomic<bool> mirrorsLoaded{false};

    brax::ObserverGuard storeChangedObserver;
    brax::ObserverGuard contextChangedObserver;
    // Last: its thread stops first when the engine goes.
    RefreshQueue refreshQueue;

    // `scope`: the lists a refresh reads (none: every list).
    void requestRefresh(bool force, std::optional<std::vector<List*>> scope, bool completedOnly,
                        Completion completion);
    // `reread` counts the reads of this refresh that came too late (see ownWrites).
    void refreshWorker(std::optional<std::vector<List*>> scope, bool completedOnly,
                       Completion completion, RefreshQueue::Done done, int reread = 0);
    // Reads the reminders and, on the context's thread, mirrors them and hands them to `ready`,
    // unless `stillCurrent` answers false there (the read is then dropped).
    void fetchReminders(std::optional<std::vector<List*>> scope, bool completedOnly,
                        std::function<bool()> stillCurrent,
                        std::function<void(std::vector<Task*>)> ready,
                        RefreshQueue::Done abandoned);
    // Counts a change this engine writes to the store once the writing function returns (or
    // throws: part of it may be written).
    struct WriteMark {
        Private* d;
        ~WriteMark() { ++d->ownWrites; }
    };
    void finishRefresh(std::vector<Task*> tasks, std::optional<std::vector<List*>> scope,
                       bool completedOnly, const Completion& completion,
                       const RefreshQueue::Done& done);
    void eventStoreChanged(const EventStore::ChangedReminders* changes);
    // Brings the cache up to date with the changes announced: by reading only the reminders
    // they name when it can, else by a refresh.
    void followChanges();
    // On the refresh thread: reads the named reminders and takes them into the cache and the
    // mirrors, or refreshes when that cannot bring the cache up to date.
    void refreshChangedReminders(RefreshQueue::Done done);
    // On the context's thread: the cached tasks with the reminders fetched for `changes` in
    // place of those they name; nothing when they cannot be told apart by identifier from the
    // other cached tasks (a task copied into two lists). `listOrder` is the store's order of
    // lists.
    std::optional<std::vector<Task*>>
    withChangedReminders(const EventStore::ChangedReminders& changes,
                         const QList<Reminder>& fetched, const QHash<QString, qsizetype>& listOrder,
                         brax::ManagedObjectContext& context);
    void contextChanged(const brax::Notification& notification);
    Source defaultSource() const;
    void removeFromCache(const Task* task);
    // Whether the cached fetch covers the list of `task`. The mutex is held.
    bool cacheCovers(const Task& task) const;
    // Where a task stood in the cache when it left it, and putting it back there (last when
    // that is not known). The mutex is held.
    void rememberPlace(const QString& key, std::size_t place);
    void insertAtRememberedPlace(const QString& key, Task* task);
    // A new mirror for a reminder written back after its removal, in the cache and the counts.
    Task* mirrorRestored(const Reminder& reminder);
    void reportDuplicates(const QList<Reminder>& reminders, const std::vector<QString>& keys);
};

} // namespace tarvo
