// SPDX-License-Identifier: GPL-3.0-or-later
// Building the task list's rows (MainViewModel::reloadItems) for 10,000 open tasks in 20 lists,
// with each sort mode (argument 0 to 6) and with overdue tasks on top after the priority sort
// (argument 10): the filter, the sort, the grouping by list, the counts and the header rows.
// The tasks are real mirrors of a local reminders folder, fetched by the sync engine.
#include "TaskFolder.h"

#include <Tarvo/TaskList/MainViewModel.h>
#include <Tarvo/TaskList/TaskListUi.h>
#include <Tarvo/TaskList/TaskTable.h>

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// With one header row per list, the check in BM_ReloadItems expects 10,000 + 20 = 10,020 rows.
constexpr int kTasks = 10000;
constexpr int kLists = 20;

// A table with nothing clicked or selected (both rows answer -1) that ignores every call, so the
// model can rebuild its rows without a view.
class NoTable : public tarvo::app::TaskTable {
public:
    int clickedRow() const override { return -1; }
    int selectedRow() const override { return -1; }
    void reloadData() override {}
    void beginUpdates() override {}
    void endUpdates() override {}
    void removeRow(int, int) override {}
    void insertRow(int, int) override {}
    void deselectRow(int) override {}
    void deselectAll() override {}
    void selectRow(int) override {}
    void scrollRowToVisible(int) override {}
    void editRow(int, bool) override {}
};

// Ignores every call; runSheet answers false without showing anything.
class NoUi : public tarvo::app::TaskListUi {
public:
    void startSpinner() override {}
    void stopSpinner() override {}
    void focusSearchField() override {}
    void presentError(const QString&) override {}
    bool runSheet(const tarvo::app::Alert&, std::function<void(bool)>) override { return false; }
    void saveContext() override {}
    void applyTheme() override {}
    void applyMinimalistMode(bool, bool) override {}
    void setAlternatingRowColors(bool) override {}
};

// The store, mirror, engine and model, made once.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<tarvo::CalendarIO> calendarIO;
    std::unique_ptr<brax::UserDefaults> defaults;
    NoTable table;
    NoUi ui;
    std::unique_ptr<tarvo::app::MainViewModel> model;

    // The steps run in this order: the folder is written, the store file is loaded, and the engine
    // gets the context. Then the defaults are registered and the model is built over references to
    // all of them. Last, a forced refresh fills the mirror.
    Setup() {
        writeTaskFolder(dir.path() + "/Reminders", kTasks, kLists);
        container = std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                                tarvo::TarvoModel::shared());
        container->setStoreFilePath(dir.path() + "/Tarvo.sqlite");
        container->loadPersistentStores();
        calendarIO = std::make_unique<tarvo::CalendarIO>(
            std::make_shared<tarvo::LocalEventStore>(dir.path() + "/Reminders"));
        calendarIO->setManagedContext(&container->viewContext());
        defaults = std::make_unique<brax::UserDefaults>(dir.path() + "/settings.ini");
        defaults->registerDefaults(
            {{"ViewMode", 1}, {"ShowListHeaders", true}, {"ColorizeTaskTitles", true}});
        model = std::make_unique<tarvo::app::MainViewModel>(*calendarIO, *defaults, table, ui);
        // Events are pumped in slices of up to 50 ms until the refresh's completion callback sets
        // `done`; the loop has no time limit.
        bool done = false;
        calendarIO->refresh(true, [&] { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The model's tasks are set once, here, from the engine's results; the benchmark itself
        // never fetches again.
        model->tasks = calendarIO->cachedResults().tasks;
    }
};

// Made on first use and destroyed before the application object.
std::unique_ptr<Setup> g_setup;

// Built on the first benchmark's call, so after main has created the application object that the
// refresh's event pumping needs.
Setup& setup() {
    if (!g_setup)
        g_setup = std::make_unique<Setup>();
    return *g_setup;
}

// Argument 0 to 6 is passed as the sort mode. Argument 10 uses sort mode 0 with SortOverdueOnTop
// set.
void BM_ReloadItems(benchmark::State& state) {
    Setup& s = setup();
    const int mode = int(state.range(0));
    // Written on every run, so an earlier argument's setting never carries into the next one.
    s.defaults->set("SortOverdueOnTop", mode == 10);
    s.model->setSortMode(mode == 10 ? 0 : mode);
    // The filter and sort are applied once outside the timed loop so the row count can be checked
    // first.
    s.model->updateFilter();
    // The run is only timed when the rows have the expected shape: 10,000 tasks under 20 headers,
    // that is 10,020 rows.
    if (s.model->tasks.size() != size_t(kTasks) ||
        s.model->filteredItems().size() != size_t(kTasks + kLists)) {
        state.SkipWithError("the rows are not 10,000 tasks under 20 headers");
        return;
    }
    // Only reloadItems is timed. DoNotOptimize on the rows' data keeps the rebuilt list from being
    // treated as unused.
    for (auto _ : state) {
        s.model->reloadItems();
        benchmark::DoNotOptimize(s.model->filteredItems().data());
    }
}
// DenseRange(0, 6) plus Arg(10) gives eight runs, reported in milliseconds.
BENCHMARK(BM_ReloadItems)->DenseRange(0, 6)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

// The application object comes first because Setup pumps its events. g_setup is reset before `app`
// goes out of scope, so the store, engine and model die while it still exists.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_setup.reset();
    return 0;
}
