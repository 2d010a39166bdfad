// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace tarvo::app {

// The running application's object on the session bus, at InstanceAddress::objectPath() under
// the application id: a later start asks it to come forward, the command line hands it its
// commands, and desktop key bindings toggle the panels through it.
class ApplicationBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvo.Tarvo")
public:
    explicit ApplicationBus(QObject* parent = nullptr);

    // Registers the object on the session bus; false without a bus. Done before the
    // application's name is claimed: when the bus starts Tarvo for a call (D-Bus activation),
    // that call arrives as soon as the name is owned.
    bool registerObject();
    // Calls that arrive before this are kept and made here, in order, once the callbacks are
    // set; later ones are made at once.
    void start();

    std::function<void()> onActivate;
    std::function<void()> onTogglePanel;
    std::function<void()> onToggleQuickEntry;
    std::function<void()> onQuit;
    // Makes a task of text selected in another application.
    std::function<void(const QString& text)> onAddTask;
    // Runs a command line (the arguments after the program name) and calls `done` with the exit
    // status and what it printed, possibly later.
    using CommandDone =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;
    std::function<void(const QStringList& arguments, CommandDone done)> onCommand;

public slots:
    Q_SCRIPTABLE void Activate();
    Q_SCRIPTABLE void TogglePanel();
    Q_SCRIPTABLE void ToggleQuickEntry();
    Q_SCRIPTABLE void Quit();
    Q_SCRIPTABLE void AddTask(const QString& text);
    Q_SCRIPTABLE int RunCommand(const QStringList& arguments, QString& output, QString& errors);
    // As RunCommand, with what the command printed in UTF-8 in a file in memory whose
    // descriptor comes with the answer: a listing of many tasks is megabytes, which as a string
    // the bus daemon would copy and both sides convert.
    Q_SCRIPTABLE int RunCommandToFile(const QStringList& arguments, QDBusUnixFileDescriptor& output,
                                      QString& errors);

private:
    void deliver(std::function<void()> call);
    // Runs a command called over the bus and answers the caller with what `makeReply` makes of
    // the call and the command's status, output and errors.
    using ReplyMaker = std::function<QDBusMessage(
        const QDBusMessage& call, int status, const CommandOutput& output, const QString& errors)>;
    void runCalledCommand(const QStringList& arguments, ReplyMaker makeReply);
    static QString takesNoCommands();

    bool m_started = false;
    std::vector<std::function<void()>> m_pending;
};

} // namespace tarvo::app
