// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoginItem.h"

#include "Tarvo/App/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarvo::app {

LoginItem::LoginItem(QString launcherId, QString launcherPath)
    : m_launcherId(std::move(launcherId))
    , m_launcherPath(std::move(launcherPath)) {}

QString LoginItem::entryPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + m_launcherId + QStringLiteral(".desktop");
}

bool LoginItem::isEnabled() const {
    return QFileInfo::exists(entryPath());
}

bool LoginItem::setEnabled(bool enabled) const {
    const QString path = entryPath();
    if (!enabled)
        return !QFileInfo::exists(path) || QFile::remove(path);

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Exec quoting: the path in double quotes with backslash, double quote, backtick and dollar
    // escaped, and % doubled (it starts a field code otherwise). Every value, Exec after its
    // quoting, then takes the general escapes of desktop entries, so that a reader unescaping
    // the value before splitting the command gets the path back.
    QString quoted = m_launcherPath;
    for (const QChar c : {u'\\', u'"', u'`', u'$'})
        quoted.replace(c, QString(u'\\') + c);
    quoted.replace(u'%', QStringLiteral("%%"));
    const auto escaped = [](QString value) {
        return value.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'\n', QStringLiteral("\\n"))
            .replace(u'\t', QStringLiteral("\\t"))
            .replace(u'\r', QStringLiteral("\\r"));
    };
    // With TryExec, a session skips the entry once the launcher is gone (Tarvo was removed).
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Tarvo\n"
                                         "Comment=Starts Tarvo at login\n"
                                         "TryExec=%2\n"
                                         "Exec=%1\n"
                                         "Icon=org.tarvo.Tarvo\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(escaped(u'"' + quoted + u'"'), escaped(m_launcherPath));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry.toUtf8());
    return file.commit();
}

QString LoginItem::defaultLauncherPath() {
    const QString dir = ProgramFiles::commandFolder();
    const QString installed =
        ProgramFiles::installedProgramFolderFrom(dir) + QStringLiteral("/tarvo-launcher");
    const QString buildTree = dir + QStringLiteral("/../TarvoLauncher/tarvo-launcher");
    if (!QFileInfo::exists(installed) && QFileInfo::exists(buildTree))
        return QFileInfo(buildTree).canonicalFilePath();
    return installed;
}

} // namespace tarvo::app
