// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColoredButton.h"

#include "Colors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace brax::ui {

ColoredButton::ColoredButton(QWidget* parent)
    : QAbstractButton(parent) {
    // Tab focus only: a click does not take focus, so the focus frame appears just for keyboard
    // navigation.
    setFocusPolicy(Qt::TabFocus);
}

QColor ColoredButton::fillColor() const {
    // Resolved at each call, so an unset fill follows later palette changes.
    return m_fillColor.isValid() ? m_fillColor
                                 : semanticColor(SemanticColor::SystemGray, palette());
}

void ColoredButton::setFillColor(const QColor& color) {
    m_fillColor = color;
    update();
}

QSize ColoredButton::sizeHint() const {
    return {16, 16};
}

QSize ColoredButton::minimumSizeHint() const {
    return {2, 2};
}

void ColoredButton::draw(QPainter& painter, const QRectF& rect, const QColor& fillColor) {
    // The painter's own composition mode applies; a fresh painter composes source-over.
    painter.fillRect(rect, fillColor);
}

void ColoredButton::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Fills only the area being repainted; since the swatch is one flat colour, the result matches
    // filling the whole widget.
    draw(painter, QRectF(event->rect()), fillColor());
    // The focus frame is drawn after the fill, on top of it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace brax::ui
