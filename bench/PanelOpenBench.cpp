// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a click on the tray icon to the first painted task list, with 10,000 open tasks
// in 20 lists in the store: the status item toggles the panel, the panel makes its content (the
// first time), places and shows itself, the task list fetches (from the engine's cache, filled
// by the start-up refresh as in the application) and paints. Run under a display, for example
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-release/bench/PanelOpenBench
// It prints the first open and then five re-opens, each as "click to first paint of the panel"
// and "click to first paint showing the rows".
#include "TaskFolder.h"

#include <Tarvo/StatusItem/MainViewPanel.h>
#include <Tarvo/StatusItem/StatusItemController.h>
#include <Tarvo/StatusItem/SyncEngine.h>
#include <Tarvo/StatusItem/TrayIcon.h>
#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>
#include <Tarvo/TaskList/Translations.h>

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTasks = 10000;
constexpr int kLists = 20;

// A tray that is there and shows nothing; the harness clicks it.
class HarnessTray : public tarvo::app::TrayIcon {
public:
    bool isAvailable() const override { return true; }
    QRect geometry() const override { return {900, 0, 24, 24}; }
    void setIcon(const QIcon&) override {}
    void setToolTip(const QString&) override {}
    void setContextMenu(QMenu*) override {}
    void show() override {}
    void click() { emit clicked(); }
};

// Notes the first paint of any panel widget and the first paint of the list with rows.
class PaintWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 firstPaint = -1;
    qint64 rowsPaint = -1;

    void start() {
        firstPaint = rowsPaint = -1;
        clock.start();
    }
    bool done() const { return rowsPaint >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !clock.isValid())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !qobject_cast<tarvo::app::MainViewPanel*>(widget->window()))
            return false;
        if (firstPaint < 0)
            firstPaint = clock.nsecsElapsed();
        auto* view = qobject_cast<tarvo::app::TaskListView*>(widget->parentWidget());
        if (rowsPaint < 0 && view && widget == view->viewport() && view->model() &&
            view->model()->rowCount() > kLists)
            rowsPaint = clock.nsecsElapsed();
        return false;
    }
};

void waitFor(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tarvo");
    QApplication::setApplicationName("Tarvo");
    tarvo::app::installTranslations();

    const QString reminders = home.path() + "/Reminders";
    writeTaskFolder(reminders, kTasks, kLists);
    tarvo::CalendarIO::setDefaultEventStoreFactory(
        [reminders] { return std::make_shared<tarvo::LocalEventStore>(reminders); });
    brax::PersistentContainer container(QStringLiteral("Tarvo"), tarvo::TarvoModel::shared());
    container.setStoreFilePath(home.path() + "/Tarvo.sqlite");
    container.loadPersistentStores();
    tarvo::CalendarIO& calendarIO = tarvo::CalendarIO::shared();
    calendarIO.setManagedContext(&container.viewContext());
    brax::UserDefaults::standard().registerDefaults({{"ViewMode", 1},
                                                     {"ShowListHeaders", true},
                                                     {"ColorizeTaskTitles", true},
                                                     {"WindowWidth", 381},
                                                     {"WindowHeight", 509}});

    // The start-up refresh of the application.
    QElapsedTimer refreshClock;
    refreshClock.start();
    bool refreshed = false;
    calendarIO.refresh(true, [&] { refreshed = true; });
    waitFor([&] { return refreshed; });
    std::printf("start-up refresh of %d tasks: %lld ms\n", kTasks, refreshClock.elapsed());

    auto tray = std::make_unique<HarnessTray>();
    HarnessTray* trayIcon = tray.get();
    tarvo::app::StatusItemController controller(std::move(tray), tarvo::app::SyncEngine::shared(),
                                                brax::UserDefaults::standard());
    controller.setMainViewFactory(&tarvo::app::MainViewController::makeMainView);
    controller.configureStatusItem();

    PaintWatch watch;
    app.installEventFilter(&watch);
    for (int round = 0; round < 6; ++round) {
        watch.start();
        trayIcon->click();
        waitFor([&] { return watch.done(); });
        std::printf("%s: click to first paint %.1f ms, to the rows painted %.1f ms\n",
                    round == 0 ? "first open" : "re-open", watch.firstPaint / 1e6,
                    watch.rowsPaint / 1e6);
        // Close (the fade-out ends with the panel hidden) and let the saves run.
        trayIcon->click();
        waitFor([&] { return !controller.mainViewPanel()->isVisible(); });
        QElapsedTimer settle;
        settle.start();
        waitFor([&] { return settle.elapsed() > 300; });
    }
    return 0;
}
