// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToggleSwitches.h"

#include <Tarvo/App/InstanceAddress.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cstdio>

namespace tarvo::app {
namespace {

// Used as the bus service name and passed to InstanceAddress for the call's interface.
constexpr const char* applicationId = "org.tarvo.Tarvo";

// Maps a switch to its remote method; any other argument gives an empty name, which handles()
// rejects.
QString method(const QString& argument) {
    if (argument == u"--toggle-panel")
        return QStringLiteral("TogglePanel");
    if (argument == u"--toggle-quick-entry")
        return QStringLiteral("ToggleQuickEntry");
    return {};
}

} // namespace

bool ToggleSwitches::handles(const QStringList& arguments) {
    // Only a single argument that is one of the two switches is handled; "--toggle-panel
    // --verbose" is not.
    return arguments.size() == 1 && !method(arguments.first()).isEmpty();
}

int ToggleSwitches::run(const QStringList& arguments) {
    const QString id = QString::fromLatin1(applicationId);
    // Where Tarvo is installed with its D-Bus service, the call itself starts it.
    auto bus = QDBusConnection::sessionBus();
    // The bus lists the services it can start on demand; with no bus connection this stays false.
    const bool activatable =
        bus.isConnected() && bus.interface()->activatableServiceNames().value().contains(id);
    // Status 1 only when Tarvo can neither be started by the bus nor is already running.
    if (!activatable && !InstanceAddress::isRunning(id)) {
        std::fputs(qUtf8Printable(QCoreApplication::translate(
                       "ToggleSwitches",
                       "tarvo: Tarvo is not running; start it first (it lives in the tray)\n")),
                   stderr);
        return 1;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(id, InstanceAddress::objectPath(),
                                                       InstanceAddress::interfaceName(id),
                                                       method(arguments.first()));
    // Long enough for the bus to start Tarvo and for it to open its store.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
    // An error reply or a timeout both give status 1, with the bus's error text.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fputs(qUtf8Printable(
                       QCoreApplication::translate(
                           "ToggleSwitches", "tarvo: the running application did not answer: %1\n")
                           .arg(reply.errorMessage())),
                   stderr);
        return 1;
    }
    return 0;
}

} // namespace tarvo::app
