// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvo::app {

// The login item on the Linux desktop: an XDG autostart entry that starts the launcher at login.
class LoginItem {
public:
    // `launcherId` names the entry ("<id>.desktop"); `launcherPath` is the program it starts.
    LoginItem(QString launcherId, QString launcherPath);

    // Writes or removes $XDG_CONFIG_HOME/autostart/<launcherId>.desktop. False on failure.
    bool setEnabled(bool enabled) const;
    bool isEnabled() const;
    QString entryPath() const;

    // The launcher of this installation (libexec/tarvo/tarvo-launcher), or of the build tree.
    static QString defaultLauncherPath();

private:
    QString m_launcherId;
    QString m_launcherPath;
};

} // namespace tarvo::app
