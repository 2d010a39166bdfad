// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace tarvo::app {

// Monochrome template images of the task rows (opaque black shapes on transparency, to be tinted
// with brax::ui::tinted), `side` points square at `devicePixelRatio` pixels per point.
QImage calendarTemplateImage(int side, qreal devicePixelRatio = 1.0);
QImage flameTemplateImage(int side, qreal devicePixelRatio = 1.0);

} // namespace tarvo::app
