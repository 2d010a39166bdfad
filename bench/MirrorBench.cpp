// SPDX-License-Identifier: GPL-3.0-or-later
// The mirror database: inserting and saving 10,000 task mirrors, and looking task mirrors up by
// their reminder's external identifier (the lookup every refresh makes once per reminder), both
// in a store opened just before (objects are read from the file) and again (objects in memory).
// Also a first refresh over an empty mirror: a lookup that finds nothing, then a new mirror, for
// 10,000 reminders before the one save.
//
//     ./build-release/bench/MirrorBench
#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/Reminder.h>

#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int taskCount = 10000;

std::vector<tarvo::Reminder> makeReminders() {
    const tarvo::Calendar calendar = tarvo::Calendar::create(
        "list", tarvo::Source(tarvo::SourceType::local, "local", "On My Computer"));
    std::vector<tarvo::Reminder> reminders;
    for (int i = 0; i < taskCount; ++i) {
        const QString uid =
            QStringLiteral("%1-4E7C-4A51-9F0B-%2").arg(i * 7919).arg(i, 12, 10, QChar('0'));
        tarvo::Reminder reminder = tarvo::Reminder::create(uid + ".ics", uid);
        reminder.setCalendar(calendar);
        reminders.push_back(reminder);
    }
    return reminders;
}

const std::vector<tarvo::Reminder>& reminders() {
    static const std::vector<tarvo::Reminder> list = makeReminders();
    return list;
}

std::unique_ptr<brax::PersistentContainer> openMirror(const QTemporaryDir& dir) {
    auto container =
        std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
    container->setStoreFilePath(dir.filePath("Tarvo.sqlite"));
    container->loadPersistentStores();
    return container;
}

void insertAll(brax::ManagedObjectContext& context) {
    for (const tarvo::Reminder& reminder : reminders())
        tarvo::Task::create(reminder, context);
}

void BM_InsertAndSave10000Tasks(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto container = openMirror(dir);
        state.ResumeTiming();
        insertAll(container->viewContext());
        container->viewContext().save();
    }
    state.counters["per task"] = benchmark::Counter(
        taskCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertAndSave10000Tasks)->Unit(benchmark::kMillisecond);

// 10,000 lookups in a store opened just before: every found object is read from the file.
void BM_10000LookupsInAFreshlyOpenedStore(benchmark::State& state) {
    QTemporaryDir dir;
    {
        auto container = openMirror(dir);
        insertAll(container->viewContext());
        container->viewContext().save();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto container = openMirror(dir);
        state.ResumeTiming();
        for (const tarvo::Reminder& reminder : reminders())
            benchmark::DoNotOptimize(tarvo::Task::fetch(reminder, container->viewContext()));
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["per lookup"] = benchmark::Counter(
        taskCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_10000LookupsInAFreshlyOpenedStore)->Unit(benchmark::kMillisecond);

// Lookups of mirrors that are already in memory (every refresh after the first).
void BM_LookupAgain(benchmark::State& state) {
    QTemporaryDir dir;
    auto container = openMirror(dir);
    insertAll(container->viewContext());
    container->viewContext().save();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvo::Task::fetch(reminders()[next], container->viewContext()));
        next = (next + 1) % reminders().size();
    }
}
BENCHMARK(BM_LookupAgain)->Unit(benchmark::kMicrosecond);

// The first refresh into an empty mirror: look up (nothing found), create, for every reminder.
void BM_FirstRefreshOf10000Reminders(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto container = openMirror(dir);
        state.ResumeTiming();
        brax::ManagedObjectContext& context = container->viewContext();
        for (const tarvo::Reminder& reminder : reminders()) {
            if (!tarvo::Task::fetch(reminder, context))
                tarvo::Task::create(reminder, context);
        }
        context.save();
    }
    state.counters["per reminder"] = benchmark::Counter(
        taskCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstRefreshOf10000Reminders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
