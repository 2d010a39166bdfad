// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

class CommandDeadline;

// The command line of the tarvo program: lists, list, add, complete and delete on the user's
// reminders, without any window. Commands go through the sync engine like every other caller;
// with the application running they are handed to it over the session bus so that one process
// owns the store.
class CommandLine {
public:
    using Done =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;

    // True when the arguments (without the program name) ask for a command or for help.
    static bool isCommand(const QStringList& arguments);

    // The program's entry for a command given in a terminal: hands it to the running
    // application, or opens the store itself. Answers the exit status.
    static int runFromTerminal(int argc, char** argv);

    static QString usage();

    // Runs a command against `engine`, whose context is set; `save` saves the shared context.
    // `done` is called once, on the main thread, possibly after a refresh. A `deadline` bounds
    // the wait for the store: once it has answered for the command, the command changes nothing
    // and `done` is not called.
    static void run(const QStringList& arguments, CalendarIO& engine, std::function<void()> save,
                    Done done, std::shared_ptr<CommandDeadline> deadline = {});
    // Takes the "--store=NAME" and "--folder=PATH" that a command line hands over in front of
    // its command (the store it was told to use) out of `arguments`. Nothing when they name the
    // store `engine` works on (or there are none); else the refusal to answer.
    static std::optional<QString> takeHandedOverStore(QStringList& arguments, CalendarIO& engine);
    // Whether the handed-over command only reads (list, lists, tags): nothing the panel shows
    // changes.
    static bool onlyReads(const QStringList& arguments);
    // The deadline for a command run in the application: when it expires, `done` is answered
    // on the main thread. Nothing for a command that does not wait for the store (backups).
    static std::shared_ptr<CommandDeadline> deadlineFor(const QStringList& arguments,
                                                        CalendarIO& engine, Done done);
};

} // namespace tarvo::app
