// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace brax {
class UserDefaults;
}

namespace tarvo::app {

// The setting that holds the appearance chosen in the preferences: 0 the desktop's, 1 dark,
// 2 light.
inline const QString kAppearanceSetting = QStringLiteral("DefaultTheme");

// Dark, light, or none for the desktop's, as `value` of that setting says (other values count
// as the desktop's).
std::optional<bool> darkAppearance(int value);

// Gives the whole application (panel, quick entry, preferences, help) the appearance the
// setting holds.
void applyAppearanceSetting(const brax::UserDefaults& defaults);

} // namespace tarvo::app
