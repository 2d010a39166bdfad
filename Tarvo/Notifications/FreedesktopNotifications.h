// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UserNotificationCenter.h"

#include <QDBusConnection>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

class QDBusServiceWatcher;

namespace tarvo::app {

// Notifications through the desktop's org.freedesktop.Notifications service. The server's
// capabilities are asked once (and again when another server takes the name over); buttons are
// offered only where it has "actions", and texts are escaped where it reads markup. Without a
// server nothing is shown: that is logged once until a server answers again.
class FreedesktopNotifications final : public UserNotificationCenter {
    Q_OBJECT
public:
    static constexpr const char* serviceName = "org.freedesktop.Notifications";
    static constexpr const char* objectPath = "/org/freedesktop/Notifications";

    explicit FreedesktopNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                      QObject* parent = nullptr);
    ~FreedesktopNotifications() override;

    void add(const UserNotification& notification, Delivered delivered = {}) override;
    void remove(Id id) override;

    // What the server said it can do; empty until it answered.
    QStringList capabilities() const { return m_capabilities; }

private slots:
    void serverActionInvoked(uint id, const QString& actionKey);
    void serverNotificationClosed(uint id, uint reason);

private:
    enum class State { unknown, asking, known, unavailable };

    void askCapabilities();
    void send(const UserNotification& notification, Delivered delivered);
    void serverMissing(const QString& reason);
    void serverChanged();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    State m_state = State::unknown;
    QStringList m_capabilities;
    std::vector<std::pair<UserNotification, Delivered>> m_waiting;
    // The ids of the notifications this center shows; the server's signals reach every client.
    QSet<Id> m_shown;
    bool m_missingLogged = false;
    // Counts the capability questions, so that only the answer to the latest one counts.
    int m_question = 0;
};

} // namespace tarvo::app
