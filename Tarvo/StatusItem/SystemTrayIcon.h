// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/TrayIcon.h"

class QSystemTrayIcon;
class QTimer;

namespace tarvo::app {

// The tray icon of the desktop through QSystemTrayIcon: StatusNotifierItem over D-Bus where a host
// is registered, else the XEmbed system tray.
class SystemTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit SystemTrayIcon(QObject* parent = nullptr);

    bool isAvailable() const override;
    QRect geometry() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;

private:
    void checkGeometry();

    QSystemTrayIcon* m_icon;
    // An XEmbed tray places the icon a moment after show() and says nothing: look a few times.
    QTimer* m_geometryCheck;
    int m_geometryChecksLeft = 0;
    QRect m_lastGeometry;
};

} // namespace tarvo::app
