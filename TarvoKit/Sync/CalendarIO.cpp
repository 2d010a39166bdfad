// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarIO.h"

#include "RefreshQueue.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/StableSorted.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <limits>

namespace tarvo {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("CalendarIO");
}

std::function<std::shared_ptr<EventStore>()>& defaultEventStoreFactory() {
    static std::function<std::shared_ptr<EventStore>()> factory = [] {
        return std::make_shared<LocalEventStore>(LocalEventStore::defaultLocation());
    };
    return factory;
}

// The mirror a lookup finds; a failed lookup counts as not found (a new mirror is made).
template <typename Lookup>
auto mirrorOrNull(Lookup&& lookup) -> decltype(lookup()) {
    try {
        return lookup();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Every reminder of one list, open and completed, as the store holds them now. Throws when the
// store cannot answer.
QList<Reminder> readAllReminders(EventStore& store, const Calendar& calendar) {
    QList<Reminder> all;
    for (const bool completed : {false, true}) {
        const ReminderPredicate predicate =
            completed
                ? EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {calendar})
                : EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt,
                                                              {calendar});
        // Shared with the completion, which may come after a wait that gave up.
        auto answer = std::make_shared<std::promise<std::optional<QList<Reminder>>>>();
        std::future<std::optional<QList<Reminder>>> answered = answer->get_future();
        store.fetchReminders(predicate, [answer](const std::optional<QList<Reminder>>& reminders) {
            answer->set_value(reminders);
        });
        std::optional<QList<Reminder>> reminders;
        if (answered.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
            reminders = answered.get();
        if (!reminders) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("Could not read the tasks of the list \"%1\".")
                                      .arg(calendar.title()));
        }
        all += *reminders;
    }
    return all;
}

// How often a refresh reads again because the engine wrote a change while it read.
constexpr int kMaximumRereads = 5;

// A reminder's identifier and file: what tells a removed task apart when it comes back.
QString placeKey(const Reminder& reminder) {
    return reminder.calendarItemExternalIdentifier() + u'/' + reminder.calendarItemIdentifier();
}

template <typename T>
void removeAll(std::vector<T*>& items, const T* item) {
    std::erase(items, item);
}

} // namespace

CalendarIOError::CalendarIOError(Code code)
    : std::runtime_error("Not authorized to access the reminders")
    , m_code(code) {}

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

    void requestRefresh(bool force, std::optional<std::vector<List*>> lists, bool completedOnly,
                        Completion completion);
    // `reread` counts the reads of this refresh that came too late (see ownWrites).
    void refreshWorker(std::optional<std::vector<List*>> lists, bool completedOnly,
                       Completion completion, RefreshQueue::Done done, int reread = 0);
    // Reads the reminders and, on the context's thread, mirrors them and hands them to `ready`,
    // unless `stillCurrent` answers false there (the read is then dropped).
    void fetchReminders(std::optional<std::vector<List*>> lists, bool completedOnly,
                        std::function<bool()> stillCurrent,
                        std::function<void(std::vector<Task*>)> ready,
                        RefreshQueue::Done abandoned);
    // Counts a change this engine writes to the store once the writing function returns (or
    // throws: part of it may be written).
    struct WriteMark {
        Private* d;
        ~WriteMark() { ++d->ownWrites; }
    };
    void finishRefresh(std::vector<Task*> tasks, std::optional<std::vector<List*>> lists,
                       bool completedOnly, const Completion& completion,
                       const RefreshQueue::Done& done);
    void eventStoreChanged();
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

CalendarIO& CalendarIO::shared() {
    // Never destroyed: refresh workers may still run while the process exits.
    static CalendarIO* instance = new CalendarIO(defaultEventStoreFactory()());
    return *instance;
}

void CalendarIO::setDefaultEventStoreFactory(std::function<std::shared_ptr<EventStore>()> factory) {
    defaultEventStoreFactory() = std::move(factory);
}

CalendarIO::CalendarIO(std::shared_ptr<EventStore> eventStore)
    : d(std::make_unique<Private>()) {
    d->q = this;
    d->eventStore = std::move(eventStore);
    auto& center = brax::NotificationCenter::defaultCenter();
    d->storeChangedObserver = brax::ObserverGuard(
        center,
        center.addObserver(
            QString::fromLatin1(EventStore::changedNotification),
            [this](const brax::Notification&) { d->eventStoreChanged(); }, d->eventStore.get()));
    d->contextChangedObserver = brax::ObserverGuard(
        center, center.addObserver(brax::ManagedObjectContext::objectsDidChangeNotification,
                                   [this](const brax::Notification& n) { d->contextChanged(n); }));
}

CalendarIO::~CalendarIO() {
    // Take no more changes, then let the work under way finish: it refers to this engine. (The
    // shared engine lives as long as the process and never comes here.)
    d->storeChangedObserver.reset();
    d->contextChangedObserver.reset();
    waitForWorkUnderWay();
}

bool CalendarIO::waitForWorkUnderWay(int limitMs) {
    if (!brax::isMainThread())
        return d->inFlight == 0;
    QDeadlineTimer deadline(limitMs);
    // The events of the main thread run until the last piece of work wakes it, or this timer
    // does at the deadline (started again should it come early).
    QTimer expiry;
    expiry.setSingleShot(true);
    expiry.setTimerType(Qt::PreciseTimer);
    while (d->inFlight > 0 && !deadline.hasExpired()) {
        if (!deadline.isForever() && !expiry.isActive())
            expiry.start(int(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return d->inFlight == 0;
}

void CalendarIO::stop() {
    d->storeChangedObserver.reset();
    d->contextChangedObserver.reset();
    d->refreshQueue.stop();
    d->eventStore.reset();
}

int CalendarIO::writesStarted() const {
    return d->writesStarted;
}

bool CalendarIO::shouldRefreshOnStoreChanged() const {
    std::function<bool()> shouldRefresh;
    {
        std::lock_guard lock(d->mutex);
        shouldRefresh = d->shouldRefreshOnStoreChanged;
    }
    return shouldRefresh && shouldRefresh();
}

void CalendarIO::setShouldRefreshOnStoreChanged(std::function<bool()> shouldRefresh) {
    std::lock_guard lock(d->mutex);
    d->shouldRefreshOnStoreChanged = std::move(shouldRefresh);
}

brax::ManagedObjectContext* CalendarIO::managedContext() const {
    std::lock_guard lock(d->mutex);
    return d->managedContext;
}

void CalendarIO::setManagedContext(brax::ManagedObjectContext* context) {
    std::lock_guard lock(d->mutex);
    d->managedContext = context;
}

EventStore& CalendarIO::eventStore() const {
    return *d->eventStore;
}

std::vector<List*> CalendarIO::lists() const {
    std::lock_guard lock(d->mutex);
    return d->lists;
}

List* CalendarIO::defaultList() const {
    std::lock_guard lock(d->mutex);
    return d->defaultList;
}

FetchResults CalendarIO::cachedResults() const {
    std::lock_guard lock(d->mutex);
    return d->cachedResults;
}

bool CalendarIO::needsRefresh() const {
    return d->needsRefresh;
}

bool CalendarIO::isRefreshing() const {
    return d->isRefreshing;
}

AuthorizationStatus CalendarIO::authorizationStatus() const {
    return d->eventStore->authorizationStatus();
}

bool CalendarIO::isAuthorized() const {
    return authorizationStatus() == AuthorizationStatus::authorized;
}

void CalendarIO::requestAccess(AccessCompletion completion) {
    d->eventStore->requestAccess(std::move(completion));
}

void CalendarIO::fetchCloud(Completion completion) {
    auto* context = managedContext();
    if (!context) {
        if (completion)
            completion();
        return;
    }
    // Loads every mirror object once, so that later lookups find them in memory.
    context->perform([context, completion = std::move(completion)] {
        try {
            brax::fetchAll<List>(*context);
            brax::fetchAll<Task>(*context);
        } catch (const std::exception&) {
        }
        if (completion)
            completion();
    });
}

void CalendarIO::loadLists() {
    BRAX_LOG_INFO(log()) << "Reloading all lists";
    // The new lists are built aside and swapped in: readers meanwhile see the previous ones,
    // never an empty or half-filled set.
    auto* context = managedContext();
    if (!context) {
        std::lock_guard lock(d->mutex);
        d->lists.clear();
        return;
    }

    BRAX_LOG_DEBUG(log()) << "Fetching calendars from the event store";
    std::vector<List*> loaded;
    for (const Calendar& calendar : d->eventStore->calendars()) {
        List* list = mirrorOrNull([&] { return List::fetch(calendar, *context); });
        if (!list) {
            BRAX_LOG_DEBUG(log()) << QStringLiteral(
                                         "List for calendar with id '%1' did not exist. Creating "
                                         "it now.")
                                         .arg(calendar.calendarIdentifier());
            list = context->performAndWait([&] { return List::create(calendar, *context); });
        }
        if (list)
            loaded.push_back(list);
    }
    // Mirror attributes live on the context's thread.
    context->performAndWait([&] {
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            if (loaded[i]->order() == -1)
                loaded[i]->setOrder(static_cast<std::int16_t>(i));
        }
        loaded = brax::stableSorted(
            loaded, [](const List* a, const List* b) { return a->order() < b->order(); });
    });
    std::lock_guard lock(d->mutex);
    d->lists = std::move(loaded);
}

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

void CalendarIO::Private::requestRefresh(bool force, std::optional<std::vector<List*>> lists,
                                         bool completedOnly, Completion completion) {
    if (eventStore->authorizationStatus() != AuthorizationStatus::authorized) {
        BRAX_LOG_INFO(log()) << "Not refreshing. Not authorized to access the EKEventStore";
        return;
    }
    if (!needsRefresh && !force) {
        BRAX_LOG_DEBUG(log()) << "Refresh was requested but not needed or forced";
        return;
    }
    ++inFlight;
    // Queued on the engine's own thread: a refresh waiting for its turn blocks no shared thread.
    BRAX_LOG_DEBUG(log()) << "Waiting for current refresh operation to finish";
    refreshQueue.enqueue([this, lists = std::move(lists), completedOnly,
                          completion = std::move(completion)](RefreshQueue::Done done) {
        refreshWorker(lists, completedOnly, completion, std::move(done));
    });
}

void CalendarIO::Private::refreshWorker(std::optional<std::vector<List*>> lists, bool completedOnly,
                                        Completion completion, RefreshQueue::Done done,
                                        int reread) {
    // Taken before the store is read: a change written after this may be missing from the read.
    const std::uint64_t writesBefore = ownWrites;
    isRefreshing = true;
    BRAX_LOG_INFO(log()) << "Refreshing all reminders from source";
    eventStore->refreshSourcesIfNecessary();
    eventStore->reset();
    q->loadLists();
    const auto stillCurrent = [this, lists, completedOnly, completion, done, writesBefore, reread] {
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
        refreshQueue.runOnThread([this, lists, completedOnly, completion, done, reread] {
            refreshWorker(lists, completedOnly, completion, done, reread + 1);
        });
        return false;
    };
    fetchReminders(
        lists, completedOnly, stillCurrent,
        [this, lists, completedOnly, completion, done](std::vector<Task*> tasks) {
            finishRefresh(std::move(tasks), lists, completedOnly, completion, done);
        },
        done);
}

void CalendarIO::Private::fetchReminders(std::optional<std::vector<List*>> lists,
                                         bool completedOnly, std::function<bool()> stillCurrent,
                                         std::function<void(std::vector<Task*>)> ready,
                                         RefreshQueue::Done abandoned) {
    QList<Calendar> calendars;
    if (lists) {
        for (const List* list : *lists) {
            const Calendar calendar = list->calendar();
            if (!calendar.isNull() && !calendars.contains(calendar))
                calendars.append(calendar);
        }
    }
    const auto predicate =
        completedOnly
            ? EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, calendars)
            : EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, calendars);
    eventStore->fetchReminders(predicate, [this, stillCurrent = std::move(stillCurrent),
                                           ready = std::move(ready),
                                           abandoned = std::move(abandoned)](
                                              const std::optional<QList<Reminder>>& reminders) {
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
            // A failed lookup counts as not found: new mirrors are made.
            std::vector<Task*> mirrors;
            try {
                mirrors = Task::fetch(reminders, keys, *context);
            } catch (const std::exception&) {
            }
            mirrors.resize(static_cast<std::size_t>(reminders.size()));
            for (qsizetype i = 0; i < reminders.size(); ++i) {
                const Reminder& reminder = reminders[i];
                Task* task = mirrors[static_cast<std::size_t>(i)];
                if (!task) {
                    const QString id = reminder.calendarItemExternalIdentifier();
                    const Source source = reminder.calendar().source();
                    BRAX_LOG_DEBUG(log())
                        << QStringLiteral("Task for reminder with id '%1' and source '%2 did not "
                                          "exist. Creating it now.")
                               .arg(id.isEmpty() ? QStringLiteral("No reminder identifier") : id,
                                    source.isValid() ? source.title()
                                                     : QStringLiteral("No source"));
                    task = context->performAndWait([&] {
                        return Task::create(reminder, *context, keys[static_cast<std::size_t>(i)]);
                    });
                }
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
                                        std::optional<std::vector<List*>> lists, bool completedOnly,
                                        const Completion& completion,
                                        const RefreshQueue::Done& done) {
    bool changedMeanwhile = false;
    {
        std::lock_guard lock(mutex);
        if (!completedOnly && (!lists || lists->empty()))
            openTasks = tasks;
        cachedResults = FetchResults{std::move(tasks), std::move(lists), completedOnly};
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
        q->refresh(true);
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

void CalendarIO::Private::eventStoreChanged() {
    {
        std::lock_guard lock(mutex);
        if (isRefreshing) {
            changedDuringRefresh = true;
            return;
        }
    }
    BRAX_LOG_INFO(log())
        << "Received EventKit store changed notification. Marking as needing refresh.";
    needsRefresh = true;
    if (q->shouldRefreshOnStoreChanged())
        q->refresh(true);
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

Source CalendarIO::Private::defaultSource() const {
    const QList<Source> sources = eventStore->sources();
    auto pick = [&](SourceType type) -> std::optional<Source> {
        for (const Source& source : sources) {
            if (source.sourceType() == type)
                return source;
        }
        return std::nullopt;
    };
    std::optional<Source> source = pick(SourceType::calDAV);
    if (!source)
        source = pick(SourceType::local);
    BRAX_LOG_DEBUG(log()) << QStringLiteral("Selecting default source: %1")
                                 .arg(source ? source->title() : QStringLiteral("No source"));
    return source.value_or(Source());
}

List* CalendarIO::createList(const QString& title) {
    const Private::WriteMark written{d.get()};
    // A new list comes after every list there is, in the next colour of a palette that tells
    // neighbouring lists apart.
    static const RgbColor palette[] = {
        {0x1b, 0xad, 0xf8}, {0x63, 0xda, 0x38}, {0xff, 0x95, 0x00}, {0xcc, 0x73, 0xe1},
        {0xff, 0x2d, 0x55}, {0xf2, 0xc3, 0x00}, {0xa2, 0x84, 0x5e}, {0x5a, 0xc8, 0xfa},
    };
    const std::vector<List*> existing = lists();
    int order = -1;
    for (List* list : existing)
        order = std::max(order, int(list->order()));
    order = std::max(order + 1, int(existing.size()));

    Calendar calendar = d->eventStore->newCalendar();
    calendar.setTitle(title);
    calendar.setColor(palette[existing.size() % std::size(palette)]);
    calendar.setSource(d->defaultSource());
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    auto* context = managedContext();
    List* list = context ? context->performAndWait([&] { return List::create(calendar, *context); })
                         : nullptr;
    if (list) {
        list->setOrder(qint16(std::min(order, int(std::numeric_limits<qint16>::max()))));
        std::lock_guard lock(d->mutex);
        d->lists.push_back(list);
    }
    return list;
}

List* CalendarIO::listForNewTasks() const {
    if (List* chosen = defaultList(); chosen && !chosen->calendar().isNull())
        return chosen;
    // The fall-back list: the store's default list for new reminders, else the first list.
    const Calendar storeDefault = d->eventStore->defaultCalendarForNewReminders();
    const auto all = lists();
    for (List* candidate : all) {
        if (!storeDefault.isNull() &&
            candidate->calendar().calendarIdentifier() == storeDefault.calendarIdentifier())
            return candidate;
    }
    if (storeDefault.isNull() && !all.empty() && !all.front()->calendar().isNull())
        return all.front();
    return nullptr;
}

Task* CalendarIO::createTask(const QString& title, List* list, const std::optional<QString>& notes,
                             bool flagged, int priority, const std::optional<QDateTime>& dueDate,
                             const QString& recurrenceRule) {
    // Refused before anything is made.
    if (dueDate)
        Task::requireWritableDueDate(*dueDate);
    const Private::WriteMark written{d.get()};
    Calendar calendar;
    if (list)
        calendar = list->calendar();
    if (calendar.isNull()) {
        if (List* fallback = listForNewTasks())
            calendar = fallback->calendar();
    }
    if (calendar.isNull()) {
        BRAX_LOG_ERROR(log())
            << "No calendar was specified and the event store has no default calendar for "
               "reminders";
        return nullptr;
    }

    Reminder reminder = d->eventStore->newReminder();
    reminder.setCalendar(calendar);
    reminder.setTitle(title);
    auto* context = managedContext();
    Task* task = context ? context->performAndWait([&] { return Task::create(reminder, *context); })
                         : nullptr;
    if (task) {
        task->setNotes(notes);
        task->setFlagged(flagged);
        task->setPriority(priority);
        task->setDueDate(dueDate);
    }
    if (dueDate && !recurrenceRule.isEmpty())
        reminder.setRecurrenceRule(recurrenceRule);
    try {
        ++d->writesStarted;
        d->eventStore->saveReminder(reminder, true);
    } catch (...) {
        // No file, no mirror: a mirror without its file would be saved as a phantom task.
        if (task)
            context->deleteObject(task);
        throw;
    }
    if (task) {
        std::lock_guard lock(d->mutex);
        d->cachedResults.tasks.push_back(task);
        d->openTasks.push_back(task);
    }
    return task;
}

Task* CalendarIO::restoreTask(const Reminder& removed) {
    const Private::WriteMark written{d.get()};
    // A copy that the store takes for a new item, written over the text it was last read from,
    // so that its identifier and every property Tarvo does not know come back with it.
    Reminder reminder = removed.detachedCopy();
    reminder.setStorage({QString(), QByteArray(), removed.storage().data});
    ++d->writesStarted;
    d->eventStore->saveReminder(reminder, true);
    return d->mirrorRestored(reminder);
}

namespace {

// The numbers of the tasks other than `except`.
QSet<int> numbersInUse(brax::ManagedObjectContext& context, const Task* except = nullptr) {
    QSet<int> used;
    for (const Task* task : brax::fetchAll<Task>(context)) {
        if (task != except && task->number() > 0)
            used.insert(task->number());
    }
    return used;
}

} // namespace

void CalendarIO::restoreNumber(Task* task, int number) {
    auto* context = managedContext();
    if (!task || !context || number <= 0)
        return;
    // Taken meanwhile: none, so that the command line gives it the next free one.
    task->setNumber(numbersInUse(*context, task).contains(number) ? 0 : number);
}

Task* CalendarIO::Private::mirrorRestored(const Reminder& reminder) {
    auto* context = q->managedContext();
    Task* task = context ? context->performAndWait([&] { return Task::create(reminder, *context); })
                         : nullptr;
    if (task) {
        task->setCompleted(reminder.isClosed());
        std::lock_guard lock(mutex);
        if (reminder.isClosed() == cachedResults.completedOnly)
            insertAtRememberedPlace(placeKey(reminder), task);
        if (!reminder.isClosed())
            openTasks.push_back(task);
    }
    return task;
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

void CalendarIO::save(List* list) {
    const Private::WriteMark written{d.get()};
    const Calendar calendar = list->calendar();
    if (calendar.isNull()) {
        BRAX_LOG_DEFAULT(log())
            << QStringLiteral("List '%1' has no associated calendar").arg(list->title());
        return;
    }
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    list->setCalendar(d->eventStore->calendarWithIdentifier(calendar.calendarIdentifier()));
}

void CalendarIO::save(Task* task, bool batch) {
    const Private::WriteMark written{d.get()};
    const Reminder reminder = task->reminder();
    if (reminder.isNull()) {
        BRAX_LOG_DEFAULT(log()) << QStringLiteral("Task '%1' has no associated reminder")
                                       .arg(task->title().value_or(QString()));
        return;
    }
    ++d->writesStarted;
    d->eventStore->saveReminder(reminder, !batch);
}

void CalendarIO::commit() {
    const Private::WriteMark written{d.get()};
    ++d->writesStarted;
    d->eventStore->commit();
}

void CalendarIO::move(Task* task, List* list) {
    const Calendar calendar = list->calendar();
    if (calendar.isNull()) {
        BRAX_LOG_DEFAULT(log())
            << QStringLiteral("List '%1' has no associated calendar").arg(list->title());
        return;
    }
    Reminder reminder = task->reminder();
    reminder.setCalendar(calendar);
    save(task, false);
}

void CalendarIO::remove(Task* task, bool commit) {
    const Private::WriteMark written{d.get()};
    const Reminder reminder = task->reminder();
    if (reminder.isNull()) {
        BRAX_LOG_DEFAULT(log()) << QStringLiteral("Task '%1' has no associated reminder")
                                       .arg(task->title().value_or(QString()));
        return;
    }
    // The file first: when it cannot be removed, the task stays everywhere.
    ++d->writesStarted;
    d->eventStore->removeReminder(reminder, commit);
    {
        std::lock_guard lock(d->mutex);
        const auto& tasks = d->cachedResults.tasks;
        const auto found = std::find(tasks.begin(), tasks.end(), task);
        if (found != tasks.end())
            d->rememberPlace(placeKey(reminder), std::size_t(found - tasks.begin()));
    }
    d->removeFromCache(task);
    if (auto* context = managedContext())
        context->deleteObject(task);
}

RemovedList CalendarIO::remove(List* list) {
    const Private::WriteMark written{d.get()};
    const Calendar calendar = list->calendar();
    if (calendar.isNull()) {
        BRAX_LOG_DEFAULT(log())
            << QStringLiteral("List '%1' has no associated calendar").arg(list->title());
        return {};
    }
    RemovedList removed;
    removed.identifier = calendar.calendarIdentifier();
    removed.title = calendar.title();
    removed.color = calendar.color();
    removed.source = calendar.source();
    removed.order = list->order();
    removed.visible = list->visible();
    removed.collapsed = list->collapsed();

    // A separate connection, so that the removal does not disturb objects handed out by ours.
    // What the list holds is read first: a list whose tasks cannot be read is not removed.
    const std::shared_ptr<EventStore> separate = d->eventStore->newConnection();
    const Calendar stored = separate->calendarWithIdentifier(calendar.calendarIdentifier());
    QList<Reminder> reminders;
    if (!stored.isNull()) {
        reminders = readAllReminders(*separate, stored);
        ++d->writesStarted;
        separate->removeCalendar(stored, true);
    }

    // Only once the folder is gone do the mirrors go (their flags and colours with them): those
    // of the cached tasks and those of every task the list held.
    auto* context = managedContext();
    std::vector<Task*> doomed;
    {
        std::lock_guard lock(d->mutex);
        for (Task* task : d->cachedResults.tasks) {
            if (task->reminder().calendar().calendarIdentifier() == calendar.calendarIdentifier())
                doomed.push_back(task);
        }
        std::erase_if(d->cachedResults.tasks, [&](Task* task) {
            return std::find(doomed.begin(), doomed.end(), task) != doomed.end();
        });
        std::erase_if(d->openTasks, [&](Task* task) {
            return task->reminder().calendar().calendarIdentifier() ==
                   calendar.calendarIdentifier();
        });
    }
    std::vector<Task*> mirrors;
    if (context && !reminders.isEmpty()) {
        try {
            mirrors = Task::fetch(reminders, *context);
        } catch (const std::exception& error) {
            BRAX_LOG_ERROR(log()) << QStringLiteral(
                                         "Could not read the mirrors of the list '%1': %2")
                                         .arg(removed.title, QString::fromUtf8(error.what()));
        }
    }
    mirrors.resize(static_cast<std::size_t>(reminders.size()));
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        RemovedList::RemovedTask task{reminders[i].detachedCopy(), false, QString()};
        if (Task* mirror = mirrors[static_cast<std::size_t>(i)]) {
            task.flagged = mirror->flagged();
            task.hexColor = mirror->hexColor();
            task.number = mirror->number();
            if (std::find(doomed.begin(), doomed.end(), mirror) == doomed.end())
                doomed.push_back(mirror);
        }
        removed.tasks.push_back(std::move(task));
    }
    if (context) {
        for (Task* task : doomed)
            context->deleteObject(task);
    }

    {
        std::lock_guard lock(d->mutex);
        removeAll(d->lists, list);
        if (d->defaultList == list)
            d->defaultList = nullptr;
    }
    if (context)
        context->deleteObject(list);
    return removed;
}

RestoredList CalendarIO::restoreList(const RemovedList& removed) {
    const Private::WriteMark written{d.get()};
    RestoredList restored;
    Calendar calendar = Calendar::create(removed.identifier, removed.source);
    calendar.setTitle(removed.title);
    calendar.setColor(removed.color);
    ++d->writesStarted;
    d->eventStore->saveCalendar(calendar, true);
    // The store's own object for the list, where it hands one out.
    if (const Calendar stored = d->eventStore->calendarWithIdentifier(removed.identifier);
        !stored.isNull())
        calendar = stored;

    auto* context = managedContext();
    List* list = nullptr;
    if (context) {
        list = mirrorOrNull([&] { return List::fetch(calendar, *context); });
        if (!list)
            list = context->performAndWait([&] { return List::create(calendar, *context); });
    }
    if (list) {
        list->setCalendar(calendar);
        list->setOrder(removed.order);
        list->setVisible(removed.visible);
        list->setCollapsed(removed.collapsed);
        std::lock_guard lock(d->mutex);
        auto& lists = d->lists;
        const auto place = std::find_if(lists.begin(), lists.end(), [&](const List* other) {
            return other->order() > removed.order;
        });
        lists.insert(place, list);
    }

    // A store may keep what a removed list held and give it back with the list (the desktop's
    // store does): what is there already is not written a second time.
    QHash<QString, Reminder> present;
    try {
        for (const Reminder& reminder : readAllReminders(*d->eventStore, calendar))
            present.insert(reminder.calendarItemExternalIdentifier(), reminder);
    } catch (const EventStoreError& error) {
        BRAX_LOG_ERROR(log()) << error.message();
    }
    QSet<int> usedNumbers;
    if (auto* context = managedContext())
        usedNumbers = numbersInUse(*context);
    for (const RemovedList::RemovedTask& removedTask : removed.tasks) {
        Reminder reminder = removedTask.reminder.detachedCopy();
        reminder.setCalendar(calendar);
        Task* task = nullptr;
        try {
            const auto there = present.constFind(reminder.calendarItemExternalIdentifier());
            task = there != present.cend() ? d->mirrorRestored(*there) : restoreTask(reminder);
        } catch (const std::exception& error) {
            restored.failures << QString::fromUtf8(error.what());
        }
        if (task) {
            task->setFlagged(removedTask.flagged);
            task->setHexColor(removedTask.hexColor);
            if (removedTask.number > 0 && !usedNumbers.contains(removedTask.number)) {
                task->setNumber(removedTask.number);
                usedNumbers.insert(removedTask.number);
            }
        }
        restored.tasks.push_back(task);
    }
    restored.list = list;
    return restored;
}

int CalendarIO::storedTaskCount(List* list) {
    const Calendar calendar = list->calendar();
    if (calendar.isNull())
        return 0;
    return int(readAllReminders(*d->eventStore, calendar).size());
}

void CalendarIO::reorder(List* list, List* above) {
    std::lock_guard lock(d->mutex);
    auto& lists = d->lists;
    std::sort(lists.begin(), lists.end(),
              [](const List* a, const List* b) { return a->order() < b->order(); });
    const auto from = std::find(lists.begin(), lists.end(), list);
    const auto to = std::find(lists.begin(), lists.end(), above);
    if (from == lists.end() || to == lists.end())
        return;
    const auto target = to - lists.begin();
    lists.erase(from);
    lists.insert(lists.begin() + target, list);
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setOrder(static_cast<std::int16_t>(i));
}

void CalendarIO::purgeCompleted(Completion completion) {
    QList<Calendar> calendars;
    for (const List* list : lists()) {
        const Calendar calendar = list->calendar();
        if (!calendar.isNull())
            calendars.append(calendar);
    }
    const auto predicate =
        EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, calendars);
    ++d->inFlight;
    d->eventStore->fetchReminders(predicate, [this, completion = std::move(completion)](
                                                 const std::optional<QList<Reminder>>& reminders) {
        auto* context = managedContext();
        if (!context || !reminders || reminders->isEmpty()) {
            d->workDone();
            return;
        }
        // Mirrors are looked up and deleted on the context's thread.
        context->perform([this, context, reminders = *reminders, completion] {
            const Private::WriteMark written{d.get()};
            // All at once, so that reminders sharing an identifier find their own mirrors.
            std::vector<Task*> mirrors;
            try {
                mirrors = Task::fetch(reminders, *context);
            } catch (const std::exception&) {
            }
            for (Task* task : mirrors) {
                if (!task)
                    continue;
                try {
                    remove(task, false);
                } catch (const std::exception&) {
                }
            }
            try {
                d->eventStore->commit();
            } catch (const std::exception& error) {
                BRAX_LOG_ERROR(log())
                    << QStringLiteral("Failed to purge reminder with error: %1").arg(error.what());
            }
            brax::dispatchMain([completion] {
                if (completion)
                    completion();
            });
            d->workDone();
        });
    });
}

List* CalendarIO::setDefaultList(const std::optional<QString>& identifier,
                                 const std::optional<QString>& title) {
    std::lock_guard lock(d->mutex);
    if (identifier && !identifier->isEmpty()) {
        for (List* list : d->lists) {
            if (list->calendarId() == *identifier) {
                d->defaultList = list;
                return list;
            }
        }
    }
    if (title && !title->isEmpty()) {
        for (List* list : d->lists) {
            if (list->title() == *title) {
                d->defaultList = list;
                return list;
            }
        }
    }
    return nullptr;
}

List* CalendarIO::list(const QString& title) const {
    std::lock_guard lock(d->mutex);
    for (List* list : d->lists) {
        if (list->title().compare(title, Qt::CaseInsensitive) == 0)
            return list;
    }
    return nullptr;
}

int CalendarIO::totalTaskCount() const {
    std::lock_guard lock(d->mutex);
    return static_cast<int>(d->openTasks.size());
}

int CalendarIO::overdueTaskCount() const {
    std::lock_guard lock(d->mutex);
    return static_cast<int>(
        std::count_if(d->openTasks.begin(), d->openTasks.end(),
                      [](const Task* task) { return task->isDueTodayOrEarlier(); }));
}

} // namespace tarvo
