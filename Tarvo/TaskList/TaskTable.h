// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvo::app {

// The table operations the task list's model and commands drive, by row index into the model's
// flat row list. The panel implements them over its list view; tests record them.
//
// Between beginUpdates() and endUpdates() removals and insertions refer to the rows as they
// stand after the earlier changes of the same batch.
class TaskTable {
public:
    // Animation codes; combinations are sums (slideUp + fade).
    enum Animation { none = 0, fade = 1, gap = 2, slideUp = 16, slideDown = 32 };

    virtual ~TaskTable() = default;

    // The row a context menu or a click was made on, -1 for none.
    virtual int clickedRow() const = 0;
    // The selected row, -1 for none.
    virtual int selectedRow() const = 0;

    virtual void reloadData() = 0;
    virtual void beginUpdates() = 0;
    virtual void endUpdates() = 0;
    virtual void removeRow(int row, int animation) = 0;
    virtual void insertRow(int row, int animation) = 0;
    virtual void deselectRow(int row) = 0;
    virtual void deselectAll() = 0;
    // Selects exactly this row.
    virtual void selectRow(int row) = 0;
    virtual void scrollRowToVisible(int row) = 0;
    // Starts editing the row's title, with the text selected when `selectAll`.
    virtual void editRow(int row, bool selectAll) = 0;
};

} // namespace tarvo::app
