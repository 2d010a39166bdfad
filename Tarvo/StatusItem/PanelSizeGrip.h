// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace tarvo::app {

// The handle in the main panel's corner by which the user resizes it. The panel keeps a fixed
// size (so that tiling window managers float it instead of stretching it); dragging the handle
// asks for a new size, never smaller than the panel's minimum nor larger than the free area of
// its screen.
class PanelSizeGrip : public QWidget {
    Q_OBJECT
public:
    explicit PanelSizeGrip(QWidget* parent);

    QSize sizeHint() const override;

signals:
    // The user dragged the handle: the window's size follows.
    void resizeRequested(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_pressPosition;
    QSize m_pressSize;
    bool m_dragging = false;
};

} // namespace tarvo::app
