// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskRowEditor.h"

#include <QStyledItemDelegate>

#include <memory>

namespace tarvo {
class Item;
}

namespace tarvo::app {

class TaskListTableModel;
class TaskRowPainter;

// The rows of the task list: TaskRowPainter draws them without a widget per row; the delegate
// finds the control under the pointer (the completion button, flag, priority, colour, due date,
// tag chips, links in the notes, the hover buttons), reports clicks on them as signals, shows
// the rows' tooltips, and gives only the row being edited an editor (TaskRowEditor for a task, a
// text field for a list's name).
class TaskRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The parts of a row that react to clicks.
    enum class Control {
        none,
        remove,   // trailing hover button
        checkbox, // completion circle
        flag,
        priority,
        color,    // colour swatch
        addTask,  // a header's add button
        due,      // the due date: edits it
        addDue,   // the add-date button of a task without a due date
        subtasks, // a parent's "2/5": folds or unfolds its subtasks
        tag,      // a tag chip: shows the tasks with that tag
        link,     // a link in the notes: opens it
    };

    explicit TaskRowDelegate(TaskListTableModel* model, QObject* parent = nullptr);
    ~TaskRowDelegate() override;

    // Task rows are drawn compact (one line) when set.
    void setCompact(bool compact);
    bool isCompact() const;
    // One-line rows show their due date too (the list is sorted by due date).
    void setCompactShowsDue(bool showsDue);
    // Priorities are drawn only on the hovered row when set ("AutoHidePriority").
    void setAutoHidesPriority(bool autoHides);
    // The next editor opened edits the due date instead of the title.
    void setEditsDueDate(bool editsDueDate) {
        m_editField = editsDueDate ? TaskRowEditor::Field::due : TaskRowEditor::Field::title;
    }
    // The selected row: in compact mode it shows its notes and due date too.
    void setSelectedRow(int row);
    // A new due date starts at midnight ("RemindersTimeIsMidnight").
    void setNewDatesAtMidnight(bool midnight) { m_newDatesAtMidnight = midnight; }
    // The control at a point of a row drawn in `rowRect`, for the row's item.
    Control controlAt(const Item* item, const QRect& rowRect, const QPoint& point) const;
    // Where a control is drawn in a row drawn in `rowRect`; empty when the row does not show it.
    QRect controlRect(const Item* item, const QRect& rowRect, Control control) const;
    // The tag of the chip, or the address of the link in the notes, at a point of a row.
    QString tagAt(const Item* item, const QRect& rowRect, const QPoint& point) const;
    QString linkAt(const Item* item, const QRect& rowRect, const QPoint& point) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // What the priority dots say under the pointer: the level and that a click changes it.
    static QString priorityToolTip(int level);

    // Whether the editor opened next selects its whole text.
    void setSelectsAllOnEdit(bool selectAll) { m_selectAllOnEdit = selectAll; }

signals:
    void controlClicked(int row, tarvo::app::TaskRowDelegate::Control control);
    // A tag chip was clicked: the list should show the tasks with the tag.
    void tagClicked(const QString& tag);
    // A list's name edited in its header row.
    void titleEdited(int row, const QString& title);
    // A task row's editor closed keeping its values.
    void taskEdited(int row, const tarvo::app::TaskRowValues& values);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    TaskListTableModel* m_model;
    std::unique_ptr<TaskRowPainter> m_painter;
    TaskRowEditor::Field m_editField = TaskRowEditor::Field::title;
    bool m_newDatesAtMidnight = false;
    bool m_selectAllOnEdit = false;
    // The control a press went down on, so that only a release on the same control clicks it.
    mutable Control m_pressedControl = Control::none;
    mutable int m_pressedRow = -1;
};

} // namespace tarvo::app
