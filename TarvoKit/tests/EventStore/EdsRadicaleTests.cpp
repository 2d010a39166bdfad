// SPDX-License-Identifier: GPL-3.0-or-later
// The server path: a task list of Evolution Data Server that syncs with a CalDAV server
// (Radicale on 127.0.0.1, in a temporary folder). What Tarvo writes reaches the server's
// collection on disk; what another client puts on the server reaches Tarvo once EDS refreshes.
#include "EdsTestSupport.h"
#include "EventStoreTestSupport.h"

#include <TarvoKit/EventStore/Eds/EdsEventStore.h>

#include <RadicaleServer.h>
#include <WaitUntil.h>

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// Radicale serving one task collection, /tarvo/tasks/.
class TaskServer {
public:
    // The server is ready only if Radicale started, the MKCOL of /tarvo/ answered 201 (created)
    // and the calendar under it was made; && stops at the first failed step. The parent collection
    // must exist before the calendar inside it can be made.
    TaskServer() {
        m_created =
            m_server.isReady() &&
            m_server.curl({QStringLiteral("-X"), QStringLiteral("MKCOL"),
                           m_server.baseUrl() + QStringLiteral("tarvo/")}) == 201 &&
            m_server.makeCalendar(QStringLiteral("/tarvo/tasks/"), QStringLiteral("Server tasks"));
    }

    bool isReady() const { return m_created; }
    // The URL ends in a slash, so appending a file name such as "put-with-curl.ics" addresses an
    // item inside the collection.
    QString collectionUrl() const { return m_server.baseUrl() + QStringLiteral("tarvo/tasks/"); }
    QByteArray itemsOnDisk() const { return m_server.itemsOnDisk(QStringLiteral("/tarvo/tasks")); }
    // Answers the HTTP status of the request, which the test compares with 201.
    int curl(const QStringList& arguments, const QByteArray& body = {}) const {
        return m_server.curl(arguments, body);
    }

private:
    RadicaleServer m_server;
    bool m_created = false;
};

} // namespace

TEST(EdsRadicaleTest, TasksTravelBetweenTarvoAndTheServerThroughEds) {
    // The shared session is made before the store and before any EDS call, so its private bus
    // address and home folder are already in the environment.
    EdsSession::shared();
    TaskServer server;
    ASSERT_TRUE(server.isReady()) << "Radicale did not start";
    // The helper client adds a CalDAV list pointing at the collection; its output, trimmed of
    // surrounding whitespace, is used as the new list's identifier.
    const QString listId =
        QString::fromUtf8(EdsSession::shared()
                              .runClient({QStringLiteral("caldav"), QStringLiteral("Server tasks"),
                                          server.collectionUrl()})
                              .trimmed());

    EdsEventStore store;
    Calendar list;
    // Each attempt resets the store so it reads the lists again rather than answering from what it
    // saw before.
    ASSERT_TRUE(waitUntil([&] {
        store.reset();
        list = store.calendarWithIdentifier(listId);
        return !list.isNull();
    }));
    EXPECT_EQ(list.source().sourceType(), SourceType::calDAV);
    // A list can be visible before its backend has opened it for writing, so writability gets its
    // own wait. The list is fetched again afterwards, because the earlier copy may still be
    // read-only.
    ASSERT_TRUE(waitUntil([&] {
        store.reset();
        return store.calendarWithIdentifier(listId).allowsContentModifications();
    })) << "the CalDAV list never became writable";
    list = store.calendarWithIdentifier(listId);

    Reminder reminder = store.newReminder();
    reminder.setCalendar(list);
    reminder.setTitle(QStringLiteral("Made in Tarvo"));
    store.saveReminder(reminder, true);
    // EDS sends the task to the server after the save returns, so the test polls the collection's
    // files on disk for up to 20000 ms.
    EXPECT_TRUE(
        waitUntil([&] { return server.itemsOnDisk().contains("SUMMARY:Made in Tarvo"); }, 20000))
        << "the task never reached the server's collection";

    // The counter is made before the PUT, so the resulting change notification cannot arrive
    // before it is being counted.
    ChangeCounter changes(store);
    // Another client adds a task straight on the server with an iCalendar body using CRLF line
    // endings; 201 means Radicale created a new item.
    ASSERT_EQ(server.curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                           QStringLiteral("Content-Type: text/calendar"),
                           server.collectionUrl() + QStringLiteral("put-with-curl.ics")},
                          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\n"
                          "UID:put-with-curl\r\nSUMMARY:Put with curl\r\nEND:VTODO\r\n"
                          "END:VCALENDAR\r\n"),
              201);
    store.refreshSourcesIfNecessary();
    // One change notification is expected within 30 seconds.
    EXPECT_TRUE(changes.waitFor(1, std::chrono::seconds(30)))
        << "the server's change was not announced";
    // fetchAll merges incomplete and completed reminders, so the new task is found whatever its
    // state.
    const QList<Reminder> fetched = fetchAll(store);
    EXPECT_FALSE(findByTitle(fetched, QStringLiteral("Put with curl")).isNull());
}
