// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocketClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvo::app {
namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

int remainingMs(const QDeadlineTimer& deadline) {
    if (deadline.isForever())
        return -1;
    // Converts the deadline for poll. Forever gives -1, meaning wait without limit, and other
    // deadlines are clamped to 0 through 3 600 000 ms so the value fits an int. An expired
    // deadline gives 0, and poll returns at once.
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, 60 * 60 * 1000));
}

} // namespace

LocalSocketClient::~LocalSocketClient() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool LocalSocketClient::fail(const QString& reason) {
    // Keeps the reason for errorString and answers false, so callers can write return fail(...).
    m_error = reason;
    return false;
}

bool LocalSocketClient::waitFor(short events, QDeadlineTimer deadline) {
    for (;;) {
        // A new pollfd on each pass, and remainingMs reads the deadline again, so a wait cut short
        // by EINTR resumes with only the time that is left.
        pollfd descriptor{m_descriptor, events, 0};
        const int ready = ::poll(&descriptor, 1, remainingMs(deadline));
        if (ready > 0)
            return true;
        // No ready descriptor means poll ran out of time.
        if (ready == 0)
            return fail(QCoreApplication::translate("LocalSocketClient", "no answer in time"));
        if (errno != EINTR)
            return fail(systemError());
    }
}

bool LocalSocketClient::connectTo(const QString& path, QDeadlineTimer deadline) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the zero-initialised address supplies,
    // so a path that fills sun_path exactly is refused, as is an empty path.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return fail(
            QCoreApplication::translate("LocalSocketClient", "the socket's path is too long"));
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    // The socket is made once and reused by later calls. It is non-blocking, so every wait goes
    // through poll and is bounded by the deadline.
    if (m_descriptor < 0)
        m_descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_descriptor < 0)
        return fail(systemError());
    for (;;) {
        if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
            0)
            return true;
        if (errno == EINTR)
            continue;
        // A non-blocking connect that is still under way: wait until the socket is writable, then
        // SO_ERROR tells whether the connection succeeded.
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t length = sizeof error;
            if (!waitFor(POLLOUT, deadline))
                return false;
            if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                return fail(systemError());
            // errno takes the socket's error so that systemError can describe it, and an error of
            // 0 short-circuits to true.
            errno = error;
            return error == 0 || fail(systemError());
        }
        // A listener whose queue is full takes the connection once it has accepted others.
        if (errno != EAGAIN || deadline.hasExpired())
            return fail(systemError());
        // A full queue is retried every 10 ms until the deadline expires.
        QThread::msleep(10);
    }
}

bool LocalSocketClient::write(const QByteArray& data, QDeadlineTimer deadline) {
    qsizetype written = 0;
    // send may take only part of the data, so written advances until all of it is sent.
    while (written < data.size()) {
        // MSG_NOSIGNAL: a listener that went away is an error here, not the end of the process.
        const ssize_t sent = ::send(m_descriptor, data.constData() + written,
                                    std::size_t(data.size() - written), MSG_NOSIGNAL);
        if (sent > 0) {
            written += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // The socket's buffer is full: wait within the deadline until it is writable, then send
        // the rest.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLOUT, deadline))
                return false;
            continue;
        }
        return fail(systemError());
    }
    return true;
}

std::optional<QByteArray> LocalSocketClient::readLine(QDeadlineTimer deadline) {
    // What was searched for the line feed already: a long answer comes in many pieces.
    qsizetype searched = 0;
    for (;;) {
        // The search starts at `searched`, the size before the last recv, so only new bytes are
        // scanned. For example, after three reads of 64 KiB, the third search covers only the last
        // 64 KiB.
        if (const qsizetype end = m_received.indexOf('\n', searched); end >= 0) {
            QByteArray line = m_received.left(end);
            // Bytes after the line feed stay in m_received, so one recv can yield several lines
            // across calls.
            m_received.remove(0, end + 1);
            return line;
        }
        searched = m_received.size();
        char buffer[65536];
        const ssize_t count = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        if (count > 0) {
            m_received.append(buffer, count);
            continue;
        }
        // recv answering 0 means the peer closed the connection; a partial line received before
        // that stays in the buffer.
        if (count == 0) {
            fail(QCoreApplication::translate("LocalSocketClient", "the connection was closed"));
            return std::nullopt;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            fail(systemError());
            return std::nullopt;
        }
        // Nothing to read yet on the non-blocking socket: wait for input within the deadline, then
        // read again.
        if (!waitFor(POLLIN, deadline))
            return std::nullopt;
    }
}

} // namespace tarvo::app
