// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvo::app {

// What the running application answered to a command handed to it.
struct CommandReply {
    // The exit status when the application stopped before it answered.
    static constexpr int outcomeUnknown = 3;
    int status = 0;
    // What it printed on the standard output, in UTF-8.
    QByteArray output;
    QString errors;
};

// Hands a command line to the running application, which owns the task database: over the
// session bus when it holds its name there, otherwise over its local socket (a command run from
// cron or ssh has no session bus). Nothing when no running application can be reached.
std::optional<CommandReply> handOverToRunningApplication(const QString& applicationId,
                                                         const QStringList& arguments);

} // namespace tarvo::app
