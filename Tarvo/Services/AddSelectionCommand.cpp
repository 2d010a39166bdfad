// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddSelectionCommand.h"

#include "Tarvo/App/CommandInput.h"
#include "Tarvo/App/InstanceAddress.h"
#include "Tarvo/Services/ServiceProvider.h"
#include "Tarvo/TaskList/Translations.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tarvo::app {
namespace {

// The application's bus name; handOver both waits for it and addresses the AddTask call to it, and
// InstanceAddress derives the interface name from it.
constexpr const char* applicationId = "org.tarvo.Tarvo";
// How long a starting application may take to answer.
constexpr int startTimeoutMs = 20000;

// A message of this command in the interface's language: most are said before the application
// object, and with it the installed catalogue, exists.
QString said(const char* source) {
    // The context matches the one in every QT_TRANSLATE_NOOP mark below, so each marked source
    // text is looked up under it.
    return translateBeforeStart("AddSelectionCommand", source);
}

// Prefixes "tarvo: ", adds a line break and writes the UTF-8 bytes straight to standard error; the
// status comes back so callers can end with return failure(...): 1 by default, 2 for bad options.
int failure(const QString& message, int status = 1) {
    const QByteArray bytes = (QStringLiteral("tarvo: ") + message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    return status;
}

// Either an X11 or a Wayland display counts; a variable that is unset or set to an empty value
// counts as no display.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// All of the standard input up to `limit` bytes (a pipe gives it in pieces); one byte more
// than the limit when there is more.
QByteArray readStandardInput(qsizetype limit) {
    // If standard input cannot be opened the result is empty, the same as empty input.
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QByteArray data;
    while (data.size() <= limit) {
        // Asks only for what is left to reach limit + 1, at most 64 KiB at a time: with limit 10
        // and 8 bytes already read it asks for 3, so the result stops at 11 bytes, one over the
        // limit, which the caller takes as too long.
        const QByteArray piece = input.read(std::min<qsizetype>(limit + 1 - data.size(), 65536));
        // An empty piece means the end of the input, or a failed read; either way the loop keeps
        // what it has.
        if (piece.isEmpty())
            break;
        data += piece;
    }
    return data;
}

// A function-local static, null until setSelectionReader is called, so a program that never sets a
// reader gets the "cannot read the selection" refusal.
AddSelectionCommand::SelectionReader& selectionReader() {
    static AddSelectionCommand::SelectionReader reader = nullptr;
    return reader;
}

// The text is the call's single argument; the object path and interface come from InstanceAddress.
QDBusMessage addTaskCall(const QString& text) {
    const QString service = QString::fromLatin1(applicationId);
    QDBusMessage call = QDBusMessage::createMethodCall(service, InstanceAddress::objectPath(),
                                                       InstanceAddress::interfaceName(service),
                                                       QStringLiteral("AddTask"));
    call << text;
    return call;
}

// Hands the text to the running application, starting it first when needed.
int handOver(const QString& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return failure(said(QT_TRANSLATE_NOOP(
            "AddSelectionCommand", "there is no session bus to reach the application on")));
    const QString service = QString::fromLatin1(applicationId);
    // When no one owns the name, the program starts a copy of itself with no arguments, detached,
    // with all three standard streams on the null device.
    if (!bus.interface()->isServiceRegistered(service)) {
        // Detached from this command's terminal or pipe, which closes when it ends.
        QProcess application;
        application.setProgram(QCoreApplication::applicationFilePath());
        application.setStandardInputFile(QProcess::nullDevice());
        application.setStandardOutputFile(QProcess::nullDevice());
        application.setStandardErrorFile(QProcess::nullDevice());
        if (!application.startDetached())
            return failure(
                said(QT_TRANSLATE_NOOP("AddSelectionCommand", "could not start the application")));
    }
    // A starting application owns its name a moment before its object answers.
    QDeadlineTimer deadline(startTimeoutMs);
    QString lastError;
    // Polls every 100 ms for up to 20 s, first for the name and then for an answer; each call may
    // itself block for up to 20 s, so the whole wait can run past the deadline.
    while (!deadline.hasExpired()) {
        if (bus.interface()->isServiceRegistered(service)) {
            const QDBusMessage reply = bus.call(addTaskCall(text), QDBus::Block, startTimeoutMs);
            if (reply.type() == QDBusMessage::ReplyMessage)
                return 0;
            lastError = reply.errorMessage();
            const QString name = reply.errorName();
            // Errors saying that the object, method or interface is not there yet, or that the
            // name is unknown, count as a still-starting application and are retried; any other
            // error ends the wait at once.
            if (!name.endsWith(QStringLiteral(".UnknownObject")) &&
                !name.endsWith(QStringLiteral(".UnknownMethod")) &&
                !name.endsWith(QStringLiteral(".UnknownInterface")) &&
                !name.endsWith(QStringLiteral(".ServiceUnknown")))
                break;
        }
        QThread::msleep(100);
    }
    // An empty lastError means that no call was answered with an error before the deadline;
    // otherwise the last bus error is passed on.
    return failure(lastError.isEmpty()
                       ? said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                                "the application did not start in time"))
                       : said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                                "the application did not take the text: %1"))
                             .arg(lastError));
}

} // namespace

std::optional<AddSelectionCommand::Source>
AddSelectionCommand::parseOptions(const QStringList& options, QString* error) {
    // With no options the source stays selectionOrClipboard; each later --from replaces an earlier
    // one, so "--from=primary --from stdin" gives standardInput.
    Source source = Source::selectionOrClipboard;
    for (qsizetype i = 0; i < options.size(); ++i) {
        QString option = options[i];
        QString value;
        if (option.startsWith(QStringLiteral("--from="))) {
            // Seven is the length of "--from=", so the value is what follows the equals sign.
            value = option.mid(7);
        } else if (option == QStringLiteral("--from")) {
            // A "--from" at the end of the options has no value to take.
            if (i + 1 >= options.size()) {
                *error =
                    said(QT_TRANSLATE_NOOP("AddSelectionCommand", "option '--from' needs a value"));
                return std::nullopt;
            }
            value = options[++i];
        } else {
            *error = said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                            "unknown option '%1' for 'add-selection'"))
                         .arg(option);
            return std::nullopt;
        }
        if (value == u"primary") {
            source = Source::primary;
        } else if (value == u"clipboard") {
            source = Source::clipboard;
        } else if (value == u"stdin") {
            source = Source::standardInput;
        } else {
            *error = said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                            "'--from' takes primary, clipboard or stdin, not '%1'"))
                         .arg(value);
            return std::nullopt;
        }
    }
    return source;
}

int AddSelectionCommand::runFromTerminal(int argc, char** argv) {
    // argv[0] is the program and argv[1] the "add-selection" word, so the options start at index
    // 2.
    QStringList options;
    for (int i = 2; i < argc; ++i)
        options << QString::fromLocal8Bit(argv[i]);
    QString error;
    const std::optional<Source> source = parseOptions(options, &error);
    // Bad options exit with status 2 and a hint to the help text.
    if (!source)
        return failure(error + u'\n' +
                           said(QT_TRANSLATE_NOOP("AddSelectionCommand", "Try 'tarvo --help'.")),
                       2);

    // Unless the user set their own logging rules, the application's info messages are silenced,
    // so only failures reach the terminal.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*.info=false"));
    std::unique_ptr<QCoreApplication> app;
    QString text;
    if (*source == Source::standardInput) {
        // A plain QCoreApplication is enough for standard input, and it exists before reading, so
        // the translate call below has an application.
        app = std::make_unique<QCoreApplication>(argc, argv);
        // UTF-8 takes at most four bytes a character.
        const QByteArray bytes = readStandardInput(maximumTextLength * 4);
        // Four bytes per character cover any text within the limit, so one byte more proves the
        // text too long before decoding. A shorter byte count can still decode to too many
        // characters: plain ASCII of maximumTextLength + 1 bytes passes here and is caught at the
        // character check below.
        if (bytes.size() > maximumTextLength * 4)
            return failure(QCoreApplication::translate(
                               "AddSelectionCommand",
                               "the text is longer than %1 characters; nothing was added")
                               .arg(maximumTextLength));
        text = QString::fromUtf8(bytes);
    } else {
        if (!hasDisplay())
            return failure(said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                                  "there is no graphical display to read the "
                                                  "selection from; use '--from stdin'")));
        if (!selectionReader())
            return failure(said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                                  "this program cannot read the selection; run "
                                                  "'tarvo add-selection' or use '--from stdin'")));
        // The reader makes the application object and fills text; app keeps that object alive
        // until this function returns, across the bus call.
        app = selectionReader()(argc, argv, *source, &text);
    }
    // QString::size counts UTF-16 code units, so a character outside the Basic Multilingual Plane
    // counts as two.
    if (text.size() > maximumTextLength)
        return failure(said(QT_TRANSLATE_NOOP("AddSelectionCommand",
                                              "the text is longer than %1 characters; nothing was "
                                              "added"))
                           .arg(maximumTextLength));
    // Checked here as the application checks it, so that a refusal needs no application.
    try {
        // Nothing to make a task of: nothing happens, as for an empty selection in a menu.
        if (!CommandInput::taskFromText(text))
            return 0;
    } catch (const CommandInputError& refusal) {
        // The refusal's own message goes first, and "nothing was added" is appended to it.
        return failure(QCoreApplication::translate("AddSelectionCommand", "%1; nothing was added")
                           .arg(refusal.message()));
    }
    return handOver(text);
}

void AddSelectionCommand::setSelectionReader(SelectionReader reader) {
    selectionReader() = reader;
}

// Bad options answer false, so the command runs in this program and reports the error itself.
bool AddSelectionCommand::needsDisplay(const QStringList& options) {
    QString error;
    const std::optional<Source> source = parseOptions(options, &error);
    return source && *source != Source::standardInput;
}

} // namespace tarvo::app
