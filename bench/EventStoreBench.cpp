// SPDX-License-Identifier: GPL-3.0-or-later
// Reading reminders from the local folder store: 1,000 and 10,000 reminders over 20 lists, the
// way the sync engine's refresh reads them (reset, then every open reminder of every list).
//   cold: a new store, nothing parsed yet (every file is read and parsed)
//   warm: the same store again (files unchanged since the last read come from its parse cache)
// The folders are generated once per size in a temporary directory.
#include <TarvoKit/EventStore/LocalEventStore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <future>
#include <map>
#include <memory>

namespace {

constexpr int kLists = 20;

// Four kinds of files as other tools write them: due in UTC, due in a zone with its definition,
// all-day with an alarm, and completed.
QByteArray item(int i) {
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    const QByteArray n = QByteArray::number(i);
    if (i % 4 == 1) {
        text +=
            "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
            "END:STANDARD\r\nBEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
            "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    }
    text +=
        "BEGIN:VTODO\r\nUID:bench-" + n +
        "\r\nDTSTAMP:20261201T080000Z\r\nCREATED:20261201T080000Z\r\n"
        "LAST-MODIFIED:20261201T080000Z\r\nSUMMARY:Task number " +
        n +
        " with a title of ordinary length\r\nDESCRIPTION:Some notes\\nover two lines\r\nPRIORITY:" +
        QByteArray::number(i % 10) + "\r\nX-APPLE-SORT-ORDER:" + n + "\r\n";
    switch (i % 4) {
    case 0:
        text += "DUE:20270105T080000Z\r\nSTATUS:NEEDS-ACTION\r\n";
        break;
    case 1:
        text += "DUE;TZID=Europe/Berlin:20270615T093000\r\n";
        break;
    case 2:
        text += "DUE;VALUE=DATE:20270110\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\n"
                "TRIGGER;VALUE=DATE-TIME:20270109T170000Z\r\nEND:VALARM\r\n";
        break;
    default:
        text += "STATUS:COMPLETED\r\nCOMPLETED:20261202T080000Z\r\nPERCENT-COMPLETE:100\r\n";
        break;
    }
    return text + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// A folder of `count` reminders over kLists lists, made once per size.
QString folderWith(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        for (int list = 0; list < kLists; ++list) {
            const QString folder = dir->path() + QStringLiteral("/list-%1").arg(list);
            QDir().mkpath(folder);
            QFile name(folder + QStringLiteral("/displayname"));
            name.open(QIODevice::WriteOnly);
            name.write("List " + QByteArray::number(list));
        }
        for (int i = 0; i < count; ++i) {
            QFile file(dir->path() +
                       QStringLiteral("/list-%1/bench-%2.ics").arg(i % kLists).arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(item(i));
        }
    }
    return dir->path();
}

qsizetype fetchOpen(tarvo::EventStore& store) {
    std::promise<qsizetype> answer;
    store.fetchReminders(tarvo::EventStore::predicateForIncompleteReminders({}, {}, {}),
                         [&answer](const std::optional<QList<tarvo::Reminder>>& reminders) {
                             answer.set_value(reminders ? reminders->size() : -1);
                         });
    return answer.get_future().get();
}

void BM_ReadCold(benchmark::State& state) {
    const QString root = folderWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tarvo::LocalEventStore store(root);
        store.reset();
        benchmark::DoNotOptimize(fetchOpen(store));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadWarm(benchmark::State& state) {
    const QString root = folderWith(static_cast<int>(state.range(0)));
    tarvo::LocalEventStore store(root);
    fetchOpen(store);
    for (auto _ : state) {
        store.reset();
        benchmark::DoNotOptimize(fetchOpen(store));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ReadCold)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ReadWarm)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
