// SPDX-License-Identifier: GPL-3.0-or-later
#include "Launcher.h"

#include <BraxCore/Log.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>

namespace tarvo::launcher {

QString mainApplicationId(const QString& identifier) {
    QString id = identifier;
    return id.remove(QStringLiteral("Launcher"), Qt::CaseSensitive);
}

// Each candidate is tried in turn and the first that is a regular, executable file wins, returned
// canonical (symlinks and ".." resolved). The candidates are "tarvo" in the launcher's own folder,
// "../Tarvo/tarvo" from it, and "tarvo" in a folder relative to it that is fixed at build time.
QString applicationPath(const QString& launcherPath) {
    const QDir dir = QFileInfo(launcherPath).absoluteDir();
    for (const QString& candidate :
         {dir.filePath(QStringLiteral("tarvo")), dir.filePath(QStringLiteral("../Tarvo/tarvo")),
          dir.filePath(QStringLiteral(TARVO_BINDIR_FROM_LAUNCHER "/tarvo"))}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    // An empty result is what launchUnlessRunning reads as "not installed".
    return {};
}

// With a session bus, running means a D-Bus service named with the application identifier is
// registered. Only without a bus does it try a local socket named "<identifier>.socket" in the
// runtime folder (the temporary folder when there is none), waiting at most 500 ms to connect.
static bool isRunning(const QString& applicationId) {
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        return bus.interface()->isServiceRegistered(applicationId).value();
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLocalSocket socket;
    socket.connectToServer(runtime + u'/' + applicationId + QStringLiteral(".socket"));
    return socket.waitForConnected(500);
}

bool launchUnlessRunning(const QString& identifier, const QString& launcherPath) {
    const auto& log = brax::logCategory("Main");
    const QString applicationId = mainApplicationId(identifier);
    // An identifier that becomes empty, and an application already running, both return false
    // without logging.
    if (applicationId.isEmpty() || isRunning(applicationId))
        return false;
    const QString program = applicationPath(launcherPath);
    if (program.isEmpty()) {
        BRAX_LOG_ERROR(log) << "Tarvo is not installed beside the launcher at" << launcherPath;
        return false;
    }
    BRAX_LOG_INFO(log) << "Launching Tarvo";
    // Detached, so the program outlives the launcher, which main quits right after; true only says
    // the process started.
    return QProcess::startDetached(program, {});
}

} // namespace tarvo::launcher
