// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageExtensions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brax::ui {
namespace {

// The colour mixed half-way towards black, keeping its opacity.
QColor shadowed(const QColor& color) {
    // Halves each RGB channel and keeps alpha, so a half-transparent fill gets a half-transparent
    // outline.
    const QColor rgb = color.toRgb();
    return QColor::fromRgbF(rgb.redF() * 0.5f, rgb.greenF() * 0.5f, rgb.blueF() * 0.5f,
                            rgb.alphaF());
}

} // namespace

QImage makeCircle(const QColor& color, qreal radius, qreal devicePixelRatio) {
    // Whole pixels, rounded up: radius 7 at ratio 2 gives 14, and 7.3 at 1.5 gives 11; a negative
    // size gives 0.
    const int pixels = std::max(0, static_cast<int>(std::ceil(radius * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // An empty image is returned transparent, without painting.
    if (pixels == 0)
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shadowed(color), 1.0));
    painter.setBrush(color);
    // Coordinates are in points because of the device pixel ratio: a radius of 7 gives a 5-point
    // circle starting at (1, 1).
    painter.drawEllipse(QRectF(0, 0, radius, radius).adjusted(1, 1, -1, -1));
    return image;
}

QImage tinted(const QImage& image, const QColor& color) {
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull())
        return copy;
    QPainter painter(&copy);
    // Source-atop paints the colour only where the copy already has coverage and keeps each
    // pixel's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(0, 0), copy.deviceIndependentSize()), color);
    return copy;
}

} // namespace brax::ui
