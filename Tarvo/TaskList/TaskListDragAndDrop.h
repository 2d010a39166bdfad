// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarvo::app {

class MainViewModel;

// Dragging one row of the task list inside the same list: a task dropped under another list's
// header moves into that list, a task dropped onto another task becomes its subtask, a header
// dropped between two lists (or after the last one) reorders the lists. The drag carries only the
// dragged row's index, under a MIME type private to the application, so a drop means something only
// in the list it came from.
class TaskListDragAndDrop {
public:
    // Where a drop lands: between rows, before the proposed row, or onto the proposed row.
    enum class DropOperation { on = 0, above = 1 };

    static const QString mimeType; // "application/x-tarvo-task-row"

    explicit TaskListDragAndDrop(MainViewModel& model);

    // The payload of a drag of these rows; none (the drag does not start) unless exactly one.
    static std::optional<QByteArray> writeRows(const std::vector<int>& rows);
    // The dragged row a payload names; none when it is not a payload of writeRows().
    static std::optional<int> readRow(const QByteArray& payload);

    // Where a drop of `draggedRow` goes with the pointer over `rowAtLocation` (-1 for none),
    // for the gap `proposedRow` nearest to the pointer. A task goes into that gap: under a
    // header's lower half it goes into that header's list, even the last list without tasks. A
    // list goes between lists: over a header's upper half before that list, anywhere else over
    // a list's rows after that list, below every row to the end.
    int dropRowFor(int draggedRow, int rowAtLocation, int proposedRow) const;

    // Whether a drop at `proposedRow` may happen: `fromTable` says the drag comes from a task
    // list and `fromThisTable` from this one; `rowAtLocation` is the row under the pointer (-1
    // for none); `draggedRow` is the dragged row, -1 when it is not known (then a drop over a
    // header must go just above a header).
    bool validateDrop(bool fromTable, bool fromThisTable, int rowAtLocation, int proposedRow,
                      DropOperation operation, int draggedRow = -1) const;
    // Performs a drop of `payload` at `row`; answers whether it was accepted. A task dropped
    // into a gap leaves its parent; dropped onto a task it becomes that task's subtask.
    bool acceptDrop(const QByteArray& payload, int row, DropOperation operation);

    // Makes the task at the first row a subtask of the task at the second (the list's command,
    // with its undo step); answers whether it did.
    std::function<bool(int row, int parentRow)> makeSubtask;

private:
    // The first header after `row`, or the row count when there is none.
    int nextHeaderAfter(int row) const;

    MainViewModel& m_model;
};

} // namespace tarvo::app
