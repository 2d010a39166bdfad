// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationBus.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/InstanceAddress.h"
#include "Tarvo/App/OutputFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <utility>

namespace tarvo::app {

ApplicationBus::ApplicationBus(QObject* parent)
    : QObject(parent) {}

bool ApplicationBus::registerObject() {
    // The bus finds a slot's types by name: this one's name is known only once registered.
    qRegisterMetaType<QDBusUnixFileDescriptor>();
    auto bus = QDBusConnection::sessionBus();
    // Only the Q_SCRIPTABLE slots are exported. Without a connected session bus, nothing is
    // registered and false is returned.
    return bus.isConnected() && bus.registerObject(InstanceAddress::objectPath(), this,
                                                   QDBusConnection::ExportScriptableSlots);
}

void ApplicationBus::start() {
    m_started = true;
    // The queue is taken out before it is run, and m_started is already true, so a call delivered
    // while these run goes at once instead of into the list being walked.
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
        // The callback is checked when the call is finally made, so a callback left unset turns
        // that call into nothing.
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
        // A text that yields no task is dropped without any reply of error. A text that throws is
        // refused with its reason.
        if (!CommandInput::taskFromText(text))
            return;
    } catch (const CommandInputError& error) {
        // An error reply goes back only to a caller on the bus. A direct C++ call just returns.
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, error.message());
        return;
    }
    deliver([this, text] {
        if (onAddTask)
            onAddTask(text);
    });
}

QString ApplicationBus::takesNoCommands() {
    return QCoreApplication::translate("ApplicationBus",
                                       "tarvo: the running application does not take commands\n");
}

int ApplicationBus::RunCommand(const QStringList& arguments, QString& /*output*/, QString& errors) {
    // Before start() the callbacks are not yet set, so calls are accepted and queued. After
    // start() without onCommand, the call is refused at once with status 1.
    if (!calledFromDBus() || (m_started && !onCommand)) {
        errors = takesNoCommands();
        return 1;
    }
    runCalledCommand(arguments, [](const QDBusMessage& call, int status,
                                   const CommandOutput& output, const QString& said) {
        return call.createReply({status, output.toString(), said});
    });
    // This 0 and the out-arguments are not what the caller sees: with the reply delayed, the
    // answer is the message that makeReply builds when the command is done.
    return 0;
}

int ApplicationBus::RunCommandToFile(const QStringList& arguments,
                                     QDBusUnixFileDescriptor& /*output*/, QString& errors) {
    if (!calledFromDBus() || (m_started && !onCommand)) {
        errors = takesNoCommands();
        return 1;
    }
    runCalledCommand(arguments, [](const QDBusMessage& call, int status,
                                   const CommandOutput& output, const QString& said) {
        QDBusUnixFileDescriptor file;
        try {
            // The output is written to a file in memory whose descriptor travels with the reply.
            file.giveFileDescriptor(OutputFile::write(output));
        } catch (const std::system_error& error) {
            // The command ran, and the caller cannot be told what it printed: its outcome is
            // unknown to the caller, which says so.
            return call.createErrorReply(QDBusError::Failed, QString::fromLocal8Bit(error.what()));
        }
        // The reply carries the same three values as RunCommand's, with the file in place of the
        // output string.
        return call.createReply({status, QVariant::fromValue(file), said});
    });
    return 0;
}

void ApplicationBus::runCalledCommand(const QStringList& arguments, ReplyMaker makeReply) {
    // Commands may wait for a refresh; the caller gets its answer when the command is done.
    setDelayedReply(true);
    // message() and connection() are only valid while the slot runs, so they are copied for a
    // reply that may be sent after it returns.
    const QDBusMessage request = message();
    auto bus = connection();
    deliver([this, arguments, request, bus, makeReply = std::move(makeReply)]() mutable {
        auto reply = [request, bus, makeReply](int status, const CommandOutput& out,
                                               const QString& err) mutable {
            bus.send(makeReply(request, status, out, err));
        };
        // A call queued before start() can meet a started bus with no onCommand. It is answered
        // here with status 1.
        if (!onCommand)
            return reply(1, QString(), takesNoCommands());
        onCommand(arguments, reply);
    });
}

} // namespace tarvo::app
