// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationBus.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/InstanceAddress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <utility>

namespace tarvo::app {

ApplicationBus::ApplicationBus(QObject* parent)
    : QObject(parent) {}

bool ApplicationBus::registerObject() {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.registerObject(InstanceAddress::objectPath(), this,
                                                   QDBusConnection::ExportScriptableSlots);
}

void ApplicationBus::start() {
    m_started = true;
    const auto pending = std::exchange(m_pending, {});
    for (const auto& call : pending)
        call();
}

void ApplicationBus::deliver(std::function<void()> call) {
    if (m_started)
        call();
    else
        m_pending.push_back(std::move(call));
}

void ApplicationBus::Activate() {
    deliver([this] {
        if (onActivate)
            onActivate();
    });
}

void ApplicationBus::TogglePanel() {
    deliver([this] {
        if (onTogglePanel)
            onTogglePanel();
    });
}

void ApplicationBus::ToggleQuickEntry() {
    deliver([this] {
        if (onToggleQuickEntry)
            onToggleQuickEntry();
    });
}

void ApplicationBus::Quit() {
    deliver([this] {
        if (onQuit)
            onQuit();
    });
}

void ApplicationBus::AddTask(const QString& text) {
    // Checked as `tarvo add` checks a task, and refused to the caller with the reason.
    try {
        if (!CommandInput::taskFromText(text))
            return;
    } catch (const CommandInputError& error) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, error.message());
        return;
    }
    deliver([this, text] {
        if (onAddTask)
            onAddTask(text);
    });
}

int ApplicationBus::RunCommand(const QStringList& arguments, QString& /*output*/, QString& errors) {
    if (!calledFromDBus() || (m_started && !onCommand)) {
        errors = QCoreApplication::translate(
            "ApplicationBus", "tarvo: the running application does not take commands\n");
        return 1;
    }
    // Commands may wait for a refresh; the caller gets its answer when the command is done.
    setDelayedReply(true);
    const QDBusMessage request = message();
    auto bus = connection();
    deliver([this, arguments, request, bus]() mutable {
        auto reply = [request, bus](int status, const QString& out, const QString& err) mutable {
            bus.send(request.createReply({status, out, err}));
        };
        if (!onCommand)
            return reply(
                1, QString(),
                QCoreApplication::translate(
                    "ApplicationBus", "tarvo: the running application does not take commands\n"));
        onCommand(arguments, reply);
    });
    return 0;
}

} // namespace tarvo::app
