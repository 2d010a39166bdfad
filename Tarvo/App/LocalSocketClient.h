// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <optional>

namespace tarvo::app {

// One connection to the running application's local socket (where it is reached without a
// session bus), over plain POSIX calls so that the command line needs no network library.
// Blocking, each call bounded by a deadline.
class LocalSocketClient {
public:
    LocalSocketClient() = default;
    ~LocalSocketClient();
    LocalSocketClient(const LocalSocketClient&) = delete;
    LocalSocketClient& operator=(const LocalSocketClient&) = delete;

    // Connects to the socket at `path`; false when nothing listens there.
    bool connectTo(const QString& path, QDeadlineTimer deadline);
    // Sends all of `data`; false when the connection broke or the deadline passed first.
    bool write(const QByteArray& data, QDeadlineTimer deadline);
    // The next line, without its line feed; nothing when the deadline passed or the connection
    // ended or broke before a whole line came.
    std::optional<QByteArray> readLine(QDeadlineTimer deadline);

    // Why the last call failed.
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& reason);
    // Waits until the socket is ready for `events`; false (with the reason) when it does not
    // become so before the deadline or the wait fails.
    bool waitFor(short events, QDeadlineTimer deadline);

    int m_descriptor = -1;
    QByteArray m_received;
    QString m_error;
};

} // namespace tarvo::app
