// SPDX-License-Identifier: GPL-3.0-or-later
// The sync of a task folder with Radicale on 127.0.0.1: both ways, edits and removals on each
// side, the conflict rules, a server that goes away in the middle, and the folder's other
// writers (todoman) between syncs.
#include "CalDavTestSupport.h"

#include <RunProcess.h>
#include <WaitUntil.h>

#include "../EventStore/EventStoreTestSupport.h"

#include <TarvoKit/CalDav/ItemText.h>
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QStandardPaths>

#include <thread>

using namespace tarvo;
using namespace tarvo::testing;

TEST_F(CalDavSyncTest, FirstSyncBringsTheServersTasksAndSendsTheFoldersNewOnes) {
    ASSERT_EQ(putOnServer(QStringLiteral("a.ics"),
                          taskText(QStringLiteral("a"), QStringLiteral("From the server"))),
              201);
    const AccountSummary account = addAccount();
    EXPECT_EQ(account.name, QStringLiteral("user@127.0.0.1:%1").arg(m_server.port()));
    EXPECT_EQ(account.lists, QStringList{QStringLiteral("Server tasks")});
    ASSERT_FALSE(listFolder().isEmpty());
    EXPECT_EQ(itemFiles(), QStringList{QStringLiteral("a.ics")});
    EXPECT_EQ(accounts().accounts().front().lastError, QString());
    EXPECT_FALSE(accounts().accounts().front().lastSync.isEmpty());

    writeItem(QStringLiteral("b.ics"), taskText(QStringLiteral("b"), QStringLiteral("From here")));
    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.uploaded, 1);
    EXPECT_EQ(summary.downloaded, 0);
    EXPECT_TRUE(getFromServer(QStringLiteral("b.ics")).contains("SUMMARY:From here"));

    // Tarvo's own store reads what the sync wrote.
    auto store = openStore(root());
    const QList<Reminder> reminders = fetchAll(*store);
    EXPECT_FALSE(findByTitle(reminders, QStringLiteral("From the server")).isNull());
    EXPECT_FALSE(findByTitle(reminders, QStringLiteral("From here")).isNull());

    // Nothing changed: nothing moves.
    const SyncSummary idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.removedHere + idle.removedOnServer, 0);
}

TEST_F(CalDavSyncTest, EditsAndRemovalsOnEachSideReachTheOther) {
    for (const char* uid : {"edit-here", "edit-there", "remove-here", "remove-there"})
        putOnServer(QString::fromLatin1(uid) + QStringLiteral(".ics"),
                    taskText(QString::fromLatin1(uid), QStringLiteral("Original")));
    addAccount();
    ASSERT_EQ(itemFiles().size(), 4);

    writeItem(QStringLiteral("edit-here.ics"),
              taskText(QStringLiteral("edit-here"), QStringLiteral("Changed here")));
    putOnServer(QStringLiteral("edit-there.ics"),
                taskText(QStringLiteral("edit-there"), QStringLiteral("Changed there")));
    QFile::remove(listFolder() + QStringLiteral("/remove-here.ics"));
    ASSERT_EQ(deleteOnServer(QStringLiteral("remove-there.ics")), 200);

    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.uploaded, 1);
    EXPECT_EQ(summary.downloaded, 1);
    EXPECT_EQ(summary.removedHere, 1);
    EXPECT_EQ(summary.removedOnServer, 1);
    EXPECT_TRUE(getFromServer(QStringLiteral("edit-here.ics")).contains("SUMMARY:Changed here"));
    EXPECT_TRUE(readItem(QStringLiteral("edit-there.ics")).contains("SUMMARY:Changed there"));
    EXPECT_EQ(itemFiles(),
              (QStringList{QStringLiteral("edit-here.ics"), QStringLiteral("edit-there.ics")}));
    EXPECT_EQ(serverItems(), itemFiles());
    EXPECT_TRUE(sync().conflicts.isEmpty());
}

TEST_F(CalDavSyncTest, ConflictsKeepBothSides) {
    putOnServer(QStringLiteral("merge.ics"),
                taskText(QStringLiteral("merge"), QStringLiteral("Milk")));
    putOnServer(QStringLiteral("clash.ics"),
                taskText(QStringLiteral("clash"), QStringLiteral("Call Bob")));
    putOnServer(QStringLiteral("removed-here.ics"),
                taskText(QStringLiteral("removed-here"), QStringLiteral("Keep me")));
    putOnServer(QStringLiteral("removed-there.ics"),
                taskText(QStringLiteral("removed-there"), QStringLiteral("Keep me too")));
    addAccount();

    // Different properties on each side: both changes, on both sides.
    writeItem(QStringLiteral("merge.ics"),
              taskText(QStringLiteral("merge"), QStringLiteral("Milk"), "PRIORITY:1\r\n"));
    putOnServer(QStringLiteral("merge.ics"),
                taskText(QStringLiteral("merge"), QStringLiteral("Oat milk")));
    // The same property: the server's value wins the task, the local one becomes a copy.
    writeItem(QStringLiteral("clash.ics"),
              taskText(QStringLiteral("clash"), QStringLiteral("Call Bob today")));
    putOnServer(QStringLiteral("clash.ics"),
                taskText(QStringLiteral("clash"), QStringLiteral("Call Bob tomorrow")));
    // Removed on one side, edited on the other: the edit stays.
    QFile::remove(listFolder() + QStringLiteral("/removed-here.ics"));
    ASSERT_EQ(
        putOnServer(QStringLiteral("removed-here.ics"),
                    taskText(QStringLiteral("removed-here"), QStringLiteral("Keep me edited"))),
        201);
    writeItem(QStringLiteral("removed-there.ics"),
              taskText(QStringLiteral("removed-there"), QStringLiteral("Keep me too edited")));
    deleteOnServer(QStringLiteral("removed-there.ics"));

    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.conflicts, QStringList{QStringLiteral("Call Bob today (conflict copy)")});

    const QByteArray merged = readItem(QStringLiteral("merge.ics"));
    EXPECT_TRUE(merged.contains("SUMMARY:Oat milk") && merged.contains("PRIORITY:1"));
    const QByteArray mergedThere = getFromServer(QStringLiteral("merge.ics"));
    EXPECT_TRUE(mergedThere.contains("SUMMARY:Oat milk") && mergedThere.contains("PRIORITY:1"));

    EXPECT_TRUE(readItem(QStringLiteral("clash.ics")).contains("SUMMARY:Call Bob tomorrow"));
    EXPECT_TRUE(readItem(QStringLiteral("removed-here.ics")).contains("SUMMARY:Keep me edited"));
    EXPECT_TRUE(getFromServer(QStringLiteral("removed-there.ics")).contains("Keep me too"));

    // The copy is a task of its own in the list, here and there.
    QStringList copies;
    for (const QString& file : itemFiles()) {
        if (caldav::titleOf(readItem(file)) == u"Call Bob today (conflict copy)")
            copies << file;
    }
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(serverItems().contains(copies.front()));
    EXPECT_EQ(itemFiles().size(), 5);

    // Told once: the next sync finds nothing to do.
    const SyncSummary next = sync();
    EXPECT_EQ(next.error, QString());
    EXPECT_TRUE(next.conflicts.isEmpty());
    EXPECT_EQ(next.uploaded + next.downloaded, 0);
}

TEST_F(CalDavSyncTest, AServerThatGoesAwayMidSyncLosesNothingAndTheNextSyncFinishes) {
    addAccount();
    constexpr int count = 200;
    for (int i = 0; i < count; ++i)
        writeItem(QStringLiteral("t%1.ics").arg(i),
                  taskText(QStringLiteral("t%1").arg(i), QStringLiteral("Task %1").arg(i)));

    SyncSummary interrupted;
    std::thread syncing([&] { interrupted = accounts().syncAll().front(); });
    // Kill the server once part of the uploads are in.
    waitUntil([&] { return serverItems().size() >= 40; });
    m_server.kill();
    syncing.join();
    EXPECT_TRUE(interrupted.offline) << interrupted.error.toStdString();
    EXPECT_FALSE(interrupted.error.isEmpty());
    EXPECT_LT(serverItems().size(), count);
    EXPECT_EQ(accounts().accounts().front().lastError, interrupted.error);

    // Offline: the changes wait, nothing is lost or half-written.
    const SyncSummary offline = sync();
    EXPECT_TRUE(offline.offline);
    EXPECT_EQ(itemFiles().size(), count);
    for (const QString& file : itemFiles())
        ASSERT_EQ(caldav::checkItem(readItem(file)).kind, caldav::ItemKind::task)
            << file.toStdString();

    ASSERT_TRUE(m_server.start());
    const SyncSummary resumed = sync();
    EXPECT_EQ(resumed.error, QString());
    EXPECT_TRUE(resumed.conflicts.isEmpty());
    EXPECT_EQ(serverItems().size(), count);
    EXPECT_EQ(itemFiles().size(), count);
}

TEST_F(CalDavSyncTest, AThousandTasksComeDownAndOneChangeEachWayMovesOnlyThat) {
    constexpr int count = 1000;
    // Put straight into the server's folder: a thousand PUTs would take minutes of the test.
    const QString collection =
        m_server.storagePath() + QStringLiteral("/collections/collection-root/user/tasks/");
    for (int i = 0; i < count; ++i)
        writeFile(collection + QStringLiteral("t%1.ics").arg(i),
                  taskText(QStringLiteral("t%1").arg(i), QStringLiteral("Task %1").arg(i)));
    // Radicale reads what it did not write itself once, slowly: not within a request.
    m_server.curl({QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                   QStringLiteral("Depth: 1"), m_server.baseUrl() + QStringLiteral("user/tasks/")});
    const AccountSummary account = addAccount();
    EXPECT_EQ(account.lastError, QString());
    ASSERT_EQ(itemFiles().size(), count);
    for (const QString& file : {QStringLiteral("t0.ics"), QStringLiteral("t999.ics")})
        EXPECT_EQ(caldav::titleOf(readItem(file)), caldav::titleOf(getFromServer(file)));

    const SyncSummary idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.removedHere + idle.removedOnServer, 0);

    writeItem(QStringLiteral("t1.ics"), taskText(QStringLiteral("t1"), QStringLiteral("Here")));
    putOnServer(QStringLiteral("t2.ics"), taskText(QStringLiteral("t2"), QStringLiteral("There")));
    const SyncSummary once = sync();
    EXPECT_EQ(once.uploaded, 1);
    EXPECT_EQ(once.downloaded, 1);
    EXPECT_TRUE(getFromServer(QStringLiteral("t1.ics")).contains("SUMMARY:Here"));
    EXPECT_TRUE(readItem(QStringLiteral("t2.ics")).contains("SUMMARY:There"));
}

TEST_F(CalDavSyncTest, InvalidOrOversizedServerItemsAreSkippedWithOneWarningEach) {
    ASSERT_TRUE(m_server.makeCalendar(QStringLiteral("/user/mixed/"), QStringLiteral("Mixed"),
                                      {QStringLiteral("VTODO"), QStringLiteral("VEVENT")}));
    addAccount();
    // An event in a calendar that holds tasks too is no task: not written, not warned about.
    ASSERT_EQ(m_server.curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                             QStringLiteral("Content-Type: text/calendar"),
                             m_server.baseUrl() + QStringLiteral("user/mixed/event.ics")},
                            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\n"
                            "UID:event\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20270101T100000Z\r\n"
                            "SUMMARY:Meeting\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
              201);
    ASSERT_EQ(
        putOnServer(QStringLiteral("big.ics"),
                    taskText(QStringLiteral("big"), QStringLiteral("Big"),
                             "DESCRIPTION:" + QByteArray(caldav::kMaximumItemSize, 'x') + "\r\n")),
        201);
    putOnServer(QStringLiteral("fine.ics"),
                taskText(QStringLiteral("fine"), QStringLiteral("Fine")));

    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.downloaded, 1);
    ASSERT_EQ(summary.warnings.size(), 1) << summary.warnings.join(u'\n').toStdString();
    EXPECT_TRUE(summary.warnings.front().contains(QStringLiteral("big.ics")));
    EXPECT_EQ(itemFiles(), QStringList{QStringLiteral("fine.ics")});
    EXPECT_TRUE(QDir(listFolder(QStringLiteral("Mixed")))
                    .entryList({QStringLiteral("*.ics")}, QDir::Files)
                    .isEmpty());
    // Not again while it does not change.
    EXPECT_TRUE(sync().warnings.isEmpty());
}

TEST_F(CalDavSyncTest, AddingAnAccountSaysWhatIsWrong) {
    const auto failure = [&](const QString& url, const QString& password) {
        try {
            accounts().addAccount(url, QStringLiteral("user"), password);
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    EXPECT_TRUE(failure(accountUrl(), QStringLiteral("wrong")).contains(u"refused"));
    EXPECT_TRUE(failure(QStringLiteral("http://user:secret@127.0.0.1:%1/").arg(m_server.port()),
                        QStringLiteral("secret"))
                    .contains(u"apart from the address"));
    EXPECT_TRUE(failure(QStringLiteral("ftp://example.org/"), QStringLiteral("secret"))
                    .contains(u"not the address"));
    EXPECT_TRUE(failure(QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("secret"))
                    .contains(u"Could not reach"));
    EXPECT_TRUE(accounts().accounts().empty());
    addAccount();
    EXPECT_TRUE(failure(accountUrl(), QStringLiteral("secret")).contains(u"exists already"));
}

TEST_F(CalDavSyncTest, UnknownPropertiesTravelAndStayWhenTheOtherSideChanges) {
    const QByteArray odd = "X-APPLE-SORT-ORDER:42\r\nX-TARVO-TEST;X-P=1:a\\,b\r\n"
                           "RELATED-TO;RELTYPE=PARENT:parent-uid\r\n";
    addAccount();
    writeItem(QStringLiteral("odd.ics"),
              taskText(QStringLiteral("odd"), QStringLiteral("Odd"), odd));
    EXPECT_EQ(sync().uploaded, 1);
    const QStringList there = unfoldedLines(getFromServer(QStringLiteral("odd.ics")));
    for (const char* line : {"X-APPLE-SORT-ORDER:42", "X-TARVO-TEST;X-P=1:a\\,b",
                             "RELATED-TO;RELTYPE=PARENT:parent-uid"})
        EXPECT_TRUE(there.contains(QString::fromLatin1(line))) << line;

    // A change there merged into the file here keeps the file's own lines byte for byte.
    const QByteArray here =
        taskText(QStringLiteral("odd"), QStringLiteral("Odd"), odd + "PRIORITY:5\r\n");
    writeItem(QStringLiteral("odd.ics"), here);
    QByteArray server = getFromServer(QStringLiteral("odd.ics"));
    server.replace("SUMMARY:Odd", "SUMMARY:Odd renamed there");
    putOnServer(QStringLiteral("odd.ics"), server);
    EXPECT_EQ(sync().error, QString());
    const QByteArray merged = readItem(QStringLiteral("odd.ics"));
    EXPECT_TRUE(merged.contains("PRIORITY:5"));
    EXPECT_TRUE(merged.contains("SUMMARY:Odd renamed there"));
    for (const char* line : {"X-APPLE-SORT-ORDER:42", "X-TARVO-TEST;X-P=1:a\\,b",
                             "RELATED-TO;RELTYPE=PARENT:parent-uid"})
        EXPECT_TRUE(unfoldedLines(merged).contains(QString::fromLatin1(line))) << line;
}

TEST_F(CalDavSyncTest, TodomanEditsBetweenSyncsReachTheServer) {
    const QString todoman = QStandardPaths::findExecutable(QStringLiteral("todoman"));
    if (todoman.isEmpty())
        GTEST_SKIP() << "todoman is not installed";
    putOnServer(QStringLiteral("milk.ics"),
                taskText(QStringLiteral("milk"), QStringLiteral("Buy milk")));
    addAccount();
    const QString config = m_dir.path() + QStringLiteral("/todoman.py");
    writeFile(config, QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\n"
                                     "time_format = \"%H:%M\"\ndefault_list = \"Server tasks\"\n"
                                     "cache_path = \"%2/todoman-cache.sqlite3\"\n")
                          .arg(root(), m_dir.path())
                          .toUtf8());
    const auto run = [&](const QStringList& arguments) {
        return runProcess(todoman, QStringList{QStringLiteral("--config"), config} + arguments,
                          RunOptions().timeoutMs(30000))
            .status;
    };
    ASSERT_EQ(run({QStringLiteral("new"), QStringLiteral("--list"), QStringLiteral("Server tasks"),
                   QStringLiteral("Made by todoman")}),
              0);
    ASSERT_EQ(run({QStringLiteral("done"), QStringLiteral("1")}), 0);

    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.uploaded, 2);
    EXPECT_TRUE(getFromServer(QStringLiteral("milk.ics")).contains("STATUS:COMPLETED"));
    const QByteArray all = m_server.itemsOnDisk(QStringLiteral("/user/tasks"));
    EXPECT_TRUE(all.contains("SUMMARY:Made by todoman"));
}

TEST_F(CalDavSyncTest, RemovingAnAccountRemovesItsListsUnlessTheTasksAreKept) {
    putOnServer(QStringLiteral("a.ics"), taskText(QStringLiteral("a"), QStringLiteral("A")));
    const AccountSummary account = addAccount();
    const QString folder = listFolder();
    accounts().removeAccount(account.name, true);
    EXPECT_TRUE(accounts().accounts().empty());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/a.ics")));
    EXPECT_THROW(accounts().removeAccount(account.name, false), std::runtime_error);

    QDir(folder).removeRecursively();
    addAccount();
    const QString again = listFolder();
    accounts().removeAccount(account.name, false);
    EXPECT_FALSE(QFile::exists(again));
    EXPECT_EQ(serverItems(), QStringList{QStringLiteral("a.ics")});
}

// Lists older than the first account stay on this computer until the user moves one to the
// account: then it is made on the server with every task, and its folder stays as it was.
TEST_F(CalDavSyncTest, AListMadeHereAfterTheAccountIsMadeOnTheServerAndOlderListsStayHere) {
    makeListFolder(root(), QStringLiteral("older"), QStringLiteral("Older"));
    writeFile(root() + QStringLiteral("/older/o.ics"),
              taskText(QStringLiteral("o"), QStringLiteral("Stays here")));
    addAccount();
    makeListFolder(root(), QStringLiteral("newer"), QStringLiteral("Groceries"));
    writeFile(root() + QStringLiteral("/newer/color"), "#FF8800\n");
    writeFile(root() + QStringLiteral("/newer/milk.ics"),
              taskText(QStringLiteral("milk"), QStringLiteral("Milk")));

    const SyncSummary summary = sync();
    EXPECT_EQ(summary.error, QString());
    EXPECT_EQ(summary.uploaded, 1);
    const AccountSummary account = accounts().accounts().front();
    EXPECT_EQ(account.lists,
              (QStringList{QStringLiteral("Server tasks"), QStringLiteral("Groceries")}));
    // The new collection holds the task, with the list's name and colour.
    QByteArray listing;
    m_server.curl({QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                   QStringLiteral("Depth: 1"), accountUrl()},
                  {}, &listing);
    EXPECT_TRUE(listing.contains("Groceries"));
    EXPECT_TRUE(listing.contains("#FF8800"));
    EXPECT_TRUE(m_server.itemsOnDisk(QStringLiteral("/user")).contains("SUMMARY:Milk"));
    EXPECT_FALSE(m_server.itemsOnDisk(QStringLiteral("/user")).contains("Stays here"));

    // Renamed here: renamed there.
    writeFile(root() + QStringLiteral("/newer/displayname"), "Shopping\n");
    EXPECT_EQ(sync().error, QString());
    m_server.curl({QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                   QStringLiteral("Depth: 1"), accountUrl()},
                  {}, &listing);
    EXPECT_TRUE(listing.contains("Shopping"));

    const QString name = accounts().accounts().front().name;
    EXPECT_THROW(accounts().moveList(QStringLiteral("Shopping"), name), std::runtime_error);
    EXPECT_THROW(accounts().moveList(QStringLiteral("Older"), QStringLiteral("nobody@nowhere")),
                 std::runtime_error);
    const SyncSummary moved = accounts().moveList(QStringLiteral("older"), name);
    EXPECT_EQ(moved.error, QString());
    EXPECT_EQ(moved.uploaded, 1);
    EXPECT_TRUE(m_server.itemsOnDisk(QStringLiteral("/user")).contains("SUMMARY:Stays here"));
    EXPECT_TRUE(QFile::exists(root() + QStringLiteral("/older/o.ics")));
    EXPECT_EQ(accounts().accounts().front().lists,
              (QStringList{QStringLiteral("Server tasks"), QStringLiteral("Shopping"),
                           QStringLiteral("Older")}));
    const SyncSummary idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.removedHere + idle.removedOnServer, 0);
    EXPECT_THROW(accounts().moveList(QStringLiteral("Older"), name), std::runtime_error);
}
