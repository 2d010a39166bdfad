// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <ostream>

// Renders a widget without any window background into a transparent image of the given device
// pixel ratio, so that a test sees exactly what the widget paints.
inline QImage renderWidget(QWidget& widget, qreal devicePixelRatio) {
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour of the device pixel under the point (x, y), given in points.
inline QColor colorAt(const QImage& image, qreal x, qreal y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

// Same red, green and blue within a small tolerance (anti-aliasing rounds unpremultiplied values).
inline bool sameHue(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Readable colours in test failures.
inline void PrintTo(const QColor& color, std::ostream* os) {
    *os << "rgba(" << color.red() << ", " << color.green() << ", " << color.blue() << ", "
        << color.alpha() << ")";
}
