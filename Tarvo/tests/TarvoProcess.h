// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tarvo program as the process tests run it: in a temporary home of its own, on the offscreen
// platform, on this process's session bus. Needs TARVO_PROGRAM, the program's path.

#include <RunProcess.h>
#include <TempHome.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace tarvo::testing {

inline const QString program = QStringLiteral(TARVO_PROGRAM);

// This process's environment with `home`'s XDG folders and the offscreen platform.
inline QProcessEnvironment environment(const TempHome& home) {
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Runs tarvo with `arguments` in `home` (unless `options` bring an environment) to its end.
inline ProcessResult runTarvo(const TempHome& home, const QStringList& arguments,
                              RunOptions options = {}) {
    if (options.environment.isEmpty())
        options.environment = environment(home);
    return runProcess(program, arguments, options);
}

// Whether a tray application owns its name on this process's session bus.
inline bool applicationIsRegistered() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.tarvo.Tarvo"));
}

} // namespace tarvo::testing
