// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tarvo::app {

// Checks of what a user gives the command line (and what reaches the application over the bus
// or its socket), shared by every command. Each refusal is a CommandInputError whose message
// reads well after "tarvo: "; callers answer it as a usage error (exit status 2).
class CommandInputError : public std::runtime_error {
public:
    explicit CommandInputError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

namespace CommandInput {

// The largest title or list name, and the largest notes, in characters: far more than anyone
// types, and well below what the store reads back. Every way in (the command line, the bus, the
// local socket, quick entry, text from other programs) holds to them.
constexpr qsizetype maximumTitleLength = 10000;
constexpr qsizetype maximumNotesLength = 1000000;

enum class TextKind { title, notes, listName };

// A task's identifier as given: refused when empty or blank, since an empty identifier would
// match every task.
QString requireId(const QString& id);

// Text for a title, notes or list name: refused when it holds control characters (tabs and line
// breaks are allowed in notes) or is longer than the maximum of its kind. Answers it as given.
QString checkedText(const QString& text, TextKind kind);

// A task made of a text from another program (a selection, the bus's AddTask): the first line is
// the title, the further lines the notes, joined by line feeds.
struct TaskText {
    QString title;
    QString notes;
};
// The non-empty pieces of `text` between line breaks (line feed, vertical tab, form feed,
// carriage return, next line, line separator, paragraph separator).
QStringList textLines(const QString& text);
// The task `text` makes, checked as `add` checks its title and notes (a tab in the title, as a
// copied table row has, becomes a space); nothing for a text without a line. Throws
// CommandInputError saying what it refused.
std::optional<TaskText> taskFromText(const QString& text);

// A due date in ISO 8601, read in full: 2027-01-05, 2027-01-05T09:00[:00[.000]] in local time,
// or with Z or an offset such as +01:00; years 1900 to 2999. Anything else is refused.
QDateTime parseDue(const QString& text);

// `text` made safe to print on a terminal in one line: control characters (escape sequences,
// bells, line breaks) are shown as escapes such as "\n" or "\x1b".
QString printable(const QString& text);

// True for an option of Qt's own that the tray application takes ("-platform", "--style", ...);
// any other argument starting with "-" belongs to the command line.
bool isApplicationOption(const QString& argument);

} // namespace CommandInput

} // namespace tarvo::app
