// SPDX-License-Identifier: GPL-3.0-or-later
// Text from other applications becomes a task, and notifications reach the desktop's server.
#include "FakeNotificationServer.h"

#include <Tarvo/Notifications/FreedesktopNotifications.h>
#include <Tarvo/Services/ServiceProvider.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <TempHome.h>
#include <WaitUntil.h>

#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

using tarvo::app::FreedesktopNotifications;
using tarvo::app::ServiceProvider;
using tarvo::app::UserNotification;
using tarvo::app::UserNotificationCenter;

namespace {

// Remembers what it was asked to show.
class RecordingNotifications : public UserNotificationCenter {
public:
    // Every notification passed to add, kept in the order it arrived.
    QList<UserNotification> added;
    // Answers at once with an id equal to the number recorded so far, so the first notification
    // gets 1 and the second 2; the callback is optional and is skipped when empty.
    void add(const UserNotification& notification, Delivered delivered) override {
        added << notification;
        if (delivered)
            delivered(static_cast<Id>(added.size()));
    }
    // Removal is ignored: the tests only check what was added.
    void remove(Id) override {}
};

// A real store in a temporary folder with one list, a real mirror and an engine over both.
class ServiceProviderTest : public ::testing::Test {
protected:
    // The Reminders folder is made before the store opens on it; DoesNothingWithoutAccess later
    // deletes it to take access away.
    void SetUp() override {
        QDir().mkpath(home.dataHome() + "/Reminders");
        store = std::make_shared<tarvo::LocalEventStore>(home.dataHome() + "/Reminders");
        container =
            std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
        container->setStoreFilePath(home.dataHome() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        engine = std::make_unique<tarvo::CalendarIO>(store);
        engine->setManagedContext(&container->viewContext());
        defaults = std::make_unique<brax::UserDefaults>(home.configHome() + "/settings.ini");
        // The list is created before the provider exists, so a task added by a test has a list to
        // land in unless the settings name another.
        engine->createList("Inbox");
        // The provider is given the engine, the notifications and the defaults; it is declared
        // last among the members, so it is destroyed before any of them.
        provider = std::make_unique<ServiceProvider>(*engine, notifications, *defaults);
        // Errors and saves are recorded instead of shown, so tests can assert how often each
        // happened.
        provider->presentError = [this](const QString& message) { errors << message; };
        provider->save = [this] { ++saves; };
    }
    // Waits for the global thread pool to go idle, so work still running on it ends before the
    // store and the temporary home are destroyed.
    void TearDown() override {
        waitUntil([&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
    }

    // Tasks as the engine's results hold them; the file on disk is checked separately where it
    // matters.
    std::vector<tarvo::Task*> tasks() const { return engine->cachedResults().tasks; }

    // Declared first, so it is destroyed last, after everything that writes into its folders.
    TempHome home;
    std::shared_ptr<tarvo::LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<tarvo::CalendarIO> engine;
    std::unique_ptr<brax::UserDefaults> defaults;
    RecordingNotifications notifications;
    std::unique_ptr<ServiceProvider> provider;
    QStringList errors;
    // Raised by one each time the provider calls its save hook.
    int saves = 0;
};

// A \r\n pair counts as one break, and Unicode line and paragraph separators, NEL, vertical tab
// and form feed split too; empty pieces vanish, but a piece of only spaces is kept.
TEST(ServiceProviderLines, SplitsAtEveryLineBreakAndDropsEmptyPieces) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"A\n\nB\nC", {"A", "B", "C"}},
        {"Pay rent\r\nby card\r\n", {"Pay rent", "by card"}},
        {QString("one") + QChar(0x2028) + "two" + QChar(0x2029) + "three" + QChar(0x85) + "four",
         {"one", "two", "three", "four"}},
        {"a\vb\fc\rd", {"a", "b", "c", "d"}},
        {"\n\r\n\n", {}},
        {"", {}},
        {"   ", {"   "}},
    };
    // The text is streamed on failure so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(ServiceProvider::lines(c.text), c.lines) << c.text.toStdString();
}

TEST_F(ServiceProviderTest, MakesTheFirstLineTheTitleAndKeepsTheOtherLinesAsNotes) {
    // The empty line between A and B is dropped, so the notes are B and C joined by one \n.
    provider->addTask(QString("A\n\nB\nC"));

    ASSERT_EQ(tasks().size(), 1u);
    tarvo::Task* task = tasks().front();
    EXPECT_EQ(task->title(), "A");
    EXPECT_EQ(task->notes(), "B\nC");
    EXPECT_FALSE(task->flagged());
    EXPECT_EQ(task->priority(), 0);
    EXPECT_FALSE(task->dueDate());
    // One save for the one task created.
    EXPECT_EQ(saves, 1);
    // It reached the store's file, notes and all.
    QFile file(task->reminder().storage().location);
    // The store writes iCalendar text, where a newline in the notes appears escaped as \n in the
    // DESCRIPTION property.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("DESCRIPTION:B\\nC"));

    // One confirmation, whose body quotes the title in curly quotes and names the list the task
    // went to.
    ASSERT_EQ(notifications.added.size(), 1);
    EXPECT_EQ(notifications.added[0].title, "Task Created");
    EXPECT_EQ(notifications.added[0].body,
              QString::fromUtf8("\u201cA\u201d added to ") + task->reminder().calendar().title());
    EXPECT_EQ(notifications.added[0].category, "Task Created");
    EXPECT_TRUE(notifications.added[0].playsSound);
}

TEST_F(ServiceProviderTest, KeepsSpacesAndMakesNothingOfLineBreaksOrNoText) {
    // Text of only line breaks gives no lines, and no text at all is ignored; neither makes a task
    // or a notification.
    provider->addTask(QString("\n\r\n"));
    provider->addTask(std::nullopt);
    EXPECT_TRUE(tasks().empty());
    EXPECT_TRUE(notifications.added.isEmpty());

    // Spaces are content, so two spaces make a task titled with them, and no error is shown.
    provider->addTask(QString("  "));
    ASSERT_EQ(tasks().size(), 1u);
    EXPECT_EQ(tasks().front()->title(), "  ");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ServiceProviderTest, GoesToTheDefaultListOfTheSettings) {
    // DefaultListTitle names the list by its title; once it is set, the fixture's Inbox is passed
    // over.
    engine->createList("Errands");
    defaults->set("DefaultListTitle", "Errands");
    provider->addTask(QString("Buy stamps"));
    ASSERT_EQ(tasks().size(), 1u);
    EXPECT_EQ(tasks().front()->reminder().calendar().title(), "Errands");
}

TEST_F(ServiceProviderTest, DoesNothingWithoutAccess) {
    // With the store's folder gone the provider creates nothing, confirms nothing and reports no
    // error either.
    QDir(home.dataHome() + "/Reminders").removeRecursively();
    provider->addTask(QString("Lost"));
    EXPECT_TRUE(tasks().empty());
    EXPECT_TRUE(notifications.added.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ServiceProviderTest, ShowsAFailedCreationAndConfirmsNothing) {
    // The list's folder is replaced by a plain file: the store cannot write into it.
    const QString path = home.dataHome() + "/Reminders/" + engine->lists().front()->calendarId();
    ASSERT_TRUE(QDir(path).removeRecursively());
    // A file is created at the folder's old path, under the list's calendar id.
    QFile blocker(path);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    provider->addTask(QString("Cannot be written"));

    // The failure reaches presentError once and no confirmation is sent.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(notifications.added.isEmpty());
}

// The freedesktop backend against a server on the private test bus.
class FreedesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips, instead of failing, where no session bus exists.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
    }

    static UserNotification reminder(const QString& title) {
        UserNotification notification;
        notification.title = title;
        // The body holds <, > and &, so each test can see whether it is escaped.
        notification.body = "List <Home> & more";
        notification.actions = {{"complete", "Complete"}, {"snooze", "Snooze 10 minutes"}};
        // Clickable makes the backend add a default action ahead of the buttons.
        notification.clickable = true;
        return notification;
    }
};

TEST_F(FreedesktopNotificationsTest, ShowsWithNameIconSoundAndButtonsAndReportsActions) {
    // This server advertises body, markup and actions, so every feature of the backend is used.
    FakeNotificationServer server({"body", "body-markup", "actions"});
    ASSERT_TRUE(server.start());
    FreedesktopNotifications center;
    QList<QPair<uint, QString>> invoked;
    QObject::connect(&center, &UserNotificationCenter::actionInvoked,
                     [&](uint id, const QString& key) { invoked << qMakePair(id, key); });
    // Stays 0 until the server's id comes back through the callback.
    uint firstId = 0;
    center.add(reminder("Call the bank"), [&](uint id) { firstId = id; });
    center.add(reminder("Water the plants"));
    ASSERT_TRUE(waitUntil([&] { return server.shown.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return firstId != 0; }));

    const auto& shown = server.shown[0];
    EXPECT_EQ(shown.appName, "Tarvo");
    EXPECT_EQ(shown.icon, "org.tarvo.Tarvo");
    EXPECT_EQ(shown.summary, "Call the bank");
    // Because the server takes markup, the markup characters are sent as entities.
    EXPECT_EQ(shown.body, "List &lt;Home&gt; &amp; more");
    // The default action comes first with an empty label, then each key and label pair in order.
    EXPECT_EQ(shown.actions,
              QStringList({"default", "", "complete", "Complete", "snooze", "Snooze 10 minutes"}));
    EXPECT_EQ(shown.hints.value("sound-name").toString(), "message-new-instant");
    // Two notifications led to a single capabilities question.
    EXPECT_EQ(server.capabilityQuestions, 1);

    // Signals about other programs' notifications are not ours.
    server.invoke(9999, "default");
    server.invoke(firstId, "complete");
    ASSERT_TRUE(waitUntil([&] { return !invoked.isEmpty(); }));
    // Lets any signal for the foreign id arrive before the comparison, so only the one for firstId
    // can be there.
    QCoreApplication::processEvents();
    EXPECT_EQ(invoked, (QList<QPair<uint, QString>>{{firstId, "complete"}}));
}

TEST_F(FreedesktopNotificationsTest, OffersNoButtonsAndPlainTextWhereTheServerHasNone) {
    // Only body is advertised: no buttons are offered and the body is sent as written.
    FakeNotificationServer server({"body"});
    ASSERT_TRUE(server.start());
    FreedesktopNotifications center;
    center.add(reminder("Call the bank"));
    ASSERT_TRUE(waitUntil([&] { return server.shown.size() == 1; }));
    EXPECT_TRUE(server.shown[0].actions.isEmpty());
    EXPECT_EQ(server.shown[0].body, "List <Home> & more");
}

TEST_F(FreedesktopNotificationsTest, ShowsNothingWithoutAServerAndUsesOneThatAppearsLater) {
    FreedesktopNotifications center;
    int answers = 0;
    // Starts at 1, so reading 0 afterwards proves the callback reported that nothing was shown.
    uint lastId = 1;
    center.add(reminder("Nobody listens"), [&](uint id) {
        ++answers;
        lastId = id;
    });
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    EXPECT_EQ(lastId, 0u);

    FakeNotificationServer server;
    ASSERT_TRUE(server.start());
    // Gives the center a pass of the event loop to notice the server on the bus before the next
    // add.
    QCoreApplication::processEvents();
    center.add(reminder("Now someone does"), [&](uint id) {
        ++answers;
        lastId = id;
    });
    ASSERT_TRUE(waitUntil([&] { return answers == 2; }));
    EXPECT_NE(lastId, 0u);
    ASSERT_EQ(server.shown.size(), 1);
    EXPECT_EQ(server.shown[0].summary, "Now someone does");

    // The server goes and another takes its place: its capabilities are asked again.
    server.stop();
    // The successor advertises only body.
    FakeNotificationServer successor({"body"}, "successor");
    ASSERT_TRUE(successor.start());
    // The condition is true at once, so this is a single pass of event processing that lets the
    // change of server reach the center.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return true;
    }));
    center.add(reminder("After the change"));
    ASSERT_TRUE(waitUntil([&] { return successor.shown.size() == 1; }));
    // No buttons follow from the successor's own capabilities, which have no actions.
    EXPECT_TRUE(successor.shown[0].actions.isEmpty());
}

} // namespace
