// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>

class QIcon;
class QMenu;

namespace tarvo::app {

// The application's icon in the desktop's tray, as the status item controller drives it. The
// desktop implementation is SystemTrayIcon; tests use a double.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the desktop shows tray icons at all (a StatusNotifierItem host or an XEmbed tray).
    virtual bool isAvailable() const = 0;
    // The icon's place on screen in global coordinates; empty when the tray does not tell it.
    virtual QRect geometry() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    // The menu offered on a right click (and by hosts that never report a click). Not owned.
    virtual void setContextMenu(QMenu* menu) = 0;
    virtual void show() = 0;

signals:
    // The icon was clicked (or activated from the keyboard in the tray).
    void clicked();
    // The tray told (or changed) the icon's place and size, some time after show().
    void geometryChanged();
    // A tray appeared on the desktop (the icon is in it once shown), or the tray went away.
    void availabilityChanged(bool available);
};

} // namespace tarvo::app
