// SPDX-License-Identifier: GPL-3.0-or-later
// The server path: a task list of Evolution Data Server that syncs with a CalDAV server
// (Radicale on 127.0.0.1, in a temporary folder). What Tarvo writes reaches the server's
// collection on disk; what another client puts on the server reaches Tarvo once EDS refreshes.
#include "EdsTestSupport.h"
#include "EventStoreTestSupport.h"

#include <TarvoKit/EventStore/Eds/EdsEventStore.h>

#include <WaitUntil.h>

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// A port on 127.0.0.1 that nothing listens on at the moment.
int freePort() {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(descriptor);
    return ntohs(address.sin_port);
}

int curl(const QStringList& arguments, const QByteArray& body = {}) {
    QProcess process;
    process.start(QStringLiteral("curl"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null"), QStringLiteral("-w"),
                              QStringLiteral("%{http_code}"), QStringLiteral("--data-binary"),
                              QStringLiteral("@-")} +
                      arguments);
    process.write(body);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toInt();
}

// Radicale serving one task collection, /tarvo/tasks/.
class RadicaleServer {
public:
    RadicaleServer()
        : m_port(freePort()) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("radicale"),
                        {QStringLiteral("-C"), QString(), QStringLiteral("--server-hosts"),
                         QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("--auth-type"),
                         QStringLiteral("none"), QStringLiteral("--storage-filesystem-folder"),
                         storagePath()});
        m_process.waitForStarted(10000);
        waitUntil(
            [this] {
                return curl({QStringLiteral("-X"), QStringLiteral("MKCOL"), root()}) == 201;
            },
            20000);
        m_created = curl({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), QStringLiteral("-H"),
                          QStringLiteral("Content-Type: application/xml"), collectionUrl()},
                         "<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" "
                         "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
                         "<D:displayname>Server tasks</D:displayname>"
                         "<C:supported-calendar-component-set><C:comp name=\"VTODO\"/>"
                         "</C:supported-calendar-component-set></D:prop></D:set>"
                         "</C:mkcalendar>") == 201;
    }
    ~RadicaleServer() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    bool isReady() const { return m_created; }
    QString root() const { return QStringLiteral("http://127.0.0.1:%1/tarvo/").arg(m_port); }
    QString collectionUrl() const { return root() + QStringLiteral("tasks/"); }
    QString storagePath() const { return m_folder.path(); }

    // The collection's items on disk, as one text.
    QByteArray itemsOnDisk() const {
        QByteArray all;
        QDirIterator it(m_folder.path() + QStringLiteral("/collection-root/tarvo/tasks"),
                        {QStringLiteral("*.ics")}, QDir::Files);
        while (it.hasNext())
            all += readFile(it.next());
        return all;
    }

private:
    QTemporaryDir m_folder;
    int m_port;
    QProcess m_process;
    bool m_created = false;
};

} // namespace

TEST(EdsRadicaleTest, TasksTravelBetweenTarvoAndTheServerThroughEds) {
    EdsSession::shared();
    RadicaleServer server;
    ASSERT_TRUE(server.isReady()) << "Radicale did not start";
    const QString listId =
        QString::fromUtf8(EdsSession::shared()
                              .runClient({QStringLiteral("caldav"), QStringLiteral("Server tasks"),
                                          server.collectionUrl()})
                              .trimmed());

    EdsEventStore store;
    Calendar list;
    ASSERT_TRUE(waitUntil([&] {
        store.reset();
        list = store.calendarWithIdentifier(listId);
        return !list.isNull();
    }));
    EXPECT_EQ(list.source().sourceType(), SourceType::calDAV);
    ASSERT_TRUE(waitUntil([&] {
        store.reset();
        return store.calendarWithIdentifier(listId).allowsContentModifications();
    })) << "the CalDAV list never became writable";
    list = store.calendarWithIdentifier(listId);

    Reminder reminder = store.newReminder();
    reminder.setCalendar(list);
    reminder.setTitle(QStringLiteral("Made in Tarvo"));
    store.saveReminder(reminder, true);
    EXPECT_TRUE(
        waitUntil([&] { return server.itemsOnDisk().contains("SUMMARY:Made in Tarvo"); }, 20000))
        << "the task never reached the server's collection";

    ChangeCounter changes(store);
    ASSERT_EQ(curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                    QStringLiteral("Content-Type: text/calendar"),
                    server.collectionUrl() + QStringLiteral("put-with-curl.ics")},
                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\n"
                   "UID:put-with-curl\r\nSUMMARY:Put with curl\r\nEND:VTODO\r\n"
                   "END:VCALENDAR\r\n"),
              201);
    store.refreshSourcesIfNecessary();
    EXPECT_TRUE(changes.waitFor(1, std::chrono::seconds(30)))
        << "the server's change was not announced";
    const QList<Reminder> fetched = fetchAll(store);
    EXPECT_FALSE(findByTitle(fetched, QStringLiteral("Put with curl")).isNull());
}
