// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelSizeGrip.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>

namespace tarvo::app {
namespace {

QAccessibleInterface* gripAccessibleFactory(const QString& className, QObject* object) {
    // For any other class the factory returns null, which leaves that object to the other
    // accessibility factories.
    if (className != QLatin1String(PanelSizeGrip::staticMetaObject.className()))
        return nullptr;
    auto* grip = qobject_cast<PanelSizeGrip*>(object);
    return grip ? new QAccessibleWidget(grip, QAccessible::Grip) : nullptr;
}

} // namespace

PanelSizeGrip::PanelSizeGrip(QWidget* parent)
    : QWidget(parent) {
    // The static local's initialiser runs once, so the factory is installed once no matter how
    // many grips are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gripAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("sizeGrip"));
    setCursor(Qt::SizeFDiagCursor);
    setAccessibleName(tr("Resize the panel", "Accessible name of the panel's size grip"));
    // The grip is fixed at its 13×13 size hint. resizeEvent of the panel places it with the same
    // hint.
    setFixedSize(sizeHint());
}

QSize PanelSizeGrip::sizeHint() const {
    return QSize(13, 13);
}

void PanelSizeGrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSizeGrip option;
    option.initFrom(this);
    option.corner = Qt::BottomRightCorner;
    style()->drawControl(QStyle::CE_SizeGrip, &option, &painter, this);
}

void PanelSizeGrip::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a drag. Other buttons go to QWidget's handling.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The press position and the window size are recorded at press time. Each move is measured
    // from them, not from the previous move, so rounding does not add up over a drag.
    m_pressPosition = event->globalPosition().toPoint();
    m_pressSize = window()->size();
}

void PanelSizeGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    QWidget* panel = window();
    // The new size is the size at press plus the pointer's total movement. For example, 300×240
    // moved by (+40, −10) gives 340×230. Raising this to the panel's minimum is done by
    // resizeByUser.
    QSize size = m_pressSize + QSize(event->globalPosition().toPoint().x() - m_pressPosition.x(),
                                     event->globalPosition().toPoint().y() - m_pressPosition.y());
    if (const QScreen* screen = panel->screen()) {
        // The bottom right corner stays on the screen's free area.
        const QRect available = screen->availableGeometry();
        const QPoint topLeft = panel->geometry().topLeft();
        // The size is capped so the bottom right corner stays within the free area, measured from
        // the panel's top-left or the area's edge, whichever lies further in. With a free area
        // from x 0 to 1919 and the panel at x 1700, the width is capped at 220.
        size = size.boundedTo(QSize(available.right() + 1 - std::max(topLeft.x(), available.x()),
                                    available.bottom() + 1 - std::max(topLeft.y(), available.y())));
    }
    emit resizeRequested(size);
}

void PanelSizeGrip::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends the drag, so later moves emit nothing.
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace tarvo::app
