// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedesktopNotifications.h"

#include <BraxCore/Log.h>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

namespace tarvo::app {
namespace {

constexpr const char* interfaceName = "org.freedesktop.Notifications";
constexpr const char* applicationIcon = "org.tarvo.Tarvo";
// The freedesktop sound theme's name for a new message: the desktop's default sound.
constexpr const char* defaultSoundName = "message-new-instant";

const QLoggingCategory& log() {
    return brax::logCategory("Notifications");
}

// Every call goes to the one fixed service name, object path and interface.
QDBusMessage methodCall(const char* method) {
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(FreedesktopNotifications::serviceName),
        QString::fromLatin1(FreedesktopNotifications::objectPath),
        QString::fromLatin1(interfaceName), QString::fromLatin1(method));
}

// Servers with "body-markup" read the body as a subset of HTML; a task's title is plain text.
QString bodyText(const QString& text, bool markup) {
    return markup ? text.toHtmlEscaped() : text;
}

} // namespace

FreedesktopNotifications::FreedesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : UserNotificationCenter(parent)
    , m_bus(bus) {
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    const QString interface = QString::fromLatin1(interfaceName);
    // The server broadcasts these signals to all clients; the slots drop ids that are not in
    // m_shown.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(serverActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(serverNotificationClosed(uint, uint)));
    // An owner change of the service name resets the state through serverChanged.
    m_watcher =
        new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this] { serverChanged(); });
}

FreedesktopNotifications::~FreedesktopNotifications() {
    // Notifications still queued for a capability answer get 0 here, so no caller waits forever.
    for (auto& [notification, delivered] : m_waiting) {
        if (delivered)
            delivered(0);
    }
}

void FreedesktopNotifications::add(const UserNotification& notification, Delivered delivered) {
    // Only a known server gets notifications at once; in the unknown or unavailable state they are
    // queued and a new question starts, unless one is already under way.
    if (m_state == State::known) {
        send(notification, std::move(delivered));
        return;
    }
    m_waiting.emplace_back(notification, std::move(delivered));
    if (m_state != State::asking)
        askCapabilities();
}

// Ids not shown by this center, or already closed, are ignored; the closed signal comes later
// through NotificationClosed.
void FreedesktopNotifications::remove(Id id) {
    if (!m_shown.contains(id))
        return;
    QDBusMessage call = methodCall("CloseNotification");
    call << id;
    m_bus.asyncCall(call);
}

void FreedesktopNotifications::askCapabilities() {
    m_state = State::asking;
    // Each question gets a new number; serverChanged can start a newer one and make this answer
    // stale.
    const int question = ++m_question;
    auto* watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(methodCall("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QStringList> reply = *w;
                if (question != m_question || m_state != State::asking)
                    return; // the server changed meanwhile and a newer question is under way
                // The queue is emptied before its callbacks run, so anything added meanwhile forms
                // a new queue.
                auto waiting = std::exchange(m_waiting, {});
                if (reply.isError()) {
                    // serverMissing leaves the state unavailable, so the next add asks again.
                    serverMissing(reply.error().message());
                    for (auto& [notification, delivered] : waiting) {
                        if (delivered)
                            delivered(0);
                    }
                    return;
                }
                m_capabilities = reply.value();
                m_state = State::known;
                // A successful answer re-arms the one-time missing-server log.
                m_missingLogged = false;
                BRAX_LOG_DEBUG(log()) << "Notification server capabilities:" << m_capabilities;
                for (auto& [notification, delivered] : waiting)
                    send(notification, std::move(delivered));
            });
}

void FreedesktopNotifications::send(const UserNotification& notification, Delivered delivered) {
    QStringList actions;
    // Actions go as a flat list of key and label pairs; the click action has an empty label.
    // Neither is sent unless the server has "actions".
    if (m_capabilities.contains(QStringLiteral("actions"))) {
        if (notification.clickable)
            actions << QString::fromLatin1(defaultActionKey) << QString();
        for (const auto& [key, label] : notification.actions)
            actions << key << label;
    }
    QVariantMap hints;
    // The desktop-entry hint names the application's desktop file, or falls back to the icon id
    // when none is set.
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName().isEmpty()
                                                      ? QString::fromLatin1(applicationIcon)
                                                      : QGuiApplication::desktopFileName());
    if (notification.playsSound)
        hints.insert(QStringLiteral("sound-name"), QString::fromLatin1(defaultSoundName));

    QDBusMessage call = methodCall("Notify");
    // Notify takes the application name, the id to replace, the icon, the summary, the body, the
    // actions, the hints and the timeout, where -1 leaves expiry to the server.
    call << QStringLiteral("Tarvo") << notification.replacesId
         << QString::fromLatin1(applicationIcon) << notification.title
         << bodyText(notification.body, m_capabilities.contains(QStringLiteral("body-markup")))
         << actions << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, delivered = std::move(delivered)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                Id id = 0;
                // A failed Notify answers 0 and leaves the state unavailable, so the next add
                // first asks for capabilities again.
                if (reply.isError()) {
                    serverMissing(reply.error().message());
                    // Ask again before the next notification: the server may have gone.
                    m_state = State::unavailable;
                } else {
                    id = reply.value();
                    m_shown.insert(id);
                }
                if (delivered)
                    delivered(id);
            });
}

void FreedesktopNotifications::serverMissing(const QString& reason) {
    m_state = State::unavailable;
    m_capabilities.clear();
    // The log appears once until a capability answer or a server change resets m_missingLogged.
    if (m_missingLogged)
        return;
    m_missingLogged = true;
    BRAX_LOG_DEFAULT(log()) << "No desktop notification service answers; notifications are not "
                               "shown:"
                            << reason;
}

void FreedesktopNotifications::serverChanged() {
    // The ids of a server that went away mean nothing to its successor.
    m_shown.clear();
    m_capabilities.clear();
    m_missingLogged = false;
    // An answer still pending belongs to the old server and is dropped by the new question number;
    // with nothing to send, the question is put off until the next add.
    if (m_state == State::asking || !m_waiting.empty())
        askCapabilities();
    else
        m_state = State::unknown;
}

void FreedesktopNotifications::serverActionInvoked(uint id, const QString& actionKey) {
    // Only ids of notifications this center sent are passed on.
    if (m_shown.contains(id))
        emit actionInvoked(id, actionKey);
}

void FreedesktopNotifications::serverNotificationClosed(uint id, uint /*reason*/) {
    // QSet::remove is true only for an id held here, so closed fires at most once per id, and a
    // later remove() of that id does nothing.
    if (m_shown.remove(id))
        emit closed(id);
}

} // namespace tarvo::app
