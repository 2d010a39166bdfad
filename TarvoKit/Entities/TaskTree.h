// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tarvo {

// Subtasks under their parents, as the task list and the command line show them. Works on
// plain identifiers so that it serves any kind of row. Files of other programs may name a
// parent that is missing, lies in another list, is the task itself, or closes a loop of
// parents; such a task is shown at the top level, so every task is shown exactly once and a
// walk up the parents always ends.
class TaskTree {
public:
    struct Node {
        // The list the task is in: a parent counts only in the same list.
        QString group;
        // The task's UID and its parent's (empty: none).
        QString uid;
        QString parent;
    };

    // One row of the tree in display order.
    struct Row {
        int index = 0;
        int depth = 0;
    };

    // For each node the index of its parent among `nodes`, or -1 for the top level. A loop of
    // parents is broken at the node of the loop that comes first in `nodes`. Linear in the
    // number of nodes.
    static std::vector<int> parents(const std::vector<Node>& nodes);

    // The nodes in display order: top-level nodes in their order, each followed by its
    // subtasks (depth-first, siblings in their order), from `parents()`'s answer.
    static std::vector<Row> ordered(const std::vector<int>& parents);

    // `node` lies under `ancestor` (or is it); making `ancestor` a subtask of `node` would
    // close a loop.
    static bool isWithin(const std::vector<int>& parents, int node, int ancestor);
};

} // namespace tarvo
