// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::launcher {

// The launcher's identifier; the application's is this with "Launcher" removed.
inline constexpr const char* launcherId = "org.tarvo.TarvoLauncher";

// The main application's identifier: every occurrence of "Launcher" removed (case-sensitive).
QString mainApplicationId(const QString& identifier);

// The application program that belongs to a launcher at `launcherPath`: "tarvo" beside it, in
// the build tree, or in bin/ of the installation (the launcher is in libexec/tarvo/); empty when
// there is none (a broken installation).
QString applicationPath(const QString& launcherPath);

// Starts the application unless a copy already runs on this session. Answers true when it
// started one.
bool launchUnlessRunning(const QString& identifier, const QString& launcherPath);

} // namespace tarvo::launcher
