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

// The command line's quick-entry commands:
//   tarvo quick LINE...   creates a task from a typed line, as the quick-entry panel does;
//   tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...
//                         prints how such a line reads and creates nothing.
class QuickCommands {
public:
    using Done =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;

    // True for "quick" and "parse".
    static bool handles(const QString& command);
    // True when the command needs no store at all (parse with its own --list titles).
    static bool runsWithoutStore(const QStringList& arguments);

    // Runs the command (the arguments start with its name) against `engine`, whose context is
    // set, or without any store when runsWithoutStore() says so (`engine` may then be null).
    // `done` is called once, on the main thread.
    static void run(const QStringList& arguments, CalendarIO* engine, std::function<void()> save,
                    Done done);

    static QString usage();
};

} // namespace tarvo::app
