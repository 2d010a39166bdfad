// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders proven to fire: the application's scheduler on the real clock, with the desktop's
// notifications going to a fake notification server on the test's session bus, while tasks due
// a few seconds ahead are made through every way in (the engine as the panel and commands use
// it, the command line, text from another program, another program's file) amid panel fetches,
// clock changes and wake-ups. Every reminder must come exactly once and on time.
//
// CI runs it for TARVO_SOAK_SECONDS=20 (the default); run it longer by hand, for example
//     TARVO_SOAK_SECONDS=600 dbus-run-session -- ctest -R ReminderSoak --output-on-failure
// The scheduler logs each reminder it plans and delivers at info level.
#include "FakeNotificationServer.h"

#include <Tarvo/App/CommandLine.h>
#include <Tarvo/Notifications/FreedesktopNotifications.h>
#include <Tarvo/Reminders/ReminderScheduler.h>
#include <Tarvo/Services/ServiceProvider.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UndoManager.h>
#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <map>
#include <set>

using tarvo::app::FreedesktopNotifications;
using tarvo::app::ReminderScheduler;

namespace {

// How far a reminder may come from its moment.
constexpr qint64 toleranceMs = 2000;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

int soakSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TARVO_SOAK_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 20;
}

class ReminderSoakTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_TRUE(server.start()) << "another notification server runs on this bus";
        // A new user: the tasks folder does not exist yet when the scheduler starts.
        root = home.dataHome() + "/Reminders";
        store = std::make_shared<tarvo::LocalEventStore>(root);
        container =
            std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
        container->setStoreFilePath(home.dataHome() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        context().setUndoManager(std::make_unique<brax::UndoManager>());
        engine = std::make_unique<tarvo::CalendarIO>(store);
        engine->setManagedContext(&context());
        defaults = std::make_unique<brax::UserDefaults>(home.configHome() + "/settings.ini");
        ReminderScheduler::registerDefaults(*defaults);
        notifications = std::make_unique<FreedesktopNotifications>();
        scheduler =
            std::make_unique<ReminderScheduler>(*engine, *notifications, *defaults, context());
        scheduler->save = [this] { context().save(); };
        scheduler->start();
    }
    void TearDown() override {
        scheduler.reset();
        notifications.reset();
        waitUntil([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
    }

    brax::ManagedObjectContext& context() { return container->viewContext(); }

    // Runs the events for `ms`, noting when each notification reaches the server.
    void runFor(qint64 ms) {
        const qint64 end = nowMs() + ms;
        while (nowMs() < end) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            while (qsizetype(arrivals.size()) < server.shown.size())
                arrivals.push_back(nowMs());
        }
    }

    TempHome home;
    FakeNotificationServer server{{"body", "actions"}, "soak-notifications"};
    QString root;
    std::shared_ptr<tarvo::LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<tarvo::CalendarIO> engine;
    std::unique_ptr<brax::UserDefaults> defaults;
    std::unique_ptr<FreedesktopNotifications> notifications;
    std::unique_ptr<ReminderScheduler> scheduler;
    std::vector<qint64> arrivals;
};

TEST_F(ReminderSoakTest, EveryReminderComesOnceAndOnTime) {
    runFor(1500);
    bool granted = false;
    engine->requestAccess([&](bool ok, std::exception_ptr) { granted = ok; });
    ASSERT_TRUE(waitUntil([&] { return granted; }));
    bool refreshed = false;
    engine->refresh(true, [&] { refreshed = true; });
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));
    tarvo::List* inbox = engine->lists().front();

    tarvo::app::ServiceProvider selections(*engine, *notifications, *defaults);
    selections.save = [this] { context().save(); };
    auto* random = QRandomGenerator::global();
    // Title -> the moment it is due, in milliseconds.
    std::map<QString, qint64> expected;
    // The seconds taken: each reminder comes as a notification of its own.
    std::set<qint64> taken;
    qint64 lastDue = nowMs();
    const qint64 end = nowMs() + soakSeconds() * 1000;
    for (int round = 0; nowMs() < end; ++round) {
        // Due a few seconds ahead; a command takes a due time to the minute, so it is used
        // when the next minute is a few seconds ahead and free.
        const qint64 nextMinute = (nowMs() + 3000 + 59999) / 60000 * 60000;
        const bool byCommand = nextMinute - nowMs() < 8000 && !taken.count(nextMinute / 1000);
        qint64 due = (nowMs() + 2500 + random->bounded(2500)) / 1000 * 1000;
        while (taken.count(due / 1000))
            due += 1000;
        if (byCommand)
            due = nextMinute;
        taken.insert(due / 1000);
        lastDue = std::max(lastDue, due);
        const QString title = QStringLiteral("Reminder %1").arg(round);
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(due);
        switch (byCommand ? 1 : round % 4 == 1 ? 0 : round % 4) {
        case 0: // the panel and quick entry
            engine->createTask(title, inbox, std::nullopt, false, 0, moment);
            context().save();
            break;
        case 1: { // a command handed to the application
            bool done = false;
            tarvo::app::CommandLine::run(
                {"add", title, "--due", moment.toString(Qt::ISODate)}, *engine,
                [this] { context().save(); },
                [&done](int status, const tarvo::app::CommandOutput&, const QString& errors) {
                    EXPECT_EQ(status, 0) << errors.toStdString();
                    done = true;
                });
            ASSERT_TRUE(waitUntil([&] { return done; }));
            break;
        }
        case 2: { // another program writes a file
            QFile file(root + "/" + inbox->calendarId() +
                       QStringLiteral("/other-%1.ics").arg(round));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//todoman//EN\r\nBEGIN:VTODO\r\n"
                       "UID:other-" +
                       QByteArray::number(round) + "\r\nSUMMARY:" + title.toUtf8() +
                       "\r\nDUE:" + moment.toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toLatin1() +
                       "\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
            break;
        }
        default: // made and then moved to its due time, as in the panel
            tarvo::Task* task =
                engine->createTask(title, inbox, std::nullopt, false, 0, std::nullopt);
            context().save();
            runFor(200);
            task->setDueDate(moment);
            engine->save(task, false);
            context().save();
            break;
        }
        expected[title] = due;
        runFor(300);
        // Around it: text from another program, the panel's fetches, the clock and sleep.
        selections.addTask(QStringLiteral("Selected text %1\nwith notes").arg(round));
        engine->fetch(std::nullopt, true, [](const std::vector<tarvo::Task*>&) {});
        engine->fetch(std::nullopt, false, [](const std::vector<tarvo::Task*>&) {});
        if (round % 3 == 0)
            scheduler->clockChanged(); // a clock change, or a wake-up (the same signal)
        runFor(700);
    }
    runFor(std::max<qint64>(lastDue - nowMs(), 0) + toleranceMs + 1000);

    std::map<QString, std::vector<qint64>> arrived;
    for (int i = 0; i < server.shown.size(); ++i) {
        if (server.shown[i].summary.startsWith("Reminder "))
            arrived[server.shown[i].summary].push_back(arrivals[std::size_t(i)]);
    }
    for (const auto& [title, due] : expected) {
        SCOPED_TRACE(title.toStdString());
        const auto found = arrived.find(title);
        ASSERT_NE(found, arrived.end()) << "never shown";
        ASSERT_EQ(found->second.size(), 1u) << "shown more than once";
        EXPECT_LE(std::abs(found->second.front() - due), toleranceMs)
            << "shown " << (found->second.front() - due) << " ms after its moment";
    }
    EXPECT_EQ(arrived.size(), expected.size());
    std::cout << expected.size() << " reminders over " << soakSeconds() << " s\n";
}

} // namespace
