// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemTrayIcon.h"

#include "Tarvo/StatusItem/TrayHostWatcher.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tarvo::app {

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_hosts(new TrayHostWatcher(QDBusConnection::sessionBus(), this))
    , m_xembedCheck(new QTimer(this))
    , m_geometryCheck(new QTimer(this)) {
    // checkNow() blocks for up to a second on D-Bus; the XEmbed selection is only looked up when
    // no StatusNotifierItem host answered.
    m_available = m_hosts->checkNow() || hasXEmbedTray();
    connect(m_hosts, &TrayHostWatcher::hostChanged, this, &SystemTrayIcon::checkAvailability);
    // Only under xcb is there an X connection whose tray can be polled; the StatusNotifierItem
    // side needs no poll because hostChanged reports it.
    if (QGuiApplication::platformName() == u"xcb") {
        m_xembedCheck->setInterval(3000);
        connect(m_xembedCheck, &QTimer::timeout, this, &SystemTrayIcon::checkAvailability);
        m_xembedCheck->start();
    }
    // Not started here: showIcon() starts it. At 40 ticks of 250 ms it looks for at most 10 s.
    m_geometryCheck->setInterval(250);
    connect(m_geometryCheck, &QTimer::timeout, this, &SystemTrayIcon::checkGeometry);
}

bool SystemTrayIcon::isAvailable() const {
    return m_available;
}

QRect SystemTrayIcon::geometry() const {
    // Before the first showIcon() there is no QSystemTrayIcon, so the place is empty.
    return m_icon ? m_icon->geometry() : QRect();
}

void SystemTrayIcon::setIcon(const QIcon& icon) {
    // Kept even without an icon, so that showIcon() can hand it to the icon it makes later; the
    // same holds for the tool tip and the menu.
    m_image = icon;
    if (m_icon)
        m_icon->setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text) {
    m_toolTip = text;
    if (m_icon)
        m_icon->setToolTip(text);
}

void SystemTrayIcon::setContextMenu(QMenu* menu) {
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void SystemTrayIcon::show() {
    // Remembered so that checkAvailability() can show the icon once a tray appears after show().
    m_shown = true;
    if (m_available)
        showIcon();
}

void SystemTrayIcon::showIcon() {
    // The QSystemTrayIcon is made once and kept; later calls only show it again and restart the
    // geometry poll.
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_image, this);
        m_icon->setToolTip(m_toolTip);
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Only a plain click counts; context-menu, double and middle clicks emit
                    // nothing.
                    if (reason == QSystemTrayIcon::Trigger)
                        emit clicked();
                });
    }
    m_icon->show();
    m_geometryChecksLeft = 40;
    m_geometryCheck->start();
}

void SystemTrayIcon::checkAvailability() {
    // Uses the cached host state, so the 3 s poll never blocks on D-Bus; only the XEmbed lookup
    // makes an X round trip.
    const bool available = m_hosts->hasHost() || hasXEmbedTray();
    // Emits only on a change, so the repeating poll stays quiet while nothing changes.
    if (available == m_available)
        return;
    m_available = available;
    // When the tray goes away the icon is left as it is; only availabilityChanged(false) reports
    // it.
    if (available && m_shown)
        showIcon();
    emit availabilityChanged(available);
}

bool SystemTrayIcon::hasXEmbedTray() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection there is no XEmbed tray to find.
    if (!connection)
        return false;
    // The tray of the default screen owns this selection.
    const QByteArray name = QByteArrayLiteral("_NET_SYSTEM_TRAY_S0");
    // The reply is malloc'ed by xcb; the unique_ptr frees it with std::free on every return path.
    // The 1 asks xcb not to create the atom, so an atom nobody interned comes back as
    // XCB_ATOM_NONE.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 1, uint16_t(name.size()), name.data()),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    // A selection without an owner means no tray is running.
    return owner && owner->owner != XCB_NONE;
}

void SystemTrayIcon::checkGeometry() {
    const QRect geometry = this->geometry();
    // geometryChanged() fires only when the place differs from the last one seen.
    if (geometry != m_lastGeometry) {
        m_lastGeometry = geometry;
        emit geometryChanged();
    }
    // Stops after the last allowed tick, or as soon as the tray has given the icon a non-empty
    // place; a place found on the first tick stops it at once.
    if (--m_geometryChecksLeft <= 0 || !geometry.isEmpty())
        m_geometryCheck->stop();
}

} // namespace tarvo::app
