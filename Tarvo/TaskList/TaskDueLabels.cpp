// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskDueLabels.h"

#include "TaskDueDate.h"

#include <TarvoKit/Entities/Task.h>

#include <BraxCore/Clock.h>

#include <QLocale>

#include <utility>

namespace tarvo::app {

// The label is reused while the clock minute, completion state, due components and completion date
// all match the entry; otherwise it is rebuilt. The reference points into m_entries, so a later
// call that inserts or clears entries can invalidate it.
const DueLabel& TaskDueLabels::labelOf(const Task& task) {
    const QDateTime now = brax::Clock::now();
    // This is a minute index since the epoch. It makes each task's label change at most once per
    // minute.
    const qint64 minute = now.toSecsSinceEpoch() / 60;
    std::optional<DateComponents> due = task.reminder().dueDateComponents();
    std::optional<QDateTime> completion = task.completionDate();
    const bool completed = task.isCompleted();
    // Entries are keyed by the task's address.
    auto found = m_entries.find(&task);
    if (found != m_entries.end() && found->minute == minute && found->completed == completed &&
        found->due == due && found->completion == completion)
        return found->label;
    // At 20000 entries every label is dropped, including those of live tasks, which are rebuilt
    // when next asked for.
    if (found == m_entries.end()) {
        // Tasks come and go; the entries of those gone are dropped now and then.
        if (m_entries.size() >= 20000)
            m_entries.clear();
        found = m_entries.insert(&task, {});
    }
    // Due dates are kept to the minute: a minute's start is as good as its every second.
    *found = {std::move(due), std::move(completion), completed, minute, labelAt(task, now)};
    return found->label;
}

DueLabel TaskDueLabels::labelAt(const Task& task, const QDateTime& now) {
    DueLabel label;
    const std::optional<DueDate> due = dueDateOf(task);
    // Cancelled comes before completed. An open task without a due date gets an empty label.
    if (task.isCancelled()) {
        label.remaining = tr("Cancelled", "Label of a cancelled task");
        label.rounded = true;
        if (due)
            label.dueText = dueDateText(*due, now);
        return label;
    }
    if (task.isCompleted()) {
        // A completed task without a completion date shows today's date.
        const QDate day = task.completionDate().value_or(now).toLocalTime().date();
        label.remaining = QStringLiteral("\u2713 ") + QLocale().toString(day, QLocale::ShortFormat);
        label.rounded = true;
        if (due)
            label.dueText = dueDateText(*due, now);
        return label;
    }
    if (!due)
        return label;
    label.dueText = dueDateText(*due, now);
    const RemainingText remaining = remainingText(*due, now);
    label.remaining = remaining.text;
    label.urgent = remaining.urgent;
    // This uses the same passed rule as remainingText: the moment for a timed date, the end of the
    // day for a whole day.
    label.pastDue = due->time ? due->moment() <= now : due->day < now.date();
    label.longOverdue = task.dueDays() >= 7;
    // Due today or tomorrow and not passed: the remaining text is cleared and the due text carries
    // the colour instead.
    if (!label.pastDue && now.date().daysTo(due->day) <= 1) {
        label.remaining.clear();
        label.colorsDueText = true;
    }
    return label;
}

} // namespace tarvo::app
