// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatingPanel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <xcb/xcb.h>

namespace tarvo::app {
namespace {

// Without this a panel would be a "filler" to a screen reader: it is a window, named by its
// title.
QAccessibleInterface* panelAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(FloatingPanel::staticMetaObject.className()))
        return nullptr;
    auto* panel = qobject_cast<FloatingPanel*>(object);
    return panel ? new QAccessibleWidget(panel, QAccessible::Window) : nullptr;
}

// The X11 window class ("instance\0class\0") and role of a created window. Qt sets one class
// for the whole application, which a rule cannot tell apart.
void setX11WindowClass(WId window, const QString& windowClass) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window)
        return;
    const QByteArray name = windowClass.toUtf8();
    const QByteArray value = name + '\0' + name + '\0';
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window),
                        XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(value.size()),
                        value.constData());
    xcb_flush(x11->connection());
}

} // namespace

FloatingPanel::FloatingPanel(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_emptyContent(new QWidget(this)) {
    setWindowFlags(floatingFlags());
    // The application lives in the tray: closing a panel never ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Tarvo"));
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // One pixel for the outline drawn around the frameless panel.
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);
    // Takes the content's place while there is none, so that rows above it stay at the top.
    m_layout->addWidget(m_emptyContent, 1);
}

Qt::WindowFlags FloatingPanel::floatingFlags() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void FloatingPanel::setContent(QWidget* content) {
    if (content == m_content)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        delete m_content;
    }
    m_content = content;
    if (m_content)
        m_layout->addWidget(m_content, 1);
    m_emptyContent->setVisible(!m_content);
}

void FloatingPanel::setWindowMode(bool windowMode) {
    if (windowMode == m_windowMode)
        return;
    m_windowMode = windowMode;
    const bool visible = isVisible();
    setWindowFlags(windowMode ? Qt::WindowFlags(Qt::Window) : floatingFlags());
    const int margin = windowMode ? 0 : 1;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    if (visible)
        QWidget::show();
}

void FloatingPanel::setWindowClass(const QString& windowClass) {
    m_windowClass = windowClass;
    // The role is the class's last part ("Panel"), for rules that match on roles.
    setWindowRole(windowClass.section(u'.', -1));
}

void FloatingPanel::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb") {
        // The class must be there before the window is mapped: window managers read it then.
        setX11WindowClass(winId(), m_windowClass);
        QWidget::setVisible(true);
    } else if (platform.startsWith(u"wayland")) {
        // The Wayland app id is taken from the desktop file name when the surface is made.
        const QString applicationId = QGuiApplication::desktopFileName();
        QGuiApplication::setDesktopFileName(m_windowClass);
        QWidget::setVisible(true);
        QGuiApplication::setDesktopFileName(applicationId);
    } else {
        QWidget::setVisible(true);
    }
}

void FloatingPanel::cancelOperation() {
    close();
}

bool FloatingPanel::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        windowDidResignKey();
    else if (event->type() == QEvent::WindowActivate)
        windowDidBecomeKey();
    return QWidget::event(event);
}

void FloatingPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelOperation();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FloatingPanel::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_windowMode) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tarvo::app
