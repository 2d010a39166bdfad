// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickCommands.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/Defaults.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/QuickEntry/QuickTaskParser.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace tarvo::app {
namespace {

// Thrown while reading arguments and caught in run() and runsWithoutStore(). In run() it ends with
// status 2.
struct UsageError {
    QString message;
};

struct Request {
    QString command;
    QString line;
    std::optional<QDateTime> now;
    // The titles given with --list, in order; absent when none was given.
    std::optional<QStringList> listTitles;
    bool json = false;
};

// Reads a date-time first, then falls back to a plain date at the start of that day, e.g.
// "2027-03-10" → midnight of that day.
QDateTime parseNow(const QString& text) {
    QDateTime now = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!now.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            now = day.startOfDay();
    }
    if (!now.isValid())
        throw UsageError{
            QCoreApplication::translate("QuickCommands",
                                        "'%1' is not an ISO-8601 time such as 2027-03-10T09:00")
                .arg(text)};
    return now;
}

Request parseArguments(const QStringList& arguments) {
    Request request;
    request.command = arguments.value(0);
    // Options are read only for parse. For quick, every argument, even one starting with "--",
    // joins the line.
    const bool parseCommand = request.command == u"parse";
    QStringList words;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // After "--", and for any argument without a leading "--", the argument is a word of the
        // line.
        if (optionsEnded || !parseCommand || !argument.startsWith(u"--")) {
            words << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        QString value;
        bool inlineValue = false;
        // equals > 0 splits "--now=2027-03-10" into "--now" and "2027-03-10".
        if (const auto equals = argument.indexOf(u'='); equals > 0) {
            value = argument.mid(equals + 1);
            argument = argument.left(equals);
            inlineValue = true;
        }
        // "--json" takes no value. "--json=x" goes on to the check below and is reported as an
        // unknown option.
        if (argument == u"--json" && !inlineValue) {
            request.json = true;
            continue;
        }
        if (argument != u"--now" && argument != u"--list")
            throw UsageError{
                QCoreApplication::translate("QuickCommands", "unknown option '%1' for 'parse'")
                    .arg(argument)};
        // The next argument is taken as the value even if it starts with "--", e.g. "--list --x"
        // gives the title "--x".
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                throw UsageError{
                    QCoreApplication::translate("QuickCommands", "option '%1' needs a value")
                        .arg(argument)};
            value = arguments[++i];
        }
        if (argument == u"--now") {
            request.now = parseNow(value);
        } else {
            // The first --list creates the list, so even one --list switches parse away from the
            // store. Each further --list appends in the order given.
            if (!request.listTitles)
                request.listTitles.emplace();
            request.listTitles->append(value);
        }
    }
    // The line may come as one argument or as several words.
    request.line = words.join(u' ');
    // Throws when no word remains once options are read, e.g. "parse --json".
    if (words.isEmpty())
        throw UsageError{QCoreApplication::translate("QuickCommands", "'%1' needs the line to read")
                             .arg(request.command)};
    return request;
}

// An absent value becomes JSON null, not an empty string.
QJsonValue orNull(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The due date as ISO 8601 text; nothing for a moment that has none.
std::optional<QString> isoDate(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid())
        return std::nullopt;
    // Converting to a fixed offset makes the ISO text carry its UTC offset, e.g.
    // "2027-03-10T09:00:00+01:00".
    const QString text = date->toOffsetFromUtc(date->offsetFromUtc()).toString(Qt::ISODate);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QString describe(const QuickTaskParser::TaskDescription& description,
                 const std::optional<QString>& listTitle, bool json) {
    const std::optional<QString> due = isoDate(description.dueDate());
    if (json) {
        // The matched list name's place in the line, as [location, length], or null.
        QJsonValue range(QJsonValue::Null);
        if (description.listTitleRange)
            range = QJsonArray{double(description.listTitleRange->location),
                               double(description.listTitleRange->length)};
        const QJsonObject object{
            {QStringLiteral("string"), description.string},
            {QStringLiteral("title"), description.title},
            {QStringLiteral("parsedList"), orNull(description.parsedList)},
            {QStringLiteral("listTitleRange"), range},
            {QStringLiteral("list"), orNull(listTitle)},
            {QStringLiteral("flagged"), description.flagged},
            {QStringLiteral("due"), orNull(due)},
            {QStringLiteral("repeat"), orNull(description.recurrenceRule())},
            {QStringLiteral("tags"), QJsonArray::fromStringList(description.tags)},
            {QStringLiteral("parsedDateString"),
             orNull(description.kairosItem
                        ? std::optional(description.kairosItem->parsedDateString())
                        : std::nullopt)},
        };
        // One compact JSON object per line, ending in a newline.
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
    }
    QString text = QStringLiteral("title:   %1\n").arg(description.title);
    // Shows the due date with the text the parser read it from, e.g. due:
    // 2027-03-11T17:00:00+01:00 ("tomorrow 5pm"), or "-".
    text += QStringLiteral("due:     %1\n")
                .arg(due ? *due + QStringLiteral(" (\"%1\")")
                                      .arg(description.kairosItem->parsedDateString())
                         : QStringLiteral("-"));
    if (const auto rule = description.recurrenceRule())
        text += QStringLiteral("repeat:  %1\n").arg(*rule);
    // Shows the matched list's title; else the name the line gave with a note that it matched
    // nothing; else "-".
    text += QStringLiteral("list:    %1\n")
                .arg(listTitle ? *listTitle
                     : description.parsedList
                         ? QStringLiteral("- (%1 names no list)").arg(*description.parsedList)
                         : QStringLiteral("-"));
    text += QStringLiteral("flagged: %1\n")
                .arg(description.flagged ? QStringLiteral("yes") : QStringLiteral("no"));
    if (!description.tags.isEmpty())
        text += QStringLiteral("tags:    %1\n").arg(description.tags.join(QStringLiteral(", ")));
    return text;
}

// Reads the line against the store's lists (or the titles given) and prints it.
void runParse(const Request& request, CalendarIO* engine, const QuickCommands::Done& done) {
    const QuickTaskParser parser;
    // Without --now, an invalid QDateTime is passed as the parse time.
    const QDateTime now = request.now.value_or(QDateTime());
    // With --list, the store is never touched. A listIndex below 0 means no given title matched.
    if (request.listTitles) {
        const auto description = parser.parse(request.line, *request.listTitles, now);
        std::optional<QString> title;
        if (description.listIndex >= 0)
            title = request.listTitles->at(description.listIndex);
        return done(0, describe(description, title, request.json), {});
    }
    std::vector<List*> lists;
    // No store yet: there are no lists to match, and reading a line creates nothing.
    if (engine && engine->isAuthorized()) {
        engine->loadLists();
        lists = engine->lists();
    }
    const auto description = parser.parse(request.line, lists, now);
    std::optional<QString> title;
    if (description.list)
        title = description.list->title();
    done(0, describe(description, title, request.json), {});
}

void createFromLine(const Request& request, CalendarIO& engine, const std::function<void()>& save,
                    const QString& notice, const QuickCommands::Done& done) {
    // Every failure goes out with the notice in front of it, so "created the reminders folder" is
    // still reported.
    auto fail = [&](const QString& message, int status) {
        done(status, {}, notice + QStringLiteral("tarvo: ") + message + u'\n');
    };
    // A line far longer than any title is refused before it is read.
    if (request.line.size() > 2 * CommandInput::maximumTitleLength)
        return fail(
            QCoreApplication::translate(
                "QuickCommands", "the line is %1 characters long; a title may have at most %2")
                .arg(request.line.size())
                .arg(CommandInput::maximumTitleLength),
            2);
    // Loads the lists and sets the engine's default list from the same keys the Tasks preferences
    // pane writes, before the line is read.
    engine.loadLists();
    auto& defaults = brax::UserDefaults::standard();
    engine.setDefaultList(defaults.string(kDefaultListId), defaults.string(kDefaultListTitle));
    const auto description = QuickTaskParser().parse(request.line, engine.lists());
    // A line that is all date, list and flag leaves no title and ends with status 2.
    if (description.title.trimmed().isEmpty())
        return fail(
            QCoreApplication::translate(
                "QuickCommands", "the line has no title once its date, list and flag are read"),
            2);
    try {
        // checkedText throws CommandInputError for a title it rejects, which ends with status 2.
        CommandInput::checkedText(description.title, CommandInput::TextKind::title);
    } catch (const CommandInputError& error) {
        return fail(error.message(), 2);
    }
    Task* task = nullptr;
    try {
        task = engine.createTask(description.title, description.list, std::nullopt,
                                 description.flagged, 0, description.dueDate(),
                                 description.recurrenceRule().value_or(QString()),
                                 {description.tags, {}, std::nullopt});
    } catch (const std::exception& error) {
        // Errors raised while the task is created end with status 1.
        return fail(QString::fromUtf8(error.what()), 1);
    }
    if (!task)
        return fail(
            QCoreApplication::translate("QuickCommands", "there is no list to add the task to"), 1);
    // save is called only after a task was created.
    save();
    //: %1 is the task's title, %2 its list
    QString line = QCoreApplication::translate("QuickCommands", "Created \"%1\" in %2")
                       .arg(description.title, task->reminder().calendar().title());
    // Uses the created task's due date, e.g. ", due 2027-03-11 17:00".
    if (const auto due = task->dueDate())
        line += QCoreApplication::translate("QuickCommands", ", due %1")
                    .arg(due->toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (description.flagged)
        line += QCoreApplication::translate("QuickCommands", ", flagged");
    // The line named a list that matched nothing, so the task went elsewhere; the note says so.
    if (description.parsedList && !description.list)
        line += QCoreApplication::translate("QuickCommands", " (%1 names no list)")
                    .arg(*description.parsedList);
    line += QStringLiteral("  id: ") + task->reminder().calendarItemExternalIdentifier() + u'\n';
    // On success the notice goes out as the error text, apart from the created line.
    done(0, line, notice);
}

} // namespace

bool QuickCommands::handles(const QString& command) {
    return command == u"quick" || command == u"parse";
}

// True only for parse with at least one --list, or for parse arguments that are a usage error.
// Plain parse still reads the store's lists.
bool QuickCommands::runsWithoutStore(const QStringList& arguments) {
    if (arguments.value(0) != u"parse")
        return false;
    try {
        return parseArguments(arguments).listTitles.has_value();
    } catch (const UsageError&) {
        return true; // the usage error needs no store either
    }
}

QString QuickCommands::usage() {
    return QCoreApplication::translate(
        "QuickCommands",
        "  tarvo quick LINE...              adds a task from a typed line, as quick entry does:\n"
        "                                   \"Buy milk tomorrow 5pm #groceries !!\" (a date, a\n"
        "                                   list as #name or {Some Name}, a final !! flags it)\n"
        "  tarvo parse [--now ISO-8601] [--list TITLE]... [--json] LINE...\n"
        "                                   shows how a line reads and creates nothing; --list\n"
        "                                   (repeatable) matches these titles instead of the\n"
        "                                   lists; --json prints one object with string, title,\n"
        "                                   parsedList, listTitleRange, list, flagged, due,\n"
        "                                   repeat (an RRULE or null), parsedDateString\n");
}

void QuickCommands::run(const QStringList& arguments, CalendarIO* engine,
                        std::function<void()> save, Done done) {
    Request request;
    try {
        request = parseArguments(arguments);
    } catch (const UsageError& error) {
        // Usage errors exit with status 2 and point to the help text.
        return done(2, {},
                    QStringLiteral("tarvo: %1\n%2\n")
                        .arg(error.message,
                             QCoreApplication::translate("QuickCommands", "Try 'tarvo --help'.")));
    }
    // parse runs even with a null engine; runParse then reads against no lists.
    if (request.command == u"parse")
        return runParse(request, engine, done);
    if (!engine)
        return done(1, {},
                    QCoreApplication::translate("QuickCommands",
                                                "tarvo: there is no store to add the task to\n"));

    // Once access has been decided, an unauthorized engine fails with status 1 and an authorized
    // one creates the task at once.
    if (engine->authorizationStatus() != AuthorizationStatus::notDetermined) {
        if (!engine->isAuthorized())
            return done(
                1, {},
                QCoreApplication::translate(
                    "QuickCommands", "tarvo: the reminders folder cannot be read and written\n"));
        return createFromLine(request, *engine, save, {}, done);
    }
    // No store yet: adding a task is the user's consent to create it.
    engine->requestAccess([request, engine, save, done](bool granted, std::exception_ptr error) {
        // The reason used when access was refused without an exception.
        QString reason = QCoreApplication::translate("QuickCommands", "access was refused");
        if (error) {
            // Turns the exception passed with the result into the reason text.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reason = QString::fromUtf8(e.what());
            }
        }
        // Everything the completion needs is captured by value, so it still exists after run() has
        // returned.
        brax::dispatchMain([request, engine, save, done, granted, reason] {
            // Checks the engine too, not only the granted flag, before creating the task.
            if (!granted || !engine->isAuthorized())
                return done(
                    1, {},
                    QCoreApplication::translate(
                        "QuickCommands", "tarvo: could not create the reminders folder: %1\n")
                        .arg(reason));
            // The notice tells the user the folder was created, ahead of the task's result or
            // error.
            createFromLine(request, *engine, save,
                           QCoreApplication::translate("QuickCommands",
                                                       "tarvo: created the reminders folder\n"),
                           done);
        });
    });
}

} // namespace tarvo::app
