// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskPlace.h"

#include <QAbstractListModel>

#include <functional>

#include <vector>

namespace tarvo {
class Item;
class Task;
} // namespace tarvo

namespace tarvo::app {

// The rows the panel's list view shows: a copy of the task list model's flat row list that
// changes row by row as the commands remove and insert rows, and is made equal to the model's
// list again at the end of each batch.
class TaskListTableModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IsGroupRole = Qt::UserRole + 1 };

    explicit TaskListTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // The element shown at a row, null out of range.
    Item* itemAt(int row) const;
    // Whether `item` (a list, or a task through its list) cannot be changed: its rows can be
    // neither edited nor dragged into another list.
    static bool isReadOnly(const Item* item);
    const std::vector<Item*>& rows() const { return m_rows; }

    // Shows exactly these rows.
    void reset(const std::vector<Item*>& rows);
    // Removes one shown row; ignored out of range.
    void removeShownRow(int row);
    // Shows `item` at `row`; ignored past the end.
    void insertShownRow(int row, Item* item);
    // Where a task stands among subtasks (the list's model answers it; top level without).
    TaskPlace placeOf(const Task* task) const { return m_placeOf ? m_placeOf(task) : TaskPlace{}; }
    void setPlaces(std::function<TaskPlace(const Task*)> placeOf) {
        m_placeOf = std::move(placeOf);
    }
    // Makes the shown rows equal to `rows`: when they already are, only redraws them (counts in
    // the headers may have changed), else shows them anew.
    void synchronize(const std::vector<Item*>& rows);

private:
    std::vector<Item*> m_rows;
    std::function<TaskPlace(const Task*)> m_placeOf;
};

} // namespace tarvo::app
