// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main panel as a person sees it, into PNG files: expanded and compact view, light
// and dark appearance, and both views in the desktop's own appearance, over a small store of
// lists and tasks. Opened through the tray item like the application opens it, with one row
// selected and the pointer over another. The desktop's appearance is whatever the environment
// gives Qt: for example `-style Adwaita-Dark` (adwaita-qt6), or QT_QPA_PLATFORMTHEME=gtk3 with
// GTK_THEME=Adwaita:dark as on a GNOME desktop with a dark theme.
//   PanelScreenshots <output folder>
// tools/panel-screenshots builds it and runs it under a virtual display.
#include <Tarvo/StatusItem/MainViewPanel.h>
#include <Tarvo/StatusItem/StatusItemController.h>
#include <Tarvo/StatusItem/SyncEngine.h>
#include <Tarvo/StatusItem/TrayIcon.h>
#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>
#include <Tarvo/TaskList/Translations.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// A tray item that reports itself available, gives a fixed 24×24 place at (600, 0) and ignores
// icon, tooltip and menu; click() emits clicked, so each call toggles the panel the way a click on
// a real tray item does.
class ScreenshotTray : public tarvo::app::TrayIcon {
public:
    bool isAvailable() const override { return true; }
    QRect geometry() const override { return {600, 0, 24, 24}; }
    void setIcon(const QIcon&) override {}
    void setToolTip(const QString&) override {}
    void setContextMenu(QMenu*) override {}
    void show() override {}
    void click() { emit clicked(); }
};

// Spins the event loop in 10 ms slices until `done` holds or the time passes. It answers nothing,
// so each caller checks the outcome itself.
void waitFor(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The condition never holds, so this always runs events for the full time. That gives layouts,
// animations and repaints time to finish before a grab.
void settle(int milliseconds) {
    waitFor([] { return false; }, milliseconds);
}

// Fills the store with three coloured lists and eight tasks. Due dates are relative to the moment
// of the run, so some tasks are always overdue, some due today and some ahead: for example,
// now.addDays(-2) is two days late.
void makeStore(tarvo::CalendarIO& io) {
    const QDateTime now = QDateTime::currentDateTime();
    // Today at 17:30 local time; "Review pull requests" adds an hour, giving 18:30.
    const QDateTime today = QDateTime(now.date(), QTime(17, 30));
    struct SampleList {
        const char* title;
        tarvo::RgbColor color;
    };
    const SampleList lists[] = {
        {"Groceries", {52, 168, 83}}, {"Home", {66, 133, 244}}, {"Work", {234, 134, 0}}};
    // Kept in creation order, so a task's list index 0, 1 or 2 picks Groceries, Home or Work.
    std::vector<tarvo::List*> made;
    for (const SampleList& sample : lists) {
        tarvo::List* list = io.createList(sample.title);
        list->setColor(tarvo::Color::fromRgb(sample.color));
        io.save(list);
        made.push_back(list);
    }
    struct SampleTask {
        const char* title;
        int list;
        int priority;
        std::optional<QDateTime> due;
        bool flagged;
        const char* notes;
        const char* hexColor;
    };
    // A null notes or hexColor means the task has none.
    const SampleTask tasks[] = {
        {"Buy milk", 0, 2, today, false, nullptr, nullptr},
        {"Bread and butter", 0, 0, std::nullopt, false, "The rye one from the corner bakery",
         nullptr},
        {"Olive oil", 0, 1, now.addDays(4), false, nullptr, "#E0B000"},
        {"Call the plumber about the kitchen sink", 1, 3, now.addDays(-2), true, nullptr, nullptr},
        {"Water the plants", 1, 1, now.addDays(1), false, "Balcony and living room", nullptr},
        {"Send the quarterly report", 2, 3, now.addDays(-9), true, "Numbers from finance first",
         "#D93025"},
        {"Review pull requests", 2, 2, today.addSecs(3600), false, nullptr, nullptr},
        {"Plan the team offsite", 2, 0, now.addDays(12), false, nullptr, nullptr},
    };
    for (const SampleTask& sample : tasks) {
        // A null notes pointer becomes std::nullopt rather than an empty string.
        tarvo::Task* task =
            io.createTask(sample.title, made[size_t(sample.list)],
                          sample.notes ? std::optional<QString>(sample.notes) : std::nullopt,
                          sample.flagged, sample.priority, sample.due);
        if (sample.hexColor)
            task->setHexColor(sample.hexColor);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    // Store, settings and reminders all live under this temporary home. Its XDG variables are set
    // before the application object is made.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tarvo");
    QApplication::setApplicationName("Tarvo");
    tarvo::app::installTranslations();
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);

    // The factory captures its own copy of the path, so every event store CalendarIO asks for is
    // built on this folder.
    const QString reminders = home.path() + "/Reminders";
    QDir().mkpath(reminders);
    tarvo::CalendarIO::setDefaultEventStoreFactory(
        [reminders] { return std::make_shared<tarvo::LocalEventStore>(reminders); });
    // The store file is placed in the temporary home before loadPersistentStores opens it.
    brax::PersistentContainer container(QStringLiteral("Tarvo"), tarvo::TarvoModel::shared());
    container.setStoreFilePath(home.path() + "/Tarvo.sqlite");
    container.loadPersistentStores();
    tarvo::CalendarIO& io = tarvo::CalendarIO::shared();
    // Must come before makeStore, which creates its lists and tasks through this context.
    io.setManagedContext(&container.viewContext());
    brax::UserDefaults& defaults = brax::UserDefaults::standard();
    // Fallbacks only, for keys the loops below do not set; the panel size is 381 by 509.
    defaults.registerDefaults({{"ViewMode", 1},
                               {"ShowListHeaders", true},
                               {"ColorizeTaskTitles", true},
                               {"WindowWidth", 381},
                               {"WindowHeight", 509}});
    makeStore(io);
    // Saves the sample data before the panel first reads it.
    container.viewContext().save();

    auto tray = std::make_unique<ScreenshotTray>();
    // Kept before ownership moves into the controller; it stays valid for as long as the
    // controller lives.
    ScreenshotTray* trayIcon = tray.get();
    tarvo::app::StatusItemController controller(std::move(tray), tarvo::app::SyncEngine::shared(),
                                                defaults);
    controller.setMainViewFactory(&tarvo::app::MainViewController::makeMainView);
    controller.configureStatusItem();

    // In the table's own names, viewMode 1 is expanded and 0 compact, and theme 2 is light, 1 dark
    // and 0 the desktop's.
    struct Shot {
        const char* name;
        int viewMode;
        int theme;
    };
    const Shot shots[] = {{"expanded-light", 1, 2},
                          {"expanded-dark", 1, 1},
                          {"compact-light", 0, 2},
                          {"compact-dark", 0, 1},
                          // As the desktop has it (its style and colours; see the header).
                          {"expanded-desktop", 1, 0},
                          {"compact-desktop", 0, 0}};
    for (const Shot& shot : shots) {
        // Set before the click, so the panel opens already in this mode and appearance.
        defaults.set("ViewMode", shot.viewMode);
        defaults.set("DefaultTheme", shot.theme);
        trayIcon->click();
        tarvo::app::MainViewController* view = nullptr;
        // view is looked up again on each turn, because the controller may make its main view only
        // after the click has been handled.
        waitFor([&] {
            view = qobject_cast<tarvo::app::MainViewController*>(controller.mainViewController());
            return view && controller.mainViewPanel()->isVisible() &&
                   view->tableModel()->rowCount() > 0;
        });
        // Only a missing view ends the run; a panel that is still hidden or empty after ten
        // seconds is grabbed as it is.
        if (!view) {
            std::fprintf(stderr, "the panel did not open\n");
            return 1;
        }
        settle(400);
        // One row selected, the pointer over another.
        view->tableView()->setCurrentIndex(view->tableModel()->index(2));
        // Row 5's rectangle in viewport coordinates; its centre is sent as a hover move with (-1,
        // -1) as the previous position.
        const QRect hovered = view->tableView()->visualRect(view->tableModel()->index(5));
        const QPointF point = hovered.center();
        QHoverEvent hover(QEvent::HoverMove, point,
                          view->tableView()->viewport()->mapToGlobal(point), QPointF(-1, -1));
        // sendEvent delivers the event at once, without going through the event queue.
        QCoreApplication::sendEvent(view->tableView()->viewport(), &hover);
        settle(300);
        const QString path = output + "/panel-" + shot.name + ".png";
        // grab() renders only the panel widget itself, so popups and other windows are left out.
        if (!controller.mainViewPanel()->grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        trayIcon->click();
        // The second click closes the panel; waiting for it to hide lets the next shot open it
        // fresh with the new defaults.
        waitFor([&] { return !controller.mainViewPanel()->isVisible(); });
        settle(200);
    }

    // A row being edited, with the due date's calendar open over it; taken from the screen,
    // since the calendar is a window of its own.
    for (const Shot& shot : {Shot{"editing-light", 1, 2}, Shot{"suggestion-dark", 0, 1}}) {
        defaults.set("ViewMode", shot.viewMode);
        defaults.set("DefaultTheme", shot.theme);
        trayIcon->click();
        tarvo::app::MainViewController* view = nullptr;
        waitFor([&] {
            view = qobject_cast<tarvo::app::MainViewController*>(controller.mainViewController());
            return view && controller.mainViewPanel()->isVisible() &&
                   view->tableModel()->rowCount() > 0;
        });
        settle(300);
        // Row 3 is the row the reminder or the edit below acts on.
        view->tableView()->setCurrentIndex(view->tableModel()->index(3));
        settle(100);
        if (shot.viewMode == 1) {
            view->setReminder();
        } else {
            // A date typed into the title of a task without one: the suggestion under it.
            view->tableView()->edit(view->tableModel()->index(3));
            settle(100);
            // If editing did not put focus on a line edit, the text is not typed and the shot
            // shows the row as it is.
            if (auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                // Moves the cursor to the end without selecting, so the typed text is appended to
                // the title instead of replacing it.
                title->end(false);
                QTest::keyClicks(title, " tomorrow 9am");
            }
        }
        settle(500);
        const QRect frame = controller.mainViewPanel()->frameGeometry();
        const QString path = output + "/panel-" + shot.name + ".png";
        // Window 0 grabs from the whole screen. The area is 40 pixels wider than the panel's
        // frame, so anything reaching past its right edge is caught.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
            0, frame.left(), frame.top(), frame.width() + 40, frame.height());
        if (!screen.save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        // The popup is closed before the panel closes.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        trayIcon->click();
        waitFor([&] { return !controller.mainViewPanel()->isVisible(); });
        settle(200);
    }

    // The keyboard on the list (its focus ring), the sort menu and the swatch's colour choice,
    // in the dark appearance; taken from the screen, since menus are windows of their own.
    defaults.set("ViewMode", 1);
    // Set once for all three shots: expanded view, dark appearance.
    defaults.set("DefaultTheme", 1);
    for (const char* name : {"focus-dark", "sort-menu-dark", "color-menu-dark"}) {
        trayIcon->click();
        tarvo::app::MainViewController* view = nullptr;
        waitFor([&] {
            view = qobject_cast<tarvo::app::MainViewController*>(controller.mainViewController());
            return view && controller.mainViewPanel()->isVisible() &&
                   view->tableModel()->rowCount() > 0;
        });
        settle(300);
        const QString shot = QString::fromLatin1(name);
        if (shot == "focus-dark") {
            // Tab from the search field to the list, then down to a task.
            view->searchField()->setFocus(Qt::TabFocusReason);
            // Six presses take focus from the search field to the list through the panel's focus
            // chain; a change in that chain changes where focus lands.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(view->tableView(), Qt::Key_Down);
            QTest::keyClick(view->tableView(), Qt::Key_Down);
        }
        // 160 pixels wider on the right than the panel, to take in menus that open beyond it.
        const QRect frame = controller.mainViewPanel()->frameGeometry().adjusted(0, 0, 160, 0);
        const QString path = output + "/panel-" + shot + ".png";
        bool saved = false;
        // Settles, grabs the screen area, records whether the file was written, then closes any
        // popup, which also ends a menu's own loop.
        const auto grab = [&] {
            settle(400);
            saved = QGuiApplication::primaryScreen()
                        ->grabWindow(0, frame.left(), frame.top(), frame.width(), frame.height())
                        .save(path);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        };
        if (shot == "sort-menu-dark") {
            // The menu runs its own event loop until it closes.
            QTimer::singleShot(0, grab);
            view->sortModePopupButton()->showMenu();
        } else {
            if (shot == "color-menu-dark")
                view->selectColor(3);
            grab();
        }
        // false when the save failed.
        if (!saved) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        // Closes any popup still open, such as one the colour choice left behind.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        trayIcon->click();
        waitFor([&] { return !controller.mainViewPanel()->isVisible(); });
        settle(200);
    }
    return 0;
}
