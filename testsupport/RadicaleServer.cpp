// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadicaleServer.h"

#include "RunProcess.h"
#include "WaitUntil.h"

#include <QDirIterator>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on 127.0.0.1 that nothing listens on at the moment.
int freePort() {
    // Binds a TCP socket to port 0 (the zeroed address) on loopback so the kernel picks a port.
    // getsockname reads that port back, and the socket is closed before the number is returned.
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

} // namespace

// The port is chosen once and kept for every later start. The constructor's start result is only
// visible through isReady.
RadicaleServer::RadicaleServer(QString user, QString password)
    : m_user(std::move(user))
    , m_password(std::move(password))
    , m_port(freePort()) {
    start();
}

// Asks the process to end, then waits up to 5 s for it.
RadicaleServer::~RadicaleServer() {
    m_process.terminate();
    m_process.waitForFinished(5000);
}

QString RadicaleServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

// Collections live under the temporary folder, so they survive kill() and a new start.
bool RadicaleServer::start() {
    QStringList arguments{QStringLiteral("-C"),
                          QString(),
                          QStringLiteral("--server-hosts"),
                          QStringLiteral("127.0.0.1:%1").arg(m_port),
                          QStringLiteral("--storage-filesystem-folder"),
                          m_folder.filePath(QStringLiteral("collections")),
                          QStringLiteral("--logging-level"),
                          QStringLiteral("warning")};
    // With a user, a users file holds "user:password" in plain text, and Radicale is told to read
    // it as htpasswd with plain encryption. owner_only limits each user to their own collections.
    if (m_user.isEmpty()) {
        arguments << QStringLiteral("--auth-type") << QStringLiteral("none");
    } else {
        QFile users(m_folder.filePath(QStringLiteral("users")));
        users.open(QIODevice::WriteOnly);
        users.write((m_user + u':' + m_password + u'\n').toUtf8());
        users.close();
        arguments << QStringLiteral("--auth-type") << QStringLiteral("htpasswd")
                  << QStringLiteral("--auth-htpasswd-filename") << users.fileName()
                  << QStringLiteral("--auth-htpasswd-encryption") << QStringLiteral("plain")
                  << QStringLiteral("--rights-type") << QStringLiteral("owner_only");
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("radicale"), arguments);
    // Cleared before the wait, so isReady is false while the server starts and stays false when it
    // never answers.
    m_ready = false;
    if (!m_process.waitForStarted(10000))
        return false;
    // Any HTTP answer means it listens.
    m_ready = waitUntil([&] {
        // curl() answers 0 when no HTTP answer came, so any nonzero status, even an error code,
        // means the server listens.
        return curl({QStringLiteral("-X"), QStringLiteral("OPTIONS"), baseUrl()}) != 0;
    });
    return m_ready;
}

// The port and data folder are untouched, so start() brings the server back over the same
// collections.
void RadicaleServer::kill() {
    m_process.kill();
    m_process.waitForFinished(5000);
    m_ready = false;
}

// -w appends a newline and the status code after the body, and a non-empty `body` is fed on
// standard input (@-). The answer is split at its last newline: "<xml>\n207" gives status 207 and
// output "<xml>". An empty answer gives status 0.
int RadicaleServer::curl(const QStringList& arguments, const QByteArray& body,
                         QByteArray* output) const {
    QStringList all{QStringLiteral("-s"), QStringLiteral("-w"), QStringLiteral("\n%{http_code}")};
    if (!body.isEmpty())
        all << QStringLiteral("--data-binary") << QStringLiteral("@-");
    if (!m_user.isEmpty())
        all << QStringLiteral("-u") << m_user + u':' + m_password;
    const QByteArray answer = runProcess(QStringLiteral("curl"), all + arguments,
                                         RunOptions().input(body).timeoutMs(30000))
                                  .outputBytes;
    const qsizetype split = answer.lastIndexOf('\n');
    const int status = answer.mid(split + 1).toInt();
    if (output)
        *output = answer.left(split);
    return status;
}

bool RadicaleServer::makeCalendar(const QString& path, const QString& displayName,
                                  const QStringList& components) const {
    QByteArray set;
    for (const QString& component : components)
        set += "<C:comp name=\"" + component.toUtf8() + "\"/>";
    return curl({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), QStringLiteral("-H"),
                 QStringLiteral("Content-Type: application/xml"), baseUrl() + path.mid(1)},
                "<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" "
                "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
                "<D:displayname>" +
                    displayName.toHtmlEscaped().toUtf8() +
                    "</D:displayname><C:supported-calendar-component-set>" + set +
                    "</C:supported-calendar-component-set></D:prop></D:set>"
                    "</C:mkcalendar>") == 201;
}

// Searches collections/collection-root plus `path`, recursing into subfolders, and joins every
// .ics file's bytes in the order the iterator yields them.
QByteArray RadicaleServer::itemsOnDisk(const QString& path) const {
    QByteArray all;
    QDirIterator it(m_folder.filePath(QStringLiteral("collections/collection-root") + path),
                    {QStringLiteral("*.ics")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        all += file.readAll();
    }
    return all;
}
