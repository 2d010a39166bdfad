// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QString>

// Settings keys and menu item tags shared by the main panel's parts.
namespace tarvo::app::mainview {

inline const QString kListingMode = QStringLiteral("ListingMode");
inline const QString kDueMode = QStringLiteral("DueMode");
inline const QString kSortMode = QStringLiteral("SortMode");
inline const QString kViewMode = QStringLiteral("ViewMode");
inline const QString kShowCompletedTasks = QStringLiteral("ShowCompletedTasks");
inline const QString kSortOverdueOnTop = QStringLiteral("SortOverdueOnTop");
inline const QString kHideNotStartedTasks = QStringLiteral("HideNotStartedTasks");
inline const QString kDefaultTheme = QStringLiteral("DefaultTheme");

// Menu items with a tag of 100 or more keep their check mark when the sort mode changes.
inline constexpr int kFirstKeptTag = 100;
inline const char* const kTagProperty = "tarvoTag";

inline int tagOf(const QAction* action) {
    return action->property(kTagProperty).toInt();
}

} // namespace tarvo::app::mainview
