// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the preferences window's three panes into PNG files (preferences-general.png,
// preferences-tasks.png, preferences-about.png) over a small store of coloured lists, with a
// recorded shortcut in each recorder.
//   PreferencesScreenshots <output folder>
// tools/preferences-screenshots builds it and runs it under a virtual display.
#include <Tarvo/Preferences/PreferencesWindow.h>
#include <Tarvo/Preferences/PreferencesWindowController.h>
#include <Tarvo/TaskList/Translations.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs events for the full time in 10 ms slices, with no early exit, so the window can lay out and
// paint each pane.
void settle(int milliseconds) {
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    // Settings and the store go under this temporary home; its XDG variables are set before the
    // application object exists.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tarvo");
    QApplication::setApplicationName("Tarvo");
    // In the desktop's language, as the application shows them.
    tarvo::app::installTranslations();
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);

    // The reminders folder lies under the temporary data home. No store file path is set, so the
    // container opens its store where it decides by default.
    const QString reminders = home.path() + "/data/tarvo/Tarvo/Reminders";
    QDir().mkpath(reminders);
    tarvo::CalendarIO::setDefaultEventStoreFactory(
        [reminders] { return std::make_shared<tarvo::LocalEventStore>(reminders); });
    brax::PersistentContainer container(QStringLiteral("Tarvo"), tarvo::TarvoModel::shared());
    container.loadPersistentStores();
    tarvo::CalendarIO& io = tarvo::CalendarIO::shared();
    io.setManagedContext(&container.viewContext());
    // Each title is paired with the RGB colour its list is given.
    const std::pair<const char*, tarvo::RgbColor> lists[] = {
        {"Groceries", {52, 168, 83}}, {"Home", {66, 133, 244}}, {"Work", {234, 134, 0}}};
    for (const auto& [title, color] : lists) {
        tarvo::List* list = io.createList(title);
        list->setColor(tarvo::Color::fromRgb(color));
        io.save(list);
    }
    container.viewContext().save();

    // Each shortcut recorder shows a recorded value. DefaultListTitle names one of the lists just
    // created.
    brax::UserDefaults& defaults = brax::UserDefaults::standard();
    defaults.set("GlobalShortcut", "Ctrl+Alt+T");
    defaults.set("QuickTaskShortcut", "Ctrl+Alt+Space");
    defaults.set("DefaultListTitle", "Home");

    auto window = tarvo::app::preferences::makePreferencesWindow(io, defaults);
    for (const char* pane : {"general", "tasks", "about"}) {
        // Panes are picked by name. The 700 ms settle lets each pane lay out before it is grabbed.
        window->show(QString::fromLatin1(pane));
        settle(700);
        const QString file = output + QStringLiteral("/preferences-%1.png").arg(pane);
        // Grabs the top-level window, frame contents included. The first file that cannot be
        // written ends the run with status 1.
        if (!window->window()->grab().save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
