// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationBus.h"

#include "Tarvo/App/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tarvo::app {

ApplicationBus::ApplicationBus(QObject* parent)
    : QObject(parent) {}

bool ApplicationBus::registerObject() {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.registerObject(SingleInstance::objectPath(), this,
                                                   QDBusConnection::ExportScriptableSlots);
}

void ApplicationBus::Activate() {
    if (onActivate)
        onActivate();
}

void ApplicationBus::TogglePanel() {
    if (onTogglePanel)
        onTogglePanel();
}

void ApplicationBus::ToggleQuickEntry() {
    if (onToggleQuickEntry)
        onToggleQuickEntry();
}

void ApplicationBus::Quit() {
    if (onQuit)
        onQuit();
}

void ApplicationBus::AddTask(const QString& text) {
    if (onAddTask)
        onAddTask(text);
}

int ApplicationBus::RunCommand(const QStringList& arguments, QString& /*output*/, QString& errors) {
    if (!onCommand || !calledFromDBus()) {
        errors = QStringLiteral("tarvo: the running application does not take commands\n");
        return 1;
    }
    // Commands may wait for a refresh; the caller gets its answer when the command is done.
    setDelayedReply(true);
    const QDBusMessage request = message();
    auto bus = connection();
    onCommand(arguments,
              [request, bus](int status, const QString& out, const QString& err) mutable {
                  bus.send(request.createReply({status, out, err}));
              });
    return 0;
}

} // namespace tarvo::app
