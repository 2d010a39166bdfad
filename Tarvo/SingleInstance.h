#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace tarvo::app {

// Keeps one running copy per user session. The first copy owns the well-known name of the
// application id on the session bus (or, without a session bus, a local socket under
// XDG_RUNTIME_DIR); a later copy finds the owner, asks it to come forward and exits.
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

private:
    QString localSocketPath() const;
    static QString localSocketPath(const QString& applicationId);

    QString m_applicationId;
    bool m_ownsBusName = false;
    QLocalServer* m_localServer = nullptr;
};

} // namespace tarvo::app
