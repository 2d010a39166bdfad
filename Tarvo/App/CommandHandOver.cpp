// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandHandOver.h"

#include "Tarvo/App/InstanceAddress.h"
#include "Tarvo/App/LocalSocketClient.h"
#include "Tarvo/App/OutputFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <system_error>
#include <variant>

namespace tarvo::app {
namespace {

// A command may wait for a refresh of a large folder.
constexpr int kAnswerTimeoutMs = 120000;

// The application took the command and stopped (or hung) before it answered: whether the change
// was made is unknown, which is neither a success nor a failure.
CommandReply notAnswered(const QString& reason) {
    return {CommandReply::outcomeUnknown,
            {},
            QCoreApplication::translate(
                "CommandHandOver",
                "tarvo: the running application did not answer (%1); check with 'tarvo "
                "list' whether the change was made\n")
                .arg(reason)};
}

// The answer to `call`, or why none came: waited for with a deadline and a look at the bus
// every second, since a call whose bus goes away meanwhile is not always ended by the bus
// connection, and would wait for good.
std::variant<QDBusMessage, QString> answerTo(QDBusConnection& bus, const QDBusMessage& call) {
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, kAnswerTimeoutMs));
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    const QDeadlineTimer deadline(kAnswerTimeoutMs + 1000);
    QString gone;
    QTimer look;
    look.setInterval(1000);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        const QString probe = QStringLiteral("tarvo-bus-probe");
        const bool reachable =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, probe).isConnected();
        QDBusConnection::disconnectFromBus(probe);
        if (!reachable)
            gone = QCoreApplication::translate("CommandHandOver", "the session bus went away");
        else if (deadline.hasExpired())
            gone = QCoreApplication::translate("CommandHandOver", "no answer in time");
        if (!gone.isEmpty())
            loop.quit();
    });
    look.start();
    if (!watcher.isFinished())
        loop.exec();
    if (!watcher.isFinished())
        return gone;
    return watcher.reply();
}

std::optional<CommandReply> overBus(const QString& applicationId, const QStringList& arguments) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(applicationId).value())
        return std::nullopt;
    const auto callOf = [&](const QString& method) {
        auto call =
            QDBusMessage::createMethodCall(applicationId, InstanceAddress::objectPath(),
                                           InstanceAddress::interfaceName(applicationId), method);
        call << arguments;
        return call;
    };
    // The output comes as a file when the bus passes descriptors; an application of an earlier
    // version knows only the call that answers it as a string, and ran nothing when it says so.
    const bool passesFiles =
        bus.connectionCapabilities().testFlag(QDBusConnection::UnixFileDescriptorPassing);
    auto answer = answerTo(bus, callOf(passesFiles ? QStringLiteral("RunCommandToFile")
                                                   : QStringLiteral("RunCommand")));
    if (const auto* message = std::get_if<QDBusMessage>(&answer);
        passesFiles && message && message->type() == QDBusMessage::ErrorMessage &&
        message->errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
        answer = answerTo(bus, callOf(QStringLiteral("RunCommand")));
    }
    if (const auto* gone = std::get_if<QString>(&answer))
        return notAnswered(*gone);
    const QDBusMessage& reply = std::get<QDBusMessage>(answer);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3)
        return notAnswered(reply.errorMessage());
    const QVariant output = reply.arguments().at(1);
    CommandReply result{reply.arguments().at(0).toInt(), {}, reply.arguments().at(2).toString()};
    if (output.canConvert<QDBusUnixFileDescriptor>()) {
        try {
            result.output =
                OutputFile::read(output.value<QDBusUnixFileDescriptor>().fileDescriptor());
        } catch (const std::system_error& error) {
            return notAnswered(QString::fromLocal8Bit(error.what()));
        }
    } else {
        result.output = output.toString().toUtf8();
    }
    return result;
}

std::optional<CommandReply> overLocalSocket(const QString& applicationId,
                                            const QStringList& arguments) {
    LocalSocketClient socket;
    if (!socket.connectTo(InstanceAddress::localSocketPath(applicationId), QDeadlineTimer(1000)))
        return std::nullopt;
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    std::optional<QByteArray> line;
    if (socket.write("command " +
                         QJsonDocument(QJsonArray::fromStringList(arguments))
                             .toJson(QJsonDocument::Compact) +
                         '\n',
                     deadline))
        line = socket.readLine(deadline);
    if (!line)
        return notAnswered(socket.errorString());
    const QJsonObject reply = QJsonDocument::fromJson(*line).object();
    if (!reply.contains(QStringLiteral("status")))
        return notAnswered(
            QCoreApplication::translate("CommandHandOver", "its answer could not be read"));
    return CommandReply{reply.value(QStringLiteral("status")).toInt(),
                        reply.value(QStringLiteral("output")).toString().toUtf8(),
                        reply.value(QStringLiteral("errors")).toString()};
}

} // namespace

std::optional<CommandReply> handOverToRunningApplication(const QString& applicationId,
                                                         const QStringList& arguments) {
    if (auto reply = overBus(applicationId, arguments))
        return reply;
    return overLocalSocket(applicationId, arguments);
}

} // namespace tarvo::app
