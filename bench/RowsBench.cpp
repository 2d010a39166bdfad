// SPDX-License-Identifier: GPL-3.0-or-later
// The task rows over 10,000 tasks in 20 lists: the time to paint one row (every row of the list
// painted once by the row delegate into an image, expanded and compact), the time from asking
// for a row's editor to the editor painted, and the time from focusing the due date's text to
// its calendar panel shown. Run under a display (xvfb-run -a) from a release build:
//   xvfb-run -a ./build-release/bench/RowsBench [TASKS (default 10000)]
#include "TaskFolder.h"

#include <Tarvo/TaskList/CustomExpandingDatePicker.h>
#include <Tarvo/TaskList/ExpandingDatePicker.h>
#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/MainViewModel.h>
#include <Tarvo/TaskList/MinimalistSegmentedControl.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>
#include <Tarvo/TaskList/TaskRowDelegate.h>
#include <Tarvo/TaskList/TaskRowEditor.h>
#include <Tarvo/TaskList/Translations.h>

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// One list per header row.
constexpr int kLists = 20;
// The number of rows whose editor is opened and timed.
constexpr int kRepeats = 20;

// Pumps events in slices of at most 5 ms until `done` holds or `milliseconds` pass. It reports
// nothing, so callers test the condition again afterwards, as with the editor and panel below.
void waitFor(const std::function<bool()>& done, int milliseconds = 30000) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Sorts a copy and takes the element at size / 2, the upper middle for an even count: {3, 1, 2, 4}
// sorts to {1, 2, 3, 4} and gives 3. An empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Rows painted by the delegate as the list paints them, every row of the list once (scrolling
// through it) or the first `rows` rows `passes` times (the rows on screen painted again, as on a
// change of hover or selection); answers microseconds per row.
double paintRows(tarvo::app::MainViewController& view, int rows = -1, int passes = 1) {
    // The list's delegate is cast to TaskRowDelegate so its sizeHint and paint are called
    // directly, outside the list's own paint path.
    tarvo::app::TaskListView* list = view.tableView();
    auto* delegate = static_cast<tarvo::app::TaskRowDelegate*>(list->itemDelegate());
    if (rows < 0)
        rows = view.tableModel()->rowCount();
    // The image is the viewport's size in device pixels, and every row is painted at the origin
    // with its own height, so each row paints over the last.
    QImage canvas(list->viewport()->size() * list->devicePixelRatioF(),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(list->devicePixelRatioF());
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.widget = list;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(option.font);
    QElapsedTimer clock;
    clock.start();
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = view.tableModel()->index(row);
            option.rect = QRect(QPoint(0, 0), delegate->sizeHint(option, index));
            delegate->paint(&painter, option, index);
        }
    }
    // Total nanoseconds / 1000 / paints gives microseconds per row; with 12 rows and 200 passes
    // the time is split over 2,400 paints.
    return double(clock.nsecsElapsed()) / 1000.0 / (rows * passes);
}

} // namespace

int main(int argc, char** argv) {
    // Line buffering makes each result appear as soon as it is printed, even when the output goes
    // to a pipe or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A missing argument gives 10,000. A zero, negative or non-numeric one (atoi gives 0) is
    // raised to 1.
    const int kTasks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir home;
    // Set before the application object exists, so files kept under these folders land in the
    // temporary directory.
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("tarvo");
    QApplication::setApplicationName("Tarvo");
    tarvo::app::installTranslations();

    const QString reminders = home.path() + "/Reminders";
    writeTaskFolder(reminders, kTasks, kLists);
    // The factory is set before the shared engine is fetched below, and returns a store over the
    // folder just written.
    tarvo::CalendarIO::setDefaultEventStoreFactory(
        [reminders] { return std::make_shared<tarvo::LocalEventStore>(reminders); });
    brax::PersistentContainer container(QStringLiteral("Tarvo"), tarvo::TarvoModel::shared());
    container.setStoreFilePath(home.path() + "/Tarvo.sqlite");
    container.loadPersistentStores();
    tarvo::CalendarIO& calendarIO = tarvo::CalendarIO::shared();
    calendarIO.setManagedContext(&container.viewContext());
    brax::UserDefaults& defaults = brax::UserDefaults::standard();
    defaults.registerDefaults({{"ViewMode", 1}, {"ShowListHeaders", true}});

    // The window is shown and made active, then the benchmark waits up to 30 s until the table has
    // at least as many rows as tasks.
    tarvo::app::MainViewController view(calendarIO, defaults);
    view.resize(381, 509);
    view.show();
    QApplication::setActiveWindow(&view);
    waitFor([&] { return view.tableModel()->rowCount() >= kTasks; });
    std::printf("%d rows\n", view.tableModel()->rowCount());

    // Mode 1 (expanded, the registered default) first, then 0 (compact). Each segment click
    // rebuilds the rows, so the wait is repeated.
    for (const int mode : {1, 0}) {
        view.viewModeControl()->segment(mode)->click();
        waitFor([&] { return view.tableModel()->rowCount() >= kTasks; });
        std::vector<double> perRow;
        // Five full passes over every row; their median is reported in milliseconds.
        for (int i = 0; i < 5; ++i)
            perRow.push_back(paintRows(view));
        std::printf("%s rows: paint %.4f ms per row (median of 5 passes over every row)\n",
                    mode == 1 ? "expanded" : "compact", median(perRow) / 1000.0);
        std::printf("%s rows on screen painted again: %.4f ms per row (12 rows, 200 times)\n",
                    mode == 1 ? "expanded" : "compact", paintRows(view, 12, 200) / 1000.0);
    }

    // Entering edit mode on a row, and opening the due date's calendar in it.
    std::vector<double> editing;
    std::vector<double> opening;
    // Rows without a task (taskAt answers null) are skipped. The loop ends after kRepeats editors
    // or at the last row.
    for (int row = 1; int(editing.size()) < kRepeats && row < view.tableModel()->rowCount();
         ++row) {
        if (!view.model().taskAt(row))
            continue;
        // Scrolling and its events happen before the clock starts, so they are not part of the
        // edit time.
        view.tableView()->scrollTo(view.tableModel()->index(row));
        QCoreApplication::processEvents();
        // The edit time covers the focus, the edit request, the wait for a visible editor and its
        // forced repaint.
        QElapsedTimer clock;
        clock.start();
        view.tableView()->setFocus();
        view.tableView()->edit(view.tableModel()->index(row));
        tarvo::app::TaskRowEditor* editor = nullptr;
        waitFor(
            [&] {
                // Of the visible editors found, the last one in the list is kept.
                for (auto* shown : view.tableView()->findChildren<tarvo::app::TaskRowEditor*>()) {
                    if (shown->isVisible())
                        editor = shown;
                }
                return editor != nullptr;
            },
            5000);
        // An editor that is not visible within 5 s ends the benchmark with status 1.
        if (!editor) {
            std::fprintf(stderr, "row %d: no editor\n", row);
            return 1;
        }
        // repaint paints at once, so the time includes the editor's first paint.
        editor->repaint();
        editing.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Only rows whose due field is shown are timed for the calendar. A panel not shown within
        // 5 s is not counted, so `opening` can hold fewer times than `editing`.
        if (!editor->dueField()->isHidden()) {
            tarvo::app::ExpandingDatePicker* date = editor->dueField()->textualDatePicker();
            clock.restart();
            // Focus with a mouse reason is the trigger whose time to a visible panel is measured.
            date->setFocus(Qt::MouseFocusReason);
            waitFor([&] { return date->panel() != nullptr && date->panel()->isVisible(); }, 5000);
            if (date->panel()) {
                date->panel()->repaint();
                opening.push_back(double(clock.nsecsElapsed()) / 1e6);
                date->closePanel(false);
            }
        }
        // Escape is sent to the title field, and the wait until the editor hides lets the next row
        // start with no editor open.
        editor->titleField()->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->titleField(), &escape);
        waitFor([&] { return !editor->isVisible(); }, 5000);
    }
    std::printf("entering edit mode on a row: %.2f ms (median of %zu)\n", median(editing),
                editing.size());
    std::printf("opening the date picker: %.2f ms (median of %zu)\n", median(opening),
                opening.size());
    return 0;
}
