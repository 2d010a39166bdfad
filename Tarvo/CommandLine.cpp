/*
 * Runs one tarvo command given on the command line and reports it as an exit status plus text for
 * standard output and standard error. runFromTerminal answers version, help, panel toggles,
 * store-free quick commands and restore itself. For anything else it either hands the arguments to
 * a running application or opens the task store, waiting up to 30 seconds while another process
 * owns it. run sends quick and backup commands to their own modules and parses the five commands
 * of this file into an Invocation, which a shared Runner carries out after getting store access
 * and fetching the latest tasks. Results of run leave through the Done callback, which also ends
 * the event loop.
 */
#include "CommandLine.h"

#include "AddSelectionCommand.h"
#include "AppStore.h"
#include "Backups/BackupCommands.h"
#include "CommandHandOver.h"
#include "CommandInput.h"
#include "QuickEntry/QuickCommands.h"
#include "Shortcuts/ToggleSwitches.h"
#include "SingleInstance.h"
#include "StoreChoice.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QThread>
#include <QTimeZone>

#include <cstdio>
#include <memory>

namespace tarvo::app {
namespace {

// Serves both as the single-instance key checked before --store and as the name the hand-over to a
// running application uses.
constexpr const char* applicationId = "org.tarvo.Tarvo";
// How long a command waits while another command owns the task database.
constexpr int kOwnerPatienceMs = 30000;
// Only these five words get past parse; quick and backup commands are routed away in run before
// parse is reached.
const QStringList commands = {QStringLiteral("lists"), QStringLiteral("list"),
                              QStringLiteral("add"), QStringLiteral("complete"),
                              QStringLiteral("delete")};
// runFromTerminal checks --version before this list, so here it only makes the version word skip
// the store.
const QStringList helpWords = {QStringLiteral("help"), QStringLiteral("--help"),
                               QStringLiteral("-h"), QStringLiteral("--version")};

// Thrown by parse, parsePriority, findTask and add; run and Runner::fetched turn it into exit
// status 2.
struct UsageError {
    QString message;
};

// Converting to a fixed offset of the date's own UTC offset makes the ISO text carry that offset
// instead of depending on the time spec; no date gives an empty string.
QString isoDate(const std::optional<QDateTime>& date) {
    return date ? date->toOffsetFromUtc(date->offsetFromUtc()).toString(Qt::ISODate) : QString();
}

// A parsed command: its name, its positional arguments and its options.
struct Invocation {
    QString command;
    QStringList positional;
    QHash<QString, QString> options; // value options
    QSet<QString> flags;             // options without a value
};

// Options are valid per command only, so "--json" after "add" is an unknown option.
// "--due=2027-01-05" splits at the first '=' after position 0, a lone "-" is positional, and
// everything after "--" is positional. A repeated value option keeps the last value, because
// QHash::insert replaces it. For example, "add Milk --list=Home --flag" gives positional [Milk],
// options {--list: Home} and flags {--flag}.
Invocation parse(const QStringList& arguments) {
    static const QHash<QString, QStringList> valueOptions = {
        {QStringLiteral("add"),
         {QStringLiteral("--list"), QStringLiteral("--due"), QStringLiteral("--priority"),
          QStringLiteral("--notes")}},
    };
    static const QHash<QString, QStringList> flagOptions = {
        {QStringLiteral("list"), {QStringLiteral("--completed"), QStringLiteral("--json")}},
        {QStringLiteral("add"), {QStringLiteral("--flag")}},
    };
    Invocation invocation;
    invocation.command = arguments.value(0);
    if (!commands.contains(invocation.command))
        throw UsageError{(invocation.command.startsWith(u'-')
                              ? QStringLiteral("unknown option '%1'")
                              : QStringLiteral("unknown command '%1'"))
                             .arg(CommandInput::printable(invocation.command))};
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i];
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
        if (const auto equals = argument.indexOf(u'='); equals > 0) {
            value = argument.mid(equals + 1);
            argument = argument.left(equals);
            inlineValue = true;
        }
        if (valueOptions.value(invocation.command).contains(argument)) {
            if (!inlineValue) {
                // A value option at the end of the arguments has nothing to take, so it is refused
                // instead of reading past the list.
                if (i + 1 >= arguments.size())
                    throw UsageError{QStringLiteral("option '%1' needs a value").arg(argument)};
                value = arguments[++i];
            }
            invocation.options.insert(argument, value);
        } else if (flagOptions.value(invocation.command).contains(argument) && !inlineValue) {
            invocation.flags.insert(argument);
        } else {
            throw UsageError{
                QStringLiteral("unknown option '%1' for '%2'").arg(argument, invocation.command)};
        }
    }
    // "lists" and "list" take no positional argument; add, complete and delete take exactly one (a
    // title or an id).
    const int wanted = invocation.command == u"lists" || invocation.command == u"list" ? 0 : 1;
    if (invocation.positional.size() != wanted) {
        throw UsageError{
            wanted == 0
                ? QStringLiteral("'%1' takes no arguments").arg(invocation.command)
                : QStringLiteral("'%1' takes exactly one argument").arg(invocation.command)};
    }
    return invocation;
}

// 0 and any value outside 1-3 give an empty name, which leaves the priority out of the text line.
QString priorityName(int priority) {
    switch (priority) {
    case 1:
        return QStringLiteral("low");
    case 2:
        return QStringLiteral("medium");
    case 3:
        return QStringLiteral("high");
    default:
        return {};
    }
}

// The JSON form builds QJsonObjects and prints them indented; a task without a due date gets a
// null "due", the same as missing notes.
QString formatTasks(const std::vector<Task*>& tasks, const std::vector<List*>& lists, bool json) {
    if (json) {
        QJsonArray array;
        for (const Task* task : tasks) {
            const auto due = task->dueDate();
            array.append(QJsonObject{
                {QStringLiteral("id"), task->reminder().calendarItemExternalIdentifier()},
                {QStringLiteral("list"), task->reminder().calendar().title()},
                {QStringLiteral("title"), task->title().value_or(QString())},
                {QStringLiteral("notes"),
                 task->notes() ? QJsonValue(*task->notes()) : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("due"), due ? QJsonValue(isoDate(due)) : QJsonValue()},
                {QStringLiteral("priority"), task->priority()},
                {QStringLiteral("flagged"), task->flagged()},
                {QStringLiteral("completed"), task->isCompleted()},
            });
        }
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    }

    // Grouped under their lists, in the lists' order; lists without tasks are left out.
    QString text;
    auto appendTask = [&text](const Task* task) {
        text += task->isCompleted() ? QStringLiteral("  [x] ") : QStringLiteral("  [ ] ");
        text += CommandInput::printable(task->title().value_or(QString()));
        QStringList details;
        if (const auto due = task->dueDate())
            details << QStringLiteral("due ") + due->toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        if (const QString priority = priorityName(task->priority()); !priority.isEmpty())
            details << priority + QStringLiteral(" priority");
        if (task->flagged())
            details << QStringLiteral("flagged");
        if (!details.isEmpty())
            text += QStringLiteral("  (") + details.join(QStringLiteral(", ")) + u')';
        text +=
            QStringLiteral("  id: ") + task->reminder().calendarItemExternalIdentifier() + u'\n';
    };
    // Tasks are bucketed by calendar id while keeping their input order inside each bucket.
    QHash<QString, std::vector<const Task*>> byList;
    for (const Task* task : tasks)
        byList[task->calendarId()].push_back(task);
    for (const List* list : lists) {
        const auto group = byList.constFind(list->calendarId());
        if (group == byList.constEnd())
            continue;
        text += CommandInput::printable(list->title()) + u'\n';
        for (const Task* task : *group)
            appendTask(task);
        // Erasing each printed bucket leaves byList holding only calendars that are absent from
        // `lists`.
        byList.erase(group);
    }
    // All tasks of unknown lists share one "(other lists)" heading, printed in the order of
    // `tasks`, not grouped per list.
    if (!byList.isEmpty()) {
        text += QStringLiteral("(other lists)\n");
        for (const Task* task : tasks) {
            if (byList.contains(task->calendarId()))
                appendTask(task);
        }
    }
    return text;
}

// The task with this external identifier, or the only one whose identifier starts with it.
Task* findTask(const std::vector<Task*>& tasks, const QString& id) {
    // An exact id returns at once, even when other ids also start with it. Two or more prefix
    // matches are a usage error that gives their count. No match returns null.
    CommandInput::requireId(id);
    Task* match = nullptr;
    int prefixMatches = 0;
    for (Task* task : tasks) {
        const QString taskId = task->reminder().calendarItemExternalIdentifier();
        if (taskId == id)
            return task;
        if (taskId.startsWith(id)) {
            match = task;
            ++prefixMatches;
        }
    }
    if (prefixMatches > 1)
        throw UsageError{QStringLiteral("'%1' matches %2 tasks; give more of the id")
                             .arg(id)
                             .arg(prefixMatches)};
    return match;
}

int parsePriority(const QString& text) {
    bool ok = false;
    const int priority = text.toInt(&ok);
    // Anything that is not an integer from 0 to 3, such as "high" or "4", is a usage error that
    // quotes the text.
    if (!ok || priority < 0 || priority > 3)
        throw UsageError{QStringLiteral("the priority must be 0, 1, 2 or 3, not '%1'").arg(text)};
    return priority;
}

// Runs the part of a command that follows the fetch of `tasks`.
struct Runner : std::enable_shared_from_this<Runner> {
    Invocation invocation;
    CalendarIO* engine = nullptr;
    // Called after a task file was written, to bring the database mirror up to date.
    std::function<void()> save;
    CommandLine::Done done;
    // Said before whatever the command says on the error stream.
    QString notice;

    // Every outcome goes through here, so the notice is prepended exactly once per run.
    void finish(int status, const QString& output, const QString& errors = {}) {
        done(status, output, notice + errors);
    }
    // Status 1 by default, for a failed command; usage problems pass 2.
    void fail(const QString& message, int status = 1) {
        finish(status, {}, QStringLiteral("tarvo: ") + message + u'\n');
    }

    void start() {
        const bool completedOnly = invocation.flags.contains(QStringLiteral("--completed"));
        auto self = shared_from_this();
        // Another program may have changed the folder a moment ago, before the store noticed.
        engine->fetchLatest(std::nullopt, completedOnly,
                            [self](const std::vector<Task*>& tasks) { self->fetched(tasks); });
    }

    void fetched(const std::vector<Task*>& tasks) {
        // Usage and input errors become status 2, and any other std::exception (including a failed
        // save in complete) becomes status 1 with its message.
        try {
            const QString& command = invocation.command;
            if (command == u"lists") {
                QString text;
                for (const List* list : engine->lists())
                    text += CommandInput::printable(list->title()) + u'\n';
                finish(0, text);
            } else if (command == u"list") {
                finish(0, formatTasks(tasks, engine->lists(),
                                      invocation.flags.contains(QStringLiteral("--json"))));
            } else if (command == u"add") {
                add();
            } else if (command == u"complete") {
                Task* task = findTask(tasks, invocation.positional[0]);
                if (!task)
                    return fail(QStringLiteral("no open task with id '%1'")
                                    .arg(CommandInput::printable(invocation.positional[0])));
                complete(task);
            } else if (command == u"delete") {
                Task* task = findTask(tasks, invocation.positional[0]);
                if (!task)
                    return fail(QStringLiteral("no open task with id '%1'")
                                    .arg(CommandInput::printable(invocation.positional[0])));
                // The title is copied before the removal so the confirmation can still name the
                // task.
                const QString title = task->title().value_or(QString());
                engine->remove(task, true);
                // A failed mirror save adds a warning to the error stream but keeps status 0,
                // because the task file already holds the change.
                finish(0, QStringLiteral("Deleted \"%1\"\n").arg(CommandInput::printable(title)),
                       savedMirror());
            }
        } catch (const UsageError& error) {
            fail(error.message, 2);
        } catch (const CommandInputError& error) {
            fail(error.message(), 2);
        } catch (const std::exception& error) {
            fail(QString::fromUtf8(error.what()));
        }
    }

    // Saves the mirror after the task's file was written. The file is what counts: a mirror that
    // cannot be saved is a warning (it is brought up to date from the files at the next
    // refresh), never a failure that would make a script write the task again.
    QString savedMirror() {
        // Returns the warning text instead of throwing, so finish reports success with a warning.
        try {
            save();
            return {};
        } catch (const std::exception& error) {
            return QStringLiteral("tarvo: warning: the change is saved in the tasks folder, but "
                                  "Tarvo's database could not be updated (%1); it catches up at "
                                  "the next refresh\n")
                .arg(QString::fromUtf8(error.what()));
        }
    }

    // The task's file is written first; when that fails the task stays open in memory too.
    void complete(Task* task) {
        const QList<Alarm> alarms = task->reminder().alarms();
        // The completion is set in memory first and undone if writing the file throws. The
        // exception is rethrown, so fetched reports status 1 and the task stays open.
        task->setIsCompleted(true);
        try {
            engine->save(task, false);
        } catch (...) {
            task->setIsCompleted(false);
            Reminder reminder = task->reminder();
            reminder.setAlarms(alarms);
            throw;
        }
        finish(0,
               QStringLiteral("Completed \"%1\"\n")
                   .arg(CommandInput::printable(task->title().value_or(QString()))),
               savedMirror());
    }

    void add() {
        using CommandInput::TextKind;
        // The title is trimmed before it is checked, so a title of only blanks is empty and
        // refused.
        const QString title =
            CommandInput::checkedText(invocation.positional[0].trimmed(), TextKind::title);
        if (title.isEmpty())
            throw UsageError{QStringLiteral("the title is empty")};
        List* list = nullptr;
        if (invocation.options.contains(QStringLiteral("--list"))) {
            const QString name = CommandInput::checkedText(
                invocation.options.value(QStringLiteral("--list")), TextKind::listName);
            list = engine->list(name);
            if (!list)
                throw UsageError{QStringLiteral("no list named '%1' (see 'tarvo lists')")
                                     .arg(CommandInput::printable(name))};
        } else {
            // Without --list, the engine's default list comes from the DefaultListId and
            // DefaultListTitle settings.
            auto& defaults = brax::UserDefaults::standard();
            engine->setDefaultList(defaults.string(QStringLiteral("DefaultListId")),
                                   defaults.string(QStringLiteral("DefaultListTitle")));
        }
        std::optional<QDateTime> due;
        if (invocation.options.contains(QStringLiteral("--due")))
            due = CommandInput::parseDue(invocation.options.value(QStringLiteral("--due")));
        const int priority =
            invocation.options.contains(QStringLiteral("--priority"))
                ? parsePriority(invocation.options.value(QStringLiteral("--priority")))
                : 0;
        std::optional<QString> notes;
        if (invocation.options.contains(QStringLiteral("--notes")))
            notes = CommandInput::checkedText(invocation.options.value(QStringLiteral("--notes")),
                                              TextKind::notes);
        Task* task = engine->createTask(
            title, list, notes, invocation.flags.contains(QStringLiteral("--flag")), priority, due);
        // createTask returning null means no list could take the task, which is a command failure
        // (status 1), not a usage error.
        if (!task)
            return fail(QStringLiteral("there is no list to add the task to"));
        // Only the new task's external id is printed on standard output, so a script can capture
        // it.
        finish(0, task->reminder().calendarItemExternalIdentifier() + u'\n', savedMirror());
    }
};

// Where the reminders are, for messages.
QString storeLocation(CalendarIO& engine) {
    // Names the local store's root folder. For another store it falls back to the default local
    // location.
    if (auto* local = dynamic_cast<LocalEventStore*>(&engine.eventStore()))
        return local->rootPath();
    return LocalEventStore::defaultLocation();
}

void print(const QString& text, FILE* stream) {
    if (text.isEmpty())
        return;
    // Written as UTF-8 bytes and flushed at once, so output and error text appear in the order the
    // callbacks print them.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

bool CommandLine::isCommand(const QStringList& arguments) {
    // Anything but one of Qt's options starts the command line (where an unknown word or option
    // is a usage error); options such as Qt's "-platform" go to the application.
    return !arguments.isEmpty() && !CommandInput::isApplicationOption(arguments.first());
}

QString CommandLine::usage() {
    // %1 and %2 take the usage lines of the quick and backup commands, so the help text follows
    // those modules.
    return QStringLiteral(
               "Usage: tarvo [COMMAND [ARGUMENTS]]\n"
               "\n"
               "Without a command, starts the tray application (or brings the running one "
               "forward).\n"
               "\n"
               "Commands, on the same reminders as the application (handed to it when it runs):\n"
               "  tarvo lists                      the lists, in their order\n"
               "  tarvo list [--completed] [--json]\n"
               "                                   the open (or completed) tasks, grouped by "
               "list;\n"
               "                                   --json prints one array of objects with id, "
               "list,\n"
               "                                   title, notes, due, priority (0-3), flagged, "
               "completed\n"
               "  tarvo add TITLE [--list NAME] [--due ISO-8601] [--priority 0-3] [--flag]\n"
               "                  [--notes TEXT]   adds a task (to the default list without "
               "--list)\n"
               "                                   and prints its id\n"
               "  tarvo complete ID                marks an open task completed\n"
               "  tarvo delete ID                  deletes an open task\n"
               "  tarvo add-selection [--from primary|clipboard|stdin]\n"
               "                                   makes a task of the selected text (the "
               "primary\n"
               "                                   selection, else the clipboard): its first line "
               "is\n"
               "                                   the title, the others the notes\n"
               "%1%2"
               "  tarvo --toggle-panel | --toggle-quick-entry\n"
               "                                   opens or closes the running application's "
               "panel\n"
               "                                   or quick entry (bind these to keys in the\n"
               "                                   desktop's keyboard settings)\n"
               "  tarvo --help | --version\n"
               "\n"
               "ID is a task's id as 'tarvo list' prints it, or an unambiguous beginning of it.\n"
               "Dates: 2027-01-05, 2027-01-05T09:00 (local time) or 2027-01-05T09:00+01:00.\n"
               "Priorities: 0 none, 1 low, 2 medium, 3 high.\n"
               "\n"
               "--store local|eds, before or after a command, works on the tasks on this computer\n"
               "or on the desktop's task store (Evolution Data Server) for this run; the setting\n"
               "EventStoreBackend chooses otherwise (local by default).\n"
               "\n"
               "Exit status: 0 on success, 1 when the command failed, 2 for a usage error, 3 when\n"
               "the running application stopped before it answered.\n")
        .arg(QuickCommands::usage(), BackupCommands::usage());
}

void CommandLine::run(const QStringList& arguments, CalendarIO& engine, std::function<void()> save,
                      Done done) {
    // Quick and backup commands are checked before parse, which would reject their names as
    // unknown commands.
    if (QuickCommands::handles(arguments.value(0)))
        return QuickCommands::run(arguments, &engine, std::move(save), std::move(done));
    if (BackupCommands::handles(arguments.value(0)))
        return BackupCommands::run(arguments, &engine, std::move(save), std::move(done));
    auto runner = std::make_shared<Runner>();
    runner->engine = &engine;
    runner->save = std::move(save);
    runner->done = std::move(done);
    try {
        runner->invocation = parse(arguments);
    } catch (const UsageError& error) {
        // A parse error is reported before any store access and adds a pointer to the help.
        runner->fail(error.message + QStringLiteral("\nTry 'tarvo --help'."), 2);
        return;
    }
    // Once access has been decided, a refused store fails at once with its location. Only an
    // undetermined status asks for access below.
    if (engine.authorizationStatus() != AuthorizationStatus::notDetermined) {
        if (!engine.isAuthorized())
            return runner->fail(QStringLiteral("the reminders folder %1 cannot be read and written")
                                    .arg(storeLocation(engine)));
        return runner->start();
    }
    // No store yet: running a command is the user's consent to create it.
    engine.requestAccess([runner, &engine](bool granted, std::exception_ptr error) {
        // The default reason covers a plain refusal. A thrown exception replaces it with the
        // exception's own message.
        QString reason = QStringLiteral("access was refused");
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reason = QString::fromUtf8(e.what());
            }
        }
        // The answer is moved onto the main thread before Runner or the engine is touched.
        // `engine` is captured by reference, so it must outlive the request.
        brax::dispatchMain([runner, &engine, granted, reason] {
            if (!granted || !engine.isAuthorized())
                return runner->fail(
                    QStringLiteral("could not create the reminders folder: %1").arg(reason));
            runner->notice = QStringLiteral("tarvo: created the reminders folder %1\n")
                                 .arg(storeLocation(engine));
            runner->start();
        });
    });
}

int CommandLine::runFromTerminal(int argc, char** argv) {
    // add-selection is handed off before any QCoreApplication exists here, since it sets up its
    // own application.
    if (argc > 1 && qstrcmp(argv[1], "add-selection") == 0)
        return AddSelectionCommand::runFromTerminal(argc, argv);
    QCoreApplication app(argc, argv);
    // The terminal shows what the command says, not the engine's progress.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*.info=false"));
    // Organization and application names select the settings that UserDefaults and StoreChoice
    // read.
    QCoreApplication::setOrganizationName(QStringLiteral("tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
    // Paths are handed on absolute: the running application has another working folder.
    const QStringList arguments =
        BackupCommands::resolvePaths(QCoreApplication::arguments().mid(1));

    const QString first = arguments.value(0);
    // --version is handled first, so its entry in helpWords never reaches the usage text.
    if (first == u"--version") {
        print(QStringLiteral("tarvo %1\n").arg(QStringLiteral(TARVO_VERSION)), stdout);
        return 0;
    }
    if (helpWords.contains(first)) {
        print(usage(), stdout);
        return 0;
    }

    if (ToggleSwitches::handles(arguments))
        return ToggleSwitches::run(arguments);
    if (QuickCommands::runsWithoutStore(arguments)) {
        int status = 0;
        // No store and no save function are passed. The status is read right after run returns, as
        // the callback left it.
        QuickCommands::run(arguments, nullptr, {},
                           [&status](int result, const QString& output, const QString& errors) {
                               print(output, stdout);
                               print(errors, stderr);
                               status = result;
                           });
        return status;
    }

    // restore is handled by its own terminal path before the store is opened or the command is
    // handed over.
    if (first == u"restore")
        return BackupCommands::restoreFromTerminal(arguments.mid(1));

    // One process owns the store: the running application runs the command, or, when another
    // command owns it, this one waits for its turn.
    if (StoreChoice::override() && SingleInstance::isRunning(QString::fromLatin1(applicationId))) {
        print(QStringLiteral("tarvo: --store cannot be used while Tarvo runs: the running "
                             "application works on its own store\n"),
              stderr);
        return 1;
    }
    std::unique_ptr<AppStore> store;
    const QDeadlineTimer patience(kOwnerPatienceMs);
    // Each pass first tries the running application, which takes the command if it started
    // meanwhile. While another process holds the database (MirrorInUseError), the loop retries
    // every 100 ms until the 30-second deadline, roughly 300 tries.
    while (!store) {
        if (const auto reply =
                handOverToRunningApplication(QString::fromLatin1(applicationId), arguments)) {
            print(reply->output, stdout);
            print(reply->errors, stderr);
            return reply->status;
        }
        try {
            StoreChoice::install();
            store = std::make_unique<AppStore>();
        } catch (const MirrorInUseError&) {
            if (patience.hasExpired()) {
                print(QStringLiteral("tarvo: another Tarvo process has been using the task "
                                     "database for %1 seconds; try again when it has finished\n")
                          .arg(kOwnerPatienceMs / 1000),
                      stderr);
                return 1;
            }
            QThread::msleep(100);
        } catch (const std::exception& error) {
            print(QStringLiteral("tarvo: %1\n").arg(QString::fromUtf8(error.what())), stderr);
            return 1;
        }
    }
    CalendarIO& engine = CalendarIO::shared();
    // The engine works on the store opened above, which stays alive until this function returns.
    engine.setManagedContext(store->managedContext());

    int status = 0;
    bool finished = false;
    run(
        arguments, engine, [&store] { store->save(); },
        [&](int result, const QString& output, const QString& errors) {
            print(output, stdout);
            print(errors, stderr);
            status = result;
            finished = true;
            QCoreApplication::exit(result);
        });
    // QCoreApplication::exit has no effect before exec starts, so a command that already finished
    // inside run must skip exec, or the process would never return.
    if (!finished)
        app.exec();
    return status;
}

} // namespace tarvo::app
