// SPDX-License-Identifier: GPL-3.0-or-later
#include "Defaults.h"

#include <BraxCore/UserDefaults.h>

#include <QStringList>

namespace tarvo::app {

const std::vector<std::pair<QString, QVariant>>& registeredDefaults() {
    static const std::vector<std::pair<QString, QVariant>> defaults = {
        {QStringLiteral("LaunchAtLogin"), false},
        {QStringLiteral("LaunchCount"), 0},
        {QStringLiteral("ShowCompletedTasks"), false},
        {QStringLiteral("ListingMode"), 0},
        {QStringLiteral("DueMode"), 0},
        {QStringLiteral("ViewMode"), 1},
        {QStringLiteral("SortMode"), 0},
        {QStringLiteral("AutoHidePriority"), false},
        {QStringLiteral("DefaultTheme"), 0},
        {QStringLiteral("ShowListHeaders"), true},
        {QStringLiteral("AlreadyReviewed"), false},
        {QStringLiteral("ShowTaskCountStatusItem"), false},
        {QStringLiteral("TaskCountStatusItemShowsTotal"), true},
        {QStringLiteral("TaskCountStatusItemShowsDue"), true},
        {QStringLiteral("TaskCountStatusItemColorize"), false},
        {QStringLiteral("HideEmptyLists"), false},
        {QStringLiteral("SortOverdueOnTop"), false},
        {QStringLiteral("ColorizeTaskTitles"), true},
        {QStringLiteral("WindowWidth"), 381},
        {QStringLiteral("WindowHeight"), 509},
        {QStringLiteral("WindowXPosition"), 0},
        {QStringLiteral("WindowYPosition"), 0},
        {QStringLiteral("DefaultListId"), QString()},
        {QStringLiteral("DefaultListTitle"), QString()},
        {QStringLiteral("RemindersTimeIsMidnight"), false},
        {QStringLiteral("MinimalistMode"), false},
        {QStringLiteral("TableAlternatingRows"), false},
        {QStringLiteral("ReminderFolder"), QString()},
        {QStringLiteral("HideNotStartedTasks"), false},
        // The UIDs of the tasks whose subtasks are folded away in the panel.
        {QStringLiteral("CollapsedTasks"), QStringList()},
    };
    return defaults;
}

void registerDefaults() {
    brax::UserDefaults::standard().registerDefaults(registeredDefaults());
}

} // namespace tarvo::app
