// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tarvo::app {

class MainViewModel;

// Dragging one row of the task list inside the same list: a task dropped under another list's
// header moves into that list, a header dropped next to another header reorders the lists.
// The drag carries only the dragged row's index, under a MIME type private to the application,
// so a drop means something only in the list it came from.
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

    // Whether a drop at `proposedRow` may happen: `fromTable` says the drag comes from a task
    // list and `fromThisTable` from this one; `rowAtLocation` is the row under the pointer (-1
    // for none).
    bool validateDrop(bool fromTable, bool fromThisTable, int rowAtLocation, int proposedRow,
                      DropOperation operation) const;
    // Performs a drop of `payload` at `row`; answers whether it was accepted.
    bool acceptDrop(const QByteArray& payload, int row, DropOperation operation);

private:
    MainViewModel& m_model;
};

} // namespace tarvo::app
