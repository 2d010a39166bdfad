// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskListDragAndDrop.h"

#include "MainViewModel.h"
#include "PanelUndo.h"
#include "TaskListTableModel.h"
#include "TaskListUi.h"
#include "TaskTable.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QList>

#include <algorithm>
#include <exception>

namespace tarvo::app {
namespace {

// Marks the payload as this application's, so that foreign data of the same type is refused.
constexpr quint32 kPayloadMagic = 0x54524f57; // "TROW"

} // namespace

const QString TaskListDragAndDrop::mimeType = QStringLiteral("application/x-tarvo-task-row");

TaskListDragAndDrop::TaskListDragAndDrop(MainViewModel& model)
    : m_model(model) {}

// A drag of no rows, of several rows or of a negative row gets no payload, so the view does not
// start it: {3} gives a payload, {3, 4} gives none.
std::optional<QByteArray> TaskListDragAndDrop::writeRows(const std::vector<int>& rows) {
    if (rows.size() != 1 || rows.front() < 0)
        return std::nullopt;
    // The payload is the marker followed by a one-element list holding the row, in Qt's stream
    // format; readRow() reads the same two values in the same order.
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << kPayloadMagic << QList<qint32>{qint32(rows.front())};
    return payload;
}

std::optional<int> TaskListDragAndDrop::readRow(const QByteArray& payload) {
    QDataStream stream(payload);
    quint32 magic = 0;
    QList<qint32> rows;
    // A truncated or foreign payload leaves the stream status not Ok or the marker different; an
    // empty row list is refused too, and only the first row is used.
    stream >> magic >> rows;
    if (stream.status() != QDataStream::Ok || magic != kPayloadMagic || rows.isEmpty())
        return std::nullopt;
    return int(rows.front());
}

// Answers the first header greater than `row` in listIndices() order: with headers 0, 4 and 9, row
// 5 gives 9, and row 9 or beyond gives the filtered row count, the gap after the last row.
int TaskListDragAndDrop::nextHeaderAfter(int row) const {
    for (int header : m_model.listIndices()) {
        if (header > row)
            return header;
    }
    return int(m_model.filteredItems().size());
}

// A task drop, or a pointer over no row, keeps the proposed gap. A list dropped over a header
// whose gap is that header goes before that list. Anywhere else it goes to the next header, so
// with headers 0 and 5 and the pointer over task row 2, the drop row becomes 5.
int TaskListDragAndDrop::dropRowFor(int draggedRow, int rowAtLocation, int proposedRow) const {
    if (!m_model.listAt(draggedRow) || rowAtLocation < 0)
        return proposedRow;
    if (m_model.listAt(rowAtLocation) && proposedRow == rowAtLocation)
        return rowAtLocation;
    return nextHeaderAfter(rowAtLocation);
}

bool TaskListDragAndDrop::validateDrop(bool fromTable, bool fromThisTable, int rowAtLocation,
                                       int proposedRow, DropOperation operation,
                                       int draggedRow) const {
    // Drags from anything but a task list are refused.
    if (!fromTable)
        return false;
    // Onto a row, only a task of this table may go, and only onto another open task. That task
    // must not lie inside the dragged one, which would form a cycle, and must not already be its
    // parent.
    if (operation == DropOperation::on) {
        Task* dragged = m_model.taskAt(draggedRow);
        Task* target = m_model.taskAt(proposedRow);
        return fromThisTable && dragged && target && dragged != target && !target->isCompleted() &&
               !m_model.isWithin(target, dragged) &&
               target->externalIdentifier() != dragged->parentIdentifier();
    }
    // A gap drop may use `count` itself, the gap after the last row; anything outside 0 through
    // `count` is refused.
    const int count = int(m_model.filteredItems().size());
    const std::vector<int>& headers = m_model.listIndices();
    const bool atHeader = std::find(headers.begin(), headers.end(), proposedRow) != headers.end();
    if (proposedRow < 0 || proposedRow > count)
        return false;
    // A header may go only to a header gap or to the end. Its own row and the next header after it
    // are refused, since both leave the list where it already is.
    if (m_model.listAt(draggedRow)) {
        // Between lists, and somewhere else than where it is.
        if ((!atHeader && proposedRow != count) || proposedRow == draggedRow ||
            proposedRow == nextHeaderAfter(draggedRow))
            return false;
    } else if (Task* task = m_model.taskAt(draggedRow)) {
        // Under some header, of a list that takes changes.
        if (headers.empty() || headers.front() >= proposedRow)
            return false;
        // The gap belongs to the nearest header above it, searched upward from the row before the
        // gap.
        List* target = nullptr;
        for (int above = std::min(proposedRow, count) - 1; above >= 0 && !target; --above)
            target = m_model.listAt(above);
        if (TaskListTableModel::isReadOnly(task) || TaskListTableModel::isReadOnly(target))
            return false;
    } else if (m_model.listAt(rowAtLocation) && !atHeader) {
        return false;
    }
    // Every case that gets this far also needs a gap drop from this table.
    return operation == DropOperation::above && fromThisTable;
}

bool TaskListDragAndDrop::acceptDrop(const QByteArray& payload, int row, DropOperation operation) {
    const std::optional<int> from = readRow(payload);
    const int count = int(m_model.filteredItems().size());
    // The payload's row is checked against the current filtered rows, which may have changed since
    // the drag began; a drop on its own row does nothing.
    if (!from || *from == row || *from < 0 || *from >= count)
        return false;
    if (operation == DropOperation::on)
        return m_model.taskAt(*from) && m_model.taskAt(row) && makeSubtask &&
               makeSubtask(*from, row);
    const bool down = *from < row;
    Item* dragged = m_model.itemAt(*from);

    if (auto* list = dynamic_cast<List*>(dragged)) {
        // Between lists only. Up, the list at the drop row is the one whose place it takes;
        // down, the one just above the drop, after which it goes.
        const std::vector<int>& headers = m_model.listIndices();
        if (row != count && std::find(headers.begin(), headers.end(), row) == headers.end())
            return false;
        List* target = nullptr;
        if (down) {
            for (int above = row - 1; above >= 0 && !target; --above)
                target = m_model.listAt(above);
        } else {
            target = m_model.listAt(row);
        }
        if (!target || target == list)
            return false;
        // Positions are indices in calendarIO().lists(), taken before and after reorder() so the
        // undo step can restore the old order.
        const auto positionOf = [this](List* wanted) {
            const std::vector<List*> lists = m_model.calendarIO().lists();
            return int(std::find(lists.begin(), lists.end(), wanted) - lists.begin());
        };
        const int before = positionOf(list);
        m_model.calendarIO().reorder(list, target);
        const int after = positionOf(list);
        m_model.ui().saveContext();
        // The spinner runs while the filter is rebuilt for the new order of lists.
        m_model.ui().startSpinner();
        m_model.updateFilter();
        // The list keeps showing where it was: no scrolling back to the top.
        m_model.table().reloadData();
        m_model.ui().stopSpinner();
        m_model.undoStack().recordListMove(
            QCoreApplication::translate("TaskListDragAndDrop", "Move List", "Undo step"), list,
            before, after);
        return true;
    }

    auto* task = dynamic_cast<Task*>(dragged);
    if (!task)
        return false;
    List* target = nullptr;
    // The target is the nearest header above the gap, with the search clamped to the row count.
    for (int above = std::min(row, count) - 1; above >= 0 && !target; --above)
        target = m_model.listAt(above);
    if (!target)
        return false;
    // Captured before any change, so that a failed move can be restored in memory and the undo
    // step can return to it.
    const TaskState before = TaskState::of(*task);
    // Dropped between rows, a subtask becomes a task of its own.
    task->setParentIdentifier({});
    try {
        m_model.calendarIO().move(task, target);
    } catch (const EventStoreError& error) {
        // Nothing moved: the task stays in its list.
        before.applyTo(*task);
        // A conflict goes to reloadRefusedTask() with the task's old title; any other store error
        // is shown with its own message.
        if (error.code() == EventStoreError::Code::conflict)
            m_model.reloadRefusedTask(task, before.reminder.title());
        else
            m_model.ui().presentError(error.message());
        return false;
    } catch (const std::exception& error) {
        // Any other exception also restores the task and shows its text.
        before.applyTo(*task);
        m_model.ui().presentError(QString::fromUtf8(error.what()));
        return false;
    }
    // An undo step is recorded only when the list changed or a parent was cleared; a top-level
    // task dropped within its own list records none.
    if (task->calendarId() != before.reminder.calendar().calendarIdentifier() ||
        !before.reminder.parentIdentifier().isEmpty())
        m_model.undoStack().recordTaskChange(
            QCoreApplication::translate("TaskListDragAndDrop", "Move Task", "Undo step"), task,
            before);
    m_model.updateFilter();
    const int newRow = m_model.rowOf(task);
    TaskTable& table = m_model.table();
    // When the filter hides the moved task, the table is simply reloaded. Otherwise its old row,
    // still `*from`, fades out and the new row opens at its filtered position.
    if (newRow == -1) {
        table.reloadData();
    } else {
        table.beginUpdates();
        table.removeRow(*from, TaskTable::fade);
        table.insertRow(newRow, TaskTable::gap);
        table.endUpdates();
    }
    return true;
}

} // namespace tarvo::app
