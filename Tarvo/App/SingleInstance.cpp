// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "Tarvo/App/InstanceAddress.h"

#include <BraxCore/Log.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("UI");
}

// How long a later copy keeps trying to reach the one that holds the lock (which may be just
// starting, or just ending).
constexpr int kOwnerPatienceMs = 5000;

} // namespace

// Hands each accepted connection over as its plain descriptor.
class LocalRequestServer : public QLocalServer {
public:
    using QLocalServer::QLocalServer;
    // Set by listenLocally. While unset, every accepted descriptor is closed at once, so none is
    // left open.
    std::function<void(int descriptor)> onConnection;

protected:
    // Takes the raw descriptor before QLocalServer would wrap it in a QLocalSocket. From here on
    // the callback owns the descriptor.
    void incomingConnection(quintptr descriptor) override {
        if (onConnection)
            onConnection(int(descriptor));
        else
            ::close(int(descriptor));
    }
};

namespace {

// One connection of the local socket, on its plain descriptor: QLocalSocket would buffer a
// request without limit, and closes a connection whose client half-closes before the answer is
// written. Reads one request line (or what came before the client closed its side), hands it
// on, writes the answer and closes; deletes itself at the end.
class LocalRequestConnection : public QObject {
public:
    using Answer = SingleInstance::CommandDone;
    std::function<void(const QByteArray& line, const Answer& answer)> onRequest;

    // Non-blocking, so the loops in readSome and writeSome stop at EAGAIN instead of stalling the
    // event loop. The write notifier starts disabled because an idle socket is nearly always
    // writable and would fire without end. The timer starts here, so a client has requestTimeoutMs
    // (30 s) to send its line.
    LocalRequestConnection(int descriptor, QObject* parent)
        : QObject(parent)
        , m_descriptor(descriptor) {
        ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
        ::fcntl(m_descriptor, F_SETFD, FD_CLOEXEC);
        m_reader = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
        m_writer = new QSocketNotifier(m_descriptor, QSocketNotifier::Write, this);
        m_writer->setEnabled(false);
        connect(m_reader, &QSocketNotifier::activated, this, [this] { readSome(); });
        connect(m_writer, &QSocketNotifier::activated, this, [this] { writeSome(); });
        m_timer.setSingleShot(true);
        // The timer serves two phases. Before the answer it bounds the wait for the request. After
        // the answer it is restarted on each piece written, so a timeout then means the client
        // stopped reading, and the connection is dropped without a word.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_answered) {
                deleteLater(); // the client takes nothing of the answer
                return;
            }
            refuse(QCoreApplication::translate("SingleInstance",
                                               "the request did not arrive within %1 seconds")
                       .arg(SingleInstance::requestTimeoutMs / 1000));
        });
        m_timer.start(SingleInstance::requestTimeoutMs);
    }
    // The connection owns the descriptor, so it is closed here and nowhere else.
    ~LocalRequestConnection() override { ::close(m_descriptor); }

    // Writes the answer line and closes; later answers are ignored.
    void answer(int status, const CommandOutput& output, const QString& errors) {
        // The first answer wins. For example, if a timeout refusal has already been given, a late
        // reply from onCommand is dropped.
        if (m_answered)
            return;
        m_answered = true;
        // Bytes arriving after the answer has begun are no longer read.
        m_reader->setEnabled(false);
        const QJsonObject reply{{QStringLiteral("status"), status},
                                {QStringLiteral("output"), output.toString()},
                                {QStringLiteral("errors"), errors}};
        // One compact JSON object ending in a newline. The client reads up to that newline, and
        // the close that follows the last byte ends the connection.
        m_out = QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
        m_timer.start(SingleInstance::requestTimeoutMs);
        writeSome();
    }

    // A refusal is status 2 with empty output and the reason in errors. For example, "tarvo: the
    // request is larger than 16 MiB; nothing was done\n".
    void refuse(const QString& reason) { answer(2, {}, QStringLiteral("tarvo: %1\n").arg(reason)); }

private:
    // Drains the socket until EAGAIN. Only the bytes before the first newline are kept; anything
    // after it in the same read is dropped, since a connection carries one request.
    void readSome() {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t received = ::recv(m_descriptor, buffer, sizeof buffer, 0);
            if (received > 0) {
                const QByteArrayView piece(buffer, received);
                const qsizetype end = piece.indexOf('\n');
                m_in.append(end < 0 ? piece : piece.first(end));
                // The check comes after the append, so the buffer can exceed the limit by up to
                // one 64 KiB read before it is cleared. The message divides 16 * 1024 * 1024 by
                // 1024 * 1024 and reports 16 MiB.
                if (m_in.size() > SingleInstance::maximumRequestSize) {
                    m_in.clear();
                    return refuse(
                        QCoreApplication::translate(
                            "SingleInstance", "the request is larger than %1 MiB; nothing was done")
                            .arg(SingleInstance::maximumRequestSize / (1024 * 1024)));
                }
                if (end >= 0)
                    return requestArrived();
                continue;
            }
            // A client that connects and closes without sending anything but whitespace is dropped
            // with no answer.
            if (received == 0) {
                // The client closed its side: what it sent is the request.
                if (m_in.trimmed().isEmpty()) {
                    m_reader->setEnabled(false);
                    deleteLater();
                    return;
                }
                return requestArrived();
            }
            if (errno == EINTR)
                continue;
            // EAGAIN means nothing more has arrived yet, so the read notifier calls again later.
            // Any other error ends the connection unanswered.
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                m_reader->setEnabled(false);
                deleteLater();
            }
            return;
        }
    }

    // The timer stops because a command may take longer than requestTimeoutMs. The reply holds a
    // QPointer, so a reply arriving after this connection is gone, for instance because the
    // SingleInstance that parents it was destroyed, does nothing.
    void requestArrived() {
        m_reader->setEnabled(false);
        m_timer.stop();
        QPointer<LocalRequestConnection> self(this);
        const Answer reply = [self](int status, const CommandOutput& output,
                                    const QString& errors) {
            if (self)
                self->answer(status, output, errors);
        };
        // Takes the buffer and leaves it empty; trimming drops the trailing carriage return or
        // spaces a client may add.
        const QByteArray line = std::exchange(m_in, {}).trimmed();
        if (onRequest)
            onRequest(line, reply);
        else
            reply(2, {},
                  QCoreApplication::translate(
                      "SingleInstance", "tarvo: the running application takes no requests\n"));
    }

    // Sends until the whole answer is out. MSG_NOSIGNAL keeps a client that already closed from
    // raising SIGPIPE in this process. On EAGAIN the write notifier takes over. Any other outcome,
    // finished or failed, deletes the connection, which closes the descriptor.
    void writeSome() {
        while (m_written < m_out.size()) {
            const ssize_t sent = ::send(m_descriptor, m_out.constData() + m_written,
                                        std::size_t(m_out.size() - m_written), MSG_NOSIGNAL);
            if (sent > 0) {
                m_written += sent;
                m_timer.start(SingleInstance::requestTimeoutMs);
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_writer->setEnabled(true);
                return;
            }
            break; // the client went away
        }
        m_writer->setEnabled(false);
        deleteLater();
    }

    int m_descriptor;
    QSocketNotifier* m_reader = nullptr;
    QSocketNotifier* m_writer = nullptr;
    QTimer m_timer;
    QByteArray m_in;
    QByteArray m_out;
    // Offset into m_out of the first byte not yet sent.
    qsizetype m_written = 0;
    bool m_answered = false;
};

} // namespace

// Nothing is claimed here; claim does the work.
SingleInstance::SingleInstance(QString applicationId, QObject* parent)
    : QObject(parent)
    , m_applicationId(std::move(applicationId)) {}

// Closing the lock descriptor releases the flock, so a later copy can take the instance. The local
// server is a child and goes with this object.
SingleInstance::~SingleInstance() {
    if (m_ownsBusName)
        QDBusConnection::sessionBus().unregisterService(m_applicationId);
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

QString SingleInstance::localSocketPath() const {
    return InstanceAddress::localSocketPath(m_applicationId);
}

// Returns false only when flock fails. The lock lasts as long as the descriptor stays open.
// O_CLOEXEC keeps programs started by this copy from inheriting the descriptor, which would
// otherwise keep holding the lock after this copy exits.
bool SingleInstance::takeLock() {
    const QString path = InstanceAddress::lockFilePath(m_applicationId);
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // Without the lock the bus name and the socket decide alone, as before it existed.
        BRAX_LOG_ERROR(log()) << "Could not open the instance lock" << path << ":"
                              << QString::fromLocal8Bit(std::strerror(errno));
        return true;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    m_lockDescriptor = descriptor;
    return true;
}

// A bus call counts only with a real reply within 2 s. The socket path counts once "activate" is
// written within 500 ms; its answer is not waited for.
bool SingleInstance::activateOwner() const {
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()->isServiceRegistered(m_applicationId).value()) {
        const auto call = QDBusMessage::createMethodCall(
            m_applicationId, InstanceAddress::objectPath(),
            InstanceAddress::interfaceName(m_applicationId), QStringLiteral("Activate"));
        return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
    }
    QLocalSocket socket;
    socket.connectToServer(localSocketPath());
    if (!socket.waitForConnected(500))
        return false;
    socket.write("activate\n");
    return socket.waitForBytesWritten(500);
}

// A lock that is held while no owner answers may belong to a copy that is starting (lock taken,
// bus name or socket not yet ready) or ending. So the lock is tried again every 100 ms for up to 5
// s, retaking it at once if it was freed.
bool SingleInstance::claim() {
    const QDeadlineTimer patience(kOwnerPatienceMs);
    while (!takeLock()) {
        // Another copy holds the instance: it comes forward and this one leaves, never touching
        // its bus name or its socket.
        if (activateOwner()) {
            BRAX_LOG_INFO(log()) << "Another copy of the application runs; asked it to come "
                                    "forward";
            return false;
        }
        if (patience.hasExpired()) {
            BRAX_LOG_ERROR(log()) << "Another copy of the application runs but does not answer";
            return false;
        }
        QThread::msleep(100);
    }

    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // DontQueueService with DontAllowReplacement makes the call fail at once when the name is
        // owned, rather than waiting in a queue. Releasing the lock on failure leaves this copy
        // holding nothing.
        const auto reply = bus.interface()->registerService(
            m_applicationId, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
            // A copy that does not share this lock (another runtime folder) owns the name.
            BRAX_LOG_INFO(log()) << "Another copy of the application runs; asking it to come "
                                    "forward";
            activateOwner();
            ::close(m_lockDescriptor);
            m_lockDescriptor = -1;
            return false;
        }
        m_ownsBusName = true;
    }
    // Reached whether or not there is a bus, so the socket is always tried by the lock holder.
    listenLocally();
    return true;
}

void SingleInstance::listenLocally() {
    const QString path = localSocketPath();
    {
        // Only the holder of the instance lock comes here, so a socket file at the path is one
        // that a copy which crashed left, unless something still answers on it.
        QLocalSocket probe;
        probe.connectToServer(path);
        // A server that answers within 200 ms is left alone and this copy does not listen.
        // Otherwise the stale socket file is removed so that listen can bind the path.
        if (probe.waitForConnected(200)) {
            BRAX_LOG_ERROR(log()) << "Another program listens on" << path
                                  << "; commands without a session bus do not reach this copy";
            return;
        }
    }
    QLocalServer::removeServer(path);
    m_localServer = new LocalRequestServer(this);
    // UserAccessOption limits the socket file to its owner.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_localServer->listen(path)) {
        BRAX_LOG_ERROR(log()) << "Could not listen on" << path << ":"
                              << m_localServer->errorString();
        return;
    }
    // The counter is shared, so it outlives this call in the lambdas that capture it. It counts
    // live connections, refused ones included, until each is destroyed.
    auto open = std::make_shared<int>(0);
    m_localServer->onConnection = [this, open](int descriptor) {
        auto* connection = new LocalRequestConnection(descriptor, this);
        ++*open;
        connect(connection, &QObject::destroyed, this, [open] { --*open; });
        // A connection over the limit is still created so that it can be refused with a message.
        // For example, with 32 open, the 33rd makes the count 33 > 32 and is refused.
        if (*open > maximumConnections) {
            connection->refuse(
                QCoreApplication::translate(
                    "SingleInstance", "the application is busy with %1 other requests; try again")
                    .arg(maximumConnections));
            return;
        }
        connection->onRequest = [this](const QByteArray& line, const CommandDone& answer) {
            handleRequest(line, answer);
        };
    };
}

void SingleInstance::handleRequest(const QByteArray& line, const CommandDone& answer) {
    // "activate" is answered with status 0 even when no handler is set.
    if (line == "activate") {
        if (onActivateRequested)
            onActivateRequested();
        answer(0, {}, {});
        return;
    }
    // Only a line starting with "command " has its 8-character prefix stripped. Any other line
    // parses as empty, is not an array, and is refused. For example, 'command ["add","milk"]'
    // gives the arguments add and milk, while a bare "command" is refused.
    const QJsonDocument request =
        QJsonDocument::fromJson(line.startsWith("command ") ? line.mid(8) : QByteArray());
    if (!request.isArray() || !onCommand) {
        answer(2, {},
               QStringLiteral("tarvo: the running application did not understand the request\n"));
        return;
    }
    QStringList arguments;
    // Non-string JSON values become empty strings.
    for (const QJsonValue& argument : request.array())
        arguments << argument.toString();
    onCommand(arguments, answer);
}

} // namespace tarvo::app
