// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesWindow.h"

#include "AboutPreferencesViewController.h"
#include "AccountsPreferencesViewController.h"
#include "GeneralPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "ShortcutRecorder.h"
#include "TasksPreferencesViewController.h"

#include "Tarvo/StatusItem/StoreChoice.h"

#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

namespace tarvo::app::preferences {

std::unique_ptr<PreferencesWindowController> makePreferencesWindow(CalendarIO& calendarIO,
                                                                   brax::UserDefaults& defaults,
                                                                   bool desktopBindsShortcuts,
                                                                   SyncScheduler* accounts) {
    // When the calendar's event store is a LocalEventStore, the General pane shows that store's
    // own folder; for any other store it shows StoreChoice::localFolder().
    const auto* local = dynamic_cast<const LocalEventStore*>(&calendarIO.eventStore());
    const QString tasksLocation = local ? local->rootPath() : StoreChoice::localFolder();
    auto* general = new GeneralPreferencesViewController(defaults, tasksLocation);
    auto* tasks = new TasksPreferencesViewController(calendarIO, defaults);
    // Without desktop-bound global shortcuts, both recorders show a command line to bind by hand:
    // the General pane's toggles the panel, the Tasks pane's opens quick entry.
    if (!desktopBindsShortcuts) {
        general->shortcutView()->showDesktopBinding(
            ShortcutRecorder::tarvoCommand(QStringLiteral("--toggle-panel")));
        tasks->shortcutView()->showDesktopBinding(
            ShortcutRecorder::tarvoCommand(QStringLiteral("--toggle-quick-entry")));
    }
    // This order is the toolbar order and the Alt+number order: General is Alt+1, Tasks Alt+2,
    // then Accounts (only with a scheduler) and About last.
    std::vector<PreferencePane*> panes = {general, tasks};
    if (accounts)
        panes.push_back(new AccountsPreferencesViewController(*accounts));
    panes.push_back(new AboutPreferencesViewController());
    // Animated switching, and a toolbar hidden only for a single pane, which never happens here
    // since General, Tasks and About are always present.
    return std::make_unique<PreferencesWindowController>(
        std::move(panes), PreferencesWindowController::Style::toolbarItems, true, true, defaults);
}

} // namespace tarvo::app::preferences
