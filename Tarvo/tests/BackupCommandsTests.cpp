// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the user's tasks: when the daily backup is due, how many stay, and the command
// line's backup, backups and restore as a user runs them (real processes on a private session
// bus, with their own temporary XDG folders).
#include <Tarvo/Backups/TaskBackups.h>

#include <BraxCore/UserDefaults.h>

#include "TarvoProcess.h"

#include <WaitUntil.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

using tarvo::app::AutomaticBackups;

namespace {

using tarvo::testing::applicationIsRegistered;
using tarvo::testing::environment;
using tarvo::testing::program;

// Each case places backups relative to a fixed noon. A backup is due when there is none, when the
// newest is a full day old (23 hours is not enough, 24 is), or when the newest is dated after
// `now`, so a clock set back does not hold off the next backup.
TEST(AutomaticBackupsTest, IsDueADayAfterTheNewestBackup) {
    const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
    // The file name and the size value are the same for every backup, so the cases differ only in
    // their dates.
    const auto at = [](const QDateTime& moment) { return brax::BackupFile{moment, "x.zip", 1}; };
    struct Case {
        const char* what;
        std::vector<brax::BackupFile> backups;
        bool due;
    };
    const Case cases[] = {
        {"no backup", {}, true},
        {"one an hour old", {at(now.addSecs(-3600))}, false},
        {"newest 23 hours old", {at(now.addDays(-3)), at(now.addSecs(-23 * 3600))}, false},
        {"newest a day old", {at(now.addDays(-5)), at(now.addDays(-1))}, true},
        {"dated ahead of a clock set back", {at(now.addDays(2))}, true},
    };
    // `c.what` is streamed into the failure message, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticBackups::isDue(c.backups, now), c.due) << c.what;
}

// A positive count is used as stored, whether it is an int or a numeric string such as "30". A
// missing, zero, negative or non-numeric value reads as 14.
TEST(AutomaticBackupsTest, ACountThatIsNotPositiveReadsAsTheDefault) {
    TempHome home;
    brax::UserDefaults defaults(home.configHome() + "/settings.ini");
    const std::pair<QVariant, int> cases[] = {
        {QVariant(), 14},       {QVariant(5), 5},  {QVariant("30"), 30},
        {QVariant("many"), 14}, {QVariant(0), 14}, {QVariant(-3), 14},
    };
    for (const auto& [stored, keep] : cases) {
        // An invalid QVariant stands for no setting, so the key is removed rather than set. Every
        // case shares one settings file and would otherwise read the previous case's value.
        if (stored.isValid())
            defaults.set("BackupsToKeep", stored);
        else
            defaults.remove("BackupsToKeep");
        EXPECT_EQ(tarvo::app::taskBackups::backupsToKeep(defaults), keep)
            << stored.toString().toStdString();
    }
}

// Runs tarvo in `home`, which is also its working folder (where relative paths lead).
ProcessResult runTarvo(const TempHome& home, const QStringList& arguments) {
    QProcess process;
    // Relative arguments such as `elsewhere` or `bogus.zip` therefore resolve inside the temporary
    // home.
    process.setWorkingDirectory(home.path());
    return runProcess(process, program, arguments, RunOptions().env(environment(home)));
}

// Maps each file under `root`, hidden ones included, by its path relative to `root` to its bytes,
// so two snapshots compare with == file by file.
std::map<QString, QByteArray> contents(const QString& root) {
    std::map<QString, QByteArray> found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened fails the test but still gets an entry, with empty
        // contents.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        found[QDir(root).relativeFilePath(file.fileName())] = file.readAll();
    }
    return found;
}

void write(const QString& path, const QByteArray& bytes) {
    // Parent folders are created first because a fresh home has none of the list folders yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class BackupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a session bus the commands cannot run, so the test is skipped instead of
        // failing.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_FALSE(applicationIsRegistered()) << "a copy of tarvo runs on this bus already";
        // Seeds a list folder with a display name, a colour and 20 tasks, task-0 to task-19. Each
        // task is a minimal iCalendar VTODO with CRLF line ends; the later count of "Task "
        // expects exactly these 20.
        write(reminders + "/home/displayname", "Home");
        write(reminders + "/home/color", "#4285F4");
        for (int i = 0; i < 20; ++i) {
            const QByteArray uid = "task-" + QByteArray::number(i);
            write(reminders + "/home/" + uid + ".ics",
                  "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:" +
                      uid + "\r\nSUMMARY:Task " + QByteArray::number(i) +
                      "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        }
    }

    // `home` must be declared before `data` and `reminders`, because members initialise in
    // declaration order and both paths are built from it.
    TempHome home;
    const QString data = home.dataHome() + "/tarvo/Tarvo";
    const QString reminders = data + "/Reminders";
};

TEST_F(BackupCommandsTest, BackupListAndRestoreWithoutTheApplication) {
    // The snapshot is taken after a first `list` run, so any files that run writes are part of the
    // baseline the restore is compared with.
    ASSERT_EQ(runTarvo(home, {"list"}).status, 0);
    const auto saved = contents(reminders);

    const ProcessResult backup = runTarvo(home, {"backup"});
    ASSERT_EQ(backup.status, 0) << backup.errors.toStdString();
    // The command prints the archive path followed by a newline, which trimming removes.
    const QString archive = backup.output.trimmed();
    EXPECT_TRUE(archive.startsWith(data + "/Backups/Tarvo-")) << archive.toStdString();
    EXPECT_TRUE(QFileInfo(archive).isFile());

    const ProcessResult listed = runTarvo(home, {"backups"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_TRUE(listed.output.contains(QFileInfo(archive).fileName()))
        << listed.output.toStdString();

    // A folder given relative to the working folder.
    QDir(home.path()).mkdir("elsewhere");
    const ProcessResult elsewhere = runTarvo(home, {"backup", "elsewhere"});
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.errors.toStdString();
    EXPECT_TRUE(elsewhere.output.startsWith(home.path() + "/elsewhere/"));

    // The data is damaged after the backup: one task is overwritten and one is deleted. The
    // restore must both overwrite and recreate files to match the snapshot.
    write(reminders + "/home/task-3.ics", "changed");
    QFile::remove(reminders + "/home/task-4.ics");
    const ProcessResult restored = runTarvo(home, {"restore", archive});
    ASSERT_EQ(restored.status, 0) << restored.errors.toStdString();
    EXPECT_EQ(contents(reminders), saved);
    EXPECT_TRUE(restored.output.contains(data + "/Replaced/"));
    // The listing must show all 20 tasks again, counted by occurrences of "Task ".
    EXPECT_EQ(runTarvo(home, {"list"}).output.count("Task "), 20);

    // Refusals say why and change nothing.
    write(home.path() + "/bogus.zip", "not a backup");
    // The snapshot covers all of `data`, backups included, so neither refusal below may add,
    // change or remove any file there.
    const auto before = contents(data);
    const ProcessResult bogus = runTarvo(home, {"restore", "bogus.zip"});
    // A refused command exits with status 1, and its error text must say why.
    EXPECT_EQ(bogus.status, 1);
    EXPECT_TRUE(bogus.errors.contains("Nothing was changed")) << bogus.errors.toStdString();
    const ProcessResult missing = runTarvo(home, {"backup", home.path() + "/no-such-folder"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errors.contains("does not exist")) << missing.errors.toStdString();
    EXPECT_EQ(contents(data), before);
}

TEST_F(BackupCommandsTest, RestoreWaitsForTheRunningApplicationToQuit) {
    QProcess app;
    app.setProcessEnvironment(environment(home));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program, {});
    ASSERT_TRUE(app.waitForStarted());
    ASSERT_TRUE(waitUntil(applicationIsRegistered));
    ProcessResult backup;
    // The backup is retried while the running application reports that it is still starting; any
    // other outcome ends the loop and is checked below.
    ASSERT_TRUE(waitUntil([&] {
        backup = runTarvo(home, {"backup"});
        return !backup.errors.contains("still starting");
    }));
    ASSERT_EQ(backup.status, 0) << backup.errors.toStdString();
    const QString archive = backup.output.trimmed();

    // Without --quit, a restore is refused while the application runs, the error points to --quit,
    // and the application stays registered.
    const ProcessResult refused = runTarvo(home, {"restore", archive});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("--quit")) << refused.errors.toStdString();
    EXPECT_TRUE(applicationIsRegistered());

    // With --quit the restore succeeds, and the application must exit within 10 seconds and leave
    // the bus.
    const ProcessResult restored = runTarvo(home, {"restore", archive, "--quit"});
    EXPECT_EQ(restored.status, 0) << restored.errors.toStdString();
    EXPECT_TRUE(app.waitForFinished(10000));
    EXPECT_FALSE(applicationIsRegistered());
}

} // namespace
