// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceAddress.h"

#include "Tarvo/App/LocalSocketClient.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarvo::app::InstanceAddress {

QString objectPath() {
    return QStringLiteral("/org/tarvo/Tarvo");
}

// The interface name is the application id itself, the same name isRunning looks up among the
// services registered on the session bus.
QString interfaceName(const QString& applicationId) {
    return applicationId;
}

QString localSocketPath(const QString& applicationId) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the path falls back to the temporary folder, so a path is always
    // produced.
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + u'/' + applicationId + QStringLiteral(".socket");
}

QString lockFilePath(const QString& applicationId) {
    // The lock sits beside the socket, as <folder>/<id>.socket.lock.
    return localSocketPath(applicationId) + QStringLiteral(".lock");
}

bool isRunning(const QString& applicationId) {
    // The copy that runs holds the instance lock until its process ends.
    const int descriptor =
        ::open(QFile::encodeName(lockFilePath(applicationId)).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        // A shared, non-blocking lock fails with EWOULDBLOCK while another process holds an
        // exclusive lock on the file. If it succeeds, closing the descriptor drops it again at
        // once, so nothing is claimed. A lock file that cannot be opened decides nothing, and the
        // checks below still run.
        const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        if (held)
            return true;
    }
    auto bus = QDBusConnection::sessionBus();
    // With a session bus connected, its name registry alone decides, and the socket is tried only
    // when there is no bus.
    if (bus.isConnected())
        return bus.interface()->isServiceRegistered(applicationId).value();
    LocalSocketClient socket;
    // Half a second for a listener to accept the connection.
    return socket.connectTo(localSocketPath(applicationId), QDeadlineTimer(500));
}

} // namespace tarvo::app::InstanceAddress
