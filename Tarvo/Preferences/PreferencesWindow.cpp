// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesWindow.h"

#include "AboutPreferencesViewController.h"
#include "GeneralPreferencesViewController.h"
#include "PreferencesWindowController.h"
#include "TasksPreferencesViewController.h"

#include "Tarvo/StatusItem/StoreChoice.h"

#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

namespace tarvo::app::preferences {

std::unique_ptr<PreferencesWindowController> makePreferencesWindow(CalendarIO& calendarIO,
                                                                   brax::UserDefaults& defaults) {
    const auto* local = dynamic_cast<const LocalEventStore*>(&calendarIO.eventStore());
    const QString tasksLocation = local ? local->rootPath() : StoreChoice::localFolder();
    std::vector<PreferencePane*> panes = {
        new GeneralPreferencesViewController(defaults, tasksLocation),
        new TasksPreferencesViewController(calendarIO, defaults),
        new AboutPreferencesViewController(),
    };
    return std::make_unique<PreferencesWindowController>(
        std::move(panes), PreferencesWindowController::Style::toolbarItems, true, true, defaults);
}

} // namespace tarvo::app::preferences
