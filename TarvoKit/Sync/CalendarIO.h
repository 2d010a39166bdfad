// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo {

class EventStore;
class List;
class Task;
enum class AuthorizationStatus;

// The outcome of the last refresh: the tasks fetched, the lists they were fetched for (none: not
// restricted) and whether they are the completed rather than the open reminders.
struct FetchResults {
    std::vector<Task*> tasks;
    std::optional<std::vector<List*>> lists;
    bool completedOnly = false;
};

// A list as it was when it was removed, with every task it held (open and completed) as it was
// read, so that the list can be put back as it was: same identifier, title, colour, place and
// visibility, and each task with its identifier, file name, every property Tarvo does not know,
// and its mirror's flag and colour.
struct RemovedList {
    struct RemovedTask {
        Reminder reminder;
        bool flagged = false;
        QString hexColor;
        // The short number the command line showed for it (0: none yet).
        int number = 0;
    };

    QString identifier;
    QString title;
    std::optional<RgbColor> color;
    Source source;
    qint16 order = -1;
    bool visible = true;
    bool collapsed = false;
    std::vector<RemovedTask> tasks;
};

// A removed list put back: its new mirror, the new mirror of each removed task in the same order
// (null where the task could not be written back), and the errors of those that could not.
struct RestoredList {
    List* list = nullptr;
    std::vector<Task*> tasks;
    QStringList failures;
};

// The one object through which the application reads and changes the user's reminders: it owns
// the event store connection, keeps the List mirrors in display order, mirrors reminders into
// Task objects in the shared context, caches the last fetch and writes every change back.
//
// Notifications (brax::NotificationCenter::defaultCenter(), object = this):
//   "CalendarIO.Refreshed"     a refresh finished and the cache is updated (main thread)
//   "CalendarIO.StoreChanged"  the shared context changed in a way that affects tasks
class CalendarIO {
public:
    static constexpr const char* refreshedNotification = "CalendarIO.Refreshed";
    static constexpr const char* storeChangedNotification = "CalendarIO.StoreChanged";

    using Completion = std::function<void()>;
    using TasksCompletion = std::function<void(const std::vector<Task*>&)>;
    using AccessCompletion = std::function<void(bool granted, std::exception_ptr error)>;
    using PurgeCompletion = std::function<void(const QString& error)>;

    // The process-wide engine, created on first use over the default event store. It lives to
    // the end of the process: call stop() before main returns.
    static CalendarIO& shared();
    // Replaces the event store the shared engine is created with (before its first use).
    static void setDefaultEventStoreFactory(std::function<std::shared_ptr<EventStore>()> factory);

    explicit CalendarIO(std::shared_ptr<EventStore> eventStore);
    ~CalendarIO();
    CalendarIO(const CalendarIO&) = delete;
    CalendarIO& operator=(const CalendarIO&) = delete;

    // Asked (on the event store's thread) when the store changes; true lets that change start a
    // refresh at once. Answers false until the application sets it.
    bool shouldRefreshOnStoreChanged() const;
    void setShouldRefreshOnStoreChanged(std::function<bool()> shouldRefresh);

    brax::ManagedObjectContext* managedContext() const;
    void setManagedContext(brax::ManagedObjectContext* context);

    EventStore& eventStore() const;
    std::vector<List*> lists() const;
    List* defaultList() const;
    FetchResults cachedResults() const;
    bool needsRefresh() const;
    bool isRefreshing() const;

    AuthorizationStatus authorizationStatus() const;
    bool isAuthorized() const;
    void requestAccess(AccessCompletion completion);
    void loadLists();
    void refresh(bool force, Completion completion = {});
    void fetch(const std::optional<std::vector<List*>>& lists, bool completedOnly,
               TasksCompletion completion);
    // Like fetch, answered from the cache when the store, asked for the changes it has not
    // announced yet, has none since the last refresh; otherwise (or when the store cannot tell)
    // like fetchLatest. For readers that must see every change made before the call.
    void fetchCurrent(const std::optional<std::vector<List*>>& lists, bool completedOnly,
                      TasksCompletion completion);
    // Like fetch, but always after a refresh (queued behind any under way), so that the answer
    // includes every change made to the store before the call, even one not announced yet.
    void fetchLatest(const std::optional<std::vector<List*>>& lists, bool completedOnly,
                     TasksCompletion completion);
    // On the main thread: lets refreshes and purges under way finish (at most `limitMs`),
    // running the main thread's events meanwhile. Call it before the context goes. False when
    // work is still under way (a store that does not answer): the context must then outlive it.
    bool waitForWorkUnderWay(int limitMs = 30000);
    // At the end of a process, once waitForWorkUnderWay has answered true: stops the refresh
    // thread and lets go of the event store, whose threads stop with it, so that none of them
    // runs while the process's exit handlers destroy what they use. The engine is not used
    // afterwards.
    void stop();
    // How many writes were handed to the event store so far: a caller that gives up waiting can
    // tell whether it may have changed anything.
    int writesStarted() const;

    List* createList(const QString& title);
    // What a new task may carry beyond the common fields.
    struct NewTaskDetails {
        QStringList categories;
        // The UID of the task it is a subtask of.
        QString parentIdentifier;
        // When work may start (a whole day, or a moment).
        std::optional<DateComponents> start;
    };
    // `recurrenceRule` (RRULE text such as "FREQ=WEEKLY;BYDAY=MO") makes the task repeat from
    // its due date; it is ignored without a due date. A start after the due date is refused
    // (EventStoreError) before anything is made.
    Task* createTask(const QString& title, List* list, const std::optional<QString>& notes,
                     bool flagged, int priority, const std::optional<QDateTime>& dueDate,
                     const QString& recurrenceRule = QString(), const NewTaskDetails& details = {});
    // Writes a removed task's reminder back into its list, as it was when read (same
    // identifier, same properties), and makes a new mirror for it. Throws.
    Task* restoreTask(const Reminder& removed);
    // Gives a task that came back the short number it had, so that the command line shows it
    // under the same number; unless another task took that number meanwhile.
    void restoreNumber(Task* task, int number);
    // Reads one task's reminder again from the store (after another program changed it first)
    // and attaches it to the task; the cache follows when its completion changed. The
    // completion runs on the context's thread with true, or with false when the reminder is no
    // longer in the store (the task then leaves the cache and keeps no reminder). Not called
    // without a context.
    void reloadTask(Task* task, std::function<void(bool stillStored)> completion);
    // Write a list's or a task's change to the store, move a task into another list, remove a
    // task. Throw EventStoreError, also for a task or list that is no longer stored, and for a
    // list that takes no changes (its server refuses them).
    void save(List* list);
    void save(Task* task, bool batch);
    void commit();
    void move(Task* task, List* list);
    // Throws the EventStoreError every write to `list` would, when it takes no changes: for a
    // caller that changes the list in memory before saving it.
    static void requireChangeable(const List& list);
    void remove(Task* task, bool commit);
    // Removes the list with all its tasks and answers what was removed (read from the store just
    // before), for restoreList. Throws; when the tasks cannot be read, nothing is removed.
    RemovedList remove(List* list);
    // Puts a removed list back with its tasks and makes new mirrors for them. Throws when the
    // list cannot be made again; a task that cannot be written back is left out and its error
    // is kept in the answer.
    RestoredList restoreList(const RemovedList& removed);
    // How many tasks, open and completed, the list holds in the store. Throws when the store
    // cannot be read.
    int storedTaskCount(List* list);
    void reorder(List* list, List* above);
    // Removes every completed task of every list. `completion` runs on the main thread once
    // the store was asked: with an empty error when every completed task went, else with what
    // could not be purged (those tasks stay). Not called when there was nothing to purge.
    void purgeCompleted(PurgeCompletion completion);
    List* setDefaultList(const std::optional<QString>& identifier,
                         const std::optional<QString>& title);
    // The list a task made without one goes to: the default list, else the store's default
    // list for new reminders, else (a store without one) the first list; none without lists.
    List* listForNewTasks() const;
    List* list(const QString& title) const;

    // The open tasks of every list, whichever kind the cache holds (as last fetched, with the
    // engine's own changes since).
    int totalTaskCount() const;
    // Those of them due today or earlier.
    int overdueTaskCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tarvo
