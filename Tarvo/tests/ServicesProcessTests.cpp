// SPDX-License-Identifier: GPL-3.0-or-later
// `tarvo add-selection` as a user's key binding runs it: a real process on a private session
// bus, which starts the application when needed, with a notification server of the test's own.
#include "FakeNotificationServer.h"

#include "TarvoProcess.h"

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using tarvo::testing::applicationIsRegistered;
using tarvo::testing::environment;

// Runs tarvo to its end while this process keeps answering on the bus; with `display` set as
// its DISPLAY (the offscreen platform still draws nothing anywhere).
ProcessResult runTarvo(const TempHome& home, const QStringList& arguments,
                       const QByteArray& input = {}, const QString& display = {}) {
    QProcessEnvironment env = environment(home);
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    return tarvo::testing::runTarvo(home, arguments,
                                    RunOptions().env(env).input(input).serveEvents());
}

void quitApplication() {
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        "org.tarvo.Tarvo", "/org/tarvo/Tarvo", "org.tarvo.Tarvo", "Quit"));
    waitUntil([] { return !applicationIsRegistered(); }, 20000);
}

class AddSelectionProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_FALSE(applicationIsRegistered()) << "a copy of tarvo runs on this bus already";
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        if (applicationIsRegistered())
            quitApplication();
    }

    TempHome home;
    FakeNotificationServer server;
};

TEST_F(AddSelectionProcessTest, StartsTheApplicationAndMakesATaskWithItsNotes) {
    ASSERT_EQ(runTarvo(home, {"lists"}).status, 0); // creates the reminders folder

    const ProcessResult added =
        runTarvo(home, {"add-selection", "--from", "stdin"}, "Pay rent\nby card\n");
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    EXPECT_TRUE(added.output.isEmpty());
    EXPECT_TRUE(applicationIsRegistered());

    ASSERT_TRUE(waitUntil([&] { return !server.shown.isEmpty(); }, 20000));
    EXPECT_EQ(server.shown[0].summary, "Task Created");
    EXPECT_EQ(server.shown[0].body, QString::fromUtf8("\u201cPay rent\u201d added to Reminders"));

    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    const QJsonArray tasks = QJsonDocument::fromJson(listed.output.toUtf8()).array();
    ASSERT_EQ(tasks.size(), 1) << listed.output.toStdString();
    EXPECT_EQ(tasks[0].toObject()["title"].toString(), "Pay rent");
    EXPECT_EQ(tasks[0].toObject()["notes"].toString(), "by card");

    // Only line breaks: nothing is made and nothing is said.
    const ProcessResult empty = runTarvo(home, {"add-selection", "--from=stdin"}, "\n\r\n");
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.errors.isEmpty()) << empty.errors.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.shown.size(), 1);
}

// The command line links no display library: reading the selection or the clipboard is handed
// to the tray program, which does.
TEST_F(AddSelectionProcessTest, ReadsTheDisplaysSelectionThroughTheTrayProgram) {
    for (const char* from : {"clipboard", "primary"}) {
        const ProcessResult result = runTarvo(home, {"add-selection", "--from", from}, {}, ":97");
        // The offscreen platform's clipboard is empty: nothing to make a task of.
        EXPECT_EQ(result.status, 0) << from << ": " << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    }
    EXPECT_FALSE(applicationIsRegistered());
}

TEST_F(AddSelectionProcessTest, RefusesBadOptionsWithAUsageError) {
    for (const QStringList& arguments :
         {QStringList{"add-selection", "--from", "mouse"}, QStringList{"add-selection", "--from"},
          QStringList{"add-selection", "--loud"}}) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errors.startsWith("tarvo: ")) << result.errors.toStdString();
    }
    EXPECT_FALSE(applicationIsRegistered());
}

} // namespace
