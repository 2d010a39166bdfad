// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountCommands.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/StatusItem/StoreChoice.h"

#include <TarvoKit/CalDav/AccountService.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace tarvo::app {
namespace {

// The text is converted to the locale's 8-bit encoding and each write is flushed. This makes a
// prompt on stderr appear before input is read, and keeps stdout and stderr output in call order.
void print(const QString& text, FILE* stream) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Exit status 2 marks a usage error, as opposed to 1, which runFromTerminal returns for a failure.
int usageError(const QString& message) {
    print(QCoreApplication::translate(
              "AccountCommands", "tarvo: %1\nSee 'tarvo help account' and 'tarvo help sync'.\n")
              .arg(message),
          stderr);
    return 2;
}

// One line of standard input, without its line end.
QString readLine() {
    // Reads byte by byte up to the first newline or end of input. End of input with nothing read
    // gives an empty text. A trailing carriage return from CRLF input is dropped, so "secret\r\n"
    // gives "secret".
    QByteArray line;
    int c = 0;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        line += char(c);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromLocal8Bit(line);
}

// Asks on the terminal, without echo.
QString promptPassword(const QString& prompt) {
    print(prompt, stderr);
    termios saved{};
    // tcgetattr fails when standard input is not a terminal, for example a pipe. Echo is then left
    // alone and the line is read as it comes.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        // Only ECHO is cleared. TCSAFLUSH discards input typed before the change, so the password
        // starts fresh.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const QString password = readLine();
    // The saved settings come back even for an empty line, so the terminal echoes again after the
    // prompt.
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The user's Enter was not echoed, so this newline ends the prompt's line.
    print(QStringLiteral("\n"), stderr);
    return password;
}

// One line of counts, then one indented line for each conflict copy. The titles pass through
// CommandInput::printable before being shown.
QString summaryLine(const SyncSummary& summary) {
    QString line =
        QCoreApplication::translate("AccountCommands",
                                    "%1: %2 from the server, %3 to the server, %4 removed here, %5 "
                                    "removed on the server")
            .arg(summary.account)
            .arg(summary.downloaded)
            .arg(summary.uploaded)
            .arg(summary.removedHere)
            .arg(summary.removedOnServer);
    for (const QString& conflict : summary.conflicts)
        line += QCoreApplication::translate(
                    "AccountCommands", "\n  changed on both sides: kept your version as \"%1\"")
                    .arg(CommandInput::printable(conflict));
    return line + u'\n';
}

QJsonObject jsonOf(const SyncSummary& summary) {
    // The JSON keys differ from the field names (downloaded becomes fromServer, uploaded becomes
    // toServer). An empty error becomes JSON null instead of an empty string.
    return {{QStringLiteral("account"), summary.account},
            {QStringLiteral("fromServer"), summary.downloaded},
            {QStringLiteral("toServer"), summary.uploaded},
            {QStringLiteral("removedHere"), summary.removedHere},
            {QStringLiteral("removedOnServer"), summary.removedOnServer},
            {QStringLiteral("conflictCopies"), QJsonArray::fromStringList(summary.conflicts)},
            {QStringLiteral("warnings"), QJsonArray::fromStringList(summary.warnings)},
            {QStringLiteral("error"), summary.error.isEmpty() ? QJsonValue() : summary.error},
            {QStringLiteral("offline"), summary.offline}};
}

// Prints what a sync did; answers whether every account synced.
bool report(const std::vector<SyncSummary>& summaries, bool json) {
    // Stays true only while no summary has an error, so an empty list of summaries counts as
    // synced.
    bool allSynced = true;
    QJsonArray array;
    for (const SyncSummary& summary : summaries) {
        allSynced = allSynced && summary.error.isEmpty();
        // In JSON mode nothing is printed per account: the whole array goes out once after the
        // loop, as an empty array when there are no summaries. Warnings and errors reach stderr
        // only in text mode.
        if (json) {
            array.append(jsonOf(summary));
            continue;
        }
        print(summaryLine(summary), stdout);
        for (const QString& warning : summary.warnings)
            print(QStringLiteral("tarvo: %1: %2\n").arg(summary.account, warning), stderr);
        if (!summary.error.isEmpty())
            print(QStringLiteral("tarvo: %1: %2%3\n")
                      .arg(summary.account, summary.error,
                           summary.offline
                               ? QCoreApplication::translate(
                                     "AccountCommands", "\n  the changes wait for the next sync")
                               : QString()),
                  stderr);
    }
    if (json)
        print(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)), stdout);
    return allSynced;
}

std::unique_ptr<AccountService> openService() {
    // The EDS backend is refused with an exception, which runFromTerminal prints with status 1.
    // Otherwise the service always opens the local backend's mirror and folder.
    if (StoreChoice::backend() == QLatin1String(StoreChoice::eds))
        throw std::runtime_error(
            QCoreApplication::translate("AccountCommands",
                                        "accounts sync the tasks on this computer; the desktop's "
                                        "task store (EDS) syncs its own (use --store local)")
                .toStdString());
    return openAccountService(StoreChoice::mirrorFilePath(QString::fromLatin1(StoreChoice::local)),
                              StoreChoice::localFolder());
}

int add(QStringList arguments) {
    QString user;
    bool fromStdin = false;
    QStringList positional;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // Both "--user NAME" and "--user=NAME" set the user, and a later one replaces an earlier
        // one.
        if (argument == u"--user") {
            if (arguments.isEmpty())
                return usageError(
                    QCoreApplication::translate("AccountCommands", "--user needs a name"));
            user = arguments.takeFirst();
        } else if (argument.startsWith(QStringLiteral("--user="))) {
            // Seven is the length of "--user=". A bare "--user=" leaves the user empty, which the
            // check below rejects.
            user = argument.mid(7);
        } else if (argument == u"--password-stdin") {
            fromStdin = true;
        } else if (argument.startsWith(QStringLiteral("--password"))) {
            return usageError(QCoreApplication::translate(
                "AccountCommands", "a password is never given as an argument (others "
                                   "can read those); use --password-stdin or type it "
                                   "when asked"));
        } else if (argument.startsWith(u'-')) {
            return usageError(QCoreApplication::translate("AccountCommands",
                                                          "unknown option '%1' of 'account add'")
                                  .arg(CommandInput::printable(argument)));
        } else {
            positional << argument;
        }
    }
    // Exactly one positional argument is expected, the URL, together with a non-empty user.
    if (positional.size() != 1 || user.isEmpty())
        return usageError(QCoreApplication::translate("AccountCommands",
                                                      "usage: tarvo account add URL --user NAME "
                                                      "[--password-stdin]"));
    QString password;
    // With --password-stdin, the first input line is the password even if it is empty. Without the
    // flag, the password is prompted for only on a terminal. Piped input without the flag is
    // refused rather than read.
    if (fromStdin) {
        password = readLine();
    } else if (::isatty(STDIN_FILENO) == 1) {
        password = promptPassword(
            QCoreApplication::translate("AccountCommands",
                                        "Password of %1 (an app password for Nextcloud): ")
                .arg(CommandInput::printable(user)));
    } else {
        return usageError(QCoreApplication::translate("AccountCommands",
                                                      "give the password on standard input with "
                                                      "--password-stdin"));
    }
    // The store is opened only after every argument check has passed, so a usage error never
    // touches it. Failures from here on leave as exceptions.
    const auto service = openService();
    const AccountSummary account = service->addAccount(positional.front(), user, password);
    //: %1 is the account, %2 the names of its lists
    print(QCoreApplication::translate("AccountCommands", "Added %1 with %n lists: %2\n", nullptr,
                                      int(account.lists.size()))
              .arg(account.name, CommandInput::printable(account.lists.join(QStringLiteral(", ")))),
          stdout);
    return 0;
}

// With no accounts nothing is printed and the status is still 0.
int list() {
    const auto service = openService();
    for (const AccountSummary& account : service->accounts()) {
        QString text =
            QCoreApplication::translate("AccountCommands", "%1  %2\n  lists: %3\n  last sync: %4\n")
                .arg(account.name, account.url,
                     CommandInput::printable(account.lists.join(QStringLiteral(", "))),
                     account.lastSync.isEmpty()
                         ? QCoreApplication::translate("AccountCommands", "never")
                         : account.lastSync);
        if (!account.lastError.isEmpty())
            text += QCoreApplication::translate("AccountCommands", "  last error: %1\n")
                        .arg(account.lastError);
        print(text, stdout);
    }
    return 0;
}

int remove(QStringList arguments) {
    // --keep-tasks may stand anywhere and may be given more than once; removeAll strips every
    // copy. What remains must be exactly one name that does not start with '-'.
    const bool keepTasks = arguments.removeAll(QStringLiteral("--keep-tasks")) > 0;
    if (arguments.size() != 1 || arguments.front().startsWith(u'-'))
        return usageError(QCoreApplication::translate(
            "AccountCommands", "usage: tarvo account remove NAME [--keep-tasks]"));
    const auto service = openService();
    service->removeAccount(arguments.front(), keepTasks);
    print(keepTasks
              ? QCoreApplication::translate("AccountCommands",
                                            "Removed %1; its lists stay on this computer.\n")
                    .arg(arguments.front())
              : QCoreApplication::translate(
                    "AccountCommands", "Removed %1 and its lists from this computer; the server "
                                       "keeps its tasks.\n")
                    .arg(arguments.front()),
          stdout);
    return 0;
}

int moveList(const QStringList& arguments) {
    // The command takes one or two arguments, and none may look like an option, since this command
    // has none.
    if (arguments.isEmpty() || arguments.size() > 2 ||
        std::any_of(arguments.begin(), arguments.end(),
                    [](const QString& argument) { return argument.startsWith(u'-'); }))
        return usageError(QCoreApplication::translate(
            "AccountCommands", "usage: tarvo account move-list LIST [ACCOUNT]"));
    // The list name is checked as a list name before the store is opened.
    const QString list =
        CommandInput::checkedText(arguments.front(), CommandInput::TextKind::listName);
    const auto service = openService();
    QString account = arguments.value(1);
    // When no account is named, there must be exactly one account. With none, the hint says to add
    // one; with two or more, it asks for a name.
    if (account.isEmpty()) {
        const std::vector<AccountSummary> all = service->accounts();
        if (all.size() != 1)
            return usageError(
                all.empty() ? QCoreApplication::translate(
                                  "AccountCommands",
                                  "there is no account; add one with 'tarvo account add'")
                            : QCoreApplication::translate(
                                  "AccountCommands",
                                  "there are several accounts; name the one to move the list to"));
        account = all.front().name;
    }
    // Moving a list syncs it. Its summary is reported like a sync's and gives status 1 when it
    // carries an error.
    const SyncSummary summary = service->moveList(list, account);
    //: %1 is the list, %2 the account
    print(QCoreApplication::translate("AccountCommands", "Moved the list %1 to %2.\n")
              .arg(CommandInput::printable(list), account),
          stdout);
    return report({summary}, false) ? 0 : 1;
}

int sync(QStringList arguments) {
    // --json may appear anywhere; any other argument is a usage error.
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    if (!arguments.isEmpty())
        return usageError(
            QCoreApplication::translate("AccountCommands", "usage: tarvo sync [--json]"));
    const auto service = openService();
    const std::vector<SyncSummary> summaries = service->syncAll();
    // With no accounts, text mode prints a hint, while JSON mode prints an empty array. Both end
    // with status 0, because no summary carries an error.
    if (summaries.empty() && !json)
        print(QCoreApplication::translate(
                  "AccountCommands",
                  "No accounts; add one with 'tarvo account add URL --user NAME'.\n"),
              stdout);
    return report(summaries, json) ? 0 : 1;
}

} // namespace

bool AccountCommands::handles(const QString& command) {
    // Both words lead to runFromTerminal, which tells them apart by the first argument.
    return command == u"account" || command == u"sync";
}

QString AccountCommands::usage() {
    return QCoreApplication::translate(
        "AccountCommands",
        "  tarvo account add URL --user NAME [--password-stdin]\n"
        "    keeps the lists of a CalDAV account (Nextcloud, Radicale...) in sync with lists\n"
        "    on this computer; the password goes to the desktop's secret store\n"
        "  tarvo account list | account remove NAME [--keep-tasks]\n"
        "  tarvo account move-list LIST [ACCOUNT]\n"
        "    puts a list of this computer on an account, with its tasks\n"
        "  tarvo sync [--json]\n"
        "    syncs every account now and says what went each way\n");
}

QString AccountCommands::help(const QString& command) {
    if (command == u"account")
        //: "Tasks" is the list the sync makes: write it as its own translation has it
        return QCoreApplication::translate(
            "AccountCommands",
            "Usage: tarvo account add URL --user NAME [--password-stdin]\n"
            "       tarvo account list\n"
            "       tarvo account remove NAME [--keep-tasks]\n"
            "       tarvo account move-list LIST [ACCOUNT]\n"
            "\n"
            "add finds the task lists of the CalDAV account at URL (for Nextcloud\n"
            "https://SERVER/remote.php/dav, with an app password), stores the password in the\n"
            "desktop's secret store (GNOME Keyring, KWallet), makes a list on this computer for\n"
            "each and syncs them. The password is read from the terminal, or with\n"
            "--password-stdin as the first line of standard input; never give it as an\n"
            "argument. An account without task lists gets one, \"Tasks\".\n"
            "list shows the accounts, their lists, the last sync and its error.\n"
            "remove forgets an account and its password and removes its lists from this\n"
            "computer (with --keep-tasks they stay, as lists of this computer only); the\n"
            "server keeps its tasks.\n"
            "move-list puts a list that is on this computer only (made before the first\n"
            "account, or kept when one was removed) on the account (the only one when none is\n"
            "named): the server gets a new list and every task of it. Lists made while an\n"
            "account exists go to the first account by themselves.\n");
    if (command == u"sync")
        //: "TITLE (conflict copy)" stands for the title the sync gives such a task: write it as
        //: the translation of "%1 (conflict copy)" has it
        return QCoreApplication::translate(
            "AccountCommands",
            "Usage: tarvo sync [--json]\n"
            "\n"
            "Syncs every account now: what changed here goes to the server, what changed\n"
            "there comes here. A task changed on both sides takes both changes; where both\n"
            "changed the same detail the server's wins and your version is kept as a task\n"
            "\"TITLE (conflict copy)\". A task removed on one side and changed on the other\n"
            "stays. Prints what went each way (--json: as JSON). Exit status 1 when an account\n"
            "could not be synced (its changes wait for the next sync).\n");
    return {};
}

int AccountCommands::runFromTerminal(const QStringList& arguments) {
    // Any exception from parsing, opening the store or the service becomes one stderr line and
    // status 1. Usage errors return 2 before that can happen.
    try {
        if (arguments.value(0) == u"sync")
            return sync(arguments.mid(1));
        // The action is the second argument. value() gives an empty text when it is missing, so
        // "account" alone falls through to the usage error.
        const QString action = arguments.value(1);
        if (action == u"add")
            return add(arguments.mid(2));
        // "list" is accepted only with nothing after it, so "account list x" gets the usage error.
        if (action == u"list" && arguments.size() == 2)
            return list();
        if (action == u"remove")
            return remove(arguments.mid(2));
        if (action == u"move-list")
            return moveList(arguments.mid(2));
        return usageError(QCoreApplication::translate(
            "AccountCommands", "'account' needs add, list, remove or move-list"));
    } catch (const std::exception& error) {
        // what() is decoded as UTF-8, the encoding that openService's toStdString produces.
        print(QStringLiteral("tarvo: %1\n").arg(QString::fromUtf8(error.what())), stderr);
        return 1;
    }
}

} // namespace tarvo::app
