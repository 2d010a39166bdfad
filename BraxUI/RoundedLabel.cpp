// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundedLabel.h"

#include "Colors.h"

#include <QPainter>
#include <QtMath>

namespace brax::ui {

RoundedLabel::RoundedLabel(QWidget* parent)
    : RoundedLabel(QString(), parent) {}

RoundedLabel::RoundedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    // Derives the background flag and corner radius from m_rounded, which starts true.
    applyBackgroundStyle();
}

void RoundedLabel::setAdditionalPadding(qreal padding) {
    m_additionalPadding = padding;
    // QLabel's margin insets the text and enlarges the size hint on every side.
    setMargin(qMax(0, qCeil(padding)));
    update();
}

QColor RoundedLabel::fillColor() const {
    return m_fillColor.isValid() ? m_fillColor
                                 : semanticColor(SemanticColor::ControlAccent, palette());
}

void RoundedLabel::setFillColor(const QColor& color) {
    m_fillColor = color;
    // Turns the background on whatever the rounding, so after setRounded(false) it returns with
    // square corners.
    m_hasBackground = true;
    update();
}

void RoundedLabel::setRounded(bool rounded) {
    m_rounded = rounded;
    applyBackgroundStyle();
    update();
}

void RoundedLabel::applyBackgroundStyle() {
    // Overwrites the flag, so turning rounding off hides a fill colour set earlier until it is set
    // again.
    m_hasBackground = m_rounded;
    m_cornerRadius = m_rounded ? kCornerRadius : 0.0;
}

void RoundedLabel::drawBackground(QPainter& painter, const QRectF& rect, const QColor& color,
                                  qreal cornerRadius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (cornerRadius > 0)
        painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
    else
        painter.drawRect(rect);
    painter.restore();
}

void RoundedLabel::paintEvent(QPaintEvent* event) {
    // This painter closes at the end of the block, before QLabel paints the text over the
    // background with its own painter.
    if (m_hasBackground) {
        QPainter painter(this);
        drawBackground(painter, QRectF(rect()), fillColor(), m_cornerRadius);
    }
    QLabel::paintEvent(event);
}

} // namespace brax::ui
