// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace brax {
class UserDefaults;
}

namespace tarvo::app {

// Dark, light, or none for the desktop's, as `value` of the setting kDefaultTheme says (other
// values count as the desktop's).
std::optional<bool> darkAppearance(int value);

// Gives the whole application (panel, quick entry, preferences, help) the appearance the
// setting holds.
void applyAppearanceSetting(const brax::UserDefaults& defaults);

} // namespace tarvo::app
