// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvo::app {

// Where a task's row stands among subtasks.
struct TaskPlace {
    // Levels under the top (a subtask of a subtask: 2).
    int depth = 0;
    // Its subtasks, done ones and all of them (0 and 0: it has none).
    int subtasksDone = 0;
    int subtasks = 0;
    // Its subtasks are folded away.
    bool collapsed = false;
};

} // namespace tarvo::app
