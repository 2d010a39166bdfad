// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// An org.freedesktop.Notifications server on its own connection to the test's session bus: it
// answers as a desktop's server does and remembers every notification it was asked to show.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One record is kept per Notify call, in the order received, together with the id the server
    // returned.
    struct Shown {
        uint id = 0;
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // The server uses its own named connection, so the name and object it registers are separate
    // from the test's default session connection.
    explicit FakeNotificationServer(QStringList serverCapabilities = {"body", "actions"},
                                    const QString& connectionName = "fake-notifications")
        : capabilities(std::move(serverCapabilities))
        , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
        , m_name(connectionName) {}

    // The named connection is dropped after stopping, so a later server with the same connection
    // name starts with a new connection.
    ~FakeNotificationServer() override {
        stop();
        QDBusConnection::disconnectFromBus(m_name);
    }

    // Takes the well-known name; false when another server holds it.
    bool start() {
        if (!m_connection.isConnected())
            return false;
        m_connection.registerObject("/org/freedesktop/Notifications", this,
                                    QDBusConnection::ExportAllSlots);
        // The result is the claim of the well-known name, which fails while another connection
        // owns it.
        return m_connection.registerService("org.freedesktop.Notifications");
    }
    void stop() {
        if (!m_connection.isConnected())
            return;
        m_connection.unregisterService("org.freedesktop.Notifications");
        m_connection.unregisterObject("/org/freedesktop/Notifications");
    }

    // The user clicks a button (or, with "default", the notification).
    void invoke(uint id, const QString& actionKey) {
        // The signal is sent with no destination, as a broadcast carrying the id and the action
        // key.
        QDBusMessage signal = QDBusMessage::createSignal(
            "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
        signal << id << actionKey;
        m_connection.send(signal);
    }
    void dismiss(uint id) {
        QDBusMessage signal =
            QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", "NotificationClosed");
        // The second argument is reason 2, which the Desktop Notifications specification defines
        // as dismissed by the user.
        signal << id << 2u;
        m_connection.send(signal);
    }

    QList<Shown> shown;
    QList<uint> closedIds;
    QStringList capabilities;
    int capabilityQuestions = 0;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int /*timeout*/) {
        // A nonzero replacesId keeps that id, so the replacement is recorded as a new entry with
        // the same id. Otherwise ids count up from 1, and the timeout is ignored.
        const uint id = replacesId ? replacesId : ++m_lastId;
        shown << Shown{id, appName, replacesId, icon, summary, body, actions, hints};
        return id;
    }
    QStringList GetCapabilities() {
        // Counting the calls lets a test check how often a client asked for the capabilities.
        ++capabilityQuestions;
        return capabilities;
    }
    // Qt D-Bus sends the reference parameters as extra output values after the returned name:
    // vendor, version, then specification version.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = "Tarvo tests";
        version = "1";
        specVersion = "1.2";
        return "fake";
    }
    // The id is only recorded; no NotificationClosed signal follows unless a test calls dismiss.
    void CloseNotification(uint id) { closedIds << id; }

private:
    QDBusConnection m_connection;
    QString m_name;
    uint m_lastId = 0;
};
