// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserInteractionPausableWindow.h"

#include <QEvent>

namespace tarvo::app::preferences {

UserInteractionPausableWindow::UserInteractionPausableWindow(QWidget* parent)
    : QMainWindow(parent) {
    // With CustomizeWindowHint, only the hints listed are shown: a title and a close button, with
    // no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void UserInteractionPausableWindow::setUserInteractionEnabled(bool enabled) {
    m_userInteractionEnabled = enabled;
}

// While input is paused, mouse presses, releases, double clicks, keys and the wheel are swallowed
// by returning true. Paint, resize and every other event still reach QMainWindow.
bool UserInteractionPausableWindow::event(QEvent* event) {
    if (!m_userInteractionEnabled) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::event(event);
}

} // namespace tarvo::app::preferences
