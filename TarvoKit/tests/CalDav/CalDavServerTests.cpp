// SPDX-License-Identifier: GPL-3.0-or-later
// Servers that differ from Radicale: one without sync-tokens (the ETag comparison), one that
// redirects to another site, one whose certificate cannot be verified.
#include "CalDavTestSupport.h"

#include "../EventStore/EventStoreTestSupport.h"

#include <RunProcess.h>

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// fake_dav.py in one of its modes.
class FakeDav {
public:
    explicit FakeDav(const QStringList& arguments) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        QStringList{QStringLiteral(TARVO_FAKE_DAV_SCRIPT)} + arguments);
        if (m_process.waitForReadyRead(10000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~FakeDav() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

QString failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

// The sync-collection report asks for the texts too; a server that refuses that (no-texts-in-sync)
// is synced with ETags and multigets, one without sync-tokens (no-sync-token) by comparing ETags.
TEST_F(CalDavSyncTest, AServerWithoutSyncTokensOrTextsInItsReportIsSynced) {
    const auto syncAgainst = [&](const QString& mode) {
        FakeDav proxy({mode, m_server.baseUrl()});
        ASSERT_GT(proxy.port(), 0);
        putOnServer(QStringLiteral("a.ics"), taskText(QStringLiteral("a"), QStringLiteral("A")));
        putOnServer(QStringLiteral("b.ics"), taskText(QStringLiteral("b"), QStringLiteral("B")));
        accounts().addAccount(QStringLiteral("http://127.0.0.1:%1/user/").arg(proxy.port()),
                              QStringLiteral("user"), QStringLiteral("secret"));
        EXPECT_EQ(itemFiles(), (QStringList{QStringLiteral("a.ics"), QStringLiteral("b.ics")}));

        putOnServer(QStringLiteral("a.ics"),
                    taskText(QStringLiteral("a"), QStringLiteral("A there")));
        deleteOnServer(QStringLiteral("b.ics"));
        writeItem(QStringLiteral("c.ics"), taskText(QStringLiteral("c"), QStringLiteral("C here")));
        const SyncSummary summary = sync();
        EXPECT_EQ(summary.error, QString());
        EXPECT_EQ(summary.downloaded, 1);
        EXPECT_EQ(summary.removedHere, 1);
        EXPECT_EQ(summary.uploaded, 1);
        EXPECT_TRUE(readItem(QStringLiteral("a.ics")).contains("SUMMARY:A there"));
        EXPECT_EQ(serverItems(), (QStringList{QStringLiteral("a.ics"), QStringLiteral("c.ics")}));
        EXPECT_EQ(itemFiles(), serverItems());

        const SyncSummary idle = sync();
        EXPECT_EQ(idle.error, QString());
        EXPECT_EQ(idle.uploaded + idle.downloaded + idle.removedHere + idle.removedOnServer, 0);
    };
    for (const QString& mode :
         {QStringLiteral("no-sync-token"), QStringLiteral("no-texts-in-sync")}) {
        SCOPED_TRACE(mode.toStdString());
        for (const AccountSummary& account : accounts().accounts())
            accounts().removeAccount(account.name, false);
        for (const QString& item : serverItems())
            deleteOnServer(item);
        syncAgainst(mode);
    }
}

// A collection whose server refuses changes: its list folder is marked, the local store offers
// the list read-only, and the server's tasks still come down. Kept as a list on this computer,
// it takes changes again. A list of this computer the server refuses to make stays here.
TEST_F(CalDavSyncTest, AListTheServerDoesNotLetChangeIsReadOnlyHere) {
    FakeDav proxy({QStringLiteral("read-only"), m_server.baseUrl()});
    ASSERT_GT(proxy.port(), 0);
    makeListFolder(root(), QStringLiteral("mine"), QStringLiteral("Mine"));
    writeFile(root() + QStringLiteral("/mine/m.ics"),
              taskText(QStringLiteral("m"), QStringLiteral("Mine")));
    putOnServer(QStringLiteral("a.ics"), taskText(QStringLiteral("a"), QStringLiteral("A")));
    const AccountSummary account =
        accounts().addAccount(QStringLiteral("http://127.0.0.1:%1/user/").arg(proxy.port()),
                              QStringLiteral("user"), QStringLiteral("secret"));
    writeItem(QStringLiteral("b.ics"), taskText(QStringLiteral("b"), QStringLiteral("B here")));
    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.warnings.size(), 1) << summary.warnings.join(u'\n').toStdString();
    EXPECT_EQ(serverItems(), QStringList{QStringLiteral("a.ics")});
    putOnServer(QStringLiteral("c.ics"), taskText(QStringLiteral("c"), QStringLiteral("C")));
    EXPECT_EQ(sync().downloaded, 1);
    EXPECT_TRUE(QFileInfo::exists(listFolder() + QStringLiteral("/.read-only")));

    const auto allowsChanges = [&] {
        LocalEventStore store(root(), LocalEventStore::Watching::none);
        for (const Calendar& calendar : store.calendars()) {
            if (calendar.title() == QStringLiteral("Server tasks"))
                return calendar.allowsContentModifications();
        }
        ADD_FAILURE() << "no list";
        return true;
    };
    EXPECT_FALSE(allowsChanges());
    EXPECT_THROW(accounts().moveList(QStringLiteral("Mine"), account.name), std::runtime_error);
    EXPECT_EQ(sync().error, QString());
    EXPECT_EQ(accounts().accounts().front().lists, QStringList{QStringLiteral("Server tasks")});
    EXPECT_TRUE(QFile::exists(root() + QStringLiteral("/mine/m.ics")));
    accounts().removeAccount(account.name, true);
    EXPECT_TRUE(allowsChanges());
}

// Every message logged while it lives, at every level.
class LogCapture {
public:
    LogCapture() {
        captured().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                               const QString& message) { captured() << message; });
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList& captured() {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

// A server that asks for HTTP Digest (in front of Radicale): the sync authenticates with each
// algorithm the server may prefer, goes on when a nonce goes stale, stops at a wrong password,
// and the password travels in no header and appears in no log.
TEST_F(CalDavSyncTest, DigestAuthenticationSyncsAndNeverShowsThePassword) {
    for (const QString& task : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        putOnServer(task + QStringLiteral(".ics"), taskText(task, task.toUpper()));
    // Each round adds its tasks to the server's.
    qsizetype onServer = 3;
    for (const QString& algorithms :
         {QStringLiteral("MD5"), QStringLiteral("SHA-256,MD5"), QStringLiteral("SHA-256")}) {
        SCOPED_TRACE(algorithms.toStdString());
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("authorization.log"));
        FakeDav proxy({QStringLiteral("digest"), m_server.baseUrl(), QStringLiteral("user"),
                       QStringLiteral("secret"), algorithms, log});
        ASSERT_GT(proxy.port(), 0);
        const QString url = QStringLiteral("http://127.0.0.1:%1/user/").arg(proxy.port());
        caldav::AccountManager manager(work.filePath(QStringLiteral("Tarvo.sqlite")),
                                       work.filePath(QStringLiteral("Reminders")),
                                       std::make_unique<MemoryPasswords>());
        const LogCapture logs;
        const QString refused = failureOf(
            [&] { manager.addAccount(url, QStringLiteral("user"), QStringLiteral("Wr0ngPass")); });
        EXPECT_TRUE(refused.contains(QStringLiteral("refused the user name or password")))
            << refused.toStdString();
        const AccountSummary account =
            manager.addAccount(url, QStringLiteral("user"), QStringLiteral("secret"));
        const QString folder = work.filePath(QStringLiteral("Reminders/")) +
                               QDir(work.filePath(QStringLiteral("Reminders")))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                   .value(0);
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.ics")}, QDir::Files).size(), onServer);
        // More requests than a nonce lasts.
        for (int round = 0; round < 4; ++round) {
            const QString name = QStringLiteral("%1-%2").arg(algorithms.left(3)).arg(round);
            writeFile(folder + u'/' + name + QStringLiteral(".ics"), taskText(name, name));
            const std::vector<SyncSummary> summaries = manager.syncAll();
            ASSERT_EQ(summaries.size(), 1u);
            EXPECT_EQ(summaries.front().error, QString());
            EXPECT_EQ(summaries.front().uploaded, 1);
            ++onServer;
        }
        EXPECT_FALSE(getFromServer(algorithms.left(3) + QStringLiteral("-3.ics")).isEmpty());
        manager.removeAccount(account.name, false);

        const QString sent = QString::fromUtf8(readFile(log));
        EXPECT_TRUE(sent.contains(QStringLiteral("Digest username=\"user\"")));
        EXPECT_TRUE(sent.contains(QStringLiteral("\nstale\n")));
        EXPECT_FALSE(sent.contains(QStringLiteral("Basic")));
        for (const QString& word : {QStringLiteral("secret"), QStringLiteral("Wr0ngPass")}) {
            EXPECT_FALSE(sent.contains(word));
            EXPECT_FALSE(LogCapture::captured().join(u'\n').contains(word));
        }
    }
}

TEST_F(CalDavSyncTest, RedirectsToAnotherSiteAndUnverifiedCertificatesAreRefused) {
    FakeDav redirect({QStringLiteral("redirect"), m_server.baseUrl()});
    ASSERT_GT(redirect.port(), 0);
    const QString redirected = failureOf([&] {
        accounts().addAccount(QStringLiteral("http://127.0.0.1:%1/user/").arg(redirect.port()),
                              QStringLiteral("user"), QStringLiteral("secret"));
    });
    EXPECT_TRUE(redirected.contains(QStringLiteral("another site"))) << redirected.toStdString();

    QTemporaryDir keys;
    const ProcessResult openssl =
        runProcess(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                    QStringLiteral("-keyout"), keys.filePath(QStringLiteral("key.pem")),
                    QStringLiteral("-out"), keys.filePath(QStringLiteral("cert.pem"))},
                   RunOptions().timeoutMs(30000));
    ASSERT_EQ(openssl.status, 0) << openssl.errors.toStdString();
    FakeDav tls({QStringLiteral("tls"), keys.filePath(QStringLiteral("cert.pem")),
                 keys.filePath(QStringLiteral("key.pem"))});
    ASSERT_GT(tls.port(), 0);
    const QString untrusted = failureOf([&] {
        accounts().addAccount(QStringLiteral("https://127.0.0.1:%1/").arg(tls.port()),
                              QStringLiteral("user"), QStringLiteral("secret"));
    });
    EXPECT_TRUE(untrusted.contains(QStringLiteral("cannot be verified")))
        << untrusted.toStdString();
    // The password is in no message.
    EXPECT_FALSE(redirected.contains(QStringLiteral("secret")));
    EXPECT_FALSE(untrusted.contains(QStringLiteral("secret")));
    EXPECT_TRUE(accounts().accounts().empty());
}
