// SPDX-License-Identifier: GPL-3.0-or-later
// The tarvo program as a user runs it: a real process on a private session bus, with its own
// temporary XDG folders.
#include "TarvoProcess.h"

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using tarvo::testing::applicationIsRegistered;
using tarvo::testing::environment;
using tarvo::testing::program;

// As from cron or ssh: no session bus.
QProcessEnvironment environmentWithoutBus(const TempHome& home) {
    // Starts from the same environment as the other runs, so the XDG folders stay those of this
    // home, and drops only the bus address: the child then has no session bus to find the running
    // application on.
    QProcessEnvironment env = environment(home);
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    return env;
}

// Runs the program to the end and returns its status, stdout and stderr. The timeout is in
// milliseconds. Passing false for withBus runs the command as from cron or ssh, in the same home
// but without the bus address.
ProcessResult runTarvo(const TempHome& home, const QStringList& arguments, int timeout = 60000,
                       bool withBus = true) {
    return runProcess(program, arguments,
                      RunOptions()
                          .env(withBus ? environment(home) : environmentWithoutBus(home))
                          .timeoutMs(timeout));
}

// Each test gets a new fixture object, so it gets its own TempHome. SetUp refuses to go on while
// another copy holds the bus name, because commands from this test could then be handed to that
// copy instead of working on this test's folders.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipped rather than failed: with no session bus the hand-over these tests rely on cannot
        // happen at all.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_FALSE(applicationIsRegistered()) << "a copy of tarvo runs on this bus already";
    }

    // A fresh temporary home for every test, whose data and runtime folders the runs above point
    // the child at.
    TempHome home;
};

} // namespace

// The first copy started with no arguments stays up. A second one with no arguments must exit 0
// while the first keeps running. SIGTERM must end the first one through its own handler and take
// its name off the bus.
TEST_F(ProcessTest, ASecondCopyHandsOverAndExitsAndTheFirstQuitsOnSigterm) {
    QProcess first;
    first.setProcessEnvironment(environment(home));
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // Both waits come before the second copy starts, so the second one finds a registered owner
    // that has already created its store.
    ASSERT_TRUE(waitUntil(applicationIsRegistered)) << "the first copy never registered";
    ASSERT_TRUE(waitUntil([&] {
        return QFileInfo::exists(home.dataHome() + "/tarvo/Tarvo/Tarvo.sqlite");
    })) << "the first copy did not open its database";

    // The 20 s limit makes a second copy that stays up count as a failure instead of hanging the
    // test.
    const ProcessResult second = runTarvo(home, {}, 20000);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    // A NormalExit after SIGTERM shows that the program caught the signal and returned, because a
    // process ended by the signal's default action reads as a CrashExit.
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(applicationIsRegistered());
}

// Removing the platform variable and both display variables leaves Qt nothing in the environment
// to open a window on.
TEST_F(ProcessTest, WithoutADisplayItSaysSoInOneLine) {
    QProcessEnvironment env = environment(home);
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const ProcessResult result = runProcess(program, {}, RunOptions().env(env).timeoutMs(20000));
    ASSERT_FALSE(result.timedOut);
    EXPECT_NE(result.status, 0);
    const QString& errors = result.errors;
    EXPECT_TRUE(errors.contains("no graphical display")) << errors.toStdString();
    // Exactly one newline: a single message line with no Qt warnings or stack of messages around
    // it.
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
}

TEST_F(ProcessTest, CommandLineWorksOnTheStoreAloneAndThroughTheRunningApplication) {
    // Alone: the first command creates the store and says so once.
    ProcessResult added = runTarvo(home, {"add", "Pay rent", "--due", "2027-01-05T09:00",
                                          "--priority", "3", "--notes", "by transfer"});
    // This is the first command in a fresh home, so it runs without a running application and
    // creates the store itself.
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    EXPECT_TRUE(added.errors.contains("created the reminders folder"))
        << added.errors.toStdString();
    // On success add prints only the new task's id on stdout; trimmed drops the line break after
    // it.
    const QString rentId = added.output.trimmed();
    ASSERT_FALSE(rentId.isEmpty());

    ProcessResult listed = runTarvo(home, {"list", "--json"});
    ASSERT_EQ(listed.status, 0) << listed.errors.toStdString();
    // The store exists now, so the notice about creating it must not come again, and a listing
    // writes nothing to stderr.
    EXPECT_TRUE(listed.errors.isEmpty()) << listed.errors.toStdString();
    const QJsonArray tasks = QJsonDocument::fromJson(listed.output.toUtf8()).array();
    ASSERT_EQ(tasks.size(), 1);
    const QJsonObject rent = tasks[0].toObject();
    EXPECT_EQ(rent["id"].toString(), rentId);
    EXPECT_EQ(rent["list"].toString(), "Reminders");
    EXPECT_EQ(rent["title"].toString(), "Pay rent");
    EXPECT_EQ(rent["notes"].toString(), "by transfer");
    EXPECT_EQ(rent["priority"].toInt(), 3);
    EXPECT_FALSE(rent["flagged"].toBool());
    EXPECT_FALSE(rent["completed"].toBool());
    const QDateTime due = QDateTime::fromString(rent["due"].toString(), Qt::ISODate);
    // QDateTime equality compares moments, so the check still holds if the JSON string carries a
    // UTC offset, provided it names 09:00 local time.
    EXPECT_EQ(due, QDateTime(QDate(2027, 1, 5), QTime(9, 0)));

    // Errors: clear words on stderr and a non-zero status.
    const std::pair<QStringList, int> failures[] = {
        {{"add", "x", "--priority", "7"}, 2},
        {{"add", "x", "--due", "tomorrowish"}, 2},
        {{"add", "x", "--list", "Nowhere"}, 2},
        {{"complete", "no-such-id"}, 1},
        {{"list", "--bogus"}, 2},
        {{"frobnicate"}, 2},
    };
    // Status 2 is for input the command line rejects. Status 1 is for a well-formed command that
    // fails, such as completing an id no task has. Both must start with the program's name.
    for (const auto& [arguments, status] : failures) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, status) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errors.startsWith("tarvo: ")) << result.errors.toStdString();
    }

    // Through the running application: one process owns the store.
    QProcess app;
    // ForwardedChannels passes the application's output straight to the test's own terminal, so
    // nothing has to read its pipes.
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    ProcessResult flagged = ProcessResult{};
    // Registration on the bus comes before the application takes commands. Each attempt is a full
    // add, and the loop stops at the first answer that does not say it is still starting.
    ASSERT_TRUE(waitUntil([&] {
        flagged = runTarvo(home, {"add", "Water plants", "--flag"});
        return !flagged.errors.contains("still starting");
    }));
    ASSERT_EQ(flagged.status, 0) << flagged.errors.toStdString();
    // The store was created by the earlier command alone, so the application must not report
    // creating anything.
    EXPECT_FALSE(flagged.errors.contains("created")) << flagged.errors.toStdString();

    // The first eight characters of the id are enough to name the task.
    ProcessResult completed = runTarvo(home, {"complete", rentId.left(8)});
    EXPECT_EQ(completed.status, 0) << completed.errors.toStdString();
    ProcessResult text = runTarvo(home, {"list"});
    EXPECT_TRUE(text.output.contains("Water plants")) << text.output.toStdString();
    // A plain list shows open tasks only, so the completed rent task is gone from it and shows up
    // under --completed instead.
    EXPECT_FALSE(text.output.contains("Pay rent")) << text.output.toStdString();
    ProcessResult done = runTarvo(home, {"list", "--completed", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(done.output.toUtf8()).array().size(), 1);

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));

    // Alone again, the application's changes are there.
    ProcessResult after = runTarvo(home, {"list", "--json"});
    // The application has ended, so this command reads the store alone; the flag set through the
    // application must have reached disk.
    const QJsonArray open = QJsonDocument::fromJson(after.output.toUtf8()).array();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open[0].toObject()["flagged"].toBool());
    const ProcessResult deleted = runTarvo(home, {"delete", open[0].toObject()["id"].toString()});
    EXPECT_EQ(deleted.status, 0) << deleted.errors.toStdString();
    EXPECT_EQ(
        QJsonDocument::fromJson(runTarvo(home, {"list", "--json"}).output.toUtf8()).array().size(),
        0);
}

// The file holds 200 copies of a 38-byte line, 7600 bytes of text and none of an SQLite file's
// structure.
TEST_F(ProcessTest, ADatabaseThatCannotBeOpenedIsNamedAndLeftAlone) {
    const QString folder = home.dataHome() + "/tarvo/Tarvo";
    QDir().mkpath(folder);
    QFile database(folder + "/Tarvo.sqlite");
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    const QByteArray garbage = QByteArray("these are not the pages of a database\n").repeated(200);
    database.write(garbage);
    database.close();

    const ProcessResult result = runTarvo(home, {"list"});
    EXPECT_EQ(result.status, 1);
    // The message must name the full path. Reading the file back byte for byte afterwards shows
    // the command neither rewrote nor truncated it.
    EXPECT_TRUE(result.errors.contains(database.fileName())) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains("not a database")) << result.errors.toStdString();
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_EQ(database.readAll(), garbage);
}

// The permissions of the files a test prepares hold only for an ordinary user: root may write
// anything. Run as root, a command drops to "nobody", who then owns the test's folders.
struct OrdinaryUser {
    // It does nothing unless the test runs as root. Otherwise it gives the home and every entry
    // below it, hidden ones included, to the fixed ids. lchown changes links themselves without
    // following them. Anything the test creates after this point stays root's, which is why tests
    // make their folders first.
    OrdinaryUser(const TempHome& home) {
        if (::geteuid() != 0)
            return;
        dropping = true;
        QDirIterator entries(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        ::chown(QFile::encodeName(home.path()).constData(), uid, gid);
        while (entries.hasNext())
            ::lchown(QFile::encodeName(entries.next()).constData(), uid, gid);
    }

    // Commands always run without a bus here. When dropping, the modifier runs in the child
    // between fork and exec. It clears the supplementary groups and sets the group while still
    // root, because after setresuid the child could no longer change them. If any step fails,
    // _exit ends the child before exec, so the command never runs with root's rights.
    ProcessResult run(const TempHome& home, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(environmentWithoutBus(home));
        if (dropping) {
            process.setChildProcessModifier([uid = uid, gid = gid] {
                if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                    ::setresuid(uid, uid, uid) != 0)
                    ::_exit(126);
            });
        }
        // This overload runs the QProcess prepared above, with its environment and modifier.
        return runProcess(process, program, arguments);
    }

    // Set only when the effective uid was 0. Tests read it to skip steps that need root.
    bool dropping = false;
    const uid_t uid = 65534;
    const gid_t gid = 65534;
};

// A database made read-only for a moment leaves its journal files read-only too (SQLite gives
// them the database's mode): once the permission is back, the next command works again, and a
// journal file the user cannot fix alone is named with what to do.
TEST_F(ProcessTest, ADatabaseReadOnlyForAMomentRecoversOrNamesTheBlockingFile) {
    // The runtime folder is made before OrdinaryUser changes owners, so it belongs to the user the
    // commands run as.
    const QString database = home.dataHome() + "/tarvo/Tarvo/Tarvo.sqlite";
    QDir().mkpath(home.path() + "/runtime");
    const OrdinaryUser user(home);
    const ProcessResult added = user.run(home, {"add", "Survives"});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();

    // The database is made owner-read-only and one command must refuse it by name. Then the -wal
    // and -shm files are left owner-read-only, and are created empty first if missing. Only then
    // does the database get its write permission back, which leaves the journals in the state the
    // next command has to get past.
    const auto makeReadOnlyForAMoment = [&] {
        QFile::setPermissions(database, QFile::ReadOwner);
        const ProcessResult refused = user.run(home, {"list"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.errors.contains(database + "\": the file is read-only"))
            << refused.errors.toStdString();
        for (const QString& journal : {database + "-wal", database + "-shm"}) {
            if (!QFileInfo::exists(journal)) {
                QFile(journal).open(QIODevice::WriteOnly);
                ::lchown(QFile::encodeName(journal).constData(), user.uid, user.gid);
            }
            QFile::setPermissions(journal, QFile::ReadOwner);
        }
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    };

    // After the first pass the journals are still read-only but belong to the same user, so the
    // command can put them right itself.
    makeReadOnlyForAMoment();
    const ProcessResult recovered = user.run(home, {"list"});
    EXPECT_EQ(recovered.status, 0) << recovered.errors.toStdString();
    EXPECT_TRUE(recovered.output.contains("Survives"));

    // Only root can give a file to another user, so the second pass runs only when commands were
    // dropped to the fixed ids.
    if (!user.dropping)
        return;
    makeReadOnlyForAMoment();
    ::lchown(QFile::encodeName(database + "-wal").constData(), 0, 0);
    const ProcessResult blocked = user.run(home, {"list"});
    EXPECT_EQ(blocked.status, 1);
    EXPECT_TRUE(blocked.errors.contains(
        QStringLiteral("its journal file %1-wal belongs to another user").arg(database)))
        << blocked.errors.toStdString();
    EXPECT_TRUE(blocked.errors.contains(QStringLiteral("chown nobody '%1-wal'").arg(database)))
        << blocked.errors.toStdString();
}

// With the reminders folder read-only, every command says so and ends with status 1, never with
// a signal: no thread of the engine or of the store runs on while the exit handlers run.
TEST_F(ProcessTest, AReadOnlyRemindersFolderEndsEveryCommandWithItsError) {
    // The runtime folder comes before OrdinaryUser for the same reason as in the test above.
    QDir().mkpath(home.path() + "/runtime");
    const OrdinaryUser user(home);
    const ProcessResult added = user.run(home, {"add", "Kept"});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const QString folder = home.dataHome() + "/tarvo/Tarvo/Reminders";
    // 0555: everyone may read and enter the folder, and nobody may write to it.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    // Five rounds of two commands make ten runs. ASSERT stops at the first one that ends with
    // anything but status 1, which includes a death by signal.
    for (int round = 0; round < 5; ++round) {
        for (const QStringList& command : {QStringList{"list"}, QStringList{"complete", "1"}}) {
            const ProcessResult result = user.run(home, command);
            ASSERT_EQ(result.status, 1) << command.join(u' ').toStdString() << " in round " << round
                                        << ": " << result.errors.toStdString();
            EXPECT_TRUE(result.errors.contains(folder + " cannot be read and written"))
                << result.errors.toStdString();
        }
    }
    // Owner write comes back (0755) so the folder can be changed again after the test.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
}

// Nothing exists in the fresh home until the application starts. The store is then created by the
// command it receives, and the notice about that must still reach the command's stderr.
TEST_F(ProcessTest, ACommandHandedToTheRunningApplicationCreatesAMissingStore) {
    QProcess app;
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    ProcessResult added;
    ASSERT_TRUE(waitUntil([&] {
        added = runTarvo(home, {"add", "First task"});
        return !added.errors.contains("still starting");
    }));
    EXPECT_EQ(added.status, 0) << added.errors.toStdString();
    // The words are the same as when a command creates the store alone.
    EXPECT_TRUE(added.errors.contains("created the reminders folder"))
        << added.errors.toStdString();
    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(listed.output.toUtf8()).array().size(), 1);

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));
}

// Several processes at the task database at once: the running application with commands from
// the bus and without one, and commands alone. One of them owns the database at a time; every
// command lands once.
TEST_F(ProcessTest, ConcurrentCommandsAllLandThroughTheOwnerOfTheDatabase) {
    // Returns the titles of the open tasks, sorted, so lists can be compared regardless of order.
    const auto openTitles = [&] {
        QStringList titles;
        const ProcessResult listed = runTarvo(home, {"list", "--json"});
        for (const QJsonValue& task : QJsonDocument::fromJson(listed.output.toUtf8()).array())
            titles << task.toObject()["title"].toString();
        titles.sort();
        return titles;
    };
    // Starts the adds without waiting. With i % 2, odd indexes get no bus: of five, numbers 1 and
    // 3 run without a bus and 0, 2 and 4 with one.
    const auto startAdds = [&](const QString& prefix, int count,
                               std::vector<std::unique_ptr<QProcess>>& processes) {
        for (int i = 0; i < count; ++i) {
            auto process = std::make_unique<QProcess>();
            // Every other one without a bus.
            process->setProcessEnvironment(i % 2 ? environmentWithoutBus(home) : environment(home));
            process->start(program, {"add", prefix + QString::number(i)});
            processes.push_back(std::move(process));
        }
    };
    // Waits up to 60 s for each add in turn. Each must end by exiting with code 0, and its stderr
    // is printed if not.
    const auto expectAllSucceeded = [](std::vector<std::unique_ptr<QProcess>>& processes) {
        for (auto& process : processes) {
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
    };

    // The store exists before any concurrent add starts.
    ASSERT_EQ(runTarvo(home, {"lists"}).status, 0);
    std::vector<std::unique_ptr<QProcess>> alone;
    startAdds("Alone ", 5, alone);
    expectAllSucceeded(alone);

    // The application is started without waiting for it, so the "Beside" adds race its start-up:
    // some may find it and some may find only the store.
    QProcess app;
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    std::vector<std::unique_ptr<QProcess>> beside;
    startAdds("Beside ", 6, beside);
    expectAllSucceeded(beside);
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    // Added without a bus while the application runs, as from cron.
    const ProcessResult withoutBus = runTarvo(home, {"add", "From cron"}, 60000, false);
    EXPECT_EQ(withoutBus.status, 0) << withoutBus.errors.toStdString();

    // 1 + 5 + 6 = 12 titles. Each must be listed exactly once, through the application and again
    // alone after it has ended.
    QStringList expected{"From cron"};
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("Alone %1").arg(i);
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("Beside %1").arg(i);
    expected.sort();
    EXPECT_EQ(openTitles(), expected);

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));
    // Exit code 0 after SIGTERM: it shut down normally with the adds already taken.
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(openTitles(), expected);
}

// Bad input is a usage error (status 2) that writes nothing and starts no application; what is
// printed cannot drive the terminal.
TEST_F(ProcessTest, BadInputIsRefusedAndPrintedTextIsEscaped) {
    // One good task is added first, so it can be seen afterwards that none of the refused inputs
    // added anything.
    const ProcessResult kept = runTarvo(home, {"add", "Keep me"});
    ASSERT_EQ(kept.status, 0) << kept.errors.toStdString();
    // Among the refused inputs: empty and blank ids, due texts that cannot be read or out of range
    // (year 3001, minute 60), control characters in a title or notes, a 20000-character title, an
    // unknown option, an option with no command, and an unknown command.
    const QStringList refused[] = {
        {"delete", ""},
        {"complete", " "},
        {"add", "x", "--due", "2027-01-05 lunch"},
        {"add", "x", "--due", "3001-01-01"},
        {"add", "x", "--due", "2027-01-05T23:60"},
        {"add", "Clear\x1b[2Jscreen"},
        {"add", "x", "--notes", "bell\a"},
        {"add", QString(20000, u'x')},
        {"-x"},
        {"--list"},
        {"frobnicate"},
    };
    // Matches a closing hint such as "Try 'tarvo help add'." at the very end of stderr and
    // captures the arguments inside the quotes.
    const QRegularExpression hint(QStringLiteral("Try 'tarvo ([^']+)'\\.\n$"));
    for (const QStringList& arguments : refused) {
        const ProcessResult result = runTarvo(home, arguments, 20000);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').left(80).toStdString();
        EXPECT_TRUE(result.errors.startsWith("tarvo: ")) << result.errors.left(200).toStdString();
        // The help it points at, if any, exists.
        if (const QRegularExpressionMatch match = hint.match(result.errors); match.hasMatch()) {
            // The captured text is split at spaces and run as a command; the help it names must
            // exist and exit 0.
            const ProcessResult help = runTarvo(home, match.captured(1).split(u' '));
            EXPECT_EQ(help.status, 0) << match.captured(1).toStdString();
        }
    }
    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    const QJsonArray open = QJsonDocument::fromJson(listed.output.toUtf8()).array();
    // Only "Keep me" is there, so no refused input wrote a task.
    ASSERT_EQ(open.size(), 1) << listed.output.toStdString();
    EXPECT_EQ(open[0].toObject()["title"].toString(), "Keep me");

    // A list named by another program with an escape sequence and a line break.
    const QString folder = home.dataHome() + "/tarvo/Tarvo/Reminders/evil";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile name(folder + "/displayname");
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write("Evil\x1b]0;title\x07\nSecond line");
    name.close();
    const ProcessResult lists = runTarvo(home, {"lists"});
    EXPECT_EQ(lists.status, 0);
    EXPECT_FALSE(lists.output.contains(QChar(0x1b)));
    // Two lists, the default one and this one, give two lines. The name's own line break must be
    // printed as the two characters \n, not as a third line.
    EXPECT_EQ(lists.output.count(u'\n'), 2) << lists.output.toStdString();
    EXPECT_TRUE(lists.output.contains("Evil\\x1b]0;title\\x07\\nSecond line"))
        << lists.output.toStdString();
}

// A task whose file was written counts as added even when the database cannot take its mirror:
// a failure there would make a script add it again.
TEST_F(ProcessTest, ADatabaseFailureAfterTheFileIsWrittenIsAWarning) {
    // The store and its first task are created before the trigger is added, so the table exists.
    ASSERT_EQ(runTarvo(home, {"add", "First"}).status, 0);
    const QByteArray database = QFile::encodeName(home.dataHome() + "/tarvo/Tarvo/Tarvo.sqlite");
    // Opens the database directly through SQLite while no tarvo process runs, executes one
    // statement and closes it again.
    const auto execute = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    // The trigger makes every insert into the task table fail with a known message.
    execute("CREATE TRIGGER refuse BEFORE INSERT ON \"Task\" "
            "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    const ProcessResult added = runTarvo(home, {"add", "Second"});
    EXPECT_EQ(added.status, 0) << added.errors.toStdString();
    EXPECT_TRUE(added.errors.contains("warning")) << added.errors.toStdString();
    EXPECT_TRUE(added.errors.contains("injected failure")) << added.errors.toStdString();
    // The command still prints the new id, since the task file was written.
    EXPECT_FALSE(added.output.trimmed().isEmpty());

    // Once the trigger is gone, Second is listed although its database row was refused.
    execute("DROP TRIGGER refuse");
    QStringList titles;
    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    for (const QJsonValue& task : QJsonDocument::fromJson(listed.output.toUtf8()).array())
        titles << task.toObject()["title"].toString();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"First", "Second"}));
}

TEST_F(ProcessTest, TheDataFolderTheDatabaseAndNewTaskFilesAreTheUsersAlone) {
    ASSERT_EQ(runTarvo(home, {"add", "Private"}).status, 0);
    const QString folder = home.dataHome() + "/tarvo/Tarvo";
    // Keeps only the permission bits of st_mode. A failed stat is reported and yields 0 from the
    // zeroed struct.
    const auto mode = [](const QString& path) {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(folder + "/Tarvo.sqlite"), 0600u);
    QStringList tasks;
    // Collects the .ics files one level below each list folder. The single add leaves exactly one.
    for (const QString& list :
         QDir(folder + "/Reminders").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& file : QDir(folder + "/Reminders/" + list).entryList({"*.ics"}))
            tasks << folder + "/Reminders/" + list + "/" + file;
    }
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(mode(tasks[0]), 0600u);
    EXPECT_EQ(mode(QFileInfo(tasks[0]).path()), 0700u); // the list's folder

    // Backups hold the same tasks, and a restore brings them back as private as they were.
    const ProcessResult backup = runTarvo(home, {"backup"});
    ASSERT_EQ(backup.status, 0) << backup.errors.toStdString();
    const QStringList archives = QDir(folder + "/Backups").entryList({"*.zip"});
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(mode(folder + "/Backups"), 0700u);
    EXPECT_EQ(mode(folder + "/Backups/" + archives[0]), 0600u);
    // Restoring the archive just made must leave the database, the lists folder, the list folder
    // and the task file with the same private modes.
    const ProcessResult restored = runTarvo(home, {"restore", folder + "/Backups/" + archives[0]});
    ASSERT_EQ(restored.status, 0) << restored.errors.toStdString();
    EXPECT_EQ(mode(folder + "/Tarvo.sqlite"), 0600u);
    EXPECT_EQ(mode(folder + "/Reminders"), 0700u);
    EXPECT_EQ(mode(QFileInfo(tasks[0]).path()), 0700u);
    EXPECT_EQ(mode(tasks[0]), 0600u);
}

// Rounds of commands at once (through the running application over its bus and its socket, and
// alone while it is down), with commands and the application killed at random moments. What a
// command reported is what is on disk, and neither the folder nor the database is damaged.
TEST_F(ProcessTest, KilledAndConcurrentCommandsLeaveTheDiskAsReported) {
    // 24 rounds of 3 adds each, 72 commands in all.
    constexpr int rounds = 24;
    // A fixed seed makes the delays and the killed command repeat from run to run.
    QRandomGenerator random(20261213);
    const QString data = home.dataHome() + "/tarvo/Tarvo";
    // The store exists before the application and the concurrent adds start.
    ASSERT_EQ(runTarvo(home, {"lists"}).status, 0);

    QProcess app;
    // The application reloads after every command that went around it; only its warnings are
    // worth reading beside a failure here.
    QProcessEnvironment appEnvironment = environment(home);
    // Hides info and debug output from the org.tarvo categories, so only warnings reach the test's
    // log.
    appEnvironment.insert("QT_LOGGING_RULES", "org.tarvo.*.info=false;org.tarvo.*.debug=false");
    // Used again after each kill of the application, with the same quiet environment.
    const auto startApp = [&] {
        app.setProcessEnvironment(appEnvironment);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(program, {});
        ASSERT_TRUE(app.waitForStarted());
    };
    startApp();

    QStringList succeeded;
    QStringList failed;
    for (int round = 0; round < rounds; ++round) {
        // Each command's title is kept with its process. killed marks a command whose outcome the
        // test does not judge.
        struct Command {
            QString title;
            std::unique_ptr<QProcess> process;
            bool killed = false;
        };
        std::vector<Command> commands;
        // Index 1 runs without a bus. Indexes 0 and 2 go through the bus while the application is
        // up.
        for (int i = 0; i < 3; ++i) {
            Command command{QStringLiteral("Round %1 task %2").arg(round).arg(i),
                            std::make_unique<QProcess>()};
            command.process->setProcessEnvironment(i == 1 ? environmentWithoutBus(home)
                                                          : environment(home));
            command.process->start(program, {"add", command.title});
            commands.push_back(std::move(command));
        }
        // bounded(50, 400) gives 50 to 399 ms, so the kill lands at a different moment of each
        // command.
        QThread::msleep(random.bounded(50, 400));
        // In rounds 7, 15 and 23 the application is killed with SIGKILL and started again. In the
        // other 21 rounds one of the three commands is killed.
        if (round % 8 == 7) {
            app.kill();
            app.waitForFinished();
            startApp();
        } else {
            Command& victim = commands[random.bounded(3)];
            // Without an event loop a started command may still read as starting: anything but
            // not running may be killed part way.
            victim.killed = victim.process->state() != QProcess::NotRunning;
            victim.process->kill();
        }
        for (Command& command : commands) {
            ASSERT_TRUE(command.process->waitForFinished(90000)) << command.title.toStdString();
            // Killed, or handed to an application killed before it answered: either outcome.
            if (command.killed || command.process->exitCode() == 3)
                continue;
            // Anything other than a normal exit with code 0 counts as failed, and a failed title
            // must not be on disk.
            if (command.process->exitStatus() == QProcess::NormalExit &&
                command.process->exitCode() == 0)
                succeeded << command.title;
            else
                failed << command.title;
        }
    }
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));

    // What the folder holds, file by file.
    QStringList titles;
    QSet<QString> uids;
    // Every .ics file below the lists folder, at any depth.
    QDirIterator files(data + "/Reminders", {"*.ics"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // SUMMARY and UID must each follow a line break. These titles hold no character that
        // iCalendar escapes, so the raw SUMMARY text equals the title.
        const QRegularExpressionMatch summary =
            QRegularExpression("\\r?\\nSUMMARY:([^\\r\\n]*)").match(text);
        const QRegularExpressionMatch uid =
            QRegularExpression("\\r?\\nUID:([^\\r\\n]*)").match(text);
        ASSERT_TRUE(summary.hasMatch() && uid.hasMatch()) << file.fileName().toStdString();
        titles << summary.captured(1);
        // Two files with one UID would mean one add wrote its task twice.
        EXPECT_FALSE(uids.contains(uid.captured(1)))
            << "duplicate UID " << uid.captured(1).toStdString();
        uids.insert(uid.captured(1));
    }
    // At least one success per round on average. Even the rounds that kill the application must
    // leave commands that succeed.
    EXPECT_GE(succeeded.size(), rounds);
    for (const QString& title : succeeded)
        EXPECT_EQ(titles.count(title), 1) << title.toStdString();
    for (const QString& title : failed)
        EXPECT_EQ(titles.count(title), 0) << title.toStdString();

    sqlite3* db = nullptr;
    // Opened only after the application has ended, so no other process writes while the check
    // runs.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(data + "/Tarvo.sqlite").constData(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    // SQLite's integrity check returns a single row reading "ok" when the database file is sound.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);

    // The commands alone read the same tasks, each once.
    const ProcessResult listed = runTarvo(home, {"list", "--json"});
    QStringList listedTitles;
    for (const QJsonValue& task : QJsonDocument::fromJson(listed.output.toUtf8()).array())
        listedTitles << task.toObject()["title"].toString();
    listedTitles.sort();
    titles.sort();
    EXPECT_EQ(listedTitles, titles);
}

namespace {

// Lists open tasks as JSON with any extra options after --json. A failed run is recorded, and an
// unreadable output gives an empty array.
QJsonArray listJson(const TempHome& home, const QStringList& extra = {}) {
    const ProcessResult result = runTarvo(home, QStringList{"list", "--json"} + extra);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8()).array();
}

// The first task with exactly this title, or an empty object, whose fields then read as 0, empty
// or null.
QJsonObject taskTitled(const QJsonArray& tasks, const QString& title) {
    for (const auto& task : tasks) {
        if (task.toObject()["title"].toString() == title)
            return task.toObject();
    }
    return {};
}

// The everyday verbs, run one after another as a user would; `check` says where each stands.
void runEverydayVerbs(const TempHome& home) {
    // Whether these commands run alone or are handed to a running application depends only on
    // whether one runs in this home.
    ASSERT_EQ(runTarvo(home, {"add", "Buy milk", "--due", "tomorrow 5pm"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"add", "Buy bread"}).status, 0);
    // The list is created after both tasks, so both start in the default list.
    ASSERT_EQ(runTarvo(home, {"list-add", "Groceries", "--color", "#33AA55"}).status, 0);

    QJsonArray tasks = listJson(home);
    const int milk = taskTitled(tasks, "Buy milk")["number"].toInt();
    const int bread = taskTitled(tasks, "Buy bread")["number"].toInt();
    // A missing task would give number 0 from the empty object, so these asserts also show that
    // both were found.
    ASSERT_GT(milk, 0);
    ASSERT_GT(bread, 0);
    EXPECT_NE(milk, bread);
    const QDateTime due =
        QDateTime::fromString(taskTitled(tasks, "Buy milk")["due"].toString(), Qt::ISODate);
    // tomorrow 5pm means 17:00 in local time, whatever zone the stored value is written in.
    EXPECT_EQ(due.toLocalTime().time(), QTime(17, 0));

    // An ambiguous title prefix names the candidates and changes nothing.
    const ProcessResult ambiguous = runTarvo(home, {"complete", "buy"});
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_TRUE(ambiguous.errors.contains("Buy milk") && ambiguous.errors.contains("Buy bread"))
        << ambiguous.errors.toStdString();
    // Both tasks are still open after the refused completion.
    EXPECT_EQ(listJson(home).size(), 2);

    // Task names appear as numbers, exact titles and lower-case prefixes, and list names are given
    // in any case. An unreadable due date and an edit with nothing to change are usage errors.
    // list-delete without --yes is refused while the list still holds tasks.
    const std::pair<QStringList, int> steps[] = {
        {{"edit", QString::number(milk), "--title", "Buy oat milk", "--priority", "2", "--flag",
          "--notes", "two cartons", "--list", "groceries"},
         0},
        {{"move", "buy br", "Groceries"}, 0},
        {{"edit", "buy bread", "--due", "2027-03-01"}, 0},
        {{"edit", "Buy bread", "--due", "soon-ish"}, 2},
        {{"edit", "Buy bread"}, 2},
        {{"complete", QString::number(bread)}, 0},
        {{"uncomplete", "buy bread"}, 0},
        {{"list-rename", "groceries", "Shopping"}, 0},
        {{"list-delete", "Shopping"}, 2},
    };
    for (const auto& [arguments, status] : steps) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, status)
            << arguments.join(' ').toStdString() << ": " << result.errors.toStdString();
    }

    tasks = listJson(home);
    const QJsonObject oat = taskTitled(tasks, "Buy oat milk");
    // The numbers given at the start still name the same tasks after edits, moves, completing and
    // reopening.
    EXPECT_EQ(oat["number"].toInt(), milk) << "numbers stay with their tasks";
    EXPECT_EQ(oat["priority"].toInt(), 2);
    EXPECT_TRUE(oat["flagged"].toBool());
    EXPECT_EQ(oat["notes"].toString(), "two cartons");
    // The edit's --list moved the task into Groceries, and the rename took it along to Shopping.
    EXPECT_EQ(oat["list"].toString(), "Shopping");
    const QJsonObject breadTask = taskTitled(tasks, "Buy bread");
    EXPECT_EQ(breadTask["number"].toInt(), bread);
    EXPECT_EQ(breadTask["list"].toString(), "Shopping");
    EXPECT_FALSE(breadTask["completed"].toBool());

    EXPECT_EQ(listJson(home, {"--flagged"}).size(), 1);
    // Search ignores case: "OAT" finds "Buy oat milk".
    EXPECT_EQ(listJson(home, {"--search", "OAT"}).size(), 1);
    // Both tasks have left the default list.
    EXPECT_EQ(listJson(home, {"--list", "Reminders"}).size(), 0);
    EXPECT_EQ(runTarvo(home, {"list", "--due", "someday"}).status, 2);

    const ProcessResult text = runTarvo(home, {"list", "--notes"});
    EXPECT_TRUE(text.output.contains("two cartons")) << text.output.toStdString();
    // Followed directly by a space: a due date without a time prints no time after it.
    EXPECT_TRUE(text.output.contains("2027-03-01\u0020")) << "a whole-day due date has no time";
    // Standard output is a pipe here, not a terminal.
    EXPECT_FALSE(text.output.contains(QChar(0x1b))) << "no colours when not on a terminal";

    // With --yes the list goes, and its two tasks with it.
    EXPECT_EQ(runTarvo(home, {"list-delete", "Shopping", "--yes"}).status, 0);
    EXPECT_EQ(listJson(home).size(), 0);
}

} // namespace

TEST_F(ProcessTest, EverydayVerbsWorkAloneAndThroughTheRunningApplication) {
    // First pass: no application runs in this home, so every command works on the store alone.
    runEverydayVerbs(home);
    EXPECT_TRUE(runTarvo(home, {"help", "edit"}).output.contains("--no-due"));

    // A second, fresh home, so the second pass starts from nothing with an application owning its
    // store.
    TempHome other;
    QProcess app;
    app.setProcessEnvironment(environment(other));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    // The application may be registered before it takes commands. A lists call that does not say
    // it is still starting shows that it does.
    ASSERT_TRUE(
        waitUntil([&] { return !runTarvo(other, {"lists"}).errors.contains("still starting"); }));
    runEverydayVerbs(other);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));
}

// Every file of the tasks folder with its text, to tell that nothing was written.
QMap<QString, QByteArray> folderContents(const QString& root) {
    // Maps every file path, hidden ones such as markers included, to its bytes, or to "?" when the
    // file cannot be opened. Two maps are equal only if no file was added, removed or changed.
    QMap<QString, QByteArray> contents;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        contents.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return contents;
}

// A list whose server refuses changes (the sync marks its folder) is refused by every command
// that would change it or its tasks, with the panel's words, and nothing is written; reading it
// and changing other lists still work.
TEST_F(ProcessTest, CommandsRefuseToChangeAReadOnlyList) {
    // Shared gets one open and one completed task, and Mine goes to the default list, so moves and
    // edits can be tried in both directions.
    ASSERT_EQ(runTarvo(home, {"list-add", "Shared"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"add", "Theirs", "--list", "Shared"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"add", "Done there", "--list", "Shared"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"complete", "Done there"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"add", "Mine"}).status, 0);
    const QString root = home.dataHome() + "/tarvo/Tarvo/Reminders";
    QString shared;
    // The list's folder name is not known, so the folder whose displayname reads Shared is
    // searched for.
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(folder.filePath() + "/displayname");
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Shared")
            shared = folder.filePath();
    }
    ASSERT_FALSE(shared.isEmpty());
    // An empty marker file is all it takes to make the list read-only.
    QFile marker(shared + "/.read-only");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Taken after the marker exists, so the marker is in both snapshots.
    const QMap<QString, QByteArray> before = folderContents(root);

    // Every kind of change touching Shared: its open and completed tasks, moves into it and out of
    // it, a new task in it, and renaming or deleting the list.
    const QStringList refused[] = {
        {"complete", "Theirs"},
        {"uncomplete", "Done there"},
        {"edit", "Theirs", "--title", "Mine now"},
        {"edit", "Theirs", "--list", "Reminders"},
        {"edit", "Mine", "--title", "Mine, moved", "--list", "Shared"},
        {"move", "Theirs", "Reminders"},
        {"move", "Mine", "Shared"},
        {"delete", "Theirs"},
        {"add", "New", "--list", "Shared"},
        {"list-rename", "Shared", "Ours"},
        {"list-delete", "Shared", "--yes"},
    };
    for (const QStringList& arguments : refused) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        // The whole of stderr must be this one line, whatever command was refused.
        EXPECT_EQ(result.errors, "tarvo: The list \"Shared\" is read-only.\n")
            << arguments.join(' ').toStdString();
    }
    // Byte-for-byte the same files as before the refused commands.
    EXPECT_EQ(folderContents(root), before);
    EXPECT_EQ(taskTitled(listJson(home, {"--list", "Shared"}), "Theirs")["list"], "Shared");
    // A task in another list can still be changed.
    EXPECT_EQ(runTarvo(home, {"complete", "Mine"}).status, 0);
}

// On a German desktop the command line speaks German, dates included; what scripts read (--json)
// does not change. A language without a catalogue gets English words with English dates.
TEST_F(ProcessTest, TheCommandLineSpeaksTheDesktopsLanguage) {
    // LC_ALL is removed because it would override LANG.
    QProcessEnvironment env = environment(home);
    env.remove("LC_ALL");
    env.insert("LANG", "de_DE.UTF-8");
    // env is captured by reference, so later changes to LANG apply to the following runs.
    const auto run = [&env](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        return runProcess(process, program, arguments);
    };
    const ProcessResult help = run({"--help"});
    EXPECT_TRUE(help.output.startsWith("Aufruf: tarvo")) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QStringLiteral("Rückgabewert"))) << help.output.toStdString();
    EXPECT_TRUE(run({"help", "move"}).output.contains("Verschiebt eine offene Aufgabe"));

    // Relative dates: tomorrow, yesterday and three days ahead. The test expects the listing to
    // name the last one by its weekday.
    const QDate today = QDate::currentDate();
    const QString day = QStringLiteral("yyyy-MM-dd");
    ASSERT_EQ(run({"add", "Milch kaufen", "--due", today.addDays(1).toString(day)}).status, 0);
    ASSERT_EQ(run({"add", "Steuer", "--due", today.addDays(-1).toString(day)}).status, 0);
    ASSERT_EQ(run({"add", "Blumen", "--due", today.addDays(3).toString(day)}).status, 0);
    const ProcessResult listed = run({"list"});
    EXPECT_EQ(listed.status, 0);
    // German weekday names are taken from QLocale, so the test does not depend on today's date.
    const QString weekday = QLocale(QLocale::German).dayName(today.addDays(3).dayOfWeek());
    for (const QString& word : {QStringLiteral("morgen"), QStringLiteral("gestern"), weekday})
        EXPECT_TRUE(listed.output.contains(word)) << word.toStdString() << " in\n"
                                                  << listed.output.toStdString();

    const ProcessResult refused = run({"list", "--due", "bald"});
    EXPECT_EQ(refused.status, 2);
    // The message is in German, while the values the option takes stay as they are typed.
    EXPECT_TRUE(refused.errors.contains("--due nimmt today, overdue oder week, nicht 'bald'"))
        << refused.errors.toStdString();
    // JSON keys stay in English whatever the language.
    EXPECT_TRUE(run({"list", "--json"}).output.contains("\"due\": \""));

    // A language with no catalogue: words and weekday names fall back to English.
    env.insert("LANG", "ru_RU.UTF-8");
    const ProcessResult english = run({"list"});
    EXPECT_TRUE(english.output.contains("tomorrow")) << english.output.toStdString();
    EXPECT_TRUE(
        english.output.contains(QLocale(QLocale::English).dayName(today.addDays(3).dayOfWeek())));
}

// The application owns the store while another program rewrites a task file behind it. Each list
// handed to the application must show the new title at once.
TEST_F(ProcessTest, TheRunningApplicationListsWhatAnotherProgramChangedAMomentAgo) {
    QProcess app;
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    // The loop ends at the first add the application took, which leaves one task.
    ASSERT_TRUE(waitUntil([&] {
        return !runTarvo(home, {"add", "Call Anna"}).errors.contains("still starting");
    }));
    const auto listedTitle = [&] {
        const ProcessResult listed = runTarvo(home, {"list", "--json"});
        EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
        // Takes the title of the first task in the JSON array, the only one here.
        return QJsonDocument::fromJson(listed.output.toUtf8())[0]["title"].toString();
    };
    ASSERT_EQ(listedTitle(), "Call Anna");

    QString path;
    QDirIterator files(home.dataHome() + "/tarvo/Tarvo/Reminders", {"*.ics"}, QDir::Files,
                       QDirIterator::Subdirectories);
    // The task's one file.
    while (path.isEmpty() && files.hasNext())
        path = files.next();
    ASSERT_FALSE(path.isEmpty());
    // Rewritten in place by another program right before each list: the same size, mostly
    // within the same second, and before the application's watcher reports it.
    QString before = "Anna";
    // Every name has four letters, so each rewrite keeps the file's size. Writing from offset 0
    // without truncating replaces the whole text.
    for (const QString name : {"Emil", "Olga", "Anna"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll();
        ASSERT_TRUE(text.contains("Call " + before.toUtf8()));
        file.seek(0);
        file.write(QByteArray(text).replace(before.toUtf8(), name.toUtf8()));
        file.close();
        // Listed straight after the write, without waiting for the file watcher.
        EXPECT_EQ(listedTitle(), "Call " + name);
        before = name;
    }

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // It lets refreshes under way finish for up to 30 s before it ends.
    ASSERT_TRUE(app.waitForFinished(60000));
}

// --folder points the commands at a plain folder of list folders with one task per file, instead
// of the application's own store.
TEST_F(ProcessTest, AFolderOfAnotherToolIsUsedInPlaceAndItsTextPrintedSafely) {
    // As todoman and vdirsyncer keep it: a folder of list folders, one VTODO per file.
    const QString root = home.path() + "/calendars";
    QDir().mkpath(root + "/work");
    QFile name(root + "/work/displayname");
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write("Work");
    name.close();
    // The SUMMARY carries escape sequences, and the list folder is named by its displayname file.
    QFile item(root + "/work/0f1e2d3c4b5a@host.ics");
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//tool//EN\r\nBEGIN:VTODO\r\n"
               "UID:0f1e2d3c4b5a@host\r\nSUMMARY:Review \x1b[31mred\x1b[0m text\r\n"
               "DUE;VALUE=DATE:20270301\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    item.close();

    // Even with colours forced, which allows the program's own escape codes, the task's escape
    // bytes must come out as visible \x1b text.
    const ProcessResult listed = runTarvo(home, {"--folder", root, "list", "--color=always"});
    ASSERT_EQ(listed.status, 0) << listed.errors.toStdString();
    // The list's displayname is shown after an @.
    EXPECT_TRUE(listed.output.contains("@Work")) << listed.output.toStdString();
    EXPECT_TRUE(listed.output.contains("Review \\x1b[31mred\\x1b[0m text"))
        << listed.output.toStdString();
    EXPECT_FALSE(listed.output.contains("\x1b[31mred")) << "the task's own escapes are shown";

    // Completed by a lower-case title prefix. The change is written into the tool's own file, and
    // the application's default folder is never created.
    ASSERT_EQ(runTarvo(home, {"--folder", root, "complete", "review"}).status, 0);
    QFile written(item.fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("STATUS:COMPLETED"));
    EXPECT_FALSE(QFileInfo::exists(home.dataHome() + "/tarvo/Tarvo/Reminders"))
        << "the application's own folder is left alone";
    // A --folder that does not exist is a usage error.
    EXPECT_EQ(runTarvo(home, {"--folder", home.path() + "/missing", "list"}).status, 2);
}

// The repeating task falls due on 2037-03-02, every week, for two occurrences in all. The other
// task does not repeat.
TEST_F(ProcessTest, ARepeatingTaskIsMarkedAndCompletingItMovesItToTheNextOccurrence) {
    const QString root = home.path() + "/calendars";
    QDir().mkpath(root + "/home");
    QFile item(root + "/home/bins.ics");
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//tool//EN\r\nBEGIN:VTODO\r\n"
               "UID:bins\r\nSUMMARY:Put the bins out\r\nDUE;VALUE=DATE:20370302\r\n"
               "RRULE:FREQ=WEEKLY;COUNT=2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    item.close();
    QFile once(root + "/home/once.ics");
    ASSERT_TRUE(once.open(QIODevice::WriteOnly));
    once.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//tool//EN\r\nBEGIN:VTODO\r\n"
               "UID:once\r\nSUMMARY:Book the hall\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    once.close();

    const ProcessResult text = runTarvo(home, {"--folder", root, "list"});
    // Here a list folder has no displayname, and stderr must stay empty.
    ASSERT_EQ(text.status, 0) << text.errors.toStdString();
    // A list folder without a displayname, as todoman makes them, is nothing to warn about.
    EXPECT_EQ(text.errors, QString()) << text.errors.toStdString();
    // The repeat mark appears on a line exactly when that line is the repeating task's.
    for (const QString& line : text.output.split('\n', Qt::SkipEmptyParts))
        EXPECT_EQ(line.contains("↻"), line.contains("bins")) << line.toStdString();
    // Maps title to JSON task. With --completed it also takes completed tasks, and of equal titles
    // the last one wins.
    const auto listed = [&](bool completed = false) {
        QHash<QString, QJsonObject> byTitle;
        QStringList arguments{"--folder", root, "list", "--json"};
        if (completed)
            arguments << "--completed";
        const ProcessResult json = runTarvo(home, arguments);
        for (const QJsonValue task : QJsonDocument::fromJson(json.output.toUtf8()).array())
            byTitle.insert(task["title"].toString(), task.toObject());
        return byTitle;
    };
    // The rule is reported as written in the file.
    EXPECT_EQ(listed()["Put the bins out"]["repeats"].toString(), "FREQ=WEEKLY;COUNT=2");
    EXPECT_TRUE(listed()["Book the hall"]["repeats"].isNull());

    // First completion: 2037-03-02 plus one week gives 2037-03-09. The task stays open, and its
    // due stays a whole day.
    const ProcessResult first = runTarvo(home, {"--folder", root, "complete", "bins"});
    ASSERT_EQ(first.status, 0) << first.errors.toStdString();
    EXPECT_TRUE(first.output.contains("next due 2037-03-09")) << first.output.toStdString();
    const QJsonObject moved = listed()["Put the bins out"];
    EXPECT_FALSE(moved["completed"].toBool());
    EXPECT_EQ(moved["due"].toString(), "2037-03-09");
    EXPECT_TRUE(moved["dueIsDate"].toBool());

    // The second completion uses up COUNT=2, so the task is really completed and leaves the open
    // list.
    ASSERT_EQ(runTarvo(home, {"--folder", root, "complete", "bins"}).status, 0);
    EXPECT_FALSE(listed().contains("Put the bins out"));
    EXPECT_TRUE(listed(true)["Put the bins out"]["completed"].toBool());
}

TEST_F(ProcessTest, StatusesAndRepeatsAreShownAndSetFromTheCommandLine) {
    const QString root = home.path() + "/calendars";
    QDir().mkpath(root + "/home");
    // Writes one task file whose name is also its UID, with the given lines between the VTODO
    // markers.
    const auto write = [&](const QString& name, const QByteArray& lines) {
        QFile item(root + "/home/" + name + ".ics");
        ASSERT_TRUE(item.open(QIODevice::WriteOnly));
        item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//tool//EN\r\n"
                   "BEGIN:VTODO\r\nUID:" +
                   name.toUtf8() + "\r\n" + lines + "END:VTODO\r\nEND:VCALENDAR\r\n");
    };
    // gala is cancelled. paint is in progress at 40 %, starting 2037-03-01 and due 2037-03-05.
    write("gala", "SUMMARY:Plan the gala\r\nSTATUS:CANCELLED\r\n");
    write("paint", "SUMMARY:Paint the fence\r\nSTATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\n"
                   "DTSTART;VALUE=DATE:20370301\r\nDUE;VALUE=DATE:20370305\r\n");
    const auto listed = [&](const QStringList& extra = {}) {
        QHash<QString, QJsonObject> byTitle;
        const ProcessResult json =
            runTarvo(home, QStringList{"--folder", root, "list", "--json"} + extra);
        for (const QJsonValue task : QJsonDocument::fromJson(json.output.toUtf8()).array())
            byTitle.insert(task["title"].toString(), task.toObject());
        return byTitle;
    };

    // A cancelled task is not open and not completed; work in progress shows its percentage.
    const auto open = listed();
    EXPECT_FALSE(open.contains("Plan the gala"));
    const QJsonObject paint = open["Paint the fence"];
    EXPECT_EQ(paint["status"].toString(), "in-process");
    EXPECT_EQ(paint["percent"].toInt(), 40);
    EXPECT_EQ(paint["due"].toString(), "2037-03-05");
    EXPECT_TRUE(paint["dueIsDate"].toBool());
    EXPECT_EQ(paint["start"].toString(), "2037-03-01");
    EXPECT_TRUE(paint["repeats"].isNull());
    const QJsonObject gala = listed({"--completed"})["Plan the gala"];
    EXPECT_EQ(gala["status"].toString(), "cancelled");
    EXPECT_FALSE(gala["completed"].toBool());
    EXPECT_TRUE(gala["percent"].isNull());
    const ProcessResult done = runTarvo(home, {"--folder", root, "list", "--completed"});
    // In text a cancelled task carries a [-] marker.
    EXPECT_TRUE(done.output.contains(QRegularExpression("\\[-\\] .*Plan the gala")))
        << done.output.toStdString();
    EXPECT_TRUE(runTarvo(home, {"--folder", root, "list"}).output.contains("in progress 40 %"));

    // Reopening a cancelled task asks nothing.
    ASSERT_EQ(runTarvo(home, {"--folder", root, "uncomplete", "gala"}).status, 0);
    EXPECT_EQ(listed()["Plan the gala"]["status"].toString(), "needs-action");

    // A rule given with a due date; its words in the list.
    const ProcessResult added =
        runTarvo(home, {"--folder", root, "add", "Put the bins out", "--due", "2037-03-02",
                        "--repeat", "freq=weekly;byday=mo"});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const QJsonObject bins = listed()["Put the bins out"];
    EXPECT_EQ(bins["repeats"].toString(), "FREQ=WEEKLY;BYDAY=MO");
    EXPECT_EQ(bins["start"].toString(), "2037-03-02");
    EXPECT_EQ(bins["due"].toString(), "2037-03-02");
    EXPECT_TRUE(
        runTarvo(home, {"--folder", root, "list"})
            .output.contains(QRegularExpression("Put the bins out .*Every week on Monday")));
    // "put" is a title prefix. The new rule replaces the old one, and --no-repeat removes the rule
    // altogether.
    ASSERT_EQ(
        runTarvo(home, {"--folder", root, "edit", "put", "--repeat", "FREQ=MONTHLY;BYDAY=1MO"})
            .status,
        0);
    EXPECT_EQ(listed()["Put the bins out"]["repeats"].toString(), "FREQ=MONTHLY;BYDAY=1MO");
    ASSERT_EQ(runTarvo(home, {"--folder", root, "edit", "put", "--no-repeat"}).status, 0);
    EXPECT_TRUE(listed()["Put the bins out"]["repeats"].isNull());

    // Words in any of the date parser's languages; they also give the first due date.
    const struct {
        const char* title;
        const char* words;
        const char* rule;
    } spoken[] = {
        {"Water the plants", "every monday", "FREQ=WEEKLY;BYDAY=MO"},
        {"Pay the rent", "monthly on the 1st", "FREQ=MONTHLY;BYMONTHDAY=1"},
        {"Sport", "jeden Montag", "FREQ=WEEKLY;BYDAY=MO"},
    };
    for (const auto& repeat : spoken) {
        const ProcessResult result =
            runTarvo(home, {"--folder", root, "add", repeat.title, "--repeat", repeat.words});
        ASSERT_EQ(result.status, 0) << repeat.words << ": " << result.errors.toStdString();
        const QJsonObject task = listed()[repeat.title];
        EXPECT_EQ(task["repeats"].toString(), repeat.rule) << repeat.words;
        EXPECT_FALSE(task["due"].isNull()) << repeat.words;
    }

    // A rule that cannot be read, or nothing to count from, is a usage error that says why.
    const struct {
        QStringList arguments;
        const char* fault;
    } refused[] = {
        {{"add", "Bad", "--due", "2037-03-02", "--repeat", "FREQ=DAILY;COUNT=2;UNTIL=20370401"},
         "COUNT and UNTIL"},
        {{"add", "Bad", "--due", "2037-03-02", "--repeat", "FREQ=FORTNIGHTLY"}, "FREQ takes"},
        {{"add", "Bad", "--repeat", "FREQ=DAILY"}, "needs a due date"},
        {{"add", "Bad", "--repeat", "next friday"}, "takes words such as"},
        {{"edit", "gala", "--repeat", "FREQ=DAILY"}, "needs a due date"},
        {{"edit", "paint", "--repeat", "FREQ=DAILY", "--no-repeat"}, "either --repeat"},
    };
    for (const auto& attempt : refused) {
        const ProcessResult result =
            runTarvo(home, QStringList{"--folder", root} + attempt.arguments);
        EXPECT_EQ(result.status, 2) << attempt.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errors.contains(attempt.fault)) << result.errors.toStdString();
    }
    // None of the refused adds wrote a task.
    EXPECT_FALSE(listed().contains("Bad"));
}

namespace {

QString socketPath(const TempHome& home) {
    // The socket lies in the runtime folder of this home.
    return home.path() + "/runtime/org.tarvo.Tarvo.socket";
}

// Starts the tray application in `home` (on the bus or without it) and waits until it takes
// commands.
bool startTray(QProcess& app, const TempHome& home, bool withBus = true) {
    // Waits for three things in turn: the process has started; the socket exists and, when on the
    // bus, the name is registered; a lists call over the same channel succeeds without saying it
    // is still starting. The first step that fails or times out makes it return false.
    app.setProcessEnvironment(withBus ? environment(home) : environmentWithoutBus(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    return app.waitForStarted() && waitUntil([&] {
               return QFileInfo::exists(socketPath(home)) &&
                      (!withBus || applicationIsRegistered());
           }) &&
           waitUntil([&] {
               const ProcessResult lists = runTarvo(home, {"lists"}, 60000, withBus);
               return lists.status == 0 && !lists.errors.contains("still starting");
           });
}

void stopTray(QProcess& app) {
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    // The result is not checked. A tray still running after 20 s is left to QProcess.
    app.waitForFinished(20000);
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    // 0 when stat fails, and the tests take 0 as no socket.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A plain connection to the application's local socket.
int connectTo(const QString& path) {
    // SOCK_CLOEXEC keeps the descriptor out of processes the test starts later. The copy stops one
    // byte short of sun_path, so the zeroed address stays NUL-terminated and an overlong path is
    // cut. On a failed connect the descriptor is closed and -1 returned.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(),
                std::min(std::size_t(name.size()), sizeof address.sun_path - 1));
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Everything the other end sends until it closes (or 30 seconds pass).
QByteArray readAll(int descriptor) {
    // Reads in 64 KiB pieces until the peer closes (recv returns 0), an error occurs, or the 30 s
    // run out. poll waits only for the time that is left.
    QByteArray received;
    char buffer[65536];
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        pollfd ready{descriptor, POLLIN, 0};
        if (::poll(&ready, 1, int(deadline.remainingTime())) <= 0)
            break;
        const ssize_t length = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (length <= 0)
            break;
        received.append(buffer, length);
    }
    return received;
}

} // namespace

// A tray started without a session bus owns the tasks; a later one, on the bus, hands over to
// it and leaves its socket alone. Of several started at once, one stays.
// The session bus goes away while a command waits for the running application's answer: the
// command ends soon, as not answered (exit 3) with its one message, and nothing of Qt's.
TEST_F(ProcessTest, ACommandWhoseBusGoesAwayEndsAsNotAnswered) {
    // A private bus the test can kill. --print-address=1 writes the bus address as the first line
    // on stdout.
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QProcessEnvironment env = environment(home);
    env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(app.waitForStarted());
    // A named connection to the private bus is opened and closed on each call, so the same name
    // can be used on every retry.
    const auto registered = [&] {
        QDBusConnection probe = QDBusConnection::connectToBus(address, "process-test-probe");
        const bool found = probe.isConnected() &&
                           probe.interface()->isServiceRegistered("org.tarvo.Tarvo").value();
        QDBusConnection::disconnectFromBus("process-test-probe");
        return found;
    };
    // SIGSTOP then leaves the application on the bus, holding its name, but unable to answer.
    ASSERT_TRUE(waitUntil(registered));
    // Stopped, it takes the command and never answers.
    ::kill(static_cast<pid_t>(app.processId()), SIGSTOP);
    // The bus goes away once the command's call has passed through it (seen by a monitor), not
    // after a guessed time: a bus gone while the command still starts is another case.
    QProcess monitor;
    // The first output shows that the monitor is listening, and only then is the command started.
    monitor.start("dbus-monitor", {"--address", address});
    ASSERT_TRUE(monitor.waitForReadyRead(10000)) << "dbus-monitor did not start";
    QByteArray monitored = monitor.readAll();
    QProcess command;
    command.setProcessEnvironment(env);
    command.start(program, {"list"});
    ASSERT_TRUE(command.waitForStarted());
    // Monitor output is gathered until the command's RunCommand call has passed through the bus.
    const bool called = waitUntil([&] {
        monitored += monitor.readAll();
        return monitored.contains("member=RunCommand");
    });
    bus.kill();
    bus.waitForFinished();
    // Measured before the clean-up. The application gets SIGCONT so it can be killed, and
    // everything is ended before the asserts can leave the test.
    const bool ended = command.waitForFinished(30000);
    ::kill(static_cast<pid_t>(app.processId()), SIGCONT);
    app.kill();
    app.waitForFinished();
    monitor.waitForFinished();
    ASSERT_TRUE(called) << "the command's call never reached the bus";
    ASSERT_TRUE(ended) << "the command waits for a bus that is gone";
    // 3 is the exit code for a command the application did not answer. It must go with one line of
    // its own words and no type error from Qt.
    EXPECT_EQ(command.exitCode(), 3);
    const QString errors = QString::fromUtf8(command.readAllStandardError());
    EXPECT_TRUE(errors.contains("did not answer")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("invalid type")) << errors.toStdString();
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
}

TEST_F(ProcessTest, SubtasksTagsNotesAndStartsOnTheCommandLine) {
    const QString root = home.path() + "/calendars";
    QDir().mkpath(root + "/home");
    const auto write = [&](const QString& name, const QByteArray& lines) {
        QFile item(root + "/home/" + name + ".ics");
        ASSERT_TRUE(item.open(QIODevice::WriteOnly));
        item.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//tool//EN\r\n"
                   "BEGIN:VTODO\r\nUID:" +
                   name.toUtf8() + "\r\n" + lines + "END:VTODO\r\nEND:VCALENDAR\r\n");
    };
    // RELATED-TO without RELTYPE names a parent, which is the iCalendar default. DESCRIPTION holds
    // an escaped line break and an escaped comma.
    write("move", "SUMMARY:Move house\r\nPRIORITY:1\r\n");
    write("pack", "SUMMARY:Pack books\r\nRELATED-TO:move\r\nCATEGORIES:Home,Weekend\r\n"
                  "DESCRIPTION:Boxes from the cellar\\nTape\\, labels\r\n");
    // Parents in a loop, and a parent that is gone: each task is listed once, at the top.
    write("ping", "SUMMARY:Ping\r\nRELATED-TO;RELTYPE=PARENT:pong\r\n");
    write("pong", "SUMMARY:Pong\r\nRELATED-TO;RELTYPE=PARENT:ping\r\n");
    write("orphan", "SUMMARY:Orphan\r\nRELATED-TO:gone\r\n");
    // Every command works on the test's own folder.
    const auto run = [&](const QStringList& arguments) {
        return runTarvo(home, QStringList{"--folder", root} + arguments);
    };
    const auto listed = [&](const QStringList& extra = {}) {
        QHash<QString, QJsonObject> byTitle;
        for (const QJsonValue task :
             QJsonDocument::fromJson(run(QStringList{"list", "--json"} + extra).output.toUtf8())
                 .array())
            byTitle.insert(task["title"].toString(), task.toObject());
        return byTitle;
    };

    const ProcessResult text = run({"list", "--color", "never"});
    ASSERT_EQ(text.status, 0) << text.errors.toStdString();
    const QStringList lines = text.output.split(u'\n', Qt::SkipEmptyParts);
    // The index of the first line holding the title, or -1.
    const auto lineOf = [&](const QString& title) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(title))
                return i;
        }
        return qsizetype(-1);
    };
    ASSERT_GE(lineOf("Move house"), 0) << text.output.toStdString();
    // A subtask follows its parent on the next line, indented two spaces, with its tags shown
    // after a +.
    EXPECT_EQ(lineOf("Pack books"), lineOf("Move house") + 1) << text.output.toStdString();
    EXPECT_TRUE(lines[lineOf("Pack books")].contains(
        QRegularExpression("  Pack books \\+Home \\+Weekend")));
    // ping and pong name each other as parents, and orphan's parent does not exist. Each must
    // still be listed once.
    EXPECT_EQ(text.output.count("Ping"), 1);
    EXPECT_EQ(text.output.count("Pong"), 1);
    EXPECT_GE(lineOf("Orphan"), 0);

    QHash<QString, QJsonObject> tasks = listed();
    EXPECT_EQ(tasks["Pack books"]["parent"].toString(), "move");
    EXPECT_EQ(tasks["Pack books"]["tags"].toArray(), (QJsonArray{"Home", "Weekend"}));
    // The notes come back unescaped.
    EXPECT_EQ(tasks["Pack books"]["notes"].toString(), "Boxes from the cellar\nTape, labels");
    EXPECT_TRUE(tasks["Move house"]["parent"].isNull());
    EXPECT_EQ(tasks["Move house"]["tags"].toArray(), QJsonArray());

    // A subtask with tags and a start; it goes into its parent's list.
    const ProcessResult added = run({"add", "Buy tape", "--parent", "Move house", "--tag", "home",
                                     "--tag", "Shop", "--tag", "SHOP", "--start", "2037-01-01"});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    tasks = listed();
    EXPECT_EQ(tasks["Buy tape"]["parent"].toString(), "move");
    EXPECT_EQ(tasks["Buy tape"]["tags"].toArray(), (QJsonArray{"home", "Shop"}));
    EXPECT_EQ(tasks["Buy tape"]["start"].toString(), "2037-01-01");

    // Tags added and removed ignoring case; the other tool's spelling of the rest stays.
    ASSERT_EQ(run({"edit", "Pack books", "--no-tag", "weekend", "--tag", "Urgent"}).status, 0);
    EXPECT_EQ(listed()["Pack books"]["tags"].toArray(), (QJsonArray{"Home", "Urgent"}));
    QFile pack(root + "/home/pack.ics");
    ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
    const QByteArray packText = pack.readAll();
    EXPECT_TRUE(packText.contains("CATEGORIES:Home,Urgent\r\n")) << packText.toStdString();
    EXPECT_TRUE(packText.contains("RELATED-TO:move\r\n"));

    // The tag filter ignores case. Move house has no tags.
    const ProcessResult byTag = run({"list", "--tag", "HOME"});
    EXPECT_TRUE(byTag.output.contains("Pack books"));
    EXPECT_TRUE(byTag.output.contains("Buy tape"));
    EXPECT_FALSE(byTag.output.contains("Move house"));
    const QJsonArray tags =
        QJsonDocument::fromJson(run({"tags", "--json"}).output.toUtf8()).array();
    ASSERT_FALSE(tags.isEmpty());
    // The first entry counts Home on Pack books and home on Buy tape together: 2.
    EXPECT_EQ(tags[0]["tag"].toString().toLower(), "home");
    EXPECT_EQ(tags[0]["count"].toInt(), 2);

    // Made a task of its own again; what cannot be is a usage error that says why.
    ASSERT_EQ(run({"edit", "Buy tape", "--no-parent"}).status, 0);
    EXPECT_TRUE(listed()["Buy tape"]["parent"].isNull());
    // Each refused case and the words its error must contain: a cycle of parents, a start after
    // the due date, a comma in a tag, and the same tag both added and removed regardless of case.
    const struct {
        QStringList arguments;
        const char* fault;
    } refused[] = {
        {{"edit", "Move house", "--parent", "Pack books"}, "subtask of itself"},
        {{"edit", "Pack books", "--start", "2037-02-01", "--due", "2037-01-01"}, "start is after"},
        {{"add", "Bad", "--tag", "a,b"}, "no comma"},
        {{"edit", "Pack books", "--tag", "x", "--no-tag", "X"}, "either to --tag"},
    };
    for (const auto& c : refused) {
        const ProcessResult result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.fault;
        EXPECT_TRUE(result.errors.contains(QLatin1String(c.fault))) << result.errors.toStdString();
    }
}

TEST_F(ProcessTest, OneTrayOwnsTheDataAndLaterOnesHandOverWithoutTouchingItsSocket) {
    QProcess first;
    // Without a bus the tray cannot register, so it owns the data only through its socket.
    ASSERT_TRUE(startTray(first, home, false));
    const ino_t socket = inodeOf(socketPath(home));
    ASSERT_NE(socket, ino_t(0));

    QProcess second;
    second.setProcessEnvironment(environment(home));
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program, {});
    // The second tray is on the bus. It must hand over and exit 0, register nothing, and leave the
    // socket file as it was: same inode, so it was not removed and made again.
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second tray stayed";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(applicationIsRegistered());
    EXPECT_EQ(inodeOf(socketPath(home)), socket);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Commands reach the first tray both without a bus and through one.
    for (const bool withBus : {false, true}) {
        const ProcessResult added = runTarvo(home, {"add", "Through the first"}, 60000, withBus);
        EXPECT_EQ(added.status, 0) << added.errors.toStdString();
    }
    stopTray(first);

    // A new home where six trays start at once.
    TempHome other;
    std::vector<std::unique_ptr<QProcess>> trays;
    for (int i = 0; i < 6; ++i) {
        trays.push_back(std::make_unique<QProcess>());
        trays.back()->setProcessEnvironment(environment(other));
        trays.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        trays.back()->start(program, {});
    }
    const auto running = [&] {
        return std::count_if(trays.begin(), trays.end(), [](const auto& tray) {
            return tray->state() != QProcess::NotRunning;
        });
    };
    // waitForFinished(10) lets each QProcess notice its child's exit without an event loop. Within
    // 40 s exactly one tray must remain.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (auto& tray : trays)
                tray->waitForFinished(10);
            return running() == 1;
        },
        40000))
        << running() << " trays run";
    for (auto& tray : trays) {
        if (tray->state() == QProcess::NotRunning) {
            // The trays that left must have handed over cleanly.
            EXPECT_EQ(tray->exitCode(), 0);
        }
    }
    const ProcessResult lists = runTarvo(other, {"lists"});
    EXPECT_EQ(lists.status, 0) << lists.errors.toStdString();
    for (auto& tray : trays) {
        if (tray->state() != QProcess::NotRunning)
            stopTray(*tray);
    }
}

// The local socket takes a request of bounded size and answers a client that closes its side
// after the request.
TEST_F(ProcessTest, TheLocalSocketCapsARequestAndAnswersAClientThatHalfCloses) {
    QProcess app;
    ASSERT_TRUE(startTray(app, home));

    const int flood = connectTo(socketPath(home));
    ASSERT_GE(flood, 0);
    // Sends up to 200 MiB in 1 MiB pieces, far beyond the 16 MiB cap. MSG_NOSIGNAL turns a closed
    // socket into an error instead of a SIGPIPE that would end the test, and the first error stops
    // the loop.
    std::thread writer([flood] {
        const QByteArray chunk(1024 * 1024, 'x');
        for (int i = 0; i < 200; ++i) {
            if (::send(flood, chunk.constData(), std::size_t(chunk.size()), MSG_NOSIGNAL) < 0)
                break;
        }
    });
    // The refusal is read while the writer still sends. Then shutdown wakes a send that may be
    // blocked on a full buffer, so join can return.
    const QByteArray refusal = readAll(flood);
    ::shutdown(flood, SHUT_RDWR);
    writer.join();
    ::close(flood);
    const QJsonObject refused = QJsonDocument::fromJson(refusal.trimmed()).object();
    EXPECT_EQ(refused["status"].toInt(), 2) << refusal.left(200).toStdString();
    EXPECT_TRUE(refused["errors"].toString().contains("larger than 16 MiB"))
        << refusal.left(200).toStdString();

    const int halfClosed = connectTo(socketPath(home));
    ASSERT_GE(halfClosed, 0);
    // A request is the word command followed by a JSON array of arguments.
    const QByteArray request = "command [\"lists\"]";
    ASSERT_EQ(::send(halfClosed, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL),
              request.size());
    ::shutdown(halfClosed, SHUT_WR);
    const QJsonObject answer = QJsonDocument::fromJson(readAll(halfClosed).trimmed()).object();
    ::close(halfClosed);
    EXPECT_EQ(answer["status"].toInt(), 0);
    EXPECT_TRUE(answer["output"].toString().contains("Reminders"));
    // The flood did not bring the tray down.
    EXPECT_EQ(app.state(), QProcess::Running);
    stopTray(app);
}

// What the commands print of another program's files stays text: ids, names and hints.
TEST_F(ProcessTest, IdsAndNamesOfOtherProgramsArePrintedEscaped) {
    // The add creates the default list, whose folder the other program's files go into.
    ASSERT_EQ(runTarvo(home, {"add", "Mine"}).status, 0);
    const QString root = home.dataHome() + "/tarvo/Tarvo/Reminders";
    const QString list = root + "/" + QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)[0];
    for (const char* uid : {"\x1b[2J-one", "\x1b[2J-two"}) {
        // Both UIDs begin with the four characters of an escape sequence. mid(4) drops them, so
        // the file names are plain.
        QFile file(list + "/" + QString::fromLatin1(uid).mid(4) + ".ics");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VTODO\r\n"
                              "UID:") +
                   uid + "\r\nSUMMARY:Theirs\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    }
    // The file name itself holds control characters, and its text is no calendar at all, so list
    // must skip it and say so.
    QFile bad(list + "/bad\x1b]0;pwned\a.ics");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a calendar");
    bad.close();

    const ProcessResult listed = runTarvo(home, {"list"});
    EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
    // Both tasks are titled Theirs, so the error lists two candidates and their ids.
    const ProcessResult ambiguous = runTarvo(home, {"complete", "Theirs"});
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_TRUE(ambiguous.errors.contains("matches 2 tasks")) << ambiguous.errors.toStdString();
    // Neither run writes an escape or a bell to stdout or stderr. The ids appear as visible \x1b
    // text.
    for (const ProcessResult& result : {listed, ambiguous}) {
        EXPECT_FALSE(result.output.contains(QChar(0x1b))) << result.output.toStdString();
        EXPECT_FALSE(result.errors.contains(QChar(0x1b))) << result.errors.toStdString();
        EXPECT_FALSE(result.errors.contains(QChar(0x07))) << result.errors.toStdString();
    }
    EXPECT_TRUE(listed.output.contains("\\x1b[2J")) << listed.output.toStdString();
    EXPECT_TRUE(listed.errors.contains("Skipping")) << listed.errors.toStdString();
}

// The number or id `list --completed` shows names the task for every command; an open task
// goes first when an open and a completed one both match.
TEST_F(ProcessTest, CompletedTasksAreFoundByWhatListCompletedShows) {
    // Two tasks share the title Alpha. The second is completed, and its id is kept.
    ASSERT_EQ(runTarvo(home, {"add", "Alpha"}).status, 0);
    const QString doneId = runTarvo(home, {"add", "Alpha"}).output.trimmed();
    ASSERT_EQ(runTarvo(home, {"complete", doneId}).status, 0);
    const QJsonArray completed =
        QJsonDocument::fromJson(runTarvo(home, {"list", "--completed", "--json"}).output.toUtf8())
            .array();
    ASSERT_EQ(completed.size(), 1);
    // The number list --completed shows for the completed task.
    const QString number = QString::number(completed[0].toObject()["number"].toInt());
    // An open task whose id begins with that number's digits: the number still names the
    // completed task.
    const QString root = home.dataHome() + "/tarvo/Tarvo/Reminders";
    const QString list = root + "/" + QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)[0];
    QFile lookalike(list + "/" + number + "-lookalike.ics");
    ASSERT_TRUE(lookalike.open(QIODevice::WriteOnly));
    // Its UID starts with the number's digits, so the number also looks like a prefix of this open
    // task's id.
    lookalike.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VTODO\r\nUID:" +
                    number.toUtf8() +
                    "-lookalike\r\nSUMMARY:Lookalike\r\nEND:VTODO\r\n"
                    "END:VCALENDAR\r\n");
    lookalike.close();

    // The number still names the completed task: edit retitles it, and complete just reports it as
    // already completed.
    const ProcessResult edited = runTarvo(home, {"edit", number, "--title", "Alpha, done"});
    EXPECT_EQ(edited.status, 0) << edited.errors.toStdString();
    const ProcessResult again = runTarvo(home, {"complete", number});
    EXPECT_EQ(again.status, 0) << again.errors.toStdString();
    EXPECT_TRUE(again.output.contains("already completed")) << again.output.toStdString();
    // "Alpha" now matches the open Alpha and the completed "Alpha, done". The open one goes first
    // and is deleted.
    const ProcessResult deleted = runTarvo(home, {"delete", "Alpha"});
    EXPECT_EQ(deleted.status, 0) << deleted.errors.toStdString();
    const QJsonArray open =
        QJsonDocument::fromJson(runTarvo(home, {"list", "--json"}).output.toUtf8()).array();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].toObject()["title"].toString(), "Lookalike");
    // An id prefix reaches the completed task too. After that no Alpha task is left, and the
    // delete fails with status 1.
    const ProcessResult deletedCompleted = runTarvo(home, {"delete", doneId.left(8)});
    EXPECT_EQ(deletedCompleted.status, 0) << deletedCompleted.errors.toStdString();
    const ProcessResult none = runTarvo(home, {"delete", "Alpha"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.errors.contains("no task matches")) << none.errors.toStdString();
}

// Without a default list chosen, new tasks go to the list made at the first start, whatever
// lists come later, and `lists` says which one that is.
TEST_F(ProcessTest, NewTasksGoToTheFirstListUnlessTheUserChoseAnother) {
    ASSERT_EQ(runTarvo(home, {"add", "First"}).status, 0);
    // Aaa is created after the first list and sorts before it. New tasks still go to Reminders.
    ASSERT_EQ(runTarvo(home, {"list-add", "Aaa"}).status, 0);
    ASSERT_EQ(runTarvo(home, {"add", "Second"}).status, 0);
    // quick picks the same list as add.
    ASSERT_EQ(runTarvo(home, {"quick", "Third"}).status, 0);
    const QJsonArray tasks =
        QJsonDocument::fromJson(runTarvo(home, {"list", "--json"}).output.toUtf8()).array();
    ASSERT_EQ(tasks.size(), 3);
    for (const QJsonValue& task : tasks)
        EXPECT_EQ(task.toObject()["list"].toString(), "Reminders");
    // The whole output: the default list is marked and comes first.
    EXPECT_EQ(runTarvo(home, {"lists"}).output, "Reminders  (default)\nAaa\n");
}

// Options that name the store the application already works on are taken; others are refused.
TEST_F(ProcessTest, RunOptionsNamingTheRunningStoreAreTaken) {
    QProcess app;
    ASSERT_TRUE(startTray(app, home));
    const QString folder = home.dataHome() + "/tarvo/Tarvo/Reminders";
    QDir().mkpath(home.path() + "/elsewhere");
    // Accepted: --store local, and --folder naming the running store, even after the command or
    // with a trailing slash. Refused with status 1: another store kind or another folder.
    const std::pair<QStringList, int> cases[] = {
        {{"--store", "local", "lists"}, 0},
        {{"--folder", folder, "lists"}, 0},
        {{"lists", "--store=local", "--folder", folder + "/"}, 0},
        {{"--store", "eds", "lists"}, 1},
        {{"--folder", home.path() + "/elsewhere", "lists"}, 1},
    };
    for (const auto& [arguments, status] : cases) {
        const ProcessResult result = runTarvo(home, arguments);
        EXPECT_EQ(result.status, status)
            << arguments.join(' ').toStdString() << ": " << result.errors.toStdString();
        if (status != 0) {
            EXPECT_TRUE(result.errors.contains("cannot be used while Tarvo runs"))
                << result.errors.toStdString();
        }
    }
    stopTray(app);
}

// Every way in checks a new task as `add` does, with one limit and words that say it.
TEST_F(ProcessTest, EveryDoorChecksANewTaskAsAddDoes) {
    // 10001 characters, one more than the limit.
    const ProcessResult longTitle = runTarvo(home, {"add", QString(10001, u'x')});
    EXPECT_EQ(longTitle.status, 2);
    EXPECT_TRUE(longTitle.errors.contains("a title may have at most 10000"))
        << longTitle.errors.toStdString();
    // The limit applies to the whole line quick takes, here 120000 characters.
    const ProcessResult longLine = runTarvo(home, {"quick", QString(120000, u'x')});
    EXPECT_EQ(longLine.status, 2);
    EXPECT_TRUE(longLine.errors.contains("at most 10000")) << longLine.errors.toStdString();
    const ProcessResult escape = runTarvo(home, {"quick", "Clear\x1b[2J tomorrow"});
    EXPECT_EQ(escape.status, 2);
    // A date that cannot be a due date stays in the title.
    const ProcessResult rent = runTarvo(home, {"quick", "pay rent 0000-01-01"});
    EXPECT_EQ(rent.status, 0) << rent.errors.toStdString();
    EXPECT_TRUE(rent.output.startsWith("Created \"pay rent 0000-01-01\" in Reminders  id:"))
        << rent.output.toStdString();
    // parse reports a null due for a date that cannot exist.
    const ProcessResult parsed = runTarvo(home, {"parse", "--json", "0000-00-00"});
    EXPECT_EQ(QJsonDocument::fromJson(parsed.output.toUtf8()).object()["due"].type(),
              QJsonValue::Null)
        << parsed.output.toStdString();

    QProcess app;
    ASSERT_TRUE(startTray(app, home));
    // Calls AddTask on the bus directly, blocking for up to 60 s.
    const auto addTask = [](const QString& text) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.tarvo.Tarvo", "/org/tarvo/Tarvo",
                                                           "org.tarvo.Tarvo", "AddTask");
        call << text;
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
    };
    // A 20 million character text and a text with a bell must both get error replies naming the
    // limit or the control character.
    for (const QString& text : {QString(20000000, u'x'), QStringLiteral("Bell\a")}) {
        const QDBusMessage reply = addTask(text);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_TRUE(reply.errorMessage().contains("at most 10000") ||
                    reply.errorMessage().contains("control character"))
            << reply.errorMessage().toStdString();
    }
    // A selection read from a pipe arrives whole.
    QProcess selection;
    selection.setProcessEnvironment(environment(home));
    selection.start(program, {"add-selection", "--from", "stdin"});
    ASSERT_TRUE(selection.waitForStarted());
    // The first line becomes the title and the 100000 characters after it the notes; no trailing
    // newline follows them.
    selection.write("From a pipe\n" + QByteArray(100000, 'n'));
    selection.closeWriteChannel();
    ASSERT_TRUE(selection.waitForFinished(60000));
    EXPECT_EQ(selection.exitCode(), 0) << selection.readAllStandardError().toStdString();
    QJsonObject piped;
    // Lists until the piped task shows up, then keeps its JSON with notes.
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonValue& task :
             QJsonDocument::fromJson(runTarvo(home, {"list", "--json", "--notes"}).output.toUtf8())
                 .array()) {
            if (task.toObject()["title"].toString() == "From a pipe")
                piped = task.toObject();
        }
        return !piped.isEmpty();
    }));
    // The notes arrive with all 100000 characters.
    EXPECT_EQ(piped["notes"].toString().size(), 100000);
    const QJsonArray all =
        QJsonDocument::fromJson(runTarvo(home, {"list", "--json"}).output.toUtf8()).array();
    // The two refused bus calls added nothing.
    EXPECT_EQ(all.size(), 2); // "pay rent 0000-01-01" and the selection
    stopTray(app);
}
