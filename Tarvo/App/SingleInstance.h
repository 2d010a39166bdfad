// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvo::app {

class LocalRequestServer;

// Keeps one running copy per user session. The copy that holds the instance lock (a file beside
// the local socket under XDG_RUNTIME_DIR; InstanceAddress says where both are) is the only one:
// it owns the well-known name of the application id on the session bus, when there is a bus,
// and the local socket. A later copy finds the lock taken, asks the owner to come forward (over
// the bus, else the socket) and exits without touching either.
//
// The owner listens on the local socket even when it owns the bus name, so that a command run
// without a session bus (from cron, or over ssh) still reaches it. One request per connection,
// one line each: "activate", or "command " followed by the arguments as a JSON array, answered
// with one line {"status": n, "output": "...", "errors": "..."}. A client may half-close its side
// after the request; a request larger than maximumRequestSize, one that does not arrive within
// requestTimeoutMs, and connections beyond maximumConnections are answered with the reason and
// closed.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maximumRequestSize = 16 * 1024 * 1024;
    static constexpr int requestTimeoutMs = 30000;
    static constexpr int maximumConnections = 32;

    explicit SingleInstance(QString applicationId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the instance. True when this process is now the only copy; false when another copy
    // runs, in which case it has been asked to come forward (when it could be reached).
    bool claim();

    // Called in the first copy when a later copy asks it to come forward.
    std::function<void()> onActivateRequested;
    // Runs a command handed over the local socket and calls `done` once, possibly later.
    using CommandDone =
        std::function<void(int status, const CommandOutput& output, const QString& errors)>;
    std::function<void(const QStringList& arguments, CommandDone done)> onCommand;

private:
    QString localSocketPath() const;
    // Takes the instance lock; false when another process holds it.
    bool takeLock();
    // Asks the copy that holds the lock to come forward: over the bus when it owns the name,
    // else over the local socket. False when neither answers.
    bool activateOwner() const;
    void listenLocally();
    // Answers one request line of the local socket.
    void handleRequest(const QByteArray& line, const CommandDone& answer);

    QString m_applicationId;
    int m_lockDescriptor = -1;
    bool m_ownsBusName = false;
    LocalRequestServer* m_localServer = nullptr;
};

} // namespace tarvo::app
