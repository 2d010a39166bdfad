// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders at their due time from the running application: a real store in a temporary folder,
// a real mirror, the engine, a recording notification center and the settable clock.
#include <Tarvo/Notifications/UserNotificationCenter.h>
#include <Tarvo/Reminders/ReminderScheduler.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UndoManager.h>
#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <gtest/gtest.h>

using tarvo::app::ReminderScheduler;
using tarvo::app::UserNotification;
using tarvo::app::UserNotificationCenter;

namespace {

// Records each added notification and each removed id instead of showing anything. The id handed
// to `delivered` is the notification's 1-based position in `added`, so the tests can turn a title
// back into the id the scheduler holds.
class RecordingNotifications : public UserNotificationCenter {
public:
    QList<UserNotification> added;
    QList<Id> removed;
    // `delivered` may be empty, so it is called only when set; the id is taken after the append,
    // which gives the first notification id 1.
    void add(const UserNotification& notification, Delivered delivered) override {
        added << notification;
        if (delivered)
            delivered(static_cast<Id>(added.size()));
    }
    void remove(Id id) override { removed << id; }
};

// Every moment in these tests falls on 12 December 2026 in local time, so due dates, the settable
// clock and `nextReminderDate()` can be compared directly.
QDateTime at(int hour, int minute = 0) {
    return QDateTime(QDate(2026, 12, 12), QTime(hour, minute));
}

class ReminderSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock starts at 08:00 before any task exists; tests move it with `setNow` before a
        // start or with `advanceTo` while the scheduler runs.
        brax::Clock::setNow(at(8, 0));
        // The folder is made before the store is built on it; the test for a folder made after the
        // start uses its own store instead.
        QDir().mkpath(home.dataHome() + "/Reminders");
        store = std::make_shared<tarvo::LocalEventStore>(home.dataHome() + "/Reminders");
        container =
            std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
        container->setStoreFilePath(home.dataHome() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        context().setUndoManager(std::make_unique<brax::UndoManager>());
        engine = std::make_unique<tarvo::CalendarIO>(store);
        engine->setManagedContext(&context());
        defaults = std::make_unique<brax::UserDefaults>(home.configHome() + "/settings.ini");
        // The scheduler's settings get their defaults before any scheduler reads them; the last
        // test then overrides the show-notifications key.
        ReminderScheduler::registerDefaults(*defaults);
        inbox = engine->createList("Inbox");
    }
    // The scheduler is destroyed first, then the test waits for the global thread pool to go idle.
    // Only then are the store, container and engine destroyed with the fixture, and the real clock
    // is restored.
    void TearDown() override {
        scheduler.reset();
        waitUntil([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
        brax::Clock::reset();
    }

    brax::ManagedObjectContext& context() { return container->viewContext(); }

    // Starts the application's scheduler (again) and waits for its first plan.
    void startScheduler() {
        // The old scheduler is destroyed before the new one is built, as a restart would do, so
        // two schedulers never react to the same notifications.
        scheduler.reset();
        scheduler =
            std::make_unique<ReminderScheduler>(*engine, notifications, *defaults, context());
        // The scheduler saves through this hook, on the same view context that `stopScheduler`
        // saves.
        scheduler->save = [this] { context().save(); };
        QObject::connect(scheduler.get(), &ReminderScheduler::planned, [this] { ++plans; });
        // `before` is read after connecting and before `start()`, so only a plan made by this
        // start ends the wait. A failing ASSERT here returns from the helper only, not from the
        // test.
        const int before = plans;
        scheduler->start();
        ASSERT_TRUE(waitUntil([&] { return plans > before; }));
    }
    // The clock moves on (or the machine wakes): the scheduler reads and plans again.
    void advanceTo(const QDateTime& moment) {
        brax::Clock::setNow(moment);
        const int before = plans;
        scheduler->clockChanged();
        // The wait needs a new plan and an idle loader, so the checks that follow see the plan
        // made at the new moment.
        ASSERT_TRUE(waitUntil([&] { return plans > before && !scheduler->isLoading(); }));
    }
    void stopScheduler() {
        scheduler.reset();
        // The context is saved after the scheduler is gone, so whatever it changed is on disk
        // before the next start reads it.
        context().save();
    }

    tarvo::Task* task(const QString& title, const QDateTime& due) {
        // Each task goes into Inbox and is saved at once, so a scheduler started later reads it.
        tarvo::Task* made = engine->createTask(title, inbox, std::nullopt, false, 0, due);
        context().save();
        return made;
    }
    QByteArray fileOf(const tarvo::Task* task) {
        // The path comes from the task's reminder storage. An unreadable file gives an empty
        // array, so a `waitUntil` on its contents keeps polling rather than failing outright.
        QFile file(task->reminder().storage().location);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempHome home;
    std::shared_ptr<tarvo::LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<tarvo::CalendarIO> engine;
    std::unique_ptr<brax::UserDefaults> defaults;
    tarvo::List* inbox = nullptr;
    // Declared before `scheduler`, so the scheduler is destroyed first and never outlives the
    // center it was given.
    RecordingNotifications notifications;
    std::unique_ptr<ReminderScheduler> scheduler;
    // Counts `planned` signals across every restart and is never reset; helpers compare against a
    // value read before they act.
    int plans = 0;
};

TEST_F(ReminderSchedulerTest, NotifiesAtTheDueTimeNotBeforeAndNotAgainAfterARestart) {
    // Trace: clock 08:55, task due 09:00, so the first plan fires nothing and points at 09:00.
    brax::Clock::setNow(at(8, 55));
    task("Call the bank", at(9, 0));
    startScheduler();
    EXPECT_TRUE(notifications.added.isEmpty());
    EXPECT_EQ(scheduler->nextReminderDate(), at(9, 0));

    // A restart before the due time does not fire early.
    stopScheduler();
    brax::Clock::setNow(at(8, 58));
    startScheduler();
    EXPECT_TRUE(notifications.added.isEmpty());

    // Advancing exactly to the due minute fires the reminder, and its body reads "due now".
    advanceTo(at(9, 0));
    ASSERT_EQ(notifications.added.size(), 1);
    const UserNotification& shown = notifications.added[0];
    EXPECT_EQ(shown.title, "Call the bank");
    EXPECT_EQ(shown.body, "Inbox · due now");
    EXPECT_TRUE(shown.clickable);
    ASSERT_EQ(shown.actions.size(), 2);
    EXPECT_EQ(shown.actions[0].second, "Complete");
    EXPECT_EQ(shown.actions[1].second, "Snooze 10 minutes");
    // With its only reminder delivered, nothing is left to plan.
    EXPECT_FALSE(scheduler->nextReminderDate());

    stopScheduler();
    // A restart after delivery, at 09:30, must not deliver the 09:00 reminder again.
    brax::Clock::setNow(at(9, 30));
    startScheduler();
    EXPECT_EQ(notifications.added.size(), 1);
}

TEST_F(ReminderSchedulerTest, RemindersMissedWhileOffAreShownOnceAndManyAsOneSummary) {
    // The first run records that the scheduler had run at 08:00, so the tasks made afterward count
    // as missed while it was off.
    startScheduler(); // the first run, at 08:00
    stopScheduler();
    for (int hour : {9, 10})
        task(QStringLiteral("At %1").arg(hour), at(hour));

    brax::Clock::setNow(at(12, 0));
    startScheduler();
    // Two missed reminders are each shown on their own, with the time they were due.
    ASSERT_EQ(notifications.added.size(), 2);
    EXPECT_EQ(notifications.added[0].body, "Inbox · was due at 09:00");
    EXPECT_EQ(notifications.added[1].body, "Inbox · was due at 10:00");

    stopScheduler();
    for (int minute = 0; minute < 5; ++minute)
        task(QStringLiteral("Afternoon %1").arg(minute), at(13, minute));
    brax::Clock::setNow(at(14, 0));
    startScheduler();
    // Five missed reminders become one notification. Trace: three titles are named, and 5 − 3
    // gives "and 2 more".
    ASSERT_EQ(notifications.added.size(), 3);
    EXPECT_EQ(notifications.added[2].title, "5 tasks are due");
    EXPECT_EQ(notifications.added[2].body, "Afternoon 0, Afternoon 1, Afternoon 2 and 2 more");

    stopScheduler();
    // A restart with the clock unchanged finds nothing new to show.
    startScheduler();
    EXPECT_EQ(notifications.added.size(), 3);
}

TEST_F(ReminderSchedulerTest, CompleteAndSnoozeFromTheNotificationReachTheTasksFile) {
    tarvo::Task* bank = task("Call the bank", at(9, 0));
    tarvo::Task* plants = task("Water the plants", at(9, 0));
    startScheduler();
    advanceTo(at(9, 0));
    ASSERT_EQ(notifications.added.size(), 2);
    // The center's ids are the positions of the notifications, from 1.
    const UserNotificationCenter::Id bankId =
        notifications.added[0].title == "Call the bank" ? 1 : 2;
    // With the ids 1 and 2, `3 - bankId` is the other one.
    const UserNotificationCenter::Id plantsId = 3 - bankId;

    // Emitting the center's signal stands in for the user pressing an action button on the
    // notification.
    emit notifications.actionInvoked(bankId, "complete");
    ASSERT_TRUE(waitUntil([&] { return fileOf(bank).contains("STATUS:COMPLETED"); }));
    // Completing also withdraws the notification from the center.
    EXPECT_TRUE(notifications.removed.contains(bankId));

    emit notifications.actionInvoked(plantsId, "snooze");
    ASSERT_TRUE(waitUntil([&] {
        // The snooze is written to the file as an absolute alarm in UTC, ten minutes after the
        // 09:00 clock; the file is printed if it never appears.
        return fileOf(plants).contains("TRIGGER;VALUE=DATE-TIME:20261212T081000Z");
    })) << fileOf(plants).toStdString();
    ASSERT_TRUE(waitUntil([&] { return scheduler->nextReminderDate() == at(9, 10); }));

    // The snooze survives a restart and other programs see it: it is in the file.
    stopScheduler();
    startScheduler();
    EXPECT_EQ(scheduler->nextReminderDate(), at(9, 10));
    advanceTo(at(9, 10));
    ASSERT_EQ(notifications.added.size(), 3);
    EXPECT_EQ(notifications.added[2].title, "Water the plants");
    // The snoozed reminder still reports its original due time, 09:00, because the snooze adds an
    // alarm and leaves the due date alone.
    EXPECT_EQ(notifications.added[2].body, "Inbox · was due at 09:00");
}

// Another program copied a task's file: the copy shares the task's identifier.
TEST_F(ReminderSchedulerTest, EachCopyOfATaskIsSnoozedFromItsOwnNotification) {
    tarvo::Task* bank = task("Call the bank", at(9, 0));
    const QString original = bank->reminder().storage().location;
    QByteArray text = fileOf(bank);
    // The copy gets its own title so the two notifications can be told apart.
    text.replace("SUMMARY:Call the bank", "SUMMARY:Copy of the bank call");
    // The copy goes in the same calendar folder, so the refresh picks it up as a second task with
    // the same identifier.
    const QString copy = QFileInfo(original).path() + "/copy.ics";
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool refreshed = false;
    engine->refresh(true, [&] { refreshed = true; });
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));
    startScheduler();
    advanceTo(at(9, 0));
    ASSERT_EQ(notifications.added.size(), 2);
    const UserNotificationCenter::Id copyId =
        notifications.added[0].title == "Copy of the bank call" ? 1 : 2;
    const UserNotificationCenter::Id originalId = 3 - copyId;

    // Snoozing keeps both open: each notification must reach its own file. A snooze adds an
    // alarm beside the one at the due time.
    const auto alarms = [&](const QString& path) { return read(path).count("BEGIN:VALARM"); };
    emit notifications.actionInvoked(originalId, "snooze");
    ASSERT_TRUE(waitUntil([&] { return alarms(original) == 2; }));
    // The copy still has only its due-time alarm: the first snooze reached the original file
    // alone.
    EXPECT_EQ(alarms(copy), 1);
    emit notifications.actionInvoked(copyId, "snooze");
    ASSERT_TRUE(waitUntil([&] { return alarms(copy) == 2; }));
    EXPECT_EQ(alarms(original), 2);
}

TEST_F(ReminderSchedulerTest, ReplansWhenAnotherProgramChangesATask) {
    startScheduler();
    const QString folder = home.dataHome() + "/Reminders/" + inbox->calendarId();
    const QString path = folder + "/other.ics";
    // The text is written to a temporary name and then renamed into place, so the store never
    // reads a half-written file. `QFile::rename` fails when the target exists, which is why the
    // old file is removed first.
    auto write = [&](const QByteArray& status) {
        QFile file(folder + "/other.tmp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//todoman//EN\r\n"
                   "BEGIN:VTODO\r\nUID:other\r\nSUMMARY:From todoman\r\n"
                   "DUE:20261212T100000Z\r\nSTATUS:" +
                   status + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        file.close();
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(folder + "/other.tmp", path));
    };
    write("NEEDS-ACTION");
    // DUE 10:00Z is expected to appear as 11:00 local, which ties this check to the test machine's
    // time zone.
    ASSERT_TRUE(waitUntil([&] { return scheduler->nextReminderDate() == at(11, 0); }));
    write("COMPLETED");
    // Marking the task COMPLETED in the file must clear the plan.
    ASSERT_TRUE(waitUntil([&] { return !scheduler->nextReminderDate(); }));
    advanceTo(at(12, 0));
    // Past the old due time nothing appears, so the completed task was dropped and not merely
    // delayed.
    EXPECT_TRUE(notifications.added.isEmpty());
}

// A new user: the tasks folder is made after the application, and its scheduler, started; a
// task then made in the panel (which refreshes nothing) is planned all the same.
TEST_F(ReminderSchedulerTest, PlansTheTasksOfAFolderMadeAfterItStarted) {
    // Nothing creates this folder before the scheduler starts.
    auto later = std::make_shared<tarvo::LocalEventStore>(home.dataHome() + "/Later");
    tarvo::CalendarIO laterEngine(later);
    laterEngine.setManagedContext(&context());
    scheduler =
        std::make_unique<ReminderScheduler>(laterEngine, notifications, *defaults, context());
    QObject::connect(scheduler.get(), &ReminderScheduler::planned, [this] { ++plans; });
    scheduler->start();
    ASSERT_TRUE(waitUntil([&] { return plans > 0; }));

    bool granted = false;
    // Access is granted and the lists are loaded only after the scheduler's first plan.
    laterEngine.requestAccess([&](bool ok, std::exception_ptr) { granted = ok; });
    ASSERT_TRUE(waitUntil([&] { return granted; }));
    laterEngine.loadLists();
    ASSERT_FALSE(laterEngine.lists().empty());
    laterEngine.createTask("Made in the panel", laterEngine.lists().front(), std::nullopt, false, 0,
                           at(9, 0));
    context().save();
    // No refresh is called, so only saving the context can bring the new task to the scheduler.
    EXPECT_TRUE(waitUntil([&] { return scheduler->nextReminderDate() == at(9, 0); }));
    // The scheduler is built on `laterEngine`, a local variable, so it is destroyed here, before
    // `laterEngine` goes out of scope.
    scheduler.reset();
}

TEST_F(ReminderSchedulerTest, ShowsNothingWhileTheSettingIsOffAndDoesNotCatchUpLater) {
    defaults->set(ReminderScheduler::showNotificationsKey, false);
    task("Quietly due", at(9, 0));
    startScheduler();
    // The reminder's time passes while the setting is off.
    advanceTo(at(9, 0));
    EXPECT_TRUE(notifications.added.isEmpty());
    defaults->set(ReminderScheduler::showNotificationsKey, true);
    advanceTo(at(9, 5));
    // Turning the setting back on does not show the reminder that was skipped while it was off.
    EXPECT_TRUE(notifications.added.isEmpty());
}

} // namespace
