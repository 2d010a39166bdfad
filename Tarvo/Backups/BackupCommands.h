// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

// The command line's backup verbs:
//   tarvo backup [FOLDER]            a backup archive, into the default folder without FOLDER
//   tarvo backups                    the backups of the default folder, with dates and sizes
//   tarvo restore ARCHIVE [--quit]   puts a backup in place of the current tasks
class BackupCommands {
public:
    using Done =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;

    static bool handles(const QString& command);
    // The arguments with relative paths made absolute, for a process with another working
    // folder (the running application).
    static QStringList resolvePaths(const QStringList& arguments);
    // "backup" and "backups", in the process that owns the store; `save` saves the context.
    // `done` is called once, on the main thread.
    static void run(const QStringList& arguments, CalendarIO* engine, std::function<void()> save,
                    Done done);
    // "restore", in the terminal: refused while the application runs unless "--quit" asks it to
    // quit first. Answers the exit status.
    static int restoreFromTerminal(const QStringList& arguments);

    static QString usage();
};

} // namespace tarvo::app
