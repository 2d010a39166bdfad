// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <BraxCore/Log.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace tarvo::app {

SingleInstance::SingleInstance(QString applicationId, QObject* parent)
    : QObject(parent)
    , m_applicationId(std::move(applicationId)) {}

SingleInstance::~SingleInstance() {
    if (m_ownsBusName)
        QDBusConnection::sessionBus().unregisterService(m_applicationId);
}

QString SingleInstance::localSocketPath() const {
    return localSocketPath(m_applicationId);
}

bool SingleInstance::claim() {
    const auto& log = brax::logCategory("UI");
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        const auto reply = bus.interface()->registerService(
            m_applicationId, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_ownsBusName = true;
            listenLocally();
            return true;
        }
        BRAX_LOG_INFO(log) << "Another copy of the application runs; asking it to come forward";
        auto call = QDBusMessage::createMethodCall(m_applicationId, objectPath(),
                                                   interfaceName(m_applicationId),
                                                   QStringLiteral("Activate"));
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
    listenLocally();
    return true;
}

void SingleInstance::listenLocally() {
    const auto& log = brax::logCategory("UI");
    const QString path = localSocketPath();
    QLocalServer::removeServer(path); // a stale socket left by a copy that crashed
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_localServer->listen(path)) {
        BRAX_LOG_ERROR(log) << "Could not listen on" << path << ":" << m_localServer->errorString();
        return;
    }
    connect(m_localServer, &QLocalServer::newConnection, this, [this] {
        while (auto* socket = m_localServer->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine().trimmed();
                socket->disconnect(this);
                if (line == "activate") {
                    if (onActivateRequested)
                        onActivateRequested();
                    socket->disconnectFromServer();
                    return;
                }
                const QJsonDocument request = QJsonDocument::fromJson(
                    line.startsWith("command ") ? line.mid(8) : QByteArray());
                QPointer<QLocalSocket> client(socket);
                auto answer = [client](int status, const QString& output, const QString& errors) {
                    if (!client)
                        return;
                    const QJsonObject reply{{QStringLiteral("status"), status},
                                            {QStringLiteral("output"), output},
                                            {QStringLiteral("errors"), errors}};
                    client->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
                    client->disconnectFromServer();
                };
                if (!request.isArray() || !onCommand) {
                    answer(2, {},
                           QStringLiteral(
                               "tarvo: the running application did not understand the request\n"));
                    return;
                }
                QStringList arguments;
                for (const QJsonValue& argument : request.array())
                    arguments << argument.toString();
                onCommand(arguments, answer);
            });
        }
    });
}

} // namespace tarvo::app
