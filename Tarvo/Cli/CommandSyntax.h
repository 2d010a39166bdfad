// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tarvo::app {

// A command line that does not follow a command's syntax; answered with exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A parsed command: its name, its positional arguments and its options.
struct Invocation {
    QString command;
    QStringList positional;
    QHash<QString, QString> options;      // options with a value
    QSet<QString> flags;                  // options without a value
    QHash<QString, QStringList> repeated; // options given as often as wanted, in order

    bool has(const QString& option) const {
        return options.contains(option) || flags.contains(option) || repeated.contains(option);
    }
    QString value(const QString& option) const { return options.value(option); }
    QStringList values(const QString& option) const { return repeated.value(option); }
};

// The syntax of the store commands of `tarvo` (lists, list, add, edit, complete, ...): their
// options and arguments, and the help that describes each.
namespace CommandSyntax {

bool isCommand(const QString& name);

// Reads `arguments` (the command's name first). Throws UsageError.
Invocation parse(const QStringList& arguments);

// The usage lines of every store command, for the program's help.
QString summary();
// The help of one command; empty for a name that is not a command.
QString help(const QString& command);
// The options a command takes (for shell completion).
QStringList options(const QString& command);

} // namespace CommandSyntax

} // namespace tarvo::app
