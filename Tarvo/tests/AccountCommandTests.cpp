// SPDX-License-Identifier: GPL-3.0-or-later
// `tarvo account` and `tarvo sync` as a user runs them: a real process against Radicale on
// 127.0.0.1, with the password in GNOME Keyring on a session bus of the test's own.
#include <RadicaleServer.h>
#include <RunProcess.h>
#include <TempHome.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The program under test, its path fixed at build time through TARVO_PROGRAM.
const QString program = QStringLiteral(TARVO_PROGRAM);
// A string found nowhere else, so the search at the end can only find it where it leaked.
const QString password = QStringLiteral("not-in-any-file-7f3a");

class AccountCommandTest : public ::testing::Test {
protected:
    // Skips rather than fails without the two daemons. The Radicale server (user "user", this
    // password) gets a calendar at /user/tasks/ named "Server tasks", which the account must find.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "gnome-keyring-daemon or dbus-daemon is not installed";
        ASSERT_TRUE(m_server.isReady());
        ASSERT_TRUE(
            m_server.makeCalendar(QStringLiteral("/user/tasks/"), QStringLiteral("Server tasks")));
        // A session bus of the test's own: with --print-address=1 dbus-daemon writes its address
        // on standard output; the test waits up to 10 s for it and keeps its first line.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_bus.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_bus.readLine().trimmed());
        // The login keyring, made and unlocked with a known password.
        const ProcessResult keyring =
            runProcess(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                        QStringLiteral("--daemonize")},
                       RunOptions().env(environment()).input("keyring-password").timeoutMs(20000));
        // Only a hang is checked; the keyring reads its unlock password from standard input and
        // registers on the private bus named in environment().
        ASSERT_FALSE(keyring.timedOut);
    }
    void TearDown() override {
        // Ends the private bus after each test.
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }

    // Every run of tarvo and the keyring share this home and this bus, so the password the keyring
    // stores is the one tarvo reads back.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = m_home.environment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return env;
    }

    // Runs tarvo with up to 120 s per call and collects everything it printed into m_said, which
    // is searched for the password at the end.
    ProcessResult tarvo(const QStringList& arguments, const QByteArray& input = {}) {
        const ProcessResult result = runProcess(
            program, arguments, RunOptions().env(environment()).input(input).timeoutMs(120000));
        m_said += result.output + result.errors;
        return result;
    }

    QString accountUrl() const { return m_server.baseUrl() + QStringLiteral("user/"); }

    TempHome m_home;
    RadicaleServer m_server{QStringLiteral("user"), password};
    QProcess m_bus;
    QString m_address;
    QString m_said;
};

} // namespace

TEST_F(AccountCommandTest, AddSyncListAndRemoveAnAccountWithThePasswordInTheKeyringOnly) {
    // Puts a task straight onto the server with curl, so the account has something to fetch when
    // it is added.
    m_server.curl({QStringLiteral("-X"), QStringLiteral("PUT"),
                   m_server.baseUrl() + QStringLiteral("user/tasks/a.ics")},
                  "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VTODO\r\nUID:a\r\n"
                  "DTSTAMP:20260101T000000Z\r\nSUMMARY:From the server\r\nEND:VTODO\r\n"
                  "END:VCALENDAR\r\n");
    // The name tarvo gives the account: user, host and the server's port.
    const QString name = QStringLiteral("user@127.0.0.1:%1").arg(m_server.port());
    // A list older than the account: it stays here until it is moved.
    ASSERT_EQ(tarvo({QStringLiteral("list-add"), QStringLiteral("Home")}).status, 0);
    ASSERT_EQ(tarvo({QStringLiteral("add"), QStringLiteral("Fix the tap"), QStringLiteral("--list"),
                     QStringLiteral("Home")})
                  .status,
              0);

    // A password on the command line is refused with status 2; only --password-stdin below is
    // accepted.
    EXPECT_EQ(tarvo({QStringLiteral("account"), QStringLiteral("add"), accountUrl(),
                     QStringLiteral("--user"), QStringLiteral("user"),
                     QStringLiteral("--password=") + password})
                  .status,
              2);
    const ProcessResult added = tarvo({QStringLiteral("account"), QStringLiteral("add"),
                                       accountUrl(), QStringLiteral("--user"),
                                       QStringLiteral("user"), QStringLiteral("--password-stdin")},
                                      password.toUtf8() + '\n');
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    // The added account found exactly one list, the calendar made in SetUp.
    EXPECT_EQ(added.output, QStringLiteral("Added %1 with 1 list: Server tasks\n").arg(name));

    const ProcessResult listed = tarvo({QStringLiteral("list")});
    EXPECT_TRUE(listed.output.contains(QStringLiteral("From the server")));
    ASSERT_EQ(tarvo({QStringLiteral("add"), QStringLiteral("From the command line"),
                     QStringLiteral("--list"), QStringLiteral("Server tasks")})
                  .status,
              0);
    // With --json, sync prints an array with one object per account; toServer is 1 because only
    // the task added just before is new.
    const ProcessResult synced = tarvo({QStringLiteral("sync"), QStringLiteral("--json")});
    ASSERT_EQ(synced.status, 0) << synced.errors.toStdString();
    const QJsonObject summary =
        QJsonDocument::fromJson(synced.output.toUtf8()).array()[0].toObject();
    EXPECT_EQ(summary[QLatin1String("account")].toString(), name);
    EXPECT_EQ(summary[QLatin1String("toServer")].toInt(), 1);
    EXPECT_TRUE(m_server.itemsOnDisk(QStringLiteral("/user/tasks"))
                    .contains("SUMMARY:From the command line"));

    // Before the move, the local list's task is not on the server.
    EXPECT_FALSE(m_server.itemsOnDisk(QStringLiteral("/user")).contains("SUMMARY:Fix the tap"));
    const ProcessResult moved =
        tarvo({QStringLiteral("account"), QStringLiteral("move-list"), QStringLiteral("home")});
    EXPECT_EQ(moved.status, 0) << moved.errors.toStdString();
    EXPECT_TRUE(moved.output.startsWith(QStringLiteral("Moved the list home to %1.\n").arg(name)))
        << moved.output.toStdString();
    EXPECT_TRUE(m_server.itemsOnDisk(QStringLiteral("/user")).contains("SUMMARY:Fix the tap"));

    const ProcessResult accounts = tarvo({QStringLiteral("account"), QStringLiteral("list")});
    EXPECT_TRUE(accounts.output.startsWith(name)) << accounts.output.toStdString();
    EXPECT_TRUE(accounts.output.contains(QStringLiteral("lists: Server tasks, Home")))
        << accounts.output.toStdString();

    // An unreachable server: the sync fails, says why, and the account remembers it.
    m_server.kill();
    // With the server gone, sync exits with status 1 and says why on standard error.
    const ProcessResult offline = tarvo({QStringLiteral("sync")});
    EXPECT_EQ(offline.status, 1);
    EXPECT_TRUE(offline.errors.contains(QStringLiteral("Could not reach")));
    EXPECT_TRUE(tarvo({QStringLiteral("account"), QStringLiteral("list")})
                    .output.contains(QStringLiteral("last error: Could not reach")));

    // The password is in no file, no output and no message.
    QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && !file.fileName().contains(u"/keyrings/")) {
            EXPECT_FALSE(file.readAll().contains(password.toUtf8()))
                << file.fileName().toStdString();
        }
    }
    EXPECT_FALSE(m_said.contains(password));

    // Removing the account takes its list away from `tarvo lists` and leaves `account list`
    // printing nothing.
    const ProcessResult removed =
        tarvo({QStringLiteral("account"), QStringLiteral("remove"), name});
    EXPECT_EQ(removed.status, 0) << removed.errors.toStdString();
    EXPECT_FALSE(tarvo({QStringLiteral("lists")}).output.contains(QStringLiteral("Server tasks")));
    EXPECT_EQ(tarvo({QStringLiteral("account"), QStringLiteral("list")}).output, QString());
}
