// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskDueDate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvo::app {

// What a task row's editor edits: the title, the notes (empty for none; several lines), the due
// date, how the task repeats (RRULE text; empty when it does not), its tags and its start.
struct TaskRowValues {
    QString title;
    QString notes;
    std::optional<DueDate> due;
    QString repeat;
    QStringList tags;
    std::optional<DueDate> start;

    friend bool operator==(const TaskRowValues&, const TaskRowValues&) = default;
};

} // namespace tarvo::app
