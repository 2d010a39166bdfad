// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

#include <functional>

class QWidget;

namespace brax::ui {

// True when the palette draws light text on a dark window, as dark desktop themes do.
bool isDarkMode(const QPalette& palette);

// True when the widget is shown in a dark appearance: its own effective palette decides, so a
// window that forces a palette of its own answers for that palette. A null widget answers for
// the application's palette.
bool isDarkMode(const QWidget* view);

// Runs `executing` on every descendant widget of `view` in depth-first order (a child before
// its own children, siblings in stacking order), never on `view` itself. When `unless` is set
// and answers true for a widget, neither that widget's children nor their descendants are
// visited; answering true for `view` visits nothing. Separate windows parented to a widget are
// not part of its tree.
void traverse(QWidget* view, const std::function<bool(QWidget*)>& unless,
              const std::function<void(QWidget*)>& executing);

} // namespace brax::ui
