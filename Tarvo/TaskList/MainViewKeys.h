// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/Defaults.h"

#include <QAction>
#include <QString>

// Menu item tags shared by the main panel's parts (the settings keys are in Defaults.h).
namespace tarvo::app::mainview {

// Menu items with a tag of 100 or more keep their check mark when the sort mode changes.
inline constexpr int kFirstKeptTag = 100;
inline const char* const kTagProperty = "tarvoTag";

inline int tagOf(const QAction* action) {
    return action->property(kTagProperty).toInt();
}

} // namespace tarvo::app::mainview
