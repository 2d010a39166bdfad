// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskDueDate.h"

#include <QString>

#include <optional>

namespace tarvo::app {

// What a task row's editor edits: the title, the notes (empty for none), the due date and how
// the task repeats (RRULE text; empty when it does not).
struct TaskRowValues {
    QString title;
    QString notes;
    std::optional<DueDate> due;
    QString repeat;

    friend bool operator==(const TaskRowValues&, const TaskRowValues&) = default;
};

} // namespace tarvo::app
