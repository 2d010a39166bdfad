// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tarvo/App/CommandOutput.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

namespace tarvo {
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

// How `tarvo list` prints tasks: aligned columns for a person (completion mark, number, ID
// prefix, priority marks, due date in words near today, repeat mark, flag, title, list), or JSON
// for a program. Every text that comes from a task or list is made safe for a terminal first.
class TaskPrinter {
public:
    struct Options {
        bool colors = false;
        bool notes = false;
        // The panel's sort mode (0-6) that orders the tasks within each list.
        int sortMode = 0;
        QDateTime now;
    };

    // `numbers` gives each task's short number.
    TaskPrinter(Options options, QHash<const Task*, int> numbers);

    // The tasks grouped by the lists' order (tasks of other lists last), sorted within a list,
    // each subtask indented under its parent; tags follow the title.
    QString text(const std::vector<Task*>& tasks, const std::vector<List*>& lists) const;
    // One JSON array of objects with number, id, list, title, notes, due, start, priority,
    // flagged, completed, repeats (the recurrence rule, or null), parent (a UID, or null) and
    // tags, in the tasks' order.
    CommandOutput json(const std::vector<Task*>& tasks) const;

    // The due date in words as the list shows it: "today 17:00", "tomorrow", "Friday 09:30"
    // within the coming week, "yesterday", else the date; date-only dues without a time.
    static QString dueText(const QDateTime& due, bool hasTime, const QDateTime& now);
    // Whether colours suit the output: `mode` is "always", "never" or "auto" (a terminal on
    // standard output and no NO_COLOR in the environment). Throws UsageError for other modes.
    static bool wantsColors(const QString& mode, bool isTerminal);

private:
    Options m_options;
    QHash<const Task*, int> m_numbers;
};

} // namespace tarvo::app
