// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

class CommandDeadline;

// One of the command line's commands on tasks and lists (lists, list, add, edit, complete,
// uncomplete, move, delete, list-add, list-rename, list-delete), read from its arguments and run
// against the sync engine: it fetches the tasks, finds the task or list it names, changes it
// (the task's file first, then the mirror) and says what it did.
class TaskCommand {
public:
    using Done =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;

    // Reads `arguments` (the command's name first) into a command on `engine`, whose context is
    // set; `save` saves the shared context. Throws UsageError for arguments that are not a
    // command. `done` is called once, on the main thread; once a `deadline` has answered for
    // the command, it changes nothing and `done` is not called.
    static std::shared_ptr<TaskCommand> read(const QStringList& arguments, CalendarIO& engine,
                                             std::function<void()> save, Done done,
                                             std::shared_ptr<CommandDeadline> deadline);

    virtual ~TaskCommand() = default;

    // Fetches the tasks and runs the command.
    virtual void start() = 0;
    // Answers, instead of running, that the command failed: "tarvo: " and `message`, with `status`.
    virtual void fail(const QString& message, int status) = 0;
    // Said before whatever the command says on the error stream.
    virtual void setNotice(const QString& text) = 0;
};

} // namespace tarvo::app
