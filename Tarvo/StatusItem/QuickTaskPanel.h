// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/StatusItem/FloatingPanel.h"

#include <QPoint>

namespace tarvo::app {

// The quick-entry panel: floating, fixed in size, movable by dragging its background. It is
// centred on its screen whenever it becomes active, and closes on Escape and whenever it loses
// activation.
class QuickTaskPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit QuickTaskPanel(QWidget* content = nullptr);

protected:
    void windowDidResignKey() override;
    void windowDidBecomeKey() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void centreOnScreen();

    // Where a drag that the window system does not move started, relative to the panel.
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace tarvo::app
