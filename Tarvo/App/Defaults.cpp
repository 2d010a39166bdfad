// SPDX-License-Identifier: GPL-3.0-or-later
#include "Defaults.h"

#include <BraxCore/UserDefaults.h>

#include <QStringList>

namespace tarvo::app {

const std::vector<std::pair<QString, QVariant>>& registeredDefaults() {
    // Built once, on the first call, as a function-local static and then shared by reference. The
    // entries keep the order in which they are handed to the user defaults.
    static const std::vector<std::pair<QString, QVariant>> defaults = {
        {kLaunchAtLogin, false},
        {kLaunchCount, 0},
        {kShowCompletedTasks, false},
        {kListingMode, 0},
        {kDueMode, 0},
        {kViewMode, 1},
        {kSortMode, 0},
        {kAutoHidePriority, false},
        {kDefaultTheme, 0},
        {kShowListHeaders, true},
        {kAlreadyReviewed, false},
        {kShowTaskCountStatusItem, false},
        {kTaskCountStatusItemShowsTotal, true},
        {kTaskCountStatusItemShowsDue, true},
        {kTaskCountStatusItemColorize, false},
        {kHideEmptyLists, false},
        {kSortOverdueOnTop, false},
        {kColorizeTaskTitles, true},
        {kWindowWidth, 381},
        {kWindowHeight, 509},
        {kWindowXPosition, 0},
        {kWindowYPosition, 0},
        {kDefaultListId, QString()},
        {kDefaultListTitle, QString()},
        {kRemindersTimeIsMidnight, false},
        {kMinimalistMode, false},
        {kTableAlternatingRows, false},
        {kReminderFolder, QString()},
        {kHideNotStartedTasks, false},
        {kCollapsedTasks, QStringList()},
    };
    return defaults;
}

void registerDefaults() {
    // Registers every pair from registeredDefaults, so each listed key reads as the value given
    // there until a value is written for it, as the header states; unlisted keys get nothing here.
    brax::UserDefaults::standard().registerDefaults(registeredDefaults());
}

} // namespace tarvo::app
