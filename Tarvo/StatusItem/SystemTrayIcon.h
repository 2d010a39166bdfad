// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/TrayIcon.h"

#include <QIcon>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace tarvo::app {

class TrayHostWatcher;

// The tray icon of the desktop through QSystemTrayIcon: StatusNotifierItem over D-Bus where a host
// is registered, else the XEmbed system tray. Whether a tray is there is followed all along, as a
// tray often starts after Tarvo at login. The QSystemTrayIcon is made only once a tray is there:
// Qt decides between StatusNotifierItem and XEmbed once, when it makes the first one.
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
    void checkAvailability();
    void showIcon();
    // Whether an XEmbed tray owns its selection on the X display.
    static bool hasXEmbedTray();

    TrayHostWatcher* m_hosts;
    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_image;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    bool m_shown = false;
    bool m_available = false;
    // An XEmbed tray says nothing when it comes or goes: look now and then.
    QTimer* m_xembedCheck;
    // An XEmbed tray places the icon a moment after show() and says nothing: look a few times.
    QTimer* m_geometryCheck;
    int m_geometryChecksLeft = 0;
    QRect m_lastGeometry;
};

} // namespace tarvo::app
