// SPDX-License-Identifier: GPL-3.0-or-later
// Refreshes of the sync engine over a local reminders folder of 1,000 and 10,000 open tasks in
// 20 lists: cold (empty mirror), warm (the same engine again) and reopened (a new engine, store
// and context over the saved mirror, as at the next start). Run from a release build:
//   ./build-release/bench/RefreshBench [count ...]
#include "TaskFolder.h"

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarvo;

namespace {

struct Stack {
    std::shared_ptr<LocalEventStore> store;
    std::unique_ptr<brax::PersistentContainer> container;
    std::unique_ptr<CalendarIO> engine;

    explicit Stack(const QString& root) {
        store = std::make_shared<LocalEventStore>(root + QStringLiteral("/Reminders"));
        container = std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                                TarvoModel::shared());
        container->setStoreFilePath(root + QStringLiteral("/Tarvo.sqlite"));
        container->loadPersistentStores();
        engine = std::make_unique<CalendarIO>(store);
        engine->setManagedContext(&container->viewContext());
    }

    // Milliseconds from the request to the completion of a forced refresh.
    double refresh() {
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        engine->refresh(true, [&] { loop.quit(); });
        loop.exec();
        return double(timer.nsecsElapsed()) / 1e6;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("org.tarvo.*=false"));
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {1000, 10000};

    std::printf("%8s %10s %10s %10s %10s\n", "tasks", "cold ms", "warm ms", "save ms", "reopen ms");
    for (const int count : counts) {
        QTemporaryDir dir;
        writeTaskFolder(dir.path() + QStringLiteral("/Reminders"), count, 20);
        double cold = 0, warm = 0, save = 0, reopened = 0;
        {
            Stack stack(dir.path());
            cold = stack.refresh();
            if (stack.engine->totalTaskCount() != count)
                std::fprintf(stderr, "expected %d tasks, got %d\n", count,
                             stack.engine->totalTaskCount());
            warm = stack.refresh();
            QElapsedTimer timer;
            timer.start();
            stack.container->viewContext().save();
            save = double(timer.nsecsElapsed()) / 1e6;
        }
        {
            Stack stack(dir.path());
            reopened = stack.refresh();
        }
        std::printf("%8d %10.1f %10.1f %10.1f %10.1f\n", count, cold, warm, save, reopened);
    }
    return 0;
}
