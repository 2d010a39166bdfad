// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace tarvo::app {

// The settings' names, as Tarvo.conf stores them (stored files keep these names, so they never
// change), each with the type of its value.

// Start-up.
inline const QString kLaunchAtLogin = QStringLiteral("LaunchAtLogin");                 // bool
inline const QString kLaunchCount = QStringLiteral("LaunchCount");                     // int
inline const QString kAlreadyReviewed = QStringLiteral("AlreadyReviewed");             // bool
inline const QString kRequestAccessOnLaunch = QStringLiteral("RequestAccessOnLaunch"); // bool

// The panel's lists and rows.
inline const QString kShowCompletedTasks = QStringLiteral("ShowCompletedTasks");     // bool
inline const QString kListingMode = QStringLiteral("ListingMode");                   // int
inline const QString kDueMode = QStringLiteral("DueMode");                           // int
inline const QString kViewMode = QStringLiteral("ViewMode");                         // int
inline const QString kSortMode = QStringLiteral("SortMode");                         // int
inline const QString kSortOverdueOnTop = QStringLiteral("SortOverdueOnTop");         // bool
inline const QString kAutoHidePriority = QStringLiteral("AutoHidePriority");         // bool
inline const QString kShowListHeaders = QStringLiteral("ShowListHeaders");           // bool
inline const QString kHideEmptyLists = QStringLiteral("HideEmptyLists");             // bool
inline const QString kColorizeTaskTitles = QStringLiteral("ColorizeTaskTitles");     // bool
inline const QString kMinimalistMode = QStringLiteral("MinimalistMode");             // bool
inline const QString kTableAlternatingRows = QStringLiteral("TableAlternatingRows"); // bool
inline const QString kHideNotStartedTasks = QStringLiteral("HideNotStartedTasks");   // bool
// The UIDs of the tasks whose subtasks are folded away in the panel.
inline const QString kCollapsedTasks = QStringLiteral("CollapsedTasks"); // QStringList
inline const QString kRemindersTimeIsMidnight = QStringLiteral("RemindersTimeIsMidnight"); // bool

// The appearance: 0 the desktop's, 1 dark, 2 light.
inline const QString kDefaultTheme = QStringLiteral("DefaultTheme"); // int

// The tray's badge with the counts.
inline const QString kShowTaskCountStatusItem = QStringLiteral("ShowTaskCountStatusItem"); // bool
inline const QString kTaskCountStatusItemShowsTotal =
    QStringLiteral("TaskCountStatusItemShowsTotal"); // bool
inline const QString kTaskCountStatusItemShowsDue =
    QStringLiteral("TaskCountStatusItemShowsDue"); // bool
inline const QString kTaskCountStatusItemColorize =
    QStringLiteral("TaskCountStatusItemColorize"); // bool

// The panel's size and place.
inline const QString kWindowWidth = QStringLiteral("WindowWidth");         // int
inline const QString kWindowHeight = QStringLiteral("WindowHeight");       // int
inline const QString kWindowXPosition = QStringLiteral("WindowXPosition"); // int
inline const QString kWindowYPosition = QStringLiteral("WindowYPosition"); // int

// The list that takes new tasks: its calendar id, and its title to find it again.
inline const QString kDefaultListId = QStringLiteral("DefaultListId");       // QString
inline const QString kDefaultListTitle = QStringLiteral("DefaultListTitle"); // QString

// The global shortcuts of the panel and of quick entry.
inline const QString kGlobalShortcut = QStringLiteral("GlobalShortcut");       // QString
inline const QString kQuickTaskShortcut = QStringLiteral("QuickTaskShortcut"); // QString

// The store: the task folder (empty for the default one), and "local" or "eds".
inline const QString kReminderFolder = QStringLiteral("ReminderFolder");       // QString
inline const QString kEventStoreBackend = QStringLiteral("EventStoreBackend"); // QString

// How many daily backups are kept.
inline const QString kBackupsToKeep = QStringLiteral("BackupsToKeep"); // int

// The application's registered defaults, in the order they are registered at start-up. Keys not
// listed here (kRequestAccessOnLaunch, the shortcuts, kEventStoreBackend, kBackupsToKeep) read
// as false or absent until written.
const std::vector<std::pair<QString, QVariant>>& registeredDefaults();

// Registers them with the standard user defaults.
void registerDefaults();

} // namespace tarvo::app
