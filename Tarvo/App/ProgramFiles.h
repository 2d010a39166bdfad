// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::app {

// Where Tarvo's programs are, seen from the one that runs. The build tree keeps `tarvo` (the
// command line) and `tarvo-tray` (the tray application) side by side; an installation puts
// `tarvo` in bin/, and `tarvo-tray` and `tarvo-launcher` in libexec/tarvo/.
class ProgramFiles {
public:
    // The folder of the `tarvo` program, from either program (needs the application object).
    static QString commandFolder();
    // The same seen from a program in `programFolder`: that folder when `tarvo` is there (the
    // build tree, bin/), else bin/ of the installation that has the tray program there.
    static QString commandFolderFrom(const QString& programFolder);
    // The folder of the programs that only Tarvo starts (`tarvo-tray`, `tarvo-launcher`) in the
    // installation whose bin/ is `commandFolder`: its libexec/tarvo/.
    static QString installedProgramFolderFrom(const QString& commandFolder);

    // Replaces this process by the tray program, keeping its process id, its environment and
    // `argv` as they are. Returns only when that failed, after saying why: the exit status.
    static int execTrayProgram(char* const* argv);
};

} // namespace tarvo::app
