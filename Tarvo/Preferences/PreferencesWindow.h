// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {
class SyncScheduler;
}

namespace tarvo::app::preferences {

class PreferencesWindowController;

// The application's preferences window: the General, Tasks, Accounts (where `accounts` is given)
// and About panes, with toolbar items, animated, and no toolbar should there be a single pane.
// Where the desktop binds no global shortcuts for applications, the shortcut recorders show the
// commands to bind instead.
std::unique_ptr<PreferencesWindowController>
makePreferencesWindow(CalendarIO& calendarIO, brax::UserDefaults& defaults,
                      bool desktopBindsShortcuts = true, SyncScheduler* accounts = nullptr);

} // namespace tarvo::app::preferences
