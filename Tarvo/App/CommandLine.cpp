// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Tarvo/App/AppStore.h"
#include "Tarvo/App/CommandDeadline.h"
#include "Tarvo/App/CommandHandOver.h"
#include "Tarvo/App/CommandInput.h"
#include "Tarvo/Backups/BackupCommands.h"
#include "Tarvo/Cli/AccountCommands.h"
#include "Tarvo/Cli/CommandSyntax.h"
#include "Tarvo/Cli/TaskCommands.h"
#include "Tarvo/Cli/TaskPrinter.h"
#include "Tarvo/QuickEntry/QuickCommands.h"
#include "Tarvo/Services/AddSelectionCommand.h"
#include "Tarvo/Shortcuts/ToggleSwitches.h"
#include "Tarvo/StatusItem/StoreChoice.h"
#include "Tarvo/TaskList/Translations.h"

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Dispatch.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <memory>
#include <unistd.h>

namespace tarvo::app {
namespace {

constexpr const char* applicationId = "org.tarvo.Tarvo";
// The store a command line names for its run, handed over in front of its command.
constexpr const char* handedStoreOption = "--store=";
constexpr const char* handedFolderOption = "--folder=";

// The command among handed-over arguments: the store the command line names comes first.
QStringList::const_iterator handedCommand(const QStringList& arguments) {
    return std::find_if(arguments.begin(), arguments.end(), [](const QString& argument) {
        return !argument.startsWith(QLatin1String(handedStoreOption)) &&
               !argument.startsWith(QLatin1String(handedFolderOption));
    });
}

// How long a command waits while another command owns the task database.
constexpr int kOwnerPatienceMs = 30000;
const QStringList helpWords = {QStringLiteral("help"), QStringLiteral("--help"),
                               QStringLiteral("-h"), QStringLiteral("--version")};

// Where to read on after a usage error: the command's own help, or the general one when the
// command itself is unknown.
QString helpHint(const QString& command) {
    return CommandSyntax::isCommand(command)
               ? QCoreApplication::translate("CommandLine", "Try 'tarvo help %1'.").arg(command)
               : QCoreApplication::translate("CommandLine", "Try 'tarvo --help'.");
}

// Where the reminders are, for messages.
QString storeLocation(CalendarIO& engine) {
    if (auto* local = dynamic_cast<LocalEventStore*>(&engine.eventStore()))
        return local->rootPath();
    return StoreChoice::localFolder();
}

void print(const QString& text, FILE* stream) {
    // In pieces: a list of many tasks is megabytes, and needs no second copy of itself.
    constexpr qsizetype piece = 32768;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(piece, text.size() - at);
        // A surrogate pair stays whole.
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
            --length;
        const QByteArray bytes = QStringView(text).sliced(at, length).toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
        at += length;
    }
    std::fflush(stream);
}

void print(const QByteArray& bytes, FILE* stream) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void print(const CommandOutput& output, FILE* stream) {
    if (output.isUtf8())
        print(output.utf8(), stream);
    else
        print(output.text(), stream);
}

// What only the terminal's side can decide, settled before the command runs anywhere: whether
// `list` prints colours, and the confirmation that `list-delete` asks for. False when the user
// declined.
bool prepareForTerminal(QStringList& arguments) {
    const QString command = arguments.value(0);
    if (command == u"list" && !arguments.contains(QStringLiteral("--")) &&
        std::none_of(arguments.begin(), arguments.end(),
                     [](const QString& a) { return a.startsWith(QStringLiteral("--color")); }))
        arguments << QStringLiteral("--color=%1")
                         .arg(TaskPrinter::wantsColors(QStringLiteral("auto"),
                                                       ::isatty(STDOUT_FILENO) == 1)
                                  ? QStringLiteral("always")
                                  : QStringLiteral("never"));
    if (command == u"list-delete" && !arguments.contains(QStringLiteral("--yes")) &&
        arguments.size() == 2 && ::isatty(STDIN_FILENO) == 1) {
        print(QCoreApplication::translate("CommandLine",
                                          "Delete the list \"%1\" and all its tasks? [y/N] ")
                  .arg(CommandInput::printable(arguments[1])),
              stdout);
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin) || (answer[0] != 'y' && answer[0] != 'Y')) {
            print(QCoreApplication::translate("CommandLine", "Nothing was deleted.\n"), stdout);
            return false;
        }
        arguments << QStringLiteral("--yes");
    }
    return true;
}

} // namespace

bool CommandLine::isCommand(const QStringList& arguments) {
    // Anything but one of Qt's options starts the command line (where an unknown word or option
    // is a usage error); options such as Qt's "-platform" go to the application.
    return !arguments.isEmpty() && !CommandInput::isApplicationOption(arguments.first());
}

QString CommandLine::usage() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: tarvo [--folder PATH | --store local|eds] [COMMAND [ARGUMENTS]]\n"
               "\n"
               "Without a command, starts the tray application (or brings the running one "
               "forward).\n"
               "\n"
               "Commands, on the same tasks as the application (handed to it when it runs):\n"
               "%1"
               "  tarvo add-selection [--from primary|clipboard|stdin]\n"
               "    makes a task of the selected text: its first line is the title, the others\n"
               "    the notes\n"
               "%2%3%4"
               "  tarvo --toggle-panel | --toggle-quick-entry\n"
               "    opens or closes the running application's panel or quick entry (bind these\n"
               "    to keys in the desktop's keyboard settings)\n"
               "  tarvo help [COMMAND] | --help | --version\n"
               "\n"
               "TASK is a task's number or id as 'tarvo list' prints them, an unambiguous\n"
               "beginning of its id, or its title or an unambiguous beginning of it.\n"
               "WHEN is a date such as 2027-01-05, 2027-01-05T09:00 (local time) or\n"
               "2027-01-05T09:00+01:00, or words such as \"tomorrow 5pm\", \"next friday\" or\n"
               "\"in 3 days\".\n"
               "Priorities: 0 none, 1 low, 2 medium, 3 high.\n"
               "\n"
               "--folder PATH uses the task folder PATH (a folder of list folders of .ics files,\n"
               "as todoman and vdirsyncer keep them) for this run; the setting ReminderFolder\n"
               "chooses it otherwise.\n"
               "--store local|eds, before or after a command, works on the tasks on this computer\n"
               "or on the desktop's task store (Evolution Data Server) for this run; the setting\n"
               "EventStoreBackend chooses otherwise (local by default).\n"
               "\n"
               "Exit status: 0 on success, 1 when the command failed, 2 for a usage error, 3 when\n"
               "the running application stopped before it answered.\n")
        .arg(CommandSyntax::summary(), QuickCommands::usage(), BackupCommands::usage(),
             AccountCommands::usage());
}

bool CommandLine::onlyReads(const QStringList& arguments) {
    static const QStringList readingCommands = {QStringLiteral("list"), QStringLiteral("lists"),
                                                QStringLiteral("tags")};
    const auto command = handedCommand(arguments);
    return command != arguments.end() && readingCommands.contains(*command);
}

std::shared_ptr<CommandDeadline> CommandLine::deadlineFor(const QStringList& arguments,
                                                          CalendarIO& engine, Done done) {
    // A backup reads the folder itself and may take long for a large one.
    const auto command = handedCommand(arguments);
    if (command != arguments.end() && BackupCommands::handles(*command))
        return nullptr;
    return std::make_shared<CommandDeadline>(
        CommandDeadline::defaultLimit(), [&engine] { return engine.writesStarted(); },
        [done = std::move(done)](int status, const QString& message) {
            brax::dispatchMain([done, status, message] { done(status, {}, message); });
        });
}

std::optional<QString> CommandLine::takeHandedOverStore(QStringList& arguments,
                                                        CalendarIO& engine) {
    auto* local = dynamic_cast<LocalEventStore*>(&engine.eventStore());
    const QString running =
        local ? QString::fromLatin1(StoreChoice::local) : QString::fromLatin1(StoreChoice::eds);
    const auto sameFolder = [local](const QString& path) {
        if (!local)
            return false;
        const QFileInfo given(path);
        const QFileInfo used(local->rootPath());
        return given.exists() ? given.canonicalFilePath() == used.canonicalFilePath()
                              : QDir::cleanPath(path) == QDir::cleanPath(local->rootPath());
    };
    std::optional<QString> refusal;
    while (!arguments.isEmpty()) {
        const QString& option = arguments.first();
        if (option.startsWith(QLatin1String(handedStoreOption))) {
            if (option.mid(int(qstrlen(handedStoreOption))) != running)
                refusal = option;
        } else if (option.startsWith(QLatin1String(handedFolderOption))) {
            if (!sameFolder(option.mid(int(qstrlen(handedFolderOption)))))
                refusal = option;
        } else {
            break;
        }
        arguments.removeFirst();
    }
    if (!refusal)
        return std::nullopt;
    return QCoreApplication::translate(
               "CommandLine",
               "tarvo: %1 cannot be used while Tarvo runs on another store (%2); quit "
               "Tarvo first, or leave the option out\n")
        .arg(CommandInput::printable(refusal->section(u'=', 0, 0) + u' ' +
                                     refusal->section(u'=', 1)),
             local ? CommandInput::printable(local->rootPath())
                   : QCoreApplication::translate("CommandLine", "the desktop's task store"));
}

void CommandLine::run(const QStringList& givenArguments, CalendarIO& engine,
                      std::function<void()> save, Done done,
                      std::shared_ptr<CommandDeadline> deadline) {
    if (deadline) {
        done = [deadline, done = std::move(done)](int status, const CommandOutput& output,
                                                  const QString& errors) {
            if (deadline->answer())
                done(status, output, errors);
        };
    }
    QStringList arguments = givenArguments;
    if (const auto refusal = takeHandedOverStore(arguments, engine))
        return done(1, {}, *refusal);
    if (QuickCommands::handles(arguments.value(0)))
        return QuickCommands::run(arguments, &engine, std::move(save), std::move(done));
    if (BackupCommands::handles(arguments.value(0)))
        return BackupCommands::run(arguments, &engine, std::move(save), std::move(done));
    std::shared_ptr<TaskCommand> runner;
    try {
        runner = TaskCommand::read(arguments, engine, std::move(save), done, std::move(deadline));
    } catch (const UsageError& error) {
        return done(2, {},
                    QStringLiteral("tarvo: ") + error.message() + u'\n' +
                        helpHint(arguments.value(0)) + u'\n');
    }
    if (engine.authorizationStatus() != AuthorizationStatus::notDetermined) {
        if (!engine.isAuthorized())
            return runner->fail(
                QCoreApplication::translate("CommandLine",
                                            "the reminders folder %1 cannot be read and written")
                    .arg(storeLocation(engine)),
                1);
        return runner->start();
    }
    // No store yet: running a command is the user's consent to create it.
    engine.requestAccess([runner, &engine](bool granted, std::exception_ptr error) {
        QString reason = QCoreApplication::translate("CommandLine", "access was refused");
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reason = QString::fromUtf8(e.what());
            }
        }
        brax::dispatchMain([runner, &engine, granted, reason] {
            if (!granted || !engine.isAuthorized())
                return runner->fail(QCoreApplication::translate(
                                        "CommandLine", "could not create the reminders folder: %1")
                                        .arg(reason),
                                    1);
            runner->setNotice(QCoreApplication::translate(
                                  "CommandLine", "tarvo: created the reminders folder %1\n")
                                  .arg(storeLocation(engine)));
            runner->start();
        });
    });
}

int CommandLine::runFromTerminal(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "add-selection") == 0)
        return AddSelectionCommand::runFromTerminal(argc, argv);
    QCoreApplication app(argc, argv);
    // The terminal shows what the command says, not the engine's progress.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*.info=false"));
    QCoreApplication::setOrganizationName(QStringLiteral("tarvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo"));
    installTranslations();
    // Paths are handed on absolute: the running application has another working folder.
    QStringList arguments = BackupCommands::resolvePaths(QCoreApplication::arguments().mid(1));

    const QString first = arguments.value(0);
    if (first == u"--version") {
        print(QStringLiteral("tarvo %1\n").arg(QStringLiteral(TARVO_VERSION)), stdout);
        return 0;
    }
    if (helpWords.contains(first)) {
        const QString topic = arguments.value(1);
        if (topic.isEmpty() || first != u"help") {
            print(usage(), stdout);
            return 0;
        }
        const QString help = AccountCommands::handles(topic) ? AccountCommands::help(topic)
                                                             : CommandSyntax::help(topic);
        if (help.isEmpty()) {
            print(QCoreApplication::translate(
                      "CommandLine", "tarvo: no help on '%1'; 'tarvo --help' lists the commands\n")
                      .arg(CommandInput::printable(topic)),
                  stderr);
            return 2;
        }
        print(help, stdout);
        return 0;
    }
    if (AccountCommands::handles(first))
        return AccountCommands::runFromTerminal(arguments);
    if (!prepareForTerminal(arguments))
        return 2;

    if (ToggleSwitches::handles(arguments))
        return ToggleSwitches::run(arguments);
    if (QuickCommands::runsWithoutStore(arguments)) {
        int status = 0;
        QuickCommands::run(
            arguments, nullptr, {},
            [&status](int result, const CommandOutput& output, const QString& errors) {
                print(output, stdout);
                print(errors, stderr);
                status = result;
            });
        return status;
    }

    // A usage error is answered before any store is opened or any application is asked.
    if (!QuickCommands::handles(first) && !BackupCommands::handles(first)) {
        try {
            CommandSyntax::parse(arguments);
        } catch (const UsageError& error) {
            print(QStringLiteral("tarvo: %1\n%2\n").arg(error.message(), helpHint(first)), stderr);
            return 2;
        }
    }

    if (first == u"restore")
        return BackupCommands::restoreFromTerminal(arguments.mid(1));

    // One process owns the store: the running application runs the command, or, when another
    // command owns it, this one waits for its turn. The store this run names goes with the
    // command: the application takes it when it is the one it works on.
    QStringList handedOver = arguments;
    if (const auto folder = StoreChoice::folderOverride())
        handedOver.prepend(QString::fromLatin1(handedFolderOption) +
                           QFileInfo(*folder).absoluteFilePath());
    if (const auto backend = StoreChoice::override())
        handedOver.prepend(QString::fromLatin1(handedStoreOption) + *backend);
    std::unique_ptr<AppStore> store;
    const QDeadlineTimer patience(kOwnerPatienceMs);
    while (!store) {
        if (const auto reply =
                handOverToRunningApplication(QString::fromLatin1(applicationId), handedOver)) {
            print(reply->output, stdout);
            print(reply->errors, stderr);
            if (reply->status == CommandReply::outcomeUnknown) {
                // The bus went away under the call: its connection thread may still be failing
                // it while the process's statics go, and Qt would then warn of types it can no
                // longer make. Nothing was opened here that needs closing.
                std::fflush(nullptr);
                std::_Exit(reply->status);
            }
            return reply->status;
        }
        try {
            // Run once: the folders need no watching.
            StoreChoice::install(LocalEventStore::Watching::none);
            store = std::make_unique<AppStore>();
        } catch (const MirrorInUseError&) {
            if (patience.hasExpired()) {
                print(QCoreApplication::translate(
                          "CommandLine",
                          "tarvo: another Tarvo process has been using the task "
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
    engine.setManagedContext(store->managedContext());

    // When the store does not answer in time, wherever this process waits for it, the deadline
    // says so and ends the process: the database and the folder are safe from a sudden end, as
    // from a kill.
    std::shared_ptr<CommandDeadline> deadline;
    if (!BackupCommands::handles(first)) {
        deadline = std::make_shared<CommandDeadline>(
            CommandDeadline::defaultLimit(), [&engine] { return engine.writesStarted(); },
            [](int status, const QString& message) {
                print(message, stderr);
                std::_Exit(status);
            });
    }
    int status = 0;
    bool finished = false;
    run(
        arguments, engine, [&store] { store->save(); },
        [&](int result, const CommandOutput& output, const QString& errors) {
            print(output, stdout);
            print(errors, stderr);
            status = result;
            finished = true;
            QCoreApplication::exit(result);
        },
        deadline);
    if (!finished)
        app.exec();
    // The engine lets go of the database before it closes: what the command started (a refresh
    // after its own write) finishes first, or, when the store hangs, the database stays open
    // until the process ends.
    engine.setShouldRefreshOnStoreChanged([] { return false; });
    if (!engine.waitForWorkUnderWay(deadline ? int(CommandDeadline::defaultLimit().count())
                                             : 30000)) {
        (void)store.release();
        return status;
    }
    engine.setManagedContext(nullptr);
    engine.stop();
    store->closeForExit();
    return status;
}

} // namespace tarvo::app
