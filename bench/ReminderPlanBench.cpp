// SPDX-License-Identifier: GPL-3.0-or-later
// Planning the next reminder over 10,000 open tasks: the scan the tray process makes at every
// timer, clock change and store change (BM_Plan), and working out each task's reminder moments,
// which happens once per read of the store on its own thread (BM_Items). The tasks are a mix of
// due times, whole days, alarms and tasks without a date.
#include <TarvoKit/Reminders/ReminderPlanner.h>

#include <benchmark/benchmark.h>

#include <QTimeZone>

#include <vector>

namespace {

QList<tarvo::Reminder> reminders(int count) {
    QList<tarvo::Reminder> all;
    const QDateTime base(QDate(2026, 12, 12), QTime(12, 0));
    for (int i = 0; i < count; ++i) {
        tarvo::Reminder reminder = tarvo::Reminder::create(QString::number(i), QString::number(i));
        reminder.setTitle(QStringLiteral("Task number %1").arg(i));
        const QDateTime due = base.addSecs(qint64(i % 31 - 10) * 86400 + (i % 24) * 3600);
        switch (i % 4) {
        case 0:
            break; // no date
        case 1:
            reminder.setDueDateComponents(
                tarvo::DateComponents::fromDateTime(due, QTimeZone("Europe/Berlin")));
            reminder.setAlarms({tarvo::Alarm::withAbsoluteDate(due)});
            break;
        case 2:
            reminder.setDueDateComponents(tarvo::DateComponents::fromDate(due.date()));
            break;
        default:
            reminder.setDueDateComponents(
                tarvo::DateComponents::fromDateTime(due, QTimeZone::utc()));
            reminder.setDueRelativeAlarmOffsets({-900});
            break;
        }
        all << reminder;
    }
    return all;
}

std::vector<tarvo::ReminderItem> items(const QList<tarvo::Reminder>& reminders) {
    std::vector<tarvo::ReminderItem> planned;
    for (const tarvo::Reminder& reminder : reminders) {
        if (auto item = tarvo::ReminderPlanner::item(reminder, 9))
            planned.push_back(std::move(*item));
    }
    return planned;
}

void BM_Plan(benchmark::State& state) {
    const std::vector<tarvo::ReminderItem> planned = items(reminders(int(state.range(0))));
    const qint64 now = QDateTime(QDate(2026, 12, 12), QTime(12, 0)).toMSecsSinceEpoch();
    for (auto _ : state)
        benchmark::DoNotOptimize(tarvo::ReminderPlanner::plan(planned, now - 60000, now));
    state.counters["reminding"] = double(planned.size());
}
BENCHMARK(BM_Plan)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Items(benchmark::State& state) {
    const QList<tarvo::Reminder> all = reminders(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(items(all));
}
BENCHMARK(BM_Items)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
