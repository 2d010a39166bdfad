// SPDX-License-Identifier: GPL-3.0-or-later
// The sync engine when the store refuses a write, and when another program changed the folder
// a moment before a caller asks.
#include "../EventStore/FaultInjectingEventStore.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/PersistentContainer.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

using namespace tarvo;
using tarvo::testing::FaultInjectingEventStore;

namespace {

class CalendarIOFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_local = std::make_shared<LocalEventStore>(m_home.path() + "/Reminders");
        m_store = std::make_shared<FaultInjectingEventStore>(m_local);
        m_container = std::make_unique<brax::PersistentContainer>("Tarvo", TarvoModel::shared());
        m_container->setStoreFilePath(m_home.path() + "/Tarvo.sqlite");
        m_container->loadPersistentStores();
        m_engine = std::make_unique<CalendarIO>(m_store);
        bool answered = false;
        m_store->requestAccess([&](bool, std::exception_ptr) { answered = true; });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        m_engine->setManagedContext(&m_container->viewContext());
    }

    void TearDown() override {
        m_engine->waitForWorkUnderWay();
        QCoreApplication::processEvents();
    }

    std::vector<Task*> fetchLatest() {
        std::optional<std::vector<Task*>> answer;
        m_engine->fetchLatest(std::nullopt, false,
                              [&](const std::vector<Task*>& tasks) { answer = tasks; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::vector<Task*>());
    }

    bool cached(const Task* task) const {
        const auto tasks = m_engine->cachedResults().tasks;
        return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
    }

    TempHome m_home;
    std::shared_ptr<LocalEventStore> m_local;
    std::shared_ptr<FaultInjectingEventStore> m_store;
    std::unique_ptr<brax::PersistentContainer> m_container;
    std::unique_ptr<CalendarIO> m_engine;
};

} // namespace

TEST_F(CalendarIOFaultTest, AWriteTheStoreRefusesChangesNothingElse) {
    fetchLatest();
    ASSERT_EQ(m_engine->lists().size(), 1u);
    List* list = m_engine->lists().front();
    Task* kept = m_engine->createTask("Kept", list, std::nullopt, true, 0, std::nullopt);
    ASSERT_TRUE(kept);
    m_container->viewContext().save();

    // A task whose file cannot be written leaves no mirror behind.
    m_store->faults().saveReminder = true;
    EXPECT_THROW(m_engine->createTask("Lost", list, std::nullopt, false, 0, std::nullopt),
                 EventStoreError);
    m_store->faults().saveReminder = false;
    EXPECT_FALSE(m_container->viewContext().hasChanges());
    EXPECT_EQ(m_engine->cachedResults().tasks.size(), 1u);

    // A task whose file cannot be removed stays listed and mirrored.
    m_store->faults().removeReminder = true;
    EXPECT_THROW(m_engine->remove(kept, true), EventStoreError);
    m_store->faults().removeReminder = false;
    EXPECT_TRUE(cached(kept));
    EXPECT_FALSE(kept->isDeleted());

    // A list whose folder cannot be removed keeps its tasks' mirrors (and their flags).
    m_store->faults().removeCalendar = true;
    EXPECT_THROW(m_engine->remove(list), EventStoreError);
    m_store->faults().removeCalendar = false;
    EXPECT_EQ(m_engine->lists().size(), 1u);
    EXPECT_TRUE(cached(kept));
    EXPECT_TRUE(kept->flagged());
    EXPECT_FALSE(m_container->viewContext().hasChanges());
}

// A task or list that is no longer stored (its file or folder went since it was read) cannot be
// written: the caller hears so instead of a silent success.
TEST_F(CalendarIOFaultTest, WritesOfATaskOrListNoLongerStoredAreRefused) {
    fetchLatest();
    List* list = m_engine->lists().front();
    Task* task = m_engine->createTask("Gone", list, std::nullopt, false, 0, std::nullopt);
    ASSERT_TRUE(task);
    const auto refused = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const EventStoreError& error) {
            return error.code() == EventStoreError::Code::invalidObject &&
                   error.message().contains(u"no longer stored");
        }
        return false;
    };
    const int writes = m_engine->writesStarted();

    const Reminder reminder = task->reminder();
    task->setReminder(Reminder());
    EXPECT_TRUE(refused([&] { m_engine->save(task, false); }));
    EXPECT_TRUE(refused([&] { m_engine->move(task, list); }));
    EXPECT_TRUE(refused([&] { m_engine->remove(task, true); }));
    EXPECT_FALSE(task->isDeleted());
    task->setReminder(reminder);

    const Calendar calendar = list->calendar();
    list->setCalendar(Calendar());
    EXPECT_TRUE(refused([&] { m_engine->save(list); }));
    EXPECT_TRUE(refused([&] { m_engine->move(task, list); }));
    EXPECT_TRUE(refused([&] { m_engine->remove(list); }));
    list->setCalendar(calendar);
    EXPECT_EQ(m_engine->lists().size(), 1u);
    EXPECT_EQ(m_engine->writesStarted(), writes);
}

// What a purge could not do reaches its caller: a folder that cannot be read, a file that cannot
// be removed. Completed tasks that were never shown (no mirror) are purged too.
TEST_F(CalendarIOFaultTest, APurgeReportsWhatItCouldNotDo) {
    fetchLatest();
    List* list = m_engine->lists().front();
    Task* done = m_engine->createTask("Done here", list, std::nullopt, false, 0, std::nullopt);
    ASSERT_TRUE(done);
    done->setIsCompleted(true);
    m_engine->save(done, false);
    m_container->viewContext().save();
    const auto other = m_local->newConnection();
    Reminder elsewhere = other->newReminder();
    elsewhere.setTitle("Done elsewhere");
    elsewhere.setCalendar(other->calendars().front());
    elsewhere.setCompleted(true);
    other->saveReminder(elsewhere, true);

    const auto purge = [this] {
        std::optional<QString> answer;
        m_engine->purgeCompleted([&](const QString& error) { answer = error; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); })) << "no answer";
        return answer.value_or(QStringLiteral("no answer"));
    };
    // Read from the folder itself: a read through the engine would make mirrors.
    const auto completedInStore = [this] {
        std::atomic<int> count{-1};
        m_local->fetchReminders(
            EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {}),
            [&](const std::optional<QList<Reminder>>& reminders) {
                count = reminders ? int(reminders->size()) : -2;
            });
        EXPECT_TRUE(waitUntil([&] { return count != -1; }));
        return count.load();
    };

    m_store->faults().fetchReminders = true;
    EXPECT_TRUE(purge().contains(u"Could not read the completed tasks"));
    m_store->faults().fetchReminders = false;
    EXPECT_EQ(completedInStore(), 2);

    m_store->faults().removeReminder = true;
    EXPECT_TRUE(purge().contains(u"No space left on device"));
    m_store->faults().removeReminder = false;
    EXPECT_EQ(completedInStore(), 2);

    EXPECT_EQ(purge(), QString());
    EXPECT_EQ(completedInStore(), 0);
}

TEST_F(CalendarIOFaultTest, FetchLatestSeesAChangeTheStoreHasNotAnnouncedYet) {
    ASSERT_TRUE(fetchLatest().empty());
    // Another program adds a task: its own connection to the folder.
    const auto other = m_local->newConnection();
    Reminder reminder = other->newReminder();
    reminder.setTitle("From todoman");
    reminder.setCalendar(other->calendars().front());
    other->saveReminder(reminder, true);

    const std::vector<Task*> tasks = fetchLatest();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]->title(), "From todoman");
}

TEST_F(CalendarIOFaultTest, AChangeAnnouncedDuringARefreshIsRefreshedAfterIt) {
    fetchLatest();
    m_engine->setShouldRefreshOnStoreChanged([] { return true; });
    // Another program adds a task just after the refresh has read the folder, while it runs.
    const auto other = m_local->newConnection();
    auto written = std::make_shared<std::atomic<bool>>(false);
    m_store->faults().afterFetch = [other, written, store = m_store.get()] {
        if (written->exchange(true))
            return;
        Reminder reminder = other->newReminder();
        reminder.setTitle("Written meanwhile");
        reminder.setCalendar(other->calendars().front());
        other->saveReminder(reminder, true);
        brax::NotificationCenter::defaultCenter().post(
            QString::fromLatin1(EventStore::changedNotification),
            static_cast<const EventStore*>(store));
    };
    m_engine->refresh(true);

    ASSERT_TRUE(waitUntil([&] {
        const auto tasks = m_engine->cachedResults().tasks;
        return tasks.size() == 1 && tasks[0]->title() == "Written meanwhile";
    }));
    EXPECT_FALSE(m_engine->needsRefresh());
}

// A store that takes its time to answer (a folder on a network share that hangs) holds up only
// the refresh waiting for it: the main thread goes on and a new task is written meanwhile.
TEST_F(CalendarIOFaultTest, AStoreThatDoesNotAnswerHoldsUpOnlyTheRefresh) {
    fetchLatest();
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto stuck = std::make_shared<std::atomic<bool>>(false);
    m_store->faults().afterFetch = [released, stuck] {
        *stuck = true;
        released.wait();
    };
    // Whatever happens below, the store's thread is let go before the test ends.
    const std::shared_ptr<void> letGo(nullptr, [release](void*) {
        try {
            release->set_value();
        } catch (const std::future_error&) {
        }
    });
    bool refreshed = false;
    m_engine->refresh(true, [&] { refreshed = true; });
    ASSERT_TRUE(waitUntil([&] { return stuck->load(); }));
    // Whoever quits now learns that the context must outlive the refresh.
    EXPECT_FALSE(m_engine->waitForWorkUnderWay(50));

    Task* written =
        m_engine->createTask("Written meanwhile", nullptr, std::nullopt, false, 0, std::nullopt);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->title(), "Written meanwhile");
    QCoreApplication::processEvents();
    EXPECT_FALSE(refreshed);

    m_store->faults().afterFetch = nullptr;
    release->set_value();
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));
    const std::vector<Task*> tasks = fetchLatest();
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), written), tasks.end());
}

// A refresh that read the folder just before the application changed it does not bring back
// what was there before: a task deleted (or completed) meanwhile stays gone (or completed), and
// no mirror is made for the deleted one.
TEST_F(CalendarIOFaultTest, ARefreshDoesNotUndoChangesMadeWhileItRead) {
    fetchLatest();
    List* list = m_engine->lists().front();
    Task* deleted = m_engine->createTask("Deleted", list, std::nullopt, false, 0, std::nullopt);
    Task* completed = m_engine->createTask("Completed", list, std::nullopt, false, 0, std::nullopt);
    ASSERT_TRUE(deleted && completed);
    m_container->viewContext().save();

    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto read = std::make_shared<std::atomic<int>>(0);
    m_store->faults().afterFetch = [released, read] {
        if (++*read == 1)
            released.wait();
    };
    const std::shared_ptr<void> letGo(nullptr, [release](void*) {
        try {
            release->set_value();
        } catch (const std::future_error&) {
        }
    });
    bool refreshed = false;
    m_engine->refresh(true, [&] { refreshed = true; });
    // The refresh has read both tasks and waits to hand them over.
    ASSERT_TRUE(waitUntil([&] { return read->load() == 1; }));
    m_engine->remove(deleted, true);
    completed->setIsCompleted(true);
    m_engine->save(completed, false);
    m_container->viewContext().save();
    release->set_value();
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));

    const std::vector<Task*> cache = m_engine->cachedResults().tasks;
    EXPECT_TRUE(cache.empty()) << cache.size() << " tasks, the first "
                               << cache.front()->title().value_or("").toStdString();
    EXPECT_EQ(m_engine->totalTaskCount(), 0);
    EXPECT_EQ(brax::fetchAll<Task>(m_container->viewContext()).size(), 1u);
    EXPECT_TRUE(completed->isCompleted());
}
