// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalDavTestSupport.h"

#include "../EventStore/EventStoreTestSupport.h"

#include <QDirIterator>
#include <QFile>

namespace tarvo::testing {

// Builds one VCALENDAR holding one VTODO with CRLF line ends. `more` is inserted as-is between the
// SUMMARY line and END:VTODO, so it must be whole property lines that each end in CRLF. The
// DTSTAMP is fixed, so two calls with the same arguments give the same bytes.
QByteArray taskText(const QString& uid, const QString& summary, const QByteArray& more) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tarvo tests//EN\r\nBEGIN:VTODO\r\nUID:" +
           uid.toUtf8() + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:" + summary.toUtf8() + "\r\n" +
           more + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The ASSERTs end SetUp early, and with it the test, if Radicale is not up or the collection
// cannot be made. The account manager's database and task folders live in the fixture's temporary
// folder.
void CalDavSyncTest::SetUp() {
    ASSERT_TRUE(m_server.isReady()) << "Radicale did not start";
    ASSERT_TRUE(
        m_server.makeCalendar(QStringLiteral("/user/tasks/"), QStringLiteral("Server tasks")));
    m_accounts = std::make_unique<caldav::AccountManager>(databasePath(), root(),
                                                          std::make_unique<MemoryPasswords>());
    m_accounts->setTimeout(120000);
}

// These credentials match the user that m_server is built with.
AccountSummary CalDavSyncTest::addAccount() {
    return m_accounts->addAccount(accountUrl(), QStringLiteral("user"), QStringLiteral("secret"));
}

// The fixture has one account, so exactly one summary is expected. A default SyncSummary is
// returned when there is none, so a failing test can still read its fields.
SyncSummary CalDavSyncTest::sync() {
    const std::vector<SyncSummary> summaries = m_accounts->syncAll();
    EXPECT_EQ(summaries.size(), 1u);
    return summaries.empty() ? SyncSummary() : summaries.front();
}

// Each direct subfolder of root() is matched by its trimmed "displayname" file against the title's
// UTF-8 bytes, and the first match in entryList order wins. With no match the result is an empty
// string.
QString CalDavSyncTest::listFolder(const QString& title) const {
    for (const QString& name : QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (readFile(root() + u'/' + name + QStringLiteral("/displayname")).trimmed() ==
            title.toUtf8())
            return root() + u'/' + name;
    }
    return {};
}

QStringList CalDavSyncTest::itemFiles() const {
    return QDir(listFolder()).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
}

QByteArray CalDavSyncTest::readItem(const QString& fileName) const {
    return readFile(listFolder() + u'/' + fileName);
}

void CalDavSyncTest::writeItem(const QString& fileName, const QByteArray& text) const {
    writeFile(listFolder() + u'/' + fileName, text);
}

// The result is the status that m_server.curl reports for the PUT.
int CalDavSyncTest::putOnServer(const QString& name, const QByteArray& text) const {
    return m_server.curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                          QStringLiteral("Content-Type: text/calendar"),
                          m_server.baseUrl() + QStringLiteral("user/tasks/") + name},
                         text);
}

// Any status but 200 gives an empty body, so a failed GET and an empty item look alike here.
QByteArray CalDavSyncTest::getFromServer(const QString& name) const {
    QByteArray body;
    if (m_server.curl({m_server.baseUrl() + QStringLiteral("user/tasks/") + name}, {}, &body) !=
        200)
        return {};
    return body;
}

int CalDavSyncTest::deleteOnServer(const QString& name) const {
    return m_server.curl({QStringLiteral("-X"), QStringLiteral("DELETE"),
                          m_server.baseUrl() + QStringLiteral("user/tasks/") + name});
}

// This reads Radicale's storage folder directly instead of going over HTTP. The names come back
// sorted.
QStringList CalDavSyncTest::serverItems() const {
    return QDir(m_server.storagePath() + QStringLiteral("/collections/collection-root/user/tasks"))
        .entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
}

} // namespace tarvo::testing
