// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircularCheckButton.h"

#include "Colors.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace brax::ui {

CircularCheckButton::CircularCheckButton(QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    // Clicking toggles without taking focus; the focus frame appears only for keyboard users.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CircularCheckButton::setLineWidth(qreal lineWidth) {
    m_lineWidth = lineWidth;
    update();
}

void CircularCheckButton::setRadiusFactor(qreal radiusFactor) {
    m_radiusFactor = radiusFactor;
    update();
}

QColor CircularCheckButton::color() const {
    return m_color.isValid() ? m_color : semanticColor(SemanticColor::Label, palette());
}

void CircularCheckButton::setColor(const QColor& color) {
    m_color = color;
    update();
}

QColor CircularCheckButton::highlightColor() const {
    return m_highlightColor.isValid() ? m_highlightColor
                                      : semanticColor(SemanticColor::ControlAccent, palette());
}

void CircularCheckButton::setHighlightColor(const QColor& color) {
    m_highlightColor = color;
    update();
}

QSize CircularCheckButton::sizeHint() const {
    return {18, 18};
}

QSize CircularCheckButton::minimumSizeHint() const {
    return {8, 8};
}

void CircularCheckButton::draw(QPainter& painter, const QRectF& rect, bool checked,
                               const QColor& color, const QColor& highlightColor, qreal lineWidth,
                               qreal radiusFactor) {
    const QColor& ink = checked ? highlightColor : color;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    // The 1-point ring lies just inside the bounds inset by the line width: with whole-point
    // bounds its outer edge then falls on a pixel boundary at 1 and 2 pixels per point, where a
    // ring centred on the boundary would be smeared over two pixels and look faint.
    const qreal inset = lineWidth + 0.5;
    painter.drawEllipse(rect.adjusted(inset, inset, -inset, -inset));
    if (checked) {
        const qreal dx = rect.width() * radiusFactor;
        const qreal dy = rect.height() * radiusFactor;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(rect.adjusted(dx, dy, -dx, -dy));
    }
    painter.restore();
}

void CircularCheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, QRectF(rect()), isChecked(), color(), highlightColor(), m_lineWidth,
         m_radiusFactor);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace brax::ui
