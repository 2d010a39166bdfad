// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app::preferences {

class PreferencesWindowController;

// The application's preferences window: the General, Tasks and About panes, with toolbar items,
// animated, and no toolbar should there be a single pane.
std::unique_ptr<PreferencesWindowController> makePreferencesWindow(CalendarIO& calendarIO,
                                                                   brax::UserDefaults& defaults);

} // namespace tarvo::app::preferences
