// SPDX-License-Identifier: GPL-3.0-or-later
// tarvo quick and tarvo parse as a user runs them: real processes on a private session bus, with
// their own temporary XDG folders, alone and through the running application.
#include "TarvoProcess.h"

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using tarvo::testing::applicationIsRegistered;
using tarvo::testing::environment;
using tarvo::testing::program;
using tarvo::testing::runTarvo;

// Checks the exit status and that the output is JSON, but with EXPECT rather than ASSERT, so a
// failed run still returns a value: document.object() is then empty, and the caller's own
// comparison fails too, showing what the process printed.
QJsonObject parsedObject(const ProcessResult& result) {
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.output.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.output.toStdString();
    return document.object();
}

// Each test needs a session bus that no other tarvo copy has claimed. Otherwise the commands could
// reach an application that reads folders other than this fixture's, and the counts and lists
// checked below would not be this test's.
class QuickCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_FALSE(applicationIsRegistered()) << "a copy of tarvo runs on this bus already";
    }

    // The temporary XDG folders are passed to every process through runTarvo(home, …) and
    // environment(home), so the command-line runs and the application share one store.
    TempHome home;
};

TEST_F(QuickCommandTest, parsePrintsTheDescriptionAndCreatesNothing) {
    // listTitleRange counts in the typed line, not in "string": "Buy milk " (9) + "tomorrow " (9)
    // + "5pm " (4) puts "#groceries" at 22, length 10. The tag matches the list given as
    // "Groceries" despite its case, "!!" becomes flagged, and "tomorrow 5pm" from 10 March gives
    // 11 March 17:00.
    const QJsonObject parsed = parsedObject(
        runTarvo(home, {"parse", "--now", "2027-03-10T09:00", "--list", "Work", "--list",
                        "Groceries", "--json", "Buy milk tomorrow 5pm #groceries !!"}));
    EXPECT_EQ(parsed, (QJsonObject{
                          {"string", "Buy milk #groceries !!"},
                          {"title", "Buy milk"},
                          {"parsedList", "#groceries"},
                          {"listTitleRange", QJsonArray{22, 10}},
                          {"list", "Groceries"},
                          {"flagged", true},
                          {"due", "2027-03-11T17:00:00+01:00"},
                          {"repeat", QJsonValue::Null},
                          {"tags", QJsonArray{}},
                          {"parsedDateString", "tomorrow 5pm"},
                      }));

    // Nothing recognised: nulls, and the title is the line. The offset of --now is honoured.
    const QJsonObject plain = parsedObject(runTarvo(
        home, {"parse", "--now", "2027-03-10T23:30-05:00", "--json", "#nolist", "Pay rent"}));
    // No --list is given here, so the tag matches nothing: list and its range stay null while
    // parsedList keeps the tag as written, and the title leaves it out.
    EXPECT_TRUE(plain["due"].isNull());
    EXPECT_TRUE(plain["list"].isNull());
    EXPECT_TRUE(plain["listTitleRange"].isNull());
    EXPECT_TRUE(plain["parsedDateString"].isNull());
    EXPECT_TRUE(plain["repeat"].isNull());
    EXPECT_EQ(plain["parsedList"].toString(), "#nolist");
    EXPECT_EQ(plain["title"].toString(), "Pay rent");
    // A repeating date gives its RRULE; the joining word goes with the date.
    const QJsonObject weekly = parsedObject(runTarvo(
        home, {"parse", "--now", "2027-03-10T09:00", "--json", "Team sync every Monday at 9am"}));
    // From Wednesday 10 March the next Monday is the 15th, at the 9am given; "every" is taken with
    // the date, so the title keeps only "Team sync".
    EXPECT_EQ(weekly["repeat"].toString(), "FREQ=WEEKLY;BYDAY=MO");
    EXPECT_EQ(weekly["title"].toString(), "Team sync");
    EXPECT_EQ(weekly["due"].toString(), "2027-03-15T09:00:00+01:00");
    const QJsonObject late = parsedObject(
        runTarvo(home, {"parse", "--now", "2027-03-10T23:30-05:00", "--json", "today"}));
    // 23:30 at -05:00 is 04:30 UTC on the 11th, already the 11th at +01:00, so "today" means the
    // 11th; a date with no time comes out at 12:00.
    EXPECT_EQ(late["due"].toString(), "2027-03-11T12:00:00+01:00")
        << "23:30 in New York is already the 11th in Berlin";

    // parse must not even create the Reminders data folder.
    EXPECT_FALSE(QDir(home.dataHome() + "/Reminders").exists());

    // Usage errors all exit 2: no text, an unreadable --now, --list without a value, an unknown
    // option, quick without text, and a quick line that holds only spaces and the flag mark.
    const std::pair<QStringList, int> failures[] = {
        {{"parse"}, 2},           {{"parse", "--now", "someday", "x"}, 2},
        {{"parse", "--list"}, 2}, {{"parse", "--bogus", "x"}, 2},
        {{"quick"}, 2},           {{"quick", "  ", "!!"}, 2},
    };
    // Every failure is also expected to print an error that begins with the program's prefix.
    for (const auto& [arguments, status] : failures) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, status) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errors.contains("tarvo: ")) << result.errors.toStdString();
    }
}

TEST_F(QuickCommandTest, quickCreatesTheTaskAloneAndThroughTheRunningApplication) {
    // A date that reads the same at any hour ("tomorrow" before 2 am is still today).
    const ProcessResult alone = runTarvo(home, {"quick", "Buy milk 6 May 2030 5pm #reminders !!"});
    // The first run has no application on the bus, so the command-line process writes the task
    // itself and reports it in a single line.
    ASSERT_EQ(alone.status, 0) << alone.errors.toStdString();
    EXPECT_TRUE(alone.output.startsWith("Created \"Buy milk\" in Reminders, due "))
        << alone.output.toStdString();
    EXPECT_EQ(alone.output.count('\n'), 1);

    // The application gets the same environment as the command runs, so both use the same bus and
    // the same temporary store. Its output is forwarded to the test's own.
    QProcess app;
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    ProcessResult handed;
    // Being registered on the bus comes before the application can take commands, so quick is
    // retried while it answers "still starting".
    ASSERT_TRUE(waitUntil([&] {
        handed = runTarvo(home, {"quick", "Call", "mum", "#nolist"});
        return !handed.errors.contains("still starting");
    }));
    ASSERT_EQ(handed.status, 0) << handed.errors.toStdString();
    // The running application's lists are matched too.
    const QJsonObject parsed = parsedObject(runTarvo(home, {"parse", "--json", "x {Reminders}"}));
    EXPECT_EQ(parsed["list"].toString(), "Reminders");

    // The switches a desktop's key bindings run.
    for (const char* toggle : {"--toggle-quick-entry", "--toggle-panel"}) {
        const ProcessResult toggled = runTarvo(home, {toggle});
        EXPECT_EQ(toggled.status, 0) << toggled.errors.toStdString();
    }

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // After SIGTERM the application must exit within 20 seconds, before the next command runs with
    // no application on the bus.
    ASSERT_TRUE(app.waitForFinished(20000));
    const ProcessResult notRunning = runTarvo(home, {"--toggle-quick-entry"});
    // A missing application gives status 1, set apart from the usage errors' 2.
    EXPECT_EQ(notRunning.status, 1);
    EXPECT_TRUE(notRunning.errors.contains("not running")) << notRunning.errors.toStdString();

    // Both tasks must be in the store: the one written by the process alone and the one handed to
    // the application.
    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    const QJsonArray tasks = QJsonDocument::fromJson(listed.output.toUtf8()).array();
    ASSERT_EQ(tasks.size(), 2);
    QJsonObject milk, call;
    for (const QJsonValue& task : tasks)
        (task["title"] == "Buy milk" ? milk : call) = task.toObject();
    EXPECT_TRUE(milk["flagged"].toBool());
    // "!!" sets the flag, not the priority, which stays 0.
    EXPECT_EQ(milk["priority"].toInt(), 0);
    EXPECT_EQ(QDateTime::fromString(milk["due"].toString(), Qt::ISODate),
              QDateTime(QDate(2030, 5, 6), QTime(17, 0)));
    EXPECT_EQ(call["title"].toString(), "Call mum");
    EXPECT_FALSE(call["flagged"].toBool());
    // "#nolist" names no list that exists and the line has no date, so the handed task gets no due
    // date.
    EXPECT_TRUE(call["due"].isNull());
}

} // namespace
