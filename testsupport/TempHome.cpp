// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempHome.h"

#include <QDir>

namespace {
// Paired by index: kVariables[i] is pointed at the subfolder kFolders[i] of the temporary
// directory, here and in environment().
const char* const kVariables[4] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                   "XDG_RUNTIME_DIR"};
const char* const kFolders[4] = {"data", "config", "cache", "runtime"};
} // namespace

TempHome::TempHome() {
    for (int i = 0; i < 4; ++i) {
        // qgetenv answers a null array for an unset variable, which is how the destructor knows to
        // unset it rather than restore a value.
        m_saved[i] = qgetenv(kVariables[i]);
        const QString folder = m_dir.path() + u'/' + QLatin1String(kFolders[i]);
        QDir().mkpath(folder);
        // Owner-only access (0700), as the XDG base directory rules require of the runtime folder.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        qputenv(kVariables[i], folder.toUtf8());
    }
}

TempHome::~TempHome() {
    for (int i = 0; i < 4; ++i) {
        if (m_saved[i].isNull())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], m_saved[i]);
    }
}

QProcessEnvironment TempHome::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (int i = 0; i < 4; ++i)
        env.insert(QLatin1String(kVariables[i]), m_dir.path() + u'/' + QLatin1String(kFolders[i]));
    return env;
}
