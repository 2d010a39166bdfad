// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickTaskPanel.h"

#include "Tarvo/StatusItem/PanelPlacement.h"

#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace tarvo::app {

QuickTaskPanel::QuickTaskPanel(QWidget* content) {
    setObjectName(QStringLiteral("QuickTaskPanel"));
    setWindowTitle(tr("Tarvo quick entry", "Title of the quick entry panel"));
    setWindowClass(QStringLiteral("org.tarvo.Tarvo.QuickEntry"));
    // Its content's size and no other: a tiling window manager floats a window of fixed size
    // instead of stretching it over the screen.
    panelLayout()->setSizeConstraint(QLayout::SetFixedSize);
    setContent(content);
}

void QuickTaskPanel::windowDidResignKey() {
    if (!isWindowMode() && isVisible())
        close();
}

void QuickTaskPanel::windowDidBecomeKey() {
    centreOnScreen();
}

void QuickTaskPanel::showEvent(QShowEvent* event) {
    FloatingPanel::showEvent(event);
    centreOnScreen();
}

void QuickTaskPanel::centreOnScreen() {
    if (const QScreen* panelScreen = screen())
        move(PanelPlacement::centredFrame(panelScreen->geometry(), frameGeometry().size())
                 .topLeft());
}

void QuickTaskPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || isWindowMode()) {
        FloatingPanel::mousePressEvent(event);
        return;
    }
    // The window system moves the panel where it can; elsewhere the panel follows the pointer.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void QuickTaskPanel::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
    else
        FloatingPanel::mouseMoveEvent(event);
}

void QuickTaskPanel::mouseReleaseEvent(QMouseEvent* event) {
    m_dragging = false;
    FloatingPanel::mouseReleaseEvent(event);
}

} // namespace tarvo::app
