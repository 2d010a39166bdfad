// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewController.h"
#include "MainViewKeys.h"

#include "MainViewModel.h"
#include "Spinner.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"

#include <TarvoKit/Entities/Task.h>

#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>

namespace tarvo::app {

// Answers the first row the selection model reports, or -1 when nothing is selected.
int MainViewController::selectedRow() const {
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// With nothing selected, this hands itemAt the -1 from selectedRow.
Item* MainViewController::selectedItem() const {
    return m_tableModel->itemAt(selectedRow());
}

void MainViewController::followSelection(Item* item) {
    // The selection belongs to a task or list, not to a row position: after rows move it goes
    // with its element, and it goes away with it.
    const auto& rows = m_tableModel->rows();
    // A null item and an item that is no longer among the rows both end at rows.end(), so the
    // selection is dropped in both cases.
    const auto found = item ? std::find(rows.begin(), rows.end(), item) : rows.end();
    if (found == rows.end()) {
        // When nothing is selected or current, the clearing is skipped, so repeated calls for a
        // vanished item change nothing.
        if (selectedRow() != -1 || m_tableView->currentIndex().isValid()) {
            m_tableView->clearSelection();
            // clearSelection leaves the current index in place. Setting it to an invalid index
            // with NoUpdate removes the current row as well, without selecting anything.
            m_tableView->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        }
        return;
    }
    // The row is the item's position among the shown rows. For example, an item third in rows
    // gives row 2.
    const int row = int(found - rows.begin());
    if (row != selectedRow())
        selectRow(row);
}

// True while the user is working with the rows: the view reports itself busy, a click on a row is
// under way (m_clickedRow is set), a beginUpdates/endUpdates pair is open, any mouse button is
// held, or a popup or modal widget is up.
bool MainViewController::isBusyWithRows() const {
    return m_tableView->isBusy() || m_clickedRow != -1 || m_updateDepth > 0 ||
           QApplication::mouseButtons() != Qt::NoButton ||
           QApplication::activePopupWidget() != nullptr ||
           QApplication::activeModalWidget() != nullptr;
}

void MainViewController::updateNoMatchesLabel() {
    // Covers the viewport, inset 12 px at each side and 24 px from the top, down to the bottom.
    m_noMatchesLabel->setGeometry(m_tableView->viewport()->rect().adjusted(12, 24, -12, 0));
    // Only during a search whose filter leaves no items; outside a search, the empty hint speaks
    // instead.
    m_noMatchesLabel->setVisible(m_model->isSearching() && m_model->filteredItems().empty());
    updateEmptyHint();
}

// The first line names the platform's New shortcut. The stored quick-entry shortcut is read as
// portable text and shown as native text. If it does not parse to a non-empty sequence, the second
// line is left out.
QString MainViewController::emptyListHint(const QString& quickEntryShortcut) {
    QString hint = tr("Add a task with + or %1", "Hint in an empty task list")
                       .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
    const QKeySequence quickEntry =
        QKeySequence::fromString(quickEntryShortcut, QKeySequence::PortableText);
    if (!quickEntry.isEmpty())
        hint += u'\n' + tr("or press %1 anywhere for quick entry", "Hint in an empty task list")
                            .arg(quickEntry.toString(QKeySequence::NativeText));
    return hint;
}

void MainViewController::updateEmptyHint() {
    const auto& items = m_model->filteredItems();
    // True when the filtered items hold no Task at all, such as when they are only lists or
    // nothing.
    const bool noTasks = std::none_of(items.begin(), items.end(), [](const Item* item) {
        return dynamic_cast<const Task*>(item) != nullptr;
    });
    // Hidden during a search, where the no-matches label applies, and while the spinner runs.
    const bool shown = noTasks && !m_model->isSearching() && !m_spinner->isAnimating();
    if (!shown) {
        m_emptyHintLabel->hide();
        return;
    }
    // Adding a task does not fill a list of completed tasks.
    m_emptyHintLabel->setText(
        m_defaults.boolValue(kShowCompletedTasks)
            ? tr("No completed tasks", "Hint in an empty list of completed tasks")
            : emptyListHint(m_defaults.string(kQuickTaskShortcut)));
    // In the space below the rows (list headers stay above it).
    const int rows = m_tableModel->rowCount();
    // The hint starts one pixel below the last row's rectangle, or at the top with no rows. For
    // example, a last row whose rect ends at y 119 puts the hint at 120.
    const int top =
        rows > 0 ? m_tableView->visualRect(m_tableModel->index(rows - 1)).bottom() + 1 : 0;
    const QRect area = m_tableView->viewport()->rect().adjusted(12, top, -12, 0);
    // An area taller than 60 px loses its lower third, so a 240 px area gives a 160 px label. An
    // area of 60 px or less is used whole.
    m_emptyHintLabel->setGeometry(area.height() > 60 ? area.adjusted(0, 0, 0, -area.height() / 3)
                                                     : area);
    m_emptyHintLabel->show();
}

void MainViewController::reloadData() {
    // Taken before the reset so that the selection can follow the same item into the rebuilt rows.
    Item* selected = selectedItem();
    m_delegate->setCompact(!m_model->isExpandedView());
    m_delegate->setCompactShowsDue(m_model->sortMode() == 2 || m_model->sortMode() == 3);
    m_delegate->setAutoHidesPriority(m_defaults.boolValue(kAutoHidePriority));
    m_delegate->setNewDatesAtMidnight(m_defaults.boolValue(kRemindersTimeIsMidnight));
    m_delegate->setSelectedRow(-1);
    m_tableModel->reset(m_model->filteredItems());
    followSelection(selected);
    updateNoMatchesLabel();
    // The pending reveal is retried once per reload, after the reload has returned to the event
    // loop, and is then cleared.
    if (!m_pendingReveal.isEmpty()) {
        // After the reload has finished with the table (it scrolls to the top last).
        QTimer::singleShot(0, this, [this] {
            revealPendingTask();
            m_pendingReveal.clear();
        });
    }
}

// If the task is not among the filtered items yet, the id stays pending so that the next
// reloadData tries again. The timer clears it only if it still holds this id, so a later reveal is
// not cancelled.
void MainViewController::revealTask(const QString& reminderId) {
    m_pendingReveal = reminderId;
    revealPendingTask();
    // Without a fetch under way there is nothing more to wait for.
    QTimer::singleShot(2000, this, [this, reminderId] {
        if (m_pendingReveal == reminderId)
            m_pendingReveal.clear();
    });
}

// Scans the filtered items for the first task whose external identifier equals the pending id,
// then selects that row and scrolls to it. When nothing matches, the selection is left alone, and
// an empty pending id matches nothing.
void MainViewController::revealPendingTask() {
    const std::vector<Item*>& items = m_model->filteredItems();
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const auto* task = dynamic_cast<const Task*>(items[static_cast<std::size_t>(row)]);
        if (task && !m_pendingReveal.isEmpty() &&
            task->reminder().calendarItemExternalIdentifier() == m_pendingReveal) {
            selectRow(row);
            scrollRowToVisible(row);
            return;
        }
    }
}

// Updates nest. Only the outermost beginUpdates records the item that the selection should follow.
void MainViewController::beginUpdates() {
    if (m_updateDepth++ == 0)
        m_followed = selectedItem();
}

void MainViewController::endUpdates() {
    // An endUpdates without a matching begin is ignored. Only the outermost end synchronizes the
    // rows, restores the selection and resets m_followed to null.
    if (m_updateDepth > 0 && --m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(std::exchange(m_followed, nullptr));
        updateNoMatchesLabel();
    }
}

// Inside an update block, only the shown row goes here. Synchronizing and following the selection
// wait for endUpdates, which uses the item recorded by beginUpdates.
void MainViewController::removeRow(int row, int) {
    Item* selected = m_updateDepth == 0 ? selectedItem() : nullptr;
    m_tableModel->removeShownRow(row);
    if (m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(selected);
    }
}

void MainViewController::insertRow(int row, int) {
    Item* selected = m_updateDepth == 0 ? selectedItem() : nullptr;
    // If the model has no item at that row, no row is inserted.
    if (Item* item = m_model->itemAt(row))
        m_tableModel->insertShownRow(row, item);
    if (m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(selected);
    }
}

// A row with no valid index is ignored here and in the methods below.
void MainViewController::deselectRow(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->selectionModel()->select(index, QItemSelectionModel::Deselect);
}

void MainViewController::deselectAll() {
    m_tableView->clearSelection();
}

// Makes the row current and the only selected row.
void MainViewController::selectRow(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void MainViewController::scrollRowToVisible(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->scrollTo(index);
}

// The view takes the focus before the editor opens. The select-all flag is on only around edit(),
// so edits started elsewhere later do not select all.
void MainViewController::editRow(int row, bool selectAll) {
    const QModelIndex index = m_tableModel->index(row);
    if (!index.isValid())
        return;
    m_delegate->setSelectsAllOnEdit(selectAll);
    m_tableView->setFocus();
    m_tableView->edit(index);
    m_delegate->setSelectsAllOnEdit(false);
}

} // namespace tarvo::app
