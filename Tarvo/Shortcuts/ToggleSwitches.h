// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tarvo::app {

// `tarvo --toggle-panel` and `tarvo --toggle-quick-entry`: what a desktop's own keyboard
// settings run where Tarvo cannot bind keys itself. They ask the running application, over the
// session bus, to toggle its main panel or its quick-entry panel; where the bus can start Tarvo
// (its D-Bus service is installed), the request starts it when it does not run.
class ToggleSwitches {
public:
    static bool handles(const QStringList& arguments);
    // Answers the exit status: 0 when the application was asked, 1 when it does not run and
    // cannot be started, or did not answer.
    static int run(const QStringList& arguments);
};

} // namespace tarvo::app
