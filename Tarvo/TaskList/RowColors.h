// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace tarvo {
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

// The colour a task's hexColor text stands for: a leading "#" is dropped, three digits are
// doubled to six, six digits are read as RRGGBB; any other text gives black.
QColor colorFromHex(const QString& hexColor);
// The text a colour is stored as: "#RRGGBB" in upper case.
QString hexFromColor(const QColor& color);

// A list's colour, or the palette's text colour when it has none.
QColor listColor(const List& list, const QPalette& palette);
// The colour of a task's title in the palette.
QColor taskTitleColor(const Task& task, const QPalette& palette);

} // namespace tarvo::app
