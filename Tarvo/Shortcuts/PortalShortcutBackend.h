// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GlobalShortcutBackend.h"

#include <QDBusMessage>
#include <QHash>
#include <QMap>
#include <QSet>

#include <functional>

namespace tarvo::app {

// Global shortcuts through the desktop portal's GlobalShortcuts interface (Wayland desktops):
// Tarvo opens a session, asks the portal to bind its shortcuts (id, description and the preferred
// trigger; the desktop may ask the user and choose another key) and is told when one is pressed.
// The portal answers each request later through a Request object's Response signal. A change of
// the bindings opens a new session with all current shortcuts, as a session's bindings are fixed
// once made.
class PortalShortcutBackend : public GlobalShortcutBackend {
    Q_OBJECT
public:
    explicit PortalShortcutBackend(QObject* parent = nullptr);
    ~PortalShortcutBackend() override;

    // Whether the session bus has a desktop portal that offers global shortcuts.
    static bool isOffered();

    QString name() const override { return QStringLiteral("portal"); }
    void bind(const QString& id, const QKeyCombination& combination) override;
    void unbind(const QString& id) override;

    // The trigger text the portal expects ("CTRL+ALT+space") for a combination.
    static QString trigger(const QKeyCombination& combination);

private slots:
    void handleResponse(const QDBusMessage& message);
    void handleActivated(const QDBusMessage& message);

private:
    using ResponseHandler = std::function<void(uint code, const QVariantMap& results)>;

    void scheduleSync();
    void sync();
    void closeSession();
    void createSession();
    void bindShortcuts();
    void finishSync();
    // Calls `method` on the portal with `arguments`, whose last is the options map that gets a
    // handle token; `onResponse` runs with the request's answer, `onError` if the call fails.
    void request(const QString& interface, const QString& method, QVariantList arguments,
                 ResponseHandler onResponse, std::function<void(const QString&)> onError);
    void failAll(const QStringList& ids, const QString& reason);

    // What should be bound, and what the portal bound in the current session.
    QMap<QString, QKeyCombination> m_wanted;
    QSet<QString> m_bound;
    QString m_session;
    bool m_syncScheduled = false;
    bool m_syncRunning = false;
    bool m_syncAgain = false;
    quint64 m_tokenCounter = 0;
    QHash<QString, ResponseHandler> m_pending;
};

} // namespace tarvo::app
