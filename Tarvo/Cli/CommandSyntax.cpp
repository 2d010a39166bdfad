// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandSyntax.h"

#include "Tarvo/App/CommandInput.h"

#include <QCoreApplication>

#include <vector>

namespace tarvo::app::CommandSyntax {
namespace {

// Describes one command for parse, summary, help and options: which options take a value, which
// are bare flags, and how many positional arguments it accepts.
struct Command {
    QString name;
    QStringList valueOptions;
    QStringList flagOptions;
    // These bounds count positional arguments only, not options or their values.
    int minimumArguments;
    int maximumArguments;
    QString usage; // "tarvo NAME ..." lines
    // What it does, with its options: the English text, translated where it is shown.
    const char* description;
    // Options with a value that may be given several times.
    QStringList repeatableOptions = {};
};

const std::vector<Command>& table() {
    // The table is built once, on the first call, and never changed afterwards. Pointers that find
    // returns into it therefore stay valid.
    static const std::vector<Command> commands = {
        {QStringLiteral("lists"),
         {},
         {QStringLiteral("--json")},
         0,
         0,
         QStringLiteral("tarvo lists [--json]"),
         QT_TRANSLATE_NOOP("CommandSyntax",
                           "Prints the lists in their order, with their number of open tasks.\n")},
        {QStringLiteral("list"),
         {QStringLiteral("--list"), QStringLiteral("--due"), QStringLiteral("--search"),
          QStringLiteral("--color"), QStringLiteral("--tag")},
         {QStringLiteral("--completed"), QStringLiteral("--json"), QStringLiteral("--flagged"),
          QStringLiteral("--notes")},
         0,
         0,
         QStringLiteral("tarvo list [--list NAME] [--due today|overdue|week] [--flagged]\n"
                        "           [--search TEXT] [--tag TAG] [--completed] [--notes] [--json]\n"
                        "           [--color auto|always|never]"),
         QT_TRANSLATE_NOOP(
             "CommandSyntax",
             "Prints the open tasks (the completed ones with --completed), grouped by list and\n"
             "in the panel's order, each subtask indented under its parent. Each line shows the\n"
             "completion mark, the task's number (use it wherever an ID is asked), its priority\n"
             "(! low, !! medium, !!! high), its due date, a flag, the title with the task's tags\n"
             "(+home) and the beginning of its ID.\n"
             "  --list NAME     only the tasks of that list\n"
             "  --due WHEN      today (due today or earlier), overdue, or week (the next 7 days)\n"
             "  --flagged       only flagged tasks\n"
             "  --search TEXT   only tasks whose title or notes contain TEXT\n"
             "  --tag TAG       only tasks with that tag (ignoring case)\n"
             "  --notes         each task's notes on the lines below it\n"
             "  --json          one array of objects with number, id, list, title, notes (line\n"
             "                  feeds kept), due (\"YYYY-MM-DD\" for a whole day, see dueIsDate),\n"
             "                  start, priority (0-3), flagged, completed, status (needs-action,\n"
             "                  in-process, completed, cancelled), percent, repeats (the rule or\n"
             "                  null), parent (the parent's ID or null) and tags (an array)\n"
             "  --color WHEN    colours on a terminal (auto, the default; NO_COLOR turns them\n"
             "                  off), always or never\n")},
        {QStringLiteral("add"),
         {QStringLiteral("--list"), QStringLiteral("--due"), QStringLiteral("--priority"),
          QStringLiteral("--notes"), QStringLiteral("--repeat"), QStringLiteral("--start"),
          QStringLiteral("--parent")},
         {QStringLiteral("--flag")},
         1,
         1,
         QStringLiteral("tarvo add TITLE [--list NAME] [--due WHEN] [--priority 0-3] [--flag]\n"
                        "          [--notes TEXT] [--repeat RULE] [--start WHEN] [--tag TAG]...\n"
                        "          [--parent TASK]"),
         QT_TRANSLATE_NOOP(
             "CommandSyntax",
             "Adds a task (to the default list without --list) and prints its id.\n"
             "  --repeat RULE   repeats the task from its due date by an iCalendar\n"
             "                  rule, such as FREQ=WEEKLY;BYDAY=MO (every Monday) or\n"
             "                  FREQ=MONTHLY;BYMONTHDAY=1 (monthly on the 1st),\n"
             "                  or words such as \"every monday\" or \"jeden Montag\"\n"
             "  --start WHEN    when work on it may start (as --due takes it; not after\n"
             "                  the due date)\n"
             "  --tag TAG       a tag (give it again for more)\n"
             "  --parent TASK   makes it a subtask of that task, in its list\n"),
         {QStringLiteral("--tag")}},
        {QStringLiteral("edit"),
         {QStringLiteral("--title"), QStringLiteral("--due"), QStringLiteral("--priority"),
          QStringLiteral("--notes"), QStringLiteral("--list"), QStringLiteral("--repeat"),
          QStringLiteral("--start"), QStringLiteral("--parent")},
         {QStringLiteral("--no-due"), QStringLiteral("--flag"), QStringLiteral("--no-flag"),
          QStringLiteral("--no-repeat"), QStringLiteral("--no-start"),
          QStringLiteral("--no-parent")},
         1,
         1,
         QStringLiteral(
             "tarvo edit TASK [--title TEXT] [--due WHEN | --no-due] [--priority 0-3]\n"
             "           [--flag | --no-flag] [--notes TEXT] [--list NAME]\n"
             "           [--repeat RULE | --no-repeat] [--start WHEN | --no-start]\n"
             "           [--tag TAG]... [--no-tag TAG]... [--parent TASK | --no-parent]"),
         QT_TRANSLATE_NOOP("CommandSyntax",
                           "Changes an open task; what is not given stays as it is. --notes \"\"\n"
                           "removes the notes. --repeat takes a rule as 'tarvo help add' shows;\n"
                           "--no-repeat makes the task stop repeating. --tag adds a tag and\n"
                           "--no-tag removes one (ignoring case; both may be given again);\n"
                           "--no-start removes the start; --no-parent makes a subtask a task of\n"
                           "its own.\n"),
         {QStringLiteral("--tag"), QStringLiteral("--no-tag")}},
        {QStringLiteral("tags"),
         {},
         {QStringLiteral("--json")},
         0,
         0,
         QStringLiteral("tarvo tags [--json]"),
         QT_TRANSLATE_NOOP("CommandSyntax",
                           "Prints the tags in use with their number of open tasks; a tag spelt\n"
                           "in several ways counts once, under its most common spelling.\n")},
        {QStringLiteral("complete"),
         {},
         {},
         1,
         1,
         QStringLiteral("tarvo complete TASK"),
         QT_TRANSLATE_NOOP("CommandSyntax", "Marks an open task completed.\n")},
        {QStringLiteral("uncomplete"),
         {},
         {},
         1,
         1,
         QStringLiteral("tarvo uncomplete TASK"),
         QT_TRANSLATE_NOOP("CommandSyntax",
                           "Marks a completed task open again (see 'tarvo list --completed').\n")},
        {QStringLiteral("move"),
         {},
         {},
         2,
         2,
         QStringLiteral("tarvo move TASK LIST"),
         QT_TRANSLATE_NOOP("CommandSyntax", "Moves an open task into another list.\n")},
        {QStringLiteral("delete"),
         {},
         {},
         1,
         1,
         QStringLiteral("tarvo delete TASK"),
         QT_TRANSLATE_NOOP("CommandSyntax", "Deletes an open task.\n")},
        {QStringLiteral("list-add"),
         {QStringLiteral("--color")},
         {},
         1,
         1,
         QStringLiteral("tarvo list-add NAME [--color #RRGGBB]"),
         QT_TRANSLATE_NOOP("CommandSyntax", "Adds a list.\n")},
        {QStringLiteral("list-rename"),
         {},
         {},
         2,
         2,
         QStringLiteral("tarvo list-rename NAME NEW-NAME"),
         QT_TRANSLATE_NOOP("CommandSyntax", "Renames a list.\n")},
        {QStringLiteral("list-delete"),
         {},
         {QStringLiteral("--yes")},
         1,
         1,
         QStringLiteral("tarvo list-delete NAME [--yes]"),
         QT_TRANSLATE_NOOP(
             "CommandSyntax",
             "Deletes a list with all its tasks. Asks first on a terminal; elsewhere\n"
             "--yes is needed.\n")},
    };
    return commands;
}

// Exact, case-sensitive match on the name by a linear walk of the table. Returns nullptr for an
// unknown word.
const Command* find(const QString& name) {
    for (const Command& command : table()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace

bool isCommand(const QString& name) {
    return find(name) != nullptr;
}

Invocation parse(const QStringList& arguments) {
    Invocation invocation;
    // value(0) gives an empty text for no arguments at all, which find does not know, so the error
    // names an empty command.
    invocation.command = arguments.value(0);
    const Command* command = find(invocation.command);
    // A first word starting with '-' means an option came without a command, so the message calls
    // it an option.
    if (!command)
        throw UsageError(
            (invocation.command.startsWith(u'-')
                 ? QCoreApplication::translate("CommandSyntax", "unknown option '%1'")
                 : QCoreApplication::translate("CommandSyntax", "unknown command '%1'"))
                .arg(CommandInput::printable(invocation.command)));
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // An argument is positional when it comes after "--", does not start with '-', or is "-"
        // alone. So "tarvo add -- -x" has the title "-x", while "-3" before "--" is taken as an
        // option.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u'-') {
            invocation.positional << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        QString value;
        bool inlineValue = false;
        // "--due=today" splits into "--due" and "today". Everything after the first '=' is the
        // value, even when empty, so "--notes=" gives empty notes.
        if (const auto equals = argument.indexOf(u'='); equals > 0) {
            value = argument.mid(equals + 1);
            argument = argument.left(equals);
            inlineValue = true;
        }
        // Repeatable options are checked first, so an option listed in both lists collects every
        // value in order instead of keeping one.
        if (command->repeatableOptions.contains(argument)) {
            if (!inlineValue) {
                if (i + 1 >= arguments.size())
                    throw UsageError(
                        QCoreApplication::translate("CommandSyntax", "option '%1' needs a value")
                            .arg(argument));
                // The next argument becomes the value even when it starts with '-', so "--notes
                // -x" sets the notes to "-x".
                value = arguments[++i];
            }
            invocation.repeated[argument].append(value);
        } else if (command->valueOptions.contains(argument)) {
            if (!inlineValue) {
                if (i + 1 >= arguments.size())
                    throw UsageError(
                        QCoreApplication::translate("CommandSyntax", "option '%1' needs a value")
                            .arg(argument));
                value = arguments[++i];
            }
            invocation.options.insert(argument, value);
        } else if (command->flagOptions.contains(argument) && !inlineValue) {
            invocation.flags.insert(argument);
        } else {
            throw UsageError(
                QCoreApplication::translate("CommandSyntax", "unknown option '%1' for '%2'")
                    .arg(CommandInput::printable(argument), invocation.command));
        }
    }
    const auto count = invocation.positional.size();
    // The count is checked only after every option has been read. "tarvo complete" with no task
    // gives "'complete' takes 1 argument: tarvo complete TASK". The plural form comes from the
    // maximum, and only the usage's first line is quoted.
    if (count < command->minimumArguments || count > command->maximumArguments) {
        if (command->maximumArguments == 0)
            throw UsageError(QCoreApplication::translate("CommandSyntax", "'%1' takes no arguments")
                                 .arg(command->name));
        //: %1 is the command, %2 its usage
        throw UsageError(QCoreApplication::translate("CommandSyntax", "'%1' takes %n arguments: %2",
                                                     nullptr, command->maximumArguments)
                             .arg(command->name, command->usage.section(u'\n', 0, 0)));
    }
    return invocation;
}

// Every usage line gets a two-space indent, its continuation lines included, so the multi-line
// usages of list, add and edit stay aligned.
QString summary() {
    QString text;
    for (const Command& command : table())
        text += QStringLiteral("  ") +
                QString(command.usage).replace(u'\n', QStringLiteral("\n  ")) + u'\n';
    return text;
}

QString help(const QString& name) {
    const Command* command = find(name);
    if (!command)
        return {};
    // The description was only marked for translation in the table. It is translated here, under
    // the same "CommandSyntax" context, when help is shown.
    return QCoreApplication::translate("CommandSyntax", "Usage: %1\n\n%2")
        .arg(command->usage, QCoreApplication::translate("CommandSyntax", command->description));
}

// Value options come first, then repeatable ones, then flags. For add that gives --list through
// --parent, then --tag, then --flag. An unknown command gives an empty list.
QStringList options(const QString& name) {
    const Command* command = find(name);
    return command ? command->valueOptions + command->repeatableOptions + command->flagOptions
                   : QStringList();
}

} // namespace tarvo::app::CommandSyntax
