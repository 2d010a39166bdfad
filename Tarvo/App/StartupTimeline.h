// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvo::app {

// Marks of the tray application's start-up, from main to the first painted task list, as debug
// messages of the category org.tarvo.Tarvo.Startup (off unless QT_LOGGING_RULES turns it on;
// QT_MESSAGE_PATTERN gives them the time of day, as bench/tray-startup.sh does). Costs a check
// of the category otherwise.
namespace StartupTimeline {

void mark(const char* what);

// Marks the first paint of the main panel and the first paint of its task list with rows in
// it, once each. Main thread; does nothing unless the category is on.
void watchFirstPanelPaint();

} // namespace StartupTimeline

} // namespace tarvo::app
