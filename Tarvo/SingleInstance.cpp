/*
 * Decides whether this process is the first copy of the application in the user's session, and
 * lets a later copy wake the first. claim() first tries the session bus: it registers the
 * application id as a bus name, with no queueing and no replacement, and when that is refused it
 * calls Activate on the owner. Without a bus it falls back to a per-user local socket: a
 * successful connection means a copy already listens and is sent "activate"; otherwise this copy
 * starts listening and passes each such message to onActivateRequested. isRunning() checks in the
 * same two ways without claiming.
 */
#include "SingleInstance.h"

#include <BraxCore/Log.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tarvo::app {

SingleInstance::SingleInstance(QString applicationId, QObject* parent)
    : QObject(parent)
    , m_applicationId(std::move(applicationId)) {}

SingleInstance::~SingleInstance() {
    // Only a copy whose claim() registered the name releases it.
    if (m_ownsBusName)
        QDBusConnection::sessionBus().unregisterService(m_applicationId);
}

QString SingleInstance::objectPath() {
    return QStringLiteral("/org/tarvo/Tarvo");
}

QString SingleInstance::interfaceName(const QString& applicationId) {
    return applicationId;
}

QString SingleInstance::localSocketPath(const QString& applicationId) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // For example, a runtime directory "/run/user/1000" and id "org.tarvo.Tarvo" give
    // "/run/user/1000/org.tarvo.Tarvo.socket".
    return runtime + u'/' + applicationId + QStringLiteral(".socket");
}

QString SingleInstance::localSocketPath() const {
    return localSocketPath(m_applicationId);
}

bool SingleInstance::isRunning(const QString& applicationId) {
    auto bus = QDBusConnection::sessionBus();
    // With a connected bus the answer comes from the bus alone; the socket is not tried.
    if (bus.isConnected())
        return bus.interface()->isServiceRegistered(applicationId).value();
    QLocalSocket socket;
    socket.connectToServer(localSocketPath(applicationId));
    // A listener that accepts within 500 ms counts as a running copy.
    return socket.waitForConnected(500);
}

bool SingleInstance::claim() {
    const auto& log = brax::logCategory("UI");
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        const auto reply = bus.interface()->registerService(
            m_applicationId, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        // An invalid reply is treated like a refused name: this copy asks the owner to come
        // forward and reports false.
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_ownsBusName = true;
            return true;
        }
        BRAX_LOG_INFO(log) << "Another copy of the application runs; asking it to come forward";
        auto call = QDBusMessage::createMethodCall(m_applicationId, objectPath(),
                                                   interfaceName(m_applicationId),
                                                   QStringLiteral("Activate"));
        // Waits at most 2000 ms; the reply is ignored and false is returned either way.
        bus.call(call, QDBus::Block, 2000);
        return false;
    }

    // No session bus: a per-user local socket plays the same role.
    const QString path = localSocketPath();
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(500)) {
            socket.write("activate\n");
            socket.waitForBytesWritten(500);
            return false;
        }
    }
    // Reached only when no server accepted within 500 ms, so a leftover socket file is removed
    // before listening.
    QLocalServer::removeServer(path); // a stale socket left by a copy that crashed
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_localServer->listen(path)) {
        BRAX_LOG_ERROR(log) << "Could not listen on" << path << ":" << m_localServer->errorString();
        // Still true: this process goes on as the only copy, though later copies cannot reach it.
        return true;
    }
    connect(m_localServer, &QLocalServer::newConnection, this, [this] {
        while (auto* socket = m_localServer->nextPendingConnection()) {
            // Each socket is looked at on its first readyRead only and is deleted afterwards,
            // whatever it held.
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith("activate") && onActivateRequested)
                    onActivateRequested();
                socket->deleteLater();
            });
        }
    });
    return true;
}

} // namespace tarvo::app
