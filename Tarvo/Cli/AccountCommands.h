// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo::app {

// The commands of CalDAV accounts: `tarvo account add URL --user NAME [--password-stdin]`,
// `tarvo account list`, `tarvo account remove NAME [--keep-tasks]` and `tarvo sync [--json]`.
// They run in the command's own process (the running application need not be asked: the sync
// writes the folder as any other program does, and one sync at a time runs on a folder), on the
// tasks on this computer. The password is read from standard input or the terminal, never from
// the arguments.
namespace AccountCommands {

bool handles(const QString& command);
QString usage();
// The help of `account` or `sync`; empty for another word.
QString help(const QString& command);
// Runs the command; answers the exit status (0, 1 on failure, 2 for a usage error).
int runFromTerminal(const QStringList& arguments);

} // namespace AccountCommands

} // namespace tarvo::app
