// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusServiceWatcher;

namespace tarvo::app {

// Follows whether the session has a StatusNotifierItem host (the tray of KDE Plasma, waybar,
// GNOME's AppIndicator extension, ...): one is there while the StatusNotifierWatcher service
// runs and says a host registered with it. A tray that starts after Tarvo (at login) or goes
// away and comes back is seen at once.
class TrayHostWatcher : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatcher(QDBusConnection bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);

    static constexpr const char* watcherService = "org.kde.StatusNotifierWatcher";

    // What was known last; false until the watcher has answered.
    bool hasHost() const { return m_hasHost; }
    // Asks the watcher at once and waits for its answer (at most a second): for start-up,
    // which decides between the tray and a window.
    bool checkNow();

signals:
    void hostChanged(bool hasHost);

private slots:
    void hostRegistered();
    void hostUnregistered();

private:
    void ask();
    void setHasHost(bool hasHost);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_serviceWatcher;
    bool m_hasHost = false;
    // Answers to older questions are dropped.
    quint64 m_question = 0;
};

} // namespace tarvo::app
