// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace tarvo::app {

// The application's registered defaults, in the order they are registered at start-up.
// Keys not listed here ("RequestAccessOnLaunch", the shortcuts) read as false or absent until
// written.
const std::vector<std::pair<QString, QVariant>>& registeredDefaults();

// Registers them with the standard user defaults.
void registerDefaults();

} // namespace tarvo::app
