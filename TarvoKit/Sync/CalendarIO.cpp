// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarIOPrivate.h"

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/StableSorted.h>

#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

namespace tarvo {

using namespace engine;

namespace {

// A function-local static exists from its first call, whatever the order of static initialisation;
// until replaced it makes a LocalEventStore at its default location, and shared() empties it when
// it is used.
std::function<std::shared_ptr<EventStore>()>& defaultEventStoreFactory() {
    static std::function<std::shared_ptr<EventStore>()> factory = [] {
        return std::make_shared<LocalEventStore>(LocalEventStore::defaultLocation());
    };
    return factory;
}

} // namespace

namespace engine {

const QLoggingCategory& log() {
    return brax::logCategory("CalendarIO");
}

// The external identifier and the store's item identifier joined by a slash; unlike
// ReminderPlanner::placeOf, the first part is the reminder's external identifier, not the
// calendar's.
QString placeKey(const Reminder& reminder) {
    return reminder.calendarItemExternalIdentifier() + u'/' + reminder.calendarItemIdentifier();
}

// Collects the short numbers held by tasks in the context, skipping `except` and any task whose
// number is zero or below, which counts as none.
QSet<int> numbersInUse(brax::ManagedObjectContext& context, const Task* except) {
    QSet<int> used;
    for (const Task* task : brax::fetchAll<Task>(context)) {
        if (task != except && task->number() > 0)
            used.insert(task->number());
    }
    return used;
}

} // namespace engine

// The instance is made once, on the first call, from whatever factory is set then; std::exchange
// leaves nullptr behind, so the factory is called at most once and a later
// setDefaultEventStoreFactory no longer reaches the engine.
CalendarIO& CalendarIO::shared() {
    // Never destroyed: a store that hangs may still hold a refresh while the process exits.
    // Whoever ends the process calls stop() first, which ends its threads and the store's. The
    // factory is used up, so that the engine alone holds the store (a factory kept to the end
    // would let the store's threads run into the exit handlers).
    static CalendarIO* instance =
        new CalendarIO(std::exchange(defaultEventStoreFactory(), nullptr)());
    return *instance;
}

// Has an effect only before the first shared(); afterwards the stored factory is never called
// again.
void CalendarIO::setDefaultEventStoreFactory(std::function<std::shared_ptr<EventStore>()> factory) {
    defaultEventStoreFactory() = std::move(factory);
}

CalendarIO::CalendarIO(std::shared_ptr<EventStore> eventStore)
    : d(std::make_unique<Private>()) {
    d->q = this;
    d->eventStore = std::move(eventStore);
    auto& center = brax::NotificationCenter::defaultCenter();
    // Observes only change notifications whose object is this engine's store; the pointer form of
    // any_cast gives null when userInfo holds no ChangedReminders.
    d->storeChangedObserver = brax::ObserverGuard(
        center, center.addObserver(
                    QString::fromLatin1(EventStore::changedNotification),
                    [this](const brax::Notification& notification) {
                        d->eventStoreChanged(
                            std::any_cast<EventStore::ChangedReminders>(&notification.userInfo));
                    },
                    d->eventStore.get()));
    // Observes changes of every managed-object context, with no object filter; Private decides
    // what matters.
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

// Off the main thread it does not wait and only reports whether inFlight is zero. On the main
// thread, processEvents blocks until an event arrives, and the single-shot timer makes sure one
// arrives at the deadline, so the loop can see that time is up.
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
        // A negative limit gives a deadline that never expires, and then no timer is started: the
        // loop waits for the work alone. Otherwise the timer is restarted with the time left
        // whenever it is not running.
        if (!deadline.isForever() && !expiry.isActive())
            expiry.start(int(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return d->inFlight == 0;
}

// Observers go first, so no notification reaches the engine while the refresh queue stops; letting
// go of the store comes last.
void CalendarIO::stop() {
    d->storeChangedObserver.reset();
    d->contextChangedObserver.reset();
    d->refreshQueue.stop();
    d->eventStore.reset();
}

int CalendarIO::writesStarted() const {
    return d->writesStarted;
}

// The function is copied under the mutex and called outside it, so the lock is not held while the
// application's function runs; an unset function answers false.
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

// Read and written under the mutex; the engine keeps only the pointer and does not own the
// context.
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

// Returns a copy of the vector, so a caller can go through it while loadLists swaps in a new one;
// the List objects themselves are shared.
std::vector<List*> CalendarIO::lists() const {
    std::lock_guard lock(d->mutex);
    return d->lists;
}

List* CalendarIO::defaultList() const {
    std::lock_guard lock(d->mutex);
    return d->defaultList;
}

// A copy taken under the mutex, so it stays whole even if the cache is replaced afterwards.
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

// Asked of the store on each call, not kept by the engine.
AuthorizationStatus CalendarIO::authorizationStatus() const {
    return d->eventStore->authorizationStatus();
}

bool CalendarIO::isAuthorized() const {
    return authorizationStatus() == AuthorizationStatus::authorized;
}

void CalendarIO::requestAccess(AccessCompletion completion) {
    d->eventStore->requestAccess(std::move(completion));
}

void CalendarIO::loadLists() {
    BRAX_LOG_INFO(log()) << "Reloading all lists";
    // The new lists are built aside and swapped in: readers meanwhile see the previous ones,
    // never an empty or half-filled set.
    auto* context = managedContext();
    // Without a context there is nothing to mirror into: the lists are cleared and no calendar is
    // read.
    if (!context) {
        std::lock_guard lock(d->mutex);
        d->lists.clear();
        return;
    }

    BRAX_LOG_DEBUG(log()) << "Fetching calendars from the event store";
    std::vector<List*> loaded;
    for (const Calendar& calendar : d->eventStore->calendars()) {
        // When the lookup gives no mirror, a new one is created on the context's thread through
        // performAndWait.
        List* list = mirrorOrNull([&] { return List::fetch(calendar, *context); });
        if (!list) {
            BRAX_LOG_DEBUG(log()) << QStringLiteral(
                                         "List for calendar with id '%1' did not exist. Creating "
                                         "it now.")
                                         .arg(calendar.calendarIdentifier());
            list = context->performAndWait([&] { return List::create(calendar, *context); });
        }
        // A calendar whose mirror could be neither found nor made is left out instead of ending
        // the load.
        if (list)
            loaded.push_back(list);
    }
    // Mirror attributes live on the context's thread.
    context->performAndWait([&] {
        // Lists never ordered (order -1) take their index in the store's calendar order, and the
        // stable sort keeps ties in that order: orders -1, 0, -1 become 0, 0, 2 and stay first,
        // second, third.
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            if (loaded[i]->order() == -1)
                loaded[i]->setOrder(static_cast<std::int16_t>(i));
        }
        loaded = brax::stableSorted(
            loaded, [](const List* a, const List* b) { return a->order() < b->order(); });
    });
    // Only the finished vector is swapped in under the lock; the store and context calls above run
    // without holding it.
    std::lock_guard lock(d->mutex);
    d->lists = std::move(loaded);
}

// With no usable default list, the store's default calendar is looked for among the lists by
// identifier. The first list is used only when the store names no default at all, so a store
// default that matches no list gives null.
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

// Holds the mutex throughout and first sorts by the current order; `list` is then taken out and
// put back at the index `above` had before, and every list is renumbered from 0. E.g. A,B,C,D
// moving D above B gives A,D,B,C, but moving A above C gives B,C,A,D, after C. When either list is
// missing, only the sort happens.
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

// The identifier is tried first and wins over the title; titles compare case-sensitively here,
// unlike list(title). A missing or empty identifier and title, or no match, leave the default list
// unchanged and give null.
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

// A linear search ignoring case; of two lists whose titles differ only in case, the one earlier in
// display order is returned.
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

// Counts, under the mutex, the open tasks for which isDueTodayOrEarlier holds; that check runs on
// each task while the lock is held.
int CalendarIO::overdueTaskCount() const {
    std::lock_guard lock(d->mutex);
    return static_cast<int>(
        std::count_if(d->openTasks.begin(), d->openTasks.end(),
                      [](const Task* task) { return task->isDueTodayOrEarlier(); }));
}

} // namespace tarvo
