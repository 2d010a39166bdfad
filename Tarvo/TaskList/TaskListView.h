// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

namespace tarvo::app {

class TaskListDragAndDrop;

// The list view of the task list: reports the row under the pointer, drags one row at a time
// under the application's private MIME type, and proposes every drop between two rows (before
// the row nearest to the pointer), letting TaskListDragAndDrop decide.
class TaskListView : public QListView {
    Q_OBJECT
public:
    explicit TaskListView(QWidget* parent = nullptr);
    using QListView::edit;

    void setDragAndDrop(TaskListDragAndDrop* dragAndDrop) { m_dragAndDrop = dragAndDrop; }
    int hoveredRow() const { return m_hoveredRow; }
    // Where the pointer is over the rows (viewport coordinates), while a row is hovered.
    QPoint hoverPosition() const { return m_hoverPosition; }
    // After a click that took its row away, the next row slides under a pointer that has not
    // moved: its hover buttons stay hidden and its controls take no click until the pointer
    // moves, so that a double click does not act on two rows.
    void disarmHover();
    bool isHoverArmed() const { return m_hoverArmed; }
    // True while a row is edited or dragged.
    bool isBusy() const { return state() != NoState; }
    // The gap a drop at `point` (viewport coordinates) goes to: the row it goes before.
    int proposedDropRow(const QPoint& point) const;

signals:
    // The row under the pointer changed; -1 when the pointer left the rows or the list scrolled
    // under it.
    void hoveredRowChanged(int row);

protected:
    // A row opened for editing grows to hold its editor: once it has, it is scrolled into view
    // whole, so that no field lies outside the list.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setHoveredRow(int row);
    // Whether the drag may drop here, and where: between rows at `proposedRow`, or (`onto`)
    // onto the task at that row, making the dragged task its subtask.
    bool validate(QDropEvent* event, int* proposedRow, bool* onto) const;

    TaskListDragAndDrop* m_dragAndDrop = nullptr;
    int m_hoveredRow = -1;
    QPoint m_hoverPosition;
    bool m_hoverArmed = true;
    QPoint m_disarmedAt;
    QPoint m_lastMousePosition;
    int m_dropIndicatorRow = -1;
    // The indicator frames the row a task is dropped onto instead of marking a gap.
    bool m_dropIndicatorOnto = false;
};

} // namespace tarvo::app
