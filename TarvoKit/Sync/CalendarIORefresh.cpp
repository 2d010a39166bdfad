// SPDX-License-Identifier: GPL-3.0-or-later
// Refreshing: the engine's refresh thread reads the store, mirrors what it read into Task
// objects and keeps the last fetch as a cache, which follows the engine's own changes and the
// mirrors' completions until the next refresh.
#include "CalendarIOPrivate.h"

#include <TarvoKit/EventStore/EventStore.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>

namespace tarvo {

using namespace engine;

namespace {

// How often a refresh reads again because the engine wrote a change while it read.
constexpr int kMaximumRereads = 5;
// Up to how many changed reminders the mirrors are looked up one by one.
constexpr qsizetype kFewMirrors = 32;

// The mirrors of `reminders` in one read of every mirror, one for each (null: none found); a
// failed lookup counts as none found, and new mirrors are made.
std::vector<Task*> fetchMirrors(const QList<Reminder>& reminders, const std::vector<QString>& keys,
                                brax::ManagedObjectContext& context) {
    std::vector<Task*> mirrors;
    try {
        mirrors = Task::fetch(reminders, keys, context);
    } catch (const std::exception&) {
    }
    mirrors.resize(static_cast<std::size_t>(reminders.size()));
    return mirrors;
}

// Makes the mirror of each reminder that has none (it stays null where that fails too).
void makeMissingMirrors(std::vector<Task*>& mirrors, const QList<Reminder>& reminders,
                        const std::vector<QString>& keys, brax::ManagedObjectContext& context) {
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        Task*& mirror = mirrors[static_cast<std::size_t>(i)];
        if (mirror)
            continue;
        const Reminder& reminder = reminders[i];
        const QString id = reminder.calendarItemExternalIdentifier();
        const Source source = reminder.calendar().source();
        BRAX_LOG_DEBUG(log()) << QStringLiteral("Task for reminder with id '%1' and source '%2 did "
                                                "not exist. Creating it now.")
                                     .arg(id.isEmpty() ? QStringLiteral("No reminder identifier")
                                                       : id,
                                          source.isValid() ? source.title()
                                                           : QStringLiteral("No source"));
        mirror = context.performAndWait(
            [&] { return Task::create(reminder, context, keys[static_cast<std::size_t>(i)]); });
    }
}

} // namespace

void CalendarIO::refresh(bool force, Completion completion) {
    std::optional<std::vector<List*>> lists;
    bool completedOnly = false;
    {
        std::lock_guard lock(d->mutex);
        lists = d->cachedResults.lists;
        completedOnly = d->cachedResults.completedOnly;
    }
    d->requestRefresh(force, std::move(lists), completedOnly, std::move(completion));
}

void CalendarIO::Private::requestRefresh(bool force, std::optional<std::vector<List*>> scope,
                                         bool completedOnly, Completion completion) {
    if (eventStore->authorizationStatus() != AuthorizationStatus::authorized) {
        BRAX_LOG_INFO(log()) << "Not refreshing: no access to the event store";
        return;
    }
    if (!needsRefresh && !force) {
        BRAX_LOG_DEBUG(log()) << "Refresh was requested but not needed or forced";
        return;
    }
    ++inFlight;
    // Queued on the engine's own thread: a refresh waiting for its turn blocks no shared thread.
    BRAX_LOG_DEBUG(log()) << "Waiting for current refresh operation to finish";
    refreshQueue.enqueue([this, scope = std::move(scope), completedOnly,
                          completion = std::move(completion)](RefreshQueue::Done done) {
        refreshWorker(scope, completedOnly, completion, std::move(done));
    });
}

void CalendarIO::Private::refreshWorker(std::optional<std::vector<List*>> scope, bool completedOnly,
                                        Completion completion, RefreshQueue::Done done,
                                        int reread) {
    // Taken before the store is read: a change written after this may be missing from the read.
    const std::uint64_t writesBefore = ownWrites;
    {
        // Under the lock, so that a change announced from now on is one this read may miss.
        std::lock_guard lock(mutex);
        isRefreshing = true;
        changesSinceRead.emplace();
    }
    BRAX_LOG_INFO(log()) << "Refreshing all reminders from source";
    eventStore->refreshSourcesIfNecessary();
    eventStore->reset();
    q->loadLists();
    const auto stillCurrent = [this, scope, completedOnly, completion, done, writesBefore, reread] {
        // On the context's thread, where the engine writes: a change written after this check
        // finds its effect in the cache and the mirrors and applies itself on top.
        if (ownWrites == writesBefore)
            return true;
        if (reread >= kMaximumRereads) {
            // Changes keep coming: take this read, and another refresh follows when allowed.
            changedDuringRefresh = true;
            return true;
        }
        BRAX_LOG_DEBUG(log()) << "The reminders changed while they were read; reading again";
        refreshQueue.runOnThread([this, scope, completedOnly, completion, done, reread] {
            refreshWorker(scope, completedOnly, completion, done, reread + 1);
        });
        return false;
    };
    fetchReminders(
        scope, completedOnly, stillCurrent,
        [this, scope, completedOnly, completion, done](std::vector<Task*> tasks) {
            finishRefresh(std::move(tasks), scope, completedOnly, completion, done);
        },
        done);
}

void CalendarIO::Private::fetchReminders(std::optional<std::vector<List*>> scope,
                                         bool completedOnly, std::function<bool()> stillCurrent,
                                         std::function<void(std::vector<Task*>)> ready,
                                         RefreshQueue::Done abandoned) {
    QList<Calendar> calendars;
    if (scope) {
        for (const List* list : *scope) {
            const Calendar calendar = list->calendar();
            if (!calendar.isNull() && !calendars.contains(calendar))
                calendars.append(calendar);
        }
    }
    const auto predicate =
        completedOnly
            ? EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, calendars)
            : EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, calendars);
    eventStore->fetchReminders(
        predicate,
        [this, stillCurrent = std::move(stillCurrent), ready = std::move(ready),
         abandoned = std::move(abandoned)](const std::optional<QList<Reminder>>& reminders) {
            auto* context = q->managedContext();
            if (!context) {
                // Nothing can be mirrored; the worker still gives up its turn.
                isRefreshing = false;
                abandoned();
                workDone();
                return;
            }
            context->perform([this, context, stillCurrent, ready,
                              reminders = reminders.value_or(QList<Reminder>())] {
                if (!stillCurrent())
                    return;
                std::vector<Task*> tasks;
                tasks.reserve(static_cast<std::size_t>(reminders.size()));
                const std::vector<QString> keys = Task::mirrorKeys(reminders);
                reportDuplicates(reminders, keys);
                // One read of every mirror instead of one query per reminder.
                std::vector<Task*> mirrors = fetchMirrors(reminders, keys, *context);
                makeMissingMirrors(mirrors, reminders, keys, *context);
                for (Task* task : mirrors) {
                    if (task)
                        tasks.push_back(task);
                }
                ready(std::move(tasks));
            });
        });
    // While the store reads its files, the context loads every mirror, once: the lookup of the
    // reminders' mirrors then finds them in memory instead of reading the database after the
    // files.
    if (auto* context = q->managedContext(); context && !mirrorsLoaded.exchange(true)) {
        context->perform([context] {
            try {
                brax::fetchAll<Task>(*context);
            } catch (const std::exception& error) {
                // The lookup reads the database again and handles the failure there.
                BRAX_LOG_DEBUG(log()) << "Could not load the mirrors ahead:" << error.what();
            }
        });
    }
}

void CalendarIO::Private::finishRefresh(std::vector<Task*> tasks,
                                        std::optional<std::vector<List*>> scope, bool completedOnly,
                                        const Completion& completion,
                                        const RefreshQueue::Done& done) {
    bool changedMeanwhile = false;
    {
        std::lock_guard lock(mutex);
        if (!completedOnly && (!scope || scope->empty()))
            openTasks = tasks;
        cachedResults = FetchResults{std::move(tasks), std::move(scope), completedOnly};
        // A change announced while this refresh ran is not dropped: the cache stays stale and,
        // when allowed, the next refresh starts behind this one. (Under the lock, so that a
        // change seen as "during the refresh" is always seen here.)
        changedMeanwhile = changedDuringRefresh.exchange(false);
        needsRefresh = changedMeanwhile;
        isRefreshing = false;
    }
    BRAX_LOG_DEBUG(log()) << "Finished refreshing all reminders from source";
    if (completion)
        completion();
    done();
    if (changedMeanwhile && q->shouldRefreshOnStoreChanged())
        followChanges();
    brax::dispatchMain([this] {
        brax::NotificationCenter::defaultCenter().post(
            QString::fromLatin1(CalendarIO::refreshedNotification), q);
        workDone();
    });
}

void CalendarIO::fetch(const std::optional<std::vector<List*>>& lists, bool completedOnly,
                       TasksCompletion completion) {
    bool cacheAnswers = false;
    std::vector<Task*> cachedTasks;
    {
        std::lock_guard lock(d->mutex);
        const FetchResults& cache = d->cachedResults;
        cacheAnswers = !d->needsRefresh && cache.completedOnly == completedOnly;
        if (cacheAnswers && cache.lists && lists) {
            cacheAnswers = std::all_of(lists->begin(), lists->end(), [&](const List* list) {
                return std::find(cache.lists->begin(), cache.lists->end(), list) !=
                       cache.lists->end();
            });
        }
        if (cacheAnswers)
            cachedTasks = cache.tasks;
    }
    if (cacheAnswers) {
        BRAX_LOG_DEBUG(log()) << "Fetch returns cached tasks";
        completion(cachedTasks);
        return;
    }
    d->requestRefresh(true, lists, completedOnly, [this, completion = std::move(completion)] {
        completion(cachedResults().tasks);
    });
}

void CalendarIO::fetchLatest(const std::optional<std::vector<List*>>& lists, bool completedOnly,
                             TasksCompletion completion) {
    d->requestRefresh(true, lists, completedOnly, [this, completion = std::move(completion)] {
        completion(cachedResults().tasks);
    });
}

void CalendarIO::fetchCurrent(const std::optional<std::vector<List*>>& lists, bool completedOnly,
                              TasksCompletion completion) {
    auto shared = std::make_shared<TasksCompletion>(std::move(completion));
    ++d->inFlight;
    const bool announcing =
        d->eventStore->announcePendingChanges([this, lists, completedOnly, shared] {
            // Every change made before the call is announced by now.
            brax::dispatchMain([this, lists, completedOnly, shared] {
                bool current = false;
                {
                    // Both are settled together when a refresh ends.
                    std::lock_guard lock(d->mutex);
                    current = !d->isRefreshing && !d->needsRefresh;
                }
                if (current)
                    fetch(lists, completedOnly, std::move(*shared));
                else
                    fetchLatest(lists, completedOnly, std::move(*shared));
                d->workDone();
            });
        });
    if (!announcing) {
        d->workDone();
        fetchLatest(lists, completedOnly, std::move(*shared));
    }
}

void CalendarIO::Private::reportDuplicates(const QList<Reminder>& reminders,
                                           const std::vector<QString>& keys) {
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        const Reminder& reminder = reminders[i];
        const QString& key = keys[static_cast<std::size_t>(i)];
        if (key == reminder.calendarItemExternalIdentifier() || reportedDuplicates.contains(key))
            continue;
        reportedDuplicates.insert(key);
        qCWarning(log()).noquote()
            << QStringLiteral("The task \"%1\" in the list \"%2\" (%3) has the identifier %4, "
                              "which another task has too; both are shown and changed apart, "
                              "but other programs may take one for the other.")
                   .arg(reminder.title(), reminder.calendar().title(),
                        reminder.storage().location.isEmpty() ? reminder.calendarItemIdentifier()
                                                              : reminder.storage().location,
                        reminder.calendarItemExternalIdentifier());
    }
}

void CalendarIO::Private::eventStoreChanged(const EventStore::ChangedReminders* changes) {
    {
        std::lock_guard lock(mutex);
        if (changes && changesSinceRead)
            changesSinceRead->add(*changes);
        else
            changesSinceRead.reset();
        if (isRefreshing) {
            changedDuringRefresh = true;
            return;
        }
    }
    BRAX_LOG_INFO(log()) << "The event store changed; the cache needs a refresh.";
    needsRefresh = true;
    if (q->shouldRefreshOnStoreChanged())
        followChanges();
}

void CalendarIO::Private::followChanges() {
    bool named = false;
    {
        std::lock_guard lock(mutex);
        named = changesSinceRead && !changesSinceRead->byList.isEmpty();
    }
    if (!named || eventStore->authorizationStatus() != AuthorizationStatus::authorized) {
        q->refresh(true);
        return;
    }
    ++inFlight;
    refreshQueue.enqueue(
        [this](RefreshQueue::Done done) { refreshChangedReminders(std::move(done)); });
}

void CalendarIO::Private::refreshChangedReminders(RefreshQueue::Done done) {
    EventStore::ChangedReminders changes;
    std::optional<std::vector<List*>> scope;
    bool completedOnly = false;
    bool followable = false;
    std::uint64_t writesBefore = 0;
    {
        std::lock_guard lock(mutex);
        if (!needsRefresh && !changedDuringRefresh) {
            // A refresh ahead of this one read the changes.
            done();
            workDone();
            return;
        }
        scope = cachedResults.lists;
        completedOnly = cachedResults.completedOnly;
        // The open reminders of every list are cached: each named one that is open now takes
        // its place, the others leave.
        followable = changesSinceRead && !changesSinceRead->byList.isEmpty() && !completedOnly &&
                     (!scope || scope->empty());
        if (followable) {
            changes = std::exchange(*changesSinceRead, {});
            isRefreshing = true;
            writesBefore = ownWrites;
        }
    }
    QList<Calendar> calendars;
    QSet<QString> identifiers;
    QHash<QString, qsizetype> listOrder;
    if (followable) {
        const QList<Calendar> all = eventStore->calendars();
        for (qsizetype i = 0; i < all.size(); ++i)
            listOrder.insert(all[i].calendarIdentifier(), i);
        for (auto it = changes.byList.cbegin(); it != changes.byList.cend() && followable; ++it) {
            // A list the engine does not know (yet) is read by a refresh.
            followable = listOrder.contains(it.key());
            if (followable) {
                calendars << all[listOrder.value(it.key())];
                identifiers.unite(it.value());
            }
        }
    }
    if (!followable) {
        refreshWorker(std::move(scope), completedOnly, {}, std::move(done));
        return;
    }
    BRAX_LOG_INFO(log()) << "Refreshing the reminders another program changed in"
                         << calendars.size() << "lists";
    const auto refreshInstead = [this, done] {
        refreshQueue.runOnThread([this, done] { refreshWorker(std::nullopt, false, {}, done); });
    };
    eventStore->fetchNamedReminders(
        EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, calendars),
        identifiers,
        [this, changes, listOrder, writesBefore, done,
         refreshInstead](const std::optional<QList<Reminder>>& reminders) {
            auto* context = q->managedContext();
            if (!context) {
                isRefreshing = false;
                done();
                workDone();
                return;
            }
            if (!reminders) {
                // The refresh reports what failed.
                refreshInstead();
                return;
            }
            context->perform([this, context, changes, listOrder, writesBefore, done, refreshInstead,
                              reminders = *reminders] {
                // A change the engine wrote meanwhile may be missing from what was read.
                std::optional<std::vector<Task*>> tasks;
                if (ownWrites == writesBefore)
                    tasks = withChangedReminders(changes, reminders, listOrder, *context);
                if (!tasks) {
                    refreshInstead();
                    return;
                }
                BRAX_LOG_DEBUG(log()) << QStringLiteral("Read %1 changed reminders of %2 lists")
                                             .arg(reminders.size())
                                             .arg(changes.byList.size());
                finishRefresh(std::move(*tasks), std::nullopt, false, {}, done);
            });
        });
}

std::optional<std::vector<Task*>> CalendarIO::Private::withChangedReminders(
    const EventStore::ChangedReminders& changes, const QList<Reminder>& fetched,
    const QHash<QString, qsizetype>& listOrder, brax::ManagedObjectContext& context) {
    const auto placeOf = [](const QString& list, const QString& item) {
        return list + u'/' + item;
    };
    QSet<QString> namedPlaces;
    QSet<QString> namedItems;
    for (auto it = changes.byList.cbegin(); it != changes.byList.cend(); ++it) {
        for (const QString& item : it.value())
            namedPlaces.insert(placeOf(it.key(), item));
        namedItems.unite(it.value());
    }
    // The fetch answers every reminder of the changed lists with one of the identifiers named.
    QList<Reminder> read;
    for (const Reminder& reminder : fetched) {
        if (namedPlaces.contains(placeOf(reminder.calendar().calendarIdentifier(),
                                         reminder.calendarItemIdentifier())))
            read << reminder;
    }
    // Mirrors are found by identifier: each reminder read must be the only one with its
    // identifier, among those read and the other cached tasks.
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(read.size()));
    QSet<QString> readIdentifiers;
    QHash<QString, qsizetype> readAt;
    for (qsizetype i = 0; i < read.size(); ++i) {
        keys.push_back(read[i].calendarItemExternalIdentifier());
        if (readIdentifiers.contains(keys.back()))
            return std::nullopt;
        readIdentifiers.insert(keys.back());
        readAt.insert(
            placeOf(read[i].calendar().calendarIdentifier(), read[i].calendarItemIdentifier()), i);
    }
    std::vector<Task*> cached;
    {
        std::lock_guard lock(mutex);
        cached = cachedResults.tasks;
    }
    // The cached tasks in order, each with the index of the reminder read in its place (-1:
    // not named, it stays as it is); a named one not read is no longer open and leaves.
    std::vector<std::pair<Task*, qsizetype>> kept;
    kept.reserve(cached.size());
    std::vector<bool> placed(static_cast<std::size_t>(read.size()), false);
    for (Task* task : cached) {
        const Reminder reminder = task->reminder();
        if (reminder.isNull()) {
            kept.emplace_back(task, -1);
            continue;
        }
        const QString item = reminder.calendarItemIdentifier();
        const bool sharesIdentifier =
            readIdentifiers.contains(reminder.calendarItemExternalIdentifier());
        if (!sharesIdentifier && !namedItems.contains(item)) {
            kept.emplace_back(task, -1);
            continue;
        }
        const QString place = placeOf(reminder.calendar().calendarIdentifier(), item);
        if (namedPlaces.contains(place)) {
            if (const auto found = readAt.constFind(place); found != readAt.constEnd()) {
                kept.emplace_back(task, *found);
                placed[static_cast<std::size_t>(*found)] = true;
            }
            continue;
        }
        if (sharesIdentifier)
            return std::nullopt;
        kept.emplace_back(task, -1);
    }

    // The mirrors, as a refresh finds or makes them. A few are looked up one by one: the lookup
    // of many reads every mirror from the database.
    std::vector<Task*> mirrors;
    if (read.size() <= kFewMirrors) {
        for (const Reminder& reminder : read)
            mirrors.push_back(mirrorOrNull([&] { return Task::fetch(reminder, context); }));
    } else {
        mirrors = fetchMirrors(read, keys, context);
    }
    makeMissingMirrors(mirrors, read, keys, context);

    std::vector<Task*> tasks;
    tasks.reserve(kept.size() + static_cast<std::size_t>(read.size()));
    for (const auto& [task, index] : kept) {
        if (index < 0)
            tasks.push_back(task);
        else if (Task* mirror = mirrors[static_cast<std::size_t>(index)])
            tasks.push_back(mirror);
    }
    // New open reminders come last in their list, as a refresh reads them: after the list's
    // last cached task, or before the first of a list after it.
    if (std::find(placed.begin(), placed.end(), false) == placed.end())
        return tasks;
    const qsizetype unknownList = listOrder.size();
    std::vector<qsizetype> orders;
    orders.reserve(tasks.capacity());
    for (const Task* task : tasks)
        orders.push_back(
            listOrder.value(task->reminder().calendar().calendarIdentifier(), unknownList));
    for (qsizetype i = 0; i < read.size(); ++i) {
        Task* mirror = mirrors[static_cast<std::size_t>(i)];
        if (placed[static_cast<std::size_t>(i)] || !mirror)
            continue;
        const qsizetype order = listOrder.value(read[i].calendar().calendarIdentifier());
        const auto last = std::find(orders.rbegin(), orders.rend(), order);
        const auto at = last != orders.rend()
                            ? last.base()
                            : std::find_if(orders.begin(), orders.end(),
                                           [order](qsizetype other) { return other > order; });
        const auto offset = at - orders.begin();
        orders.insert(at, order);
        tasks.insert(tasks.begin() + offset, mirror);
    }
    return tasks;
}

void CalendarIO::Private::contextChanged(const brax::Notification& notification) {
    const auto* info = std::any_cast<brax::ObjectsDidChange>(&notification.userInfo);
    if (!info)
        return;
    int counter = 0;
    if (q->managedContext())
        counter = brax::countInsertAndDeleteNotificationObjects<Task>(notification.userInfo);
    for (brax::ManagedObject* object : info->updated) {
        auto* task = dynamic_cast<Task*>(object);
        if (!task)
            continue;
        const auto oldValues = info->oldValues.find(object);
        if (oldValues == info->oldValues.end())
            continue;
        const auto old = oldValues->second.constFind(QStringLiteral("completed"));
        if (old == oldValues->second.constEnd() || old->toBool() == task->completed())
            continue;
        {
            std::lock_guard lock(mutex);
            auto& cached = cachedResults.tasks;
            const QString key = placeKey(task->reminder());
            const auto found = std::find(cached.begin(), cached.end(), task);
            if (found != cached.end()) {
                rememberPlace(key, std::size_t(found - cached.begin()));
                cached.erase(found);
            } else if (task->completed() == cachedResults.completedOnly && cacheCovers(*task)) {
                // A task of the kind the cache holds again (an undone completion).
                insertAtRememberedPlace(key, task);
            }
            removeAll(openTasks, task);
            if (!task->completed())
                openTasks.push_back(task);
        }
        ++counter;
    }
    if (!info->deleted.empty()) {
        std::lock_guard lock(mutex);
        for (brax::ManagedObject* object : info->deleted) {
            if (auto* task = dynamic_cast<Task*>(object))
                removeAll(openTasks, task);
        }
    }
    if (counter >= 1) {
        brax::NotificationCenter::defaultCenter().post(
            QString::fromLatin1(CalendarIO::storeChangedNotification), q);
    }
}

bool CalendarIO::Private::cacheCovers(const Task& task) const {
    if (!cachedResults.lists)
        return true;
    const QString calendar = task.reminder().calendar().calendarIdentifier();
    return std::any_of(cachedResults.lists->begin(), cachedResults.lists->end(), [&](List* list) {
        return list->calendar().calendarIdentifier() == calendar;
    });
}

void CalendarIO::Private::rememberPlace(const QString& key, std::size_t place) {
    if (removedPlaces.size() >= 100)
        removedPlaces.clear();
    removedPlaces.insert(key, place);
}

void CalendarIO::Private::insertAtRememberedPlace(const QString& key, Task* task) {
    auto& tasks = cachedResults.tasks;
    const std::size_t place = removedPlaces.contains(key) ? removedPlaces.take(key) : tasks.size();
    tasks.insert(tasks.begin() + std::ptrdiff_t(std::min(place, tasks.size())), task);
}

void CalendarIO::Private::removeFromCache(const Task* task) {
    std::lock_guard lock(mutex);
    removeAll(cachedResults.tasks, task);
    removeAll(openTasks, task);
}

void CalendarIO::reloadTask(Task* task, std::function<void(bool stillStored)> completion) {
    auto* context = managedContext();
    const QString identifier = task->reminder().calendarItemExternalIdentifier();
    const QString location = task->reminder().storage().location;
    if (!context || identifier.isEmpty())
        return;
    // The open reminders first, then the completed ones: the other program may have completed
    // it. Every list, in case it was moved to another one. Copies of a task share its
    // identifier: the one in the same file is this task.
    const auto find = [identifier, location](const std::optional<QList<Reminder>>& reminders) {
        std::optional<Reminder> found;
        for (const Reminder& reminder : reminders.value_or(QList<Reminder>())) {
            if (reminder.calendarItemExternalIdentifier() != identifier)
                continue;
            if (!found || reminder.storage().location == location)
                found = reminder;
            if (reminder.storage().location == location)
                break;
        }
        return found;
    };
    const auto attach = [this, context, task, completion](std::optional<Reminder> found) {
        context->perform([this, task, completion, found = std::move(found)] {
            if (found) {
                task->setReminder(*found);
                // Through the stored value, so that the cache and the counts follow a completion
                // made elsewhere as they follow one made here.
                task->setCompleted(found->isClosed());
            } else {
                BRAX_LOG_DEFAULT(log()) << QStringLiteral("Task '%1' is no longer in the store")
                                               .arg(task->title().value_or(QString()));
                d->removeFromCache(task);
                task->setReminder(Reminder());
            }
            if (completion)
                completion(found.has_value());
            d->workDone();
        });
    };
    ++d->inFlight;
    d->eventStore->fetchReminders(
        EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {}),
        [this, find, attach](const std::optional<QList<Reminder>>& open) {
            if (std::optional<Reminder> found = find(open)) {
                attach(std::move(found));
                return;
            }
            d->eventStore->fetchReminders(
                EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {}),
                [find, attach](const std::optional<QList<Reminder>>& completed) {
                    attach(find(completed));
                });
        });
}

} // namespace tarvo
