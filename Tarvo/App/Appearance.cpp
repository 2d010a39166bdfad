// SPDX-License-Identifier: GPL-3.0-or-later
#include "Appearance.h"

#include "Tarvo/App/Defaults.h"

#include <BraxCore/UserDefaults.h>
#include <BraxUI/Colors.h>

namespace tarvo::app {

std::optional<bool> darkAppearance(int value) {
    // A value of 1 gives dark and 2 gives light. Anything else, 0 included, gives nullopt, which
    // means following the desktop.
    switch (value) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return std::nullopt;
    }
}

void applyAppearanceSetting(const brax::UserDefaults& defaults) {
    brax::ui::applyAppearance(darkAppearance(defaults.integer(kDefaultTheme)));
}

} // namespace tarvo::app
