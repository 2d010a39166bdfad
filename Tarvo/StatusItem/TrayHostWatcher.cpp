// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayHostWatcher.h"

#include <BraxCore/Log.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace tarvo::app {
namespace {

const auto watcherPath = QStringLiteral("/StatusNotifierWatcher");
const auto watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

const QLoggingCategory& log() {
    return brax::logCategory("StatusItem");
}

// A fresh Properties.Get message for IsStatusNotifierHostRegistered on the watcher, used by both
// the blocking and the asynchronous question.
QDBusMessage hostQuestion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(TrayHostWatcher::watcherService), watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    return get;
}

bool hostFromAnswer(const QDBusMessage& answer) {
    // An error, a timeout, an empty reply or a false value all count as no host.
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

TrayHostWatcher::TrayHostWatcher(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_serviceWatcher(new QDBusServiceWatcher(QString::fromLatin1(watcherService), m_bus,
                                               QDBusServiceWatcher::WatchForOwnerChange, this)) {
    // On a bus that is not connected no signal is hooked up and hasHost() stays false.
    if (!m_bus.isConnected())
        return;
    connect(m_serviceWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the watcher left the bus, so no host; a new watcher is
                // asked, since it may not have a host yet.
                if (newOwner.isEmpty())
                    setHasHost(false);
                else
                    ask();
            });
    const QString service = QString::fromLatin1(watcherService);
    m_bus.connect(service, watcherPath, watcherInterface,
                  QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    m_bus.connect(service, watcherPath, watcherInterface,
                  QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(hostUnregistered()));
    // The first answer arrives later, through setHasHost() and hostChanged().
    ask();
}

bool TrayHostWatcher::checkNow() {
    if (!m_bus.isConnected())
        return false;
    // Raising the number drops every asynchronous answer still on its way, so the blocking answer
    // is not overwritten by an older one.
    ++m_question;
    // Skips the blocking call when no watcher service runs.
    if (!m_bus.interface()->isServiceRegistered(QString::fromLatin1(watcherService))) {
        setHasHost(false);
        return false;
    }
    // A call that takes longer than 1000 ms comes back as an error, which reads as no host.
    setHasHost(hostFromAnswer(m_bus.call(hostQuestion(), QDBus::Block, 1000)));
    return m_hasHost;
}

void TrayHostWatcher::hostRegistered() {
    // Raised so that an answer to an ask() sent before this signal cannot turn true back into
    // false.
    ++m_question;
    setHasHost(true);
}

void TrayHostWatcher::hostUnregistered() {
    // Another host may still be registered.
    ask();
}

void TrayHostWatcher::ask() {
    // Each question gets the next number and only the answer to the newest is used: after ask() as
    // 3 and hostRegistered() as 4, the answer to 3 is dropped.
    const quint64 question = ++m_question;
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(hostQuestion(), 5000), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher* answered) {
                // Deleted later in every case, dropped answers included.
                answered->deleteLater();
                if (question == m_question)
                    setHasHost(hostFromAnswer(answered->reply()));
            });
}

void TrayHostWatcher::setHasHost(bool hasHost) {
    // Logs and emits only on a real change.
    if (hasHost == m_hasHost)
        return;
    m_hasHost = hasHost;
    BRAX_LOG_INFO(log()) << (hasHost ? "A tray host appeared" : "The tray host went away");
    emit hostChanged(hasHost);
}

} // namespace tarvo::app
