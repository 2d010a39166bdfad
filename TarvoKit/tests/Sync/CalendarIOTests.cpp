// SPDX-License-Identifier: GPL-3.0-or-later
// The sync engine against each real event store (a local reminders folder in a temporary
// folder, Evolution Data Server on the test's own session bus) and a real mirror database, so
// that the engine behaves the same over both.
#include "../EventStore/EdsTestSupport.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/Eds/EdsEventStore.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/PersistentContainer.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>

using namespace tarvo;

namespace {

// Collects the engine's log lines in the order they were written, from every thread.
class LogCapture {
public:
    // Turns on the engine's debug category, then makes this capture the current one and installs
    // handle, keeping the handler it replaces. Both steps happen under the mutex, so handle, which
    // takes the same mutex, never runs against a half-set capture. A capture made while another is
    // alive takes s_current over from it.
    LogCapture() {
        QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.Tarvo.CalendarIO.debug=true"));
        std::lock_guard lock(s_mutex);
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts the replaced handler back and clears s_current under the mutex, so a line logged by a
    // worker thread after this point finds no capture and is dropped instead of being written into
    // a destroyed object. Clearing the filter rules also turns the debug category off again.
    ~LogCapture() {
        std::lock_guard lock(s_mutex);
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
        QLoggingCategory::setFilterRules({});
    }
    // Returns a copy taken under the mutex, so a test can read the lines while engine threads are
    // still logging.
    QStringList lines() const {
        std::lock_guard lock(s_mutex);
        return m_lines;
    }
    // Counts whole lines that equal the text after handle stripped the quotes. A longer line that
    // only begins with the text is not counted.
    int count(const QString& line) const { return lines().count(line); }

private:
    // Lines come from every thread, also while the capture goes away on the main thread.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        std::lock_guard lock(s_mutex);
        // Only lines whose category name ends in ".CalendarIO" are kept, and a null category
        // counts as an empty name. Other messages are not passed on to the replaced handler, so
        // they are silent while a capture is alive.
        if (!s_current ||
            !QByteArray(context.category ? context.category : "").endsWith(".CalendarIO"))
            return;
        // Qt quotes string arguments of log streams; compare on the plain text.
        QString text = message;
        // A message logged as "Finished refreshing all reminders from source" arrives with its
        // quotes; mid(1, size - 2) removes exactly that one pair.
        if (text.startsWith(u'"') && text.endsWith(u'"'))
            text = text.mid(1, text.size() - 2);
        s_current->m_lines << text;
    }
    // Static so that handle, a plain function pointer with no object, can reach the capture. One
    // mutex guards s_current and the lines of every capture.
    static inline std::mutex s_mutex;
    static inline LogCapture* s_current = nullptr;
    QStringList m_lines;
    // The handler that was installed before this capture, put back by the destructor.
    QtMessageHandler m_previous = nullptr;
};

// The two event stores each parameterised test runs against.
enum class Backend { local, eds };

// Every TEST_P below runs once per backend named in the instantiation at the end. Tests skip
// themselves where a case belongs to one store only.
class CalendarIOTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The shared EDS test session is obtained before the store that talks to it is made.
        if (GetParam() == Backend::eds) {
            tarvo::testing::EdsSession::shared();
            m_store = std::make_shared<EdsEventStore>();
            // The same start as a new local store: one list, "Reminders".
            tarvo::testing::keepOnlyEdsList(*m_store, QStringLiteral("Reminders"));
        } else {
            // The local store keeps its lists as folders under the temporary home. The restore
            // test reads the task files in those folders directly.
            m_store = std::make_shared<LocalEventStore>(m_home.path() + "/Reminders");
        }
        // The mirror database lives in the same temporary home, so each test starts with an empty
        // one. The engine gets no managed context here: authorize hands it over, and the no-access
        // test runs before that.
        m_container = std::make_unique<brax::PersistentContainer>("Tarvo", TarvoModel::shared());
        m_container->setStoreFilePath(m_home.path() + "/Tarvo.sqlite");
        m_container->loadPersistentStores();
        m_engine = std::make_unique<CalendarIO>(m_store);
    }

    // Waits for queued engine work, then lets posted answers run while the engine, container and
    // store still exist.
    void TearDown() override {
        // Let queued work of the engine finish before the objects it points to go away.
        m_engine->waitForWorkUnderWay();
        // Delivers answers the engine posted to the main thread while everything they refer to is
        // still alive.
        QCoreApplication::processEvents();
    }

    // Asks the store for access and waits for the answer, which may come on another thread, hence
    // the atomic flag. A failed ASSERT here ends only this helper, not the calling test.
    void authorize() {
        std::atomic<bool> answered{false};
        m_store->requestAccess([&](bool, std::exception_ptr) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
        ASSERT_EQ(m_store->authorizationStatus(), AuthorizationStatus::authorized);
        // The view context is handed over only once access is granted, so every engine call made
        // before authorize runs without one.
        m_engine->setManagedContext(&m_container->viewContext());
    }

    // Lets the engine's work under way end and the answers it posted arrive: after it, an answer
    // not given is one that does not come.
    void settle() {
        // waitForWorkUnderWay answers whether the work ended in time; a refresh stuck on the store
        // would make this false.
        ASSERT_TRUE(m_engine->waitForWorkUnderWay());
        QCoreApplication::processEvents();
    }

    // Runs a forced refresh with the cached lists and mode and waits for it.
    void refresh() {
        // The callback only sets the flag; the refresh it reports on may have been queued behind
        // an earlier one.
        bool done = false;
        m_engine->refresh(true, [&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; })) << "the refresh never finished";
    }

    // Goes through the engine, so the answer may come from the cache or from a refresh. A fetch
    // that never answers records a non-fatal failure and returns an empty vector, so the test goes
    // on.
    std::vector<Task*> fetch(const std::optional<std::vector<List*>>& lists, bool completedOnly) {
        std::optional<std::vector<Task*>> answer;
        m_engine->fetch(lists, completedOnly,
                        [&](const std::vector<Task*>& tasks) { answer = tasks; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); })) << "the fetch never answered";
        return answer.value_or(std::vector<Task*>());
    }

    // Writes straight to the store, bypassing the engine, so the engine learns of the reminder
    // only on its next refresh or through a store change. If several lists share the title the
    // last one wins; if none matches, the reminder keeps the calendar newReminder gave it.
    void addReminder(const QString& title, const QString& listTitle, bool completed = false) {
        Reminder reminder = m_store->newReminder();
        for (const Calendar& calendar : m_store->calendars()) {
            if (calendar.title() == listTitle)
                reminder.setCalendar(calendar);
        }
        reminder.setTitle(title);
        reminder.setCompleted(completed);
        m_store->saveReminder(reminder, true);
    }

    // Titles in the engine's list order, which the ordering tests compare against.
    QStringList titles() const {
        QStringList result;
        for (List* list : m_engine->lists())
            result << list->title();
        return result;
    }

    // First list whose title matches exactly, or nullptr if none does.
    List* listTitled(const QString& title) {
        for (List* list : m_engine->lists()) {
            if (list->title() == title)
                return list;
        }
        return nullptr;
    }

    // Declared first so it is destroyed last: members go in reverse order, so the engine,
    // container and store are gone before the temporary home is.
    TempHome m_home;
    std::shared_ptr<EventStore> m_store;
    std::unique_ptr<brax::PersistentContainer> m_container;
    std::unique_ptr<CalendarIO> m_engine;
};

} // namespace

// Before access is granted, a forced refresh and a fetch each log the refusal once and never call
// back. After access, an unforced refresh is refused while nothing is stale, and a forced one
// runs.
TEST_P(CalendarIOTest, RefreshRequestsFollowAuthorisationAndNeed) {
    if (GetParam() == Backend::eds)
        GTEST_SKIP() << "a reachable EDS grants access from the start";
    LogCapture log;
    bool called = false;
    m_engine->refresh(true, [&] { called = true; });
    std::optional<std::vector<Task*>> fetched;
    m_engine->fetch(std::nullopt, false, [&](const std::vector<Task*>& tasks) { fetched = tasks; });
    settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(fetched.has_value());
    // Two refusals: one for the refresh and one for the fetch above.
    EXPECT_EQ(log.count("Not refreshing: no access to the event store"), 2);

    authorize();
    refresh();
    EXPECT_FALSE(m_engine->needsRefresh());
    m_engine->refresh(false, [&] { called = true; });
    settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(log.count("Refresh was requested but not needed or forced"), 1);
    refresh(); // forced refreshes always run
    // Two finished lines: the refresh right after authorize and the forced one just above. The
    // unforced request added none.
    EXPECT_EQ(log.count("Finished refreshing all reminders from source"), 2);
}

// Both forced refreshes log that they are waiting, and the second starts only after the first has
// finished, so refreshes never overlap.
TEST_P(CalendarIOTest, TwoRefreshesInQuickSuccessionRunOneAfterTheOther) {
    authorize();
    LogCapture log;
    int finished = 0;
    m_engine->refresh(true, [&] { ++finished; });
    m_engine->refresh(true, [&] { ++finished; });
    ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
    const QStringList lines = log.lines();
    EXPECT_EQ(lines.count("Waiting for current refresh operation to finish"), 2);
    const int firstStart = lines.indexOf("Refreshing all reminders from source");
    const int firstEnd = lines.indexOf("Finished refreshing all reminders from source");
    const int secondStart = lines.indexOf("Refreshing all reminders from source", firstStart + 1);
    ASSERT_GE(firstStart, 0);
    // The second start is looked up from one past the first start, so finding it after the first
    // end shows the two did not overlap.
    ASSERT_GT(secondStart, firstEnd) << lines.join('\n').toStdString();
}

// The cache remembers its mode (open or completed) and, when restricted, its lists. A fetch is
// answered from the cache only when the mode matches and every requested list is cached; otherwise
// it refreshes with exactly the requested lists.
TEST_P(CalendarIOTest, FetchAnswersFromTheCacheOnlyForCachedListsAndMode) {
    authorize();
    for (const char* title : {"Work", "Home", "Extra"})
        m_engine->createList(title);
    refresh();
    List* reminders = listTitled("Reminders");
    List* work = listTitled("Work");
    List* home = listTitled("Home");
    List* extra = listTitled("Extra");
    ASSERT_TRUE(reminders && work && home && extra);
    addReminder("Open task", "Work");
    addReminder("Done task", "Home", true);
    addReminder("Done elsewhere", "Extra", true);

    // The capture starts after setup, so only the fetches below are counted.
    LogCapture log;
    // An unrestricted cache answers any lists of its mode.
    fetch(std::vector<List*>{work}, false);
    EXPECT_EQ(log.count("Fetch returns cached tasks"), 1);

    // Another mode refreshes, restricted to the requested lists A, B and C...
    auto completed = fetch(std::vector<List*>{reminders, work, home}, true);
    EXPECT_EQ(log.count("Fetch returns cached tasks"), 1);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->title(), "Done task");
    ASSERT_TRUE(m_engine->cachedResults().lists.has_value());
    EXPECT_EQ(m_engine->cachedResults().lists->size(), 3u);

    // ...after which A and B come from the cache, and D refreshes with exactly D.
    fetch(std::vector<List*>{reminders, home}, true);
    EXPECT_EQ(log.count("Fetch returns cached tasks"), 2);
    // Extra is not among the three cached lists, so this fetch refreshes and the cache narrows to
    // Extra alone.
    completed = fetch(std::vector<List*>{extra}, true);
    EXPECT_EQ(log.count("Fetch returns cached tasks"), 2);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->title(), "Done elsewhere");
    EXPECT_EQ(m_engine->cachedResults().lists, std::vector<List*>{extra});

    // No lists: every list.
    const auto all = fetch(std::nullopt, false);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->title(), "Open task");
}

// Each processPendingChanges that inserts, deletes or completes tasks posts storeChanged once and
// updates the cache and counts right away. A flag-only change posts nothing.
TEST_P(CalendarIOTest, ContextChangesPostStoreChangedOncePerChange) {
    authorize();
    addReminder("One", "Reminders");
    addReminder("Two", "Reminders");
    const auto tasks = fetch(std::nullopt, false);
    ASSERT_EQ(tasks.size(), 2u);
    // The insertion of the two fetched mirrors is reported here, before the observer is added, so
    // the count below starts at zero.
    m_container->viewContext().processPendingChanges(); // the mirrors' insertion is reported
    int posted = 0;
    auto& center = brax::NotificationCenter::defaultCenter();
    brax::ObserverGuard guard(center,
                              center.addObserver(CalendarIO::storeChangedNotification,
                                                 [&](const brax::Notification&) { ++posted; }));

    // Completing a task removes it from the cache of open tasks and lowers the open count from 2
    // to 1.
    tasks[0]->setIsCompleted(true);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(m_engine->totalTaskCount(), 1);
    EXPECT_EQ(m_engine->cachedResults().tasks, std::vector<Task*>{tasks[1]});

    // Reopened (an undone completion): back in the cached open tasks, in its place.
    tasks[0]->setIsCompleted(false);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(m_engine->cachedResults().tasks, tasks);

    // Two tasks inserted in one change: one notification.
    m_engine->createTask("Three", nullptr, std::nullopt, false, 0, std::nullopt);
    m_engine->createTask("Four", nullptr, std::nullopt, false, 0, std::nullopt);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(posted, 3);

    // A change that neither inserts, deletes nor completes posts nothing.
    tasks[1]->setFlagged(true);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(posted, 3);
}

// Lists made by another program take their index among the store's lists as order. An order stored
// in the mirror then wins over the store's, and a list created through the engine gets the next
// order and a colour.
TEST_P(CalendarIOTest, LoadListsPlacesNewListsAndKeepsStoredOrder) {
    authorize();
    // Lists made by another program are numbered by their place among the store's lists.
    for (const char* title : {"B", "C"}) {
        Calendar calendar = m_store->newCalendar();
        calendar.setTitle(title);
        calendar.setSource(m_store->sources().front());
        m_store->saveCalendar(calendar, true);
    }
    refresh();
    auto storeTitles = [this] {
        QStringList result;
        for (const Calendar& calendar : m_store->calendars())
            result << calendar.title();
        return result;
    };
    EXPECT_EQ(titles(), storeTitles());
    // After the first refresh each list's order equals its index, starting at 0.
    for (std::size_t i = 0; i < m_engine->lists().size(); ++i)
        EXPECT_EQ(m_engine->lists()[i]->order(), static_cast<int>(i));

    // Stored order wins over the store's; a list made here comes after the others, with a
    // colour, and keeps that place when the lists are loaded again.
    const QString last = titles().last();
    // Moves the last list to the first list's place; the refresh below must keep this stored
    // order.
    m_engine->reorder(listTitled(last), m_engine->lists().front());
    m_engine->createList("D");
    refresh();
    EXPECT_EQ(titles().first(), last);
    EXPECT_EQ(titles().size(), 4);
    EXPECT_EQ(titles().last(), "D");
    // Four lists, so the new one gets order 3, one past the others' 0 to 2.
    EXPECT_EQ(listTitled("D")->order(), 3);
    EXPECT_TRUE(listTitled("D")->calendar().color().has_value());
}

// reorder gives the moved list the target's position. With start [s0, s1, s2, s3], moving s1 onto
// s3 gives [s0, s2, s3, s1]; moving s1 back onto s2, now at index 1, restores the start. Orders
// are renumbered 0 to 3, and a null target leaves everything as it was.
TEST_P(CalendarIOTest, ReorderMovesAListToTheOtherListsPosition) {
    authorize();
    for (const char* title : {"B", "C", "D"})
        m_engine->createList(title);
    refresh();
    const QStringList start = titles();
    ASSERT_EQ(start.size(), 4);
    const QString l = start[1], m = start[3];
    m_engine->reorder(listTitled(l), listTitled(m)); // from 1 to 3: after M
    EXPECT_EQ(titles(), QStringList({start[0], start[2], m, l}));
    m_engine->reorder(listTitled(l), listTitled(start[2])); // from 3 to 1: before it
    EXPECT_EQ(titles(), start);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_engine->lists()[i]->order(), static_cast<int>(i));
    m_engine->reorder(listTitled(l), nullptr); // unknown target: nothing changes
    EXPECT_EQ(titles(), start);
}

// setDefaultList tries the identifier first and falls back to an exact title. When both miss it
// returns nullptr and leaves the earlier default in place. list() compares titles ignoring case.
TEST_P(CalendarIOTest, DefaultListByIdentifierThenTitle) {
    authorize();
    m_engine->createList("Work");
    refresh();
    List* work = listTitled("Work");
    List* reminders = listTitled("Reminders");
    // The identifier matches Work, so the title "Reminders" is never consulted.
    EXPECT_EQ(m_engine->setDefaultList(work->calendarId(), QString("Reminders")), work);
    EXPECT_EQ(m_engine->setDefaultList(QString(), QString("Reminders")), reminders);
    EXPECT_EQ(m_engine->setDefaultList(QString("no-such-id"), QString("Work")), work);
    EXPECT_EQ(m_engine->setDefaultList(QString("no-such-id"), std::nullopt), nullptr);
    EXPECT_EQ(m_engine->defaultList(), work);
    EXPECT_EQ(m_engine->setDefaultList(QString(), QString("work")), nullptr); // exact title
    EXPECT_EQ(m_engine->list("wORK"), work);                                  // lookup ignores case
}

TEST_P(CalendarIOTest, CreateTaskWithoutAnyListAnswersNothing) {
    authorize();
    refresh();
    // Removing the only list and resetting the store leaves neither the store nor the engine with
    // a calendar to fall back on.
    m_engine->remove(listTitled("Reminders"));
    m_store->reset();
    ASSERT_TRUE(m_store->calendars().isEmpty());
    ASSERT_TRUE(m_engine->lists().empty());
    LogCapture log;
    // Creating a task with no list and no default calendar returns nullptr and logs the reason
    // once.
    EXPECT_EQ(m_engine->createTask("Lost", nullptr, std::nullopt, false, 0, std::nullopt), nullptr);
    EXPECT_EQ(log.count("No calendar was specified and the event store has no default calendar "
                        "for reminders"),
              1);
}

// A created task is written to the store with its notes, a stored priority of 1 and one alarm at
// the due date. Because it is due yesterday, it counts as overdue.
TEST_P(CalendarIOTest, CreatedTasksReachTheStoreAndTheCache) {
    authorize();
    refresh();
    const QDateTime due = QDateTime::currentDateTime().addDays(-1);
    Task* task = m_engine->createTask("Pay rent", nullptr, QString("by transfer"), true, 3, due);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(m_engine->totalTaskCount(), 1);
    EXPECT_EQ(m_engine->overdueTaskCount(), 1);

    // A separate connection reads what is stored, not what the engine's cache holds.
    const std::shared_ptr<EventStore> reader = m_store->newConnection();
    std::optional<QList<Reminder>> stored;
    reader->fetchReminders(
        EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {}),
        [&](const std::optional<QList<Reminder>>& r) { stored = r; });
    ASSERT_TRUE(waitUntil([&] { return stored.has_value(); }));
    ASSERT_EQ(stored->size(), 1);
    const Reminder& reminder = stored->first();
    EXPECT_EQ(reminder.title(), "Pay rent");
    EXPECT_EQ(reminder.notes(), QString("by transfer"));
    EXPECT_EQ(reminder.priority(), 1);
    ASSERT_EQ(reminder.alarms().size(), 1);
    // Compared to the second, so the sub-second part of currentDateTime does not matter.
    EXPECT_EQ(reminder.alarms().first().absoluteDate().toSecsSinceEpoch(), due.toSecsSinceEpoch());

    m_engine->remove(task, true);
    EXPECT_EQ(m_engine->totalTaskCount(), 0);
}

// A task made from "every Monday" repeats from its due date; without a due date there is
// nothing to repeat from.
TEST_P(CalendarIOTest, CreatedTasksTakeTheirRecurrenceRule) {
    // A recurrence rule is stored only for a task with a due date. "Someday" has none, so its
    // stored rule is empty.
    authorize();
    refresh();
    const QDateTime due = QDateTime::currentDateTime().addDays(2);
    ASSERT_NE(m_engine->createTask("Team sync", nullptr, std::nullopt, false, 0, due,
                                   "FREQ=WEEKLY;BYDAY=MO"),
              nullptr);
    ASSERT_NE(m_engine->createTask("Someday", nullptr, std::nullopt, false, 0, std::nullopt,
                                   "FREQ=DAILY"),
              nullptr);

    const std::shared_ptr<EventStore> reader = m_store->newConnection();
    std::optional<QList<Reminder>> stored;
    reader->fetchReminders(
        EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {}),
        [&](const std::optional<QList<Reminder>>& r) { stored = r; });
    ASSERT_TRUE(waitUntil([&] { return stored.has_value(); }));
    ASSERT_EQ(stored->size(), 2);
    for (const Reminder& reminder : *stored) {
        SCOPED_TRACE(reminder.title().toStdString());
        EXPECT_EQ(reminder.recurrenceRule(),
                  reminder.title() == "Team sync" ? QString("FREQ=WEEKLY;BYDAY=MO") : QString());
    }
}

// The counts are of open tasks, also while the cache holds the completed ones.
TEST_P(CalendarIOTest, CountsCountOpenTasksWhateverTheCacheHolds) {
    // totalTaskCount and overdueTaskCount count open tasks even after a completed-mode fetch has
    // filled the cache with completed ones. They also follow completion and reopening at
    // processPendingChanges.
    authorize();
    refresh();
    addReminder("Open", "Reminders");
    addReminder("Done 1", "Reminders", true);
    addReminder("Done 2", "Reminders", true);
    refresh();
    ASSERT_EQ(m_engine->totalTaskCount(), 1);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    Task* overdue = m_engine->createTask("Late", nullptr, std::nullopt, false, 0, yesterday);
    ASSERT_NE(overdue, nullptr);

    // Replaces the cache with the two completed tasks. The counts must still report "Open" and
    // "Late".
    ASSERT_EQ(fetch(std::nullopt, true).size(), 2u);
    EXPECT_EQ(m_engine->totalTaskCount(), 2);
    EXPECT_EQ(m_engine->overdueTaskCount(), 1);

    // Completing the overdue task takes it out of both counts; reopening puts it back.
    overdue->setIsCompleted(true);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(m_engine->totalTaskCount(), 1);
    EXPECT_EQ(m_engine->overdueTaskCount(), 0);
    overdue->setIsCompleted(false);
    m_container->viewContext().processPendingChanges();
    EXPECT_EQ(m_engine->totalTaskCount(), 2);
    EXPECT_EQ(m_engine->overdueTaskCount(), 1);
}

// A purge with nothing completed never calls back. With one completed task it answers with an
// empty string, and only the open task is left.
TEST_P(CalendarIOTest, PurgeCompletedWithNothingToPurgeDoesNotCallBack) {
    authorize();
    refresh();
    addReminder("Open", "Reminders");
    bool called = false;
    m_engine->purgeCompleted([&](const QString&) { called = true; });
    settle();
    EXPECT_FALSE(called);

    addReminder("Done", "Reminders", true);
    fetch(std::nullopt, true);
    std::optional<QString> error;
    m_engine->purgeCompleted([&](const QString& answer) { error = answer; });
    ASSERT_TRUE(waitUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, QString());
    EXPECT_TRUE(fetch(std::nullopt, true).empty());
    EXPECT_EQ(fetch(std::nullopt, false).size(), 1u);
}

// A write from another connection makes the store announce a change. Because
// shouldRefreshOnStoreChanged answers true, the engine refreshes and posts refreshedNotification.
TEST_P(CalendarIOTest, StoreChangesMarkTheCacheStaleAndRefreshWhenAllowed) {
    authorize();
    refresh();
    int refreshed = 0;
    auto& center = brax::NotificationCenter::defaultCenter();
    brax::ObserverGuard guard(center,
                              center.addObserver(CalendarIO::refreshedNotification,
                                                 [&](const brax::Notification&) { ++refreshed; }));
    m_engine->setShouldRefreshOnStoreChanged([] { return true; });

    // Another program writes a reminder into the store.
    const std::shared_ptr<EventStore> other = m_store->newConnection();
    Reminder reminder = other->newReminder();
    reminder.setCalendar(other->calendars().first());
    reminder.setTitle("From elsewhere");
    other->saveReminder(reminder, true);

    // Waits up to ten seconds, as the announcement comes from the store itself.
    ASSERT_TRUE(waitUntil([&] { return refreshed >= 1; }, 10000));
    EXPECT_EQ(m_engine->totalTaskCount(), 1);
}

// Another program adds, edits, completes and removes tasks of one list: the cache follows, in
// the order a refresh reads; over EDS, which names the changed tasks, by reading only those.
TEST_P(CalendarIOTest, AnotherProgramsChangesReachTheCacheAsARefreshReadsThem) {
    // Sets up two lists in the store directly, four tasks in Reminders and two in Someday, and
    // reads them all with a full refresh.
    authorize();
    Calendar otherList = m_store->newCalendar();
    otherList.setTitle("Someday");
    // value(0) gives a default source if the store lists none.
    otherList.setSource(m_store->sources().value(0));
    m_store->saveCalendar(otherList, true);
    for (const char* title : {"kept", "edited", "completed", "removed"})
        addReminder(title, "Reminders");
    for (const char* title : {"someday 1", "someday 2"})
        addReminder(title, "Someday");
    refresh();
    const auto cachedTitles = [&] {
        QStringList result;
        for (Task* task : m_engine->cachedResults().tasks)
            result << task->title().value_or(QString());
        return result;
    };
    const auto reminderOf = [&](const QString& title) {
        for (Task* task : m_engine->cachedResults().tasks) {
            if (task->title() == title)
                return task->reminder();
        }
        return Reminder();
    };
    // Kept to show, under EDS, that the list no one touched is not read again.
    const Reminder untouched = reminderOf("someday 1");
    ASSERT_FALSE(untouched.isNull());

    LogCapture log;
    m_engine->setShouldRefreshOnStoreChanged([] { return true; });
    const std::shared_ptr<EventStore> other = m_store->newConnection();
    // Reads open reminders afresh through the other connection each time, since each save below
    // changes what is stored. It returns a null Reminder when the title is missing.
    const auto otherReminder = [&](const QString& title) {
        std::optional<QList<Reminder>> open;
        other->fetchReminders(
            EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {}),
            [&](const std::optional<QList<Reminder>>& reminders) { open = reminders; });
        EXPECT_TRUE(waitUntil([&] { return open.has_value(); }));
        for (const Reminder& reminder : open.value_or(QList<Reminder>())) {
            if (reminder.title() == title)
                return reminder;
        }
        return Reminder();
    };
    Reminder edited = otherReminder("edited");
    edited.setTitle("edited elsewhere");
    other->saveReminder(edited, true);
    Reminder completed = otherReminder("completed");
    completed.setCompleted(true);
    other->saveReminder(completed, true);
    other->removeReminder(otherReminder("removed"), true);
    Reminder added = other->newReminder();
    // Looks the calendar up on the other connection, so the new reminder goes into Reminders as
    // that connection sees it.
    added.setCalendar(other->calendarWithIdentifier(edited.calendar().calendarIdentifier()));
    added.setTitle("added elsewhere");
    other->saveReminder(added, true);

    const auto sortedTitles = [&] {
        QStringList result = cachedTitles();
        result.sort();
        return result;
    };
    // "completed" leaves the open cache and "removed" is gone; the rest stay, with "edited" under
    // its new title.
    const QStringList expected{"added elsewhere", "edited elsewhere", "kept", "someday 1",
                               "someday 2"};
    ASSERT_TRUE(waitUntil([&] { return sortedTitles() == expected; }, 10000))
        << sortedTitles().join(", ").toStdString();
    settle();
    EXPECT_EQ(m_engine->totalTaskCount(), 5);
    // Under EDS the change is read as a partial refresh of the one changed list, never a full one.
    if (GetParam() == Backend::eds) {
        EXPECT_EQ(log.count("Refreshing all reminders from source"), 0);
        EXPECT_GE(log.lines()
                      .filter("Refreshing the reminders another program changed in 1 "
                              "lists")
                      .size(),
                  1);
        // The other list was not read again: its tasks keep their reminders.
        EXPECT_EQ(reminderOf("someday 1"), untouched);
    }
    // A full refresh afterwards gives the same order, so the followed changes were placed where a
    // refresh puts them.
    const QStringList followed = cachedTitles();
    refresh();
    EXPECT_EQ(followed, cachedTitles());
}

// Another program puts a task into a second list under the identifier of one in the first: the
// two get mirrors of their own, as a refresh makes them.
TEST_P(CalendarIOTest, ATaskCopiedIntoAnotherListElsewhereGetsAMirrorOfItsOwn) {
    // Runs under EDS only: the same UID is put into two lists through the session's client.
    if (GetParam() == Backend::local)
        GTEST_SKIP() << "copied files are covered by the test of tasks sharing an identifier";
    authorize();
    const auto& session = tarvo::testing::EdsSession::shared();
    const auto put = [&](const Calendar& list, const QByteArray& title) {
        session.runClient({"put", list.calendarIdentifier()},
                          "BEGIN:VTODO\r\nUID:copied\r\nSUMMARY:" + title + "\r\nEND:VTODO\r\n");
    };
    put(m_store->calendars().value(0), "first copy");
    const Calendar second = tarvo::testing::makeEdsList(*m_store, "Second");
    refresh();
    ASSERT_EQ(m_engine->totalTaskCount(), 1);
    m_engine->setShouldRefreshOnStoreChanged([] { return true; });

    put(second, "second copy");
    // The count reaching two means the copy got a mirror of its own rather than sharing the first
    // one's.
    ASSERT_TRUE(waitUntil([&] { return m_engine->totalTaskCount() == 2; }, 10000));
    settle();
    const std::vector<Task*> tasks = m_engine->cachedResults().tasks;
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_NE(tasks[0], tasks[1]);
    QStringList titles;
    for (Task* task : tasks)
        titles << task->title().value_or(QString());
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"first copy", "second copy"}));
}

// Another program copied a task file: both copies carry one identifier.
TEST_P(CalendarIOTest, TasksSharingAnIdentifierAreShownAndChangedApartAndReportedOnce) {
    // Runs against the local folder only: two files carry the same UID.
    if (GetParam() == Backend::eds)
        GTEST_SKIP() << "copied files are a case of the reminders folder";
    authorize();
    const QString folder =
        m_home.path() + "/Reminders/" + m_store->calendars().value(0).calendarIdentifier();
    const auto write = [&](const QString& name, const QByteArray& title) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\n"
                   "UID:copied\r\nSUMMARY:" +
                   title + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    };
    const auto read = [&](const QString& name) {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    write("a.ics", "Copy A");
    write("b.ics", "Copy B");
    // Kept to check that editing B leaves A's file byte for byte as it was.
    const QByteArray copyA = read("a.ics");
    const auto byTitle = [&](const QString& title) -> Task* {
        for (Task* task : m_engine->cachedResults().tasks) {
            if (task->title() == title)
                return task;
        }
        return nullptr;
    };
    LogCapture log;
    refresh();
    ASSERT_EQ(m_engine->cachedResults().tasks.size(), 2u);
    Task* b = byTitle("Copy B");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(byTitle("Copy A"), nullptr);
    ASSERT_NE(byTitle("Copy A"), b);

    // Saving B rewrites only b.ics, and the flag set on B's mirror stays with B.
    b->setFlagged(true);
    b->setTitle("Copy B edited");
    m_engine->save(b, false);
    m_container->viewContext().save();
    EXPECT_EQ(read("a.ics"), copyA);
    EXPECT_TRUE(read("b.ics").contains("SUMMARY:Copy B edited"));

    // Two more refreshes must keep the two mirrors apart, and the shared identifier is logged only
    // once over all three.
    refresh();
    refresh();
    ASSERT_EQ(m_engine->cachedResults().tasks.size(), 2u);
    ASSERT_NE(byTitle("Copy B edited"), nullptr);
    ASSERT_NE(byTitle("Copy A"), nullptr);
    EXPECT_TRUE(byTitle("Copy B edited")->flagged());
    EXPECT_FALSE(byTitle("Copy A")->flagged());
    EXPECT_EQ(log.lines().filter("which another task has too").size(), 1);
}

// A removed list comes back as it was: its identifier, title, colour, place and visibility, and
// every task it held, open and completed, with its identifier, its file and the mirror's flag
// and colour.
TEST_P(CalendarIOTest, ARemovedListIsRestoredWithEveryTaskAsItWas) {
    // Removes a list and restores it from what remove returned, then checks that identifier,
    // title, colour, order, visibility, collapsed state, task files and mirror attributes all come
    // back.
    authorize();
    List* errands = m_engine->createList("Errands");
    ASSERT_NE(errands, nullptr);
    const QString identifier = errands->calendarId();
    const std::optional<RgbColor> color = errands->calendar().color();
    const QString folder = m_home.path() + "/Reminders/" + identifier;
    addReminder("Open", "Errands");
    addReminder("Done", "Errands", true);
    // Only the local folder gets a file written by another program, so removal reports three tasks
    // there and two under EDS.
    if (GetParam() == Backend::local) {
        // Written by another program: a file name and a property of its own.
        QFile file(folder + "/written-elsewhere.ics");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nBEGIN:VTODO\r\n"
                   "UID:elsewhere\r\nSUMMARY:Foreign\r\nX-OTHER-TOOL:kept\r\n"
                   "END:VTODO\r\nEND:VCALENDAR\r\n");
    }
    refresh();
    errands = listTitled("Errands");
    ASSERT_NE(errands, nullptr);
    // Mirror-only attributes of the list, which the restore must bring back along with the
    // store's.
    errands->setOrder(7);
    errands->setVisible(false);
    errands->setCollapsed(true);
    const auto openTask = [&](const QString& title) -> Task* {
        for (Task* task : m_engine->cachedResults().tasks) {
            if (task->title() == title)
                return task;
        }
        return nullptr;
    };
    ASSERT_NE(openTask("Open"), nullptr);
    openTask("Open")->setFlagged(true);
    openTask("Open")->setHexColor("#FF8800");
    // The task's identifier in the store, compared after the restore.
    const QString openUid = openTask("Open")->reminder().calendarItemExternalIdentifier();
    m_container->viewContext().save();
    // Maps each file name in the list's folder to its bytes, so a restore that renames or rewrites
    // a file shows up.
    const auto files = [&] {
        QMap<QString, QByteArray> contents;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + u'/' + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            contents.insert(name, file.readAll());
        }
        return contents;
    };
    const QMap<QString, QByteArray> before = files();

    const RemovedList removed = m_engine->remove(errands);
    m_container->viewContext().save();
    EXPECT_EQ(removed.tasks.size(), GetParam() == Backend::local ? 3u : 2u);
    EXPECT_EQ(listTitled("Errands"), nullptr);
    // Checked through a new connection, so the engine's own view of the store does not count.
    EXPECT_TRUE(m_store->newConnection()->calendarWithIdentifier(identifier).isNull());

    const RestoredList back = m_engine->restoreList(removed);
    m_container->viewContext().save();
    // The restore reports no failures and a mirror for every task.
    EXPECT_TRUE(back.failures.isEmpty()) << back.failures.join('\n').toStdString();
    EXPECT_EQ(std::count(back.tasks.begin(), back.tasks.end(), nullptr), 0);
    List* restored = back.list;
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->calendarId(), identifier);
    EXPECT_EQ(restored->title(), "Errands");
    EXPECT_EQ(restored->calendar().color(), color);
    EXPECT_EQ(restored->order(), 7);
    EXPECT_FALSE(restored->visible());
    EXPECT_TRUE(restored->collapsed());
    if (GetParam() == Backend::local) {
        // The restored folder must be byte-identical, including the foreign file's name and its
        // X-OTHER-TOOL line.
        EXPECT_EQ(files(), before);
    }

    // Read again from the store, with the mirrors' own attributes.
    refresh();
    // The refresh must find the restored list's mirror rather than make a new one.
    ASSERT_EQ(listTitled("Errands"), restored);
    ASSERT_NE(openTask("Open"), nullptr);
    EXPECT_EQ(openTask("Open")->reminder().calendarItemExternalIdentifier(), openUid);
    EXPECT_TRUE(openTask("Open")->flagged());
    EXPECT_EQ(openTask("Open")->hexColor(), "#FF8800");
    // The completed task is restored too; a completed-mode fetch finds exactly it.
    const auto done = fetch(std::nullopt, true);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->title(), "Done");
}

// The name generator appends "Local" or "Eds" to each test's name.
INSTANTIATE_TEST_SUITE_P(Backends, CalendarIOTest, ::testing::Values(Backend::local, Backend::eds),
                         [](const ::testing::TestParamInfo<Backend>& param) {
                             return param.param == Backend::eds ? "Eds" : "Local";
                         });
