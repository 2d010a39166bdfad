// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

namespace brax::ui {

// A filled circle `radius` points across (the value is the diameter), for menu entries and list
// markers: filled with `color` and outlined with the colour half-way to black, 1 point inside the
// image's edge. `devicePixelRatio` gives the pixels per point of the image.
QImage makeCircle(const QColor& color, qreal radius, qreal devicePixelRatio = 1.0);

// A copy of `image` in which every pixel takes `color` and keeps its own opacity: transparent
// pixels stay transparent, opaque ones become `color`. Used for monochrome template images.
QImage tinted(const QImage& image, const QColor& color);

} // namespace brax::ui
