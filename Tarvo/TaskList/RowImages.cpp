// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowImages.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvo::app {
namespace {

// The pixel size is side times the ratio, for example 16 at ratio 2 gives 32×32. The painter still
// works in side units. The fill is needed because a new QImage holds undefined pixels.
QImage blankImage(int side, qreal devicePixelRatio) {
    QImage image(QSize(side, side) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// All coordinates are fractions of the side, so the icon scales to any size. It is drawn only in
// black on transparent, so alpha carries the shape. The two ring lines run from 0.08 to 0.26 and
// cross the page's top edge at 0.18. The pen is s/12 wide but never under one unit.
QImage calendarTemplateImage(int side, qreal devicePixelRatio) {
    QImage image = blankImage(side, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const QRectF page(s * 0.1, s * 0.18, s * 0.8, s * 0.72);
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 12)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(page, s * 0.1, s * 0.1);
    painter.fillRect(QRectF(page.left(), page.top(), page.width(), s * 0.18), Qt::black);
    painter.drawLine(QPointF(s * 0.32, s * 0.08), QPointF(s * 0.32, s * 0.26));
    painter.drawLine(QPointF(s * 0.68, s * 0.08), QPointF(s * 0.68, s * 0.26));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The 2×3 dots sit at x 0.24, 0.44, 0.64 and y 0.5, 0.68. The last ends at 0.75 across and
    // 0.79 down, inside the page, which reaches 0.9.
    const qreal dot = s * 0.11;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(
                QRectF(s * 0.24 + column * s * 0.2, s * 0.5 + row * s * 0.18, dot, dot));
    }
    return image;
}

// The outline runs from the tip down the right side to the bottom at 0.98, up the left side to
// 0.22. It then dips inward to (0.44, 0.5) and climbs back to the tip, which cuts the notch
// between the two tongues.
QImage flameTemplateImage(int side, qreal devicePixelRatio) {
    QImage image = blankImage(side, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    QPainterPath flame;
    flame.moveTo(s * 0.5, s * 0.02);
    flame.cubicTo(s * 0.62, s * 0.3, s * 0.9, s * 0.42, s * 0.86, s * 0.68);
    flame.cubicTo(s * 0.82, s * 0.9, s * 0.64, s * 0.98, s * 0.5, s * 0.98);
    flame.cubicTo(s * 0.3, s * 0.98, s * 0.14, s * 0.86, s * 0.14, s * 0.64);
    flame.cubicTo(s * 0.14, s * 0.46, s * 0.28, s * 0.36, s * 0.32, s * 0.22);
    flame.cubicTo(s * 0.4, s * 0.34, s * 0.42, s * 0.42, s * 0.44, s * 0.5);
    flame.cubicTo(s * 0.56, s * 0.36, s * 0.56, s * 0.2, s * 0.5, s * 0.02);
    painter.fillPath(flame, Qt::black);
    return image;
}

} // namespace tarvo::app
