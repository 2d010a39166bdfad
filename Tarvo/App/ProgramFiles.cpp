// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace tarvo::app {
namespace {

constexpr const char* trayProgramName = "tarvo-tray";
constexpr const char* commandProgramName = "tarvo";

// This program's own folder, without the Qt application object (which the tray program makes).
std::string ownFolder() {
    // readlink adds no terminating zero, and a result that fills all 4096 bytes may be cut off, so
    // it is refused and an empty folder is answered.
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || std::size_t(length) >= path.size())
        return {};
    path.resize(std::size_t(length));
    // Drops the last component, the program's own name; for example, /usr/bin/tarvo gives
    // /usr/bin.
    return path.substr(0, path.rfind('/'));
}

} // namespace

QString ProgramFiles::commandFolder() {
    return commandFolderFrom(QCoreApplication::applicationDirPath());
}

QString ProgramFiles::commandFolderFrom(const QString& folder) {
    const QFileInfo beside(folder + u'/' + QLatin1String(commandProgramName));
    // If an executable command program lies in the given folder, that folder is the answer.
    // Otherwise the relative path TARVO_BINDIR_FROM_TRAY, fixed at build time, is applied to it
    // and cleaned.
    if (beside.isFile() && beside.isExecutable())
        return folder;
    return QDir::cleanPath(folder + u'/' + QStringLiteral(TARVO_BINDIR_FROM_TRAY));
}

QString ProgramFiles::installedProgramFolderFrom(const QString& commandFolder) {
    // cleanPath resolves the ".." parts that the relative path TARVO_TRAY_FROM_BINDIR may add to
    // the command folder.
    return QDir::cleanPath(commandFolder + u'/' + QStringLiteral(TARVO_TRAY_FROM_BINDIR));
}

int ProgramFiles::execTrayProgram(char* const* argv) {
    const std::string folder = ownFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "tarvo: cannot find where this program is installed: %s\n",
                     std::strerror(errno));
        return 1;
    }
    // The tray program is looked for beside this program first, then through
    // TARVO_TRAY_FROM_BINDIR relative to it. The adjacent literals join at compile time.
    const std::string candidates[] = {
        folder + '/' + trayProgramName,
        folder + "/" TARVO_TRAY_FROM_BINDIR "/" + trayProgramName,
    };
    for (const std::string& program : candidates) {
        // A candidate that is missing or not executable is skipped.
        if (::access(program.c_str(), X_OK) != 0)
            continue;
        ::execv(program.c_str(), argv);
        // execv returns only when it fails; otherwise the tray program replaces this process with
        // the same argv, so this line runs only on failure.
        std::fprintf(stderr, "tarvo: cannot start the tray application %s: %s\n", program.c_str(),
                     std::strerror(errno));
        return 1;
    }
    // Reached when neither candidate is executable.
    std::fprintf(stderr, "tarvo: the tray application (%s) is not installed beside %s\n",
                 trayProgramName, folder.c_str());
    return 1;
}

} // namespace tarvo::app
