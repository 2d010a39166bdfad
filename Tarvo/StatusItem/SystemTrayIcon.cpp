// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemTrayIcon.h"

#include <QSystemTrayIcon>
#include <QTimer>

namespace tarvo::app {

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_icon(new QSystemTrayIcon(this))
    , m_geometryCheck(new QTimer(this)) {
    m_geometryCheck->setInterval(250);
    connect(m_geometryCheck, &QTimer::timeout, this, &SystemTrayIcon::checkGeometry);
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
    m_geometryChecksLeft = 40;
    m_geometryCheck->start();
}

void SystemTrayIcon::checkGeometry() {
    const QRect geometry = m_icon->geometry();
    if (geometry != m_lastGeometry) {
        m_lastGeometry = geometry;
        emit geometryChanged();
    }
    if (--m_geometryChecksLeft <= 0 || !geometry.isEmpty())
        m_geometryCheck->stop();
}

} // namespace tarvo::app
