// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskListTableModel.h"

#include "TaskListDragAndDrop.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <QMimeData>

namespace tarvo::app {

TaskListTableModel::TaskListTableModel(QObject* parent)
    : QAbstractListModel(parent) {}

// Only the invisible root has children, so any valid parent gets 0 and views never look for nested
// rows under a row.
int TaskListTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Bounds-checked lookup that data() and flags() share: a stale or negative row gives null instead
// of reading outside m_rows.
Item* TaskListTableModel::itemAt(int row) const {
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return m_rows[size_t(row)];
}

// dynamic_cast decides what a row is: a List is a group header, and anything else is read as a
// Task.
QVariant TaskListTableModel::data(const QModelIndex& index, int role) const {
    Item* item = itemAt(index.row());
    if (!item)
        return {};
    auto* list = dynamic_cast<List*>(item);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (list)
            return list->title();
        // A task without a title shows empty text rather than an invalid variant.
        return static_cast<Task*>(item)->title().value_or(QString());
    case Qt::AccessibleTextRole:
        // The accessible text of a header is its title, then ", ", then its filteredCountTitle().
        if (list)
            return list->title() + QStringLiteral(", ") + list->filteredCountTitle();
        return static_cast<Task*>(item)->title().value_or(QString());
    case IsGroupRole:
        // Lets delegates tell headers from tasks without casting the item themselves.
        return list != nullptr;
    default:
        return {};
    }
}

// Read-only only when a calendar was found and it refuses content changes; an item that is neither
// list nor task, or whose calendar is null, counts as writable.
bool TaskListTableModel::isReadOnly(const Item* item) {
    Calendar calendar;
    if (const auto* list = dynamic_cast<const List*>(item))
        calendar = list->calendar();
    else if (const auto* task = dynamic_cast<const Task*>(item))
        calendar = task->reminder().calendar();
    return !calendar.isNull() && !calendar.allowsContentModifications();
}

Qt::ItemFlags TaskListTableModel::flags(const QModelIndex& index) const {
    const Item* item = itemAt(index.row());
    // An invalid index, such as the area below the last row, only takes drops; no row carries
    // ItemIsDropEnabled itself.
    if (!item)
        return Qt::ItemIsDropEnabled;
    if (isReadOnly(item)) {
        // A list header still moves among the lists: their order is kept on this computer.
        const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return dynamic_cast<const List*>(item) ? shown | Qt::ItemIsDragEnabled : shown;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList TaskListTableModel::mimeTypes() const {
    return {TaskListDragAndDrop::mimeType};
}

QMimeData* TaskListTableModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        rows.push_back(index.row());
    // Every given row number goes to writeRows; when it yields nothing, null is returned and
    // TaskListView::startDrag starts no drag.
    const std::optional<QByteArray> payload = TaskListDragAndDrop::writeRows(rows);
    if (!payload)
        return nullptr;
    // The caller owns the returned QMimeData; startDrag hands it to a QDrag.
    auto* data = new QMimeData;
    data->setData(TaskListDragAndDrop::mimeType, *payload);
    return data;
}

// Only moves are offered and accepted, matching the view's default drop action.
Qt::DropActions TaskListTableModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions TaskListTableModel::supportedDropActions() const {
    return Qt::MoveAction;
}

// A full reset: views lose their selection and persistent indexes, so removeShownRow and
// insertShownRow are used for single rows instead.
void TaskListTableModel::reset(const std::vector<Item*>& rows) {
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void TaskListTableModel::removeShownRow(int row) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    // The begin/end pair around the erase lets views keep the selection and editor of the other
    // rows.
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void TaskListTableModel::insertShownRow(int row, Item* item) {
    // `row` may equal the row count, which appends after the last row.
    if (row < 0 || row > int(m_rows.size()))
        return;
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, item);
    endInsertRows();
}

void TaskListTableModel::synchronize(const std::vector<Item*>& rows) {
    // Compares the pointers in order: the same items in the same order count as equal, and
    // anything else is a full reset.
    if (rows != m_rows) {
        reset(rows);
        return;
    }
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

} // namespace tarvo::app
