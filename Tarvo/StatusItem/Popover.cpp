// SPDX-License-Identifier: GPL-3.0-or-later
#include "Popover.h"

namespace tarvo::app {

Popover::Popover(QWidget* parent)
    : FloatingPanel(parent) {
    setObjectName(QStringLiteral("Popover"));
    // Its window class differs from those set by the main panel and the quick-entry panel.
    setWindowClass(QStringLiteral("org.tarvo.Tarvo.Access"));
}

} // namespace tarvo::app
