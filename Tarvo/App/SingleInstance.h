// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

namespace tarvo::app {

// Keeps one running copy per user session. The first copy owns the well-known name of the
// application id on the session bus (or, without a session bus, a local socket under
// XDG_RUNTIME_DIR); a later copy finds the owner, asks it to come forward and exits.
//
// The first copy listens on the local socket even when it owns the bus name, so that a command
// run without a session bus (from cron, or over ssh) still reaches it. One request per
// connection, one line each: "activate", or "command " followed by the arguments as a JSON array,
// answered with one line {"status": n, "output": "...", "errors": "..."}.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString applicationId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the instance. True when this process is now the only copy; false when another copy
    // runs, in which case it has been asked to come forward.
    bool claim();

    // True when another process holds the instance (checks without claiming).
    static bool isRunning(const QString& applicationId);

    // Object path and interface of the running copy's bus object.
    static QString objectPath();
    static QString interfaceName(const QString& applicationId);

    // Called in the first copy when a later copy asks it to come forward.
    std::function<void()> onActivateRequested;
    // Runs a command handed over the local socket and calls `done` once, possibly later.
    using CommandDone =
        std::function<void(int status, const QString& output, const QString& errors)>;
    std::function<void(const QStringList& arguments, CommandDone done)> onCommand;

    // The local socket of the running copy.
    static QString localSocketPath(const QString& applicationId);

private:
    QString localSocketPath() const;
    void listenLocally();

    QString m_applicationId;
    bool m_ownsBusName = false;
    QLocalServer* m_localServer = nullptr;
};

} // namespace tarvo::app
