/*
 * A plain TrayIcon over one QSystemTrayIcon made in the constructor: availability is Qt's own
 * system-tray check, each setter and show() pass straight to that icon, and only a Trigger
 * activation becomes clicked(). Nothing in this file emits geometryChanged() or
 * availabilityChanged().
 */
#include "SystemTrayIcon.h"

#include <QSystemTrayIcon>

namespace tarvo::app {

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_icon(new QSystemTrayIcon(this)) {
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit clicked();
            });
}

bool SystemTrayIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QRect SystemTrayIcon::geometry() const {
    return m_icon->geometry();
}

void SystemTrayIcon::setIcon(const QIcon& icon) {
    m_icon->setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text) {
    m_icon->setToolTip(text);
}

void SystemTrayIcon::setContextMenu(QMenu* menu) {
    m_icon->setContextMenu(menu);
}

void SystemTrayIcon::show() {
    m_icon->show();
}

} // namespace tarvo::app
