// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskDueDate.h"
#include "TaskRowEditor.h"

#include <QDateTime>
#include <QStyledItemDelegate>

#include <memory>

namespace tarvo {
class Item;
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

struct DueLabel;
class RowPaintCache;
class TaskDueLabels;
class TaskListTableModel;

// Paints the rows of the task list without a widget per row: a task row with its colour swatch,
// completion button, title, notes, due date with the time left (or the add-date button), the
// past-due flame, flag and priority, a header row with its list's colour, title and count, and
// the hover buttons of both. Clicks on those controls are reported as signals; only the row
// being edited gets an editor (TaskRowEditor for a task, a text field for a list's name).
//
// In compact mode a task row is one line; the selected row also shows its notes and due date,
// and the title takes all the room that the due date does not need.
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

    static constexpr int kHeaderHeight = 30;
    static constexpr int kCompactHeight = 30;
    static constexpr int kExpandedHeight = 46;

    explicit TaskRowDelegate(TaskListTableModel* model, QObject* parent = nullptr);
    ~TaskRowDelegate() override;

    // Task rows are drawn compact (one line) when set.
    void setCompact(bool compact) { m_compact = compact; }
    bool isCompact() const { return m_compact; }
    // One-line rows show their due date too (the list is sorted by due date).
    void setCompactShowsDue(bool showsDue) { m_compactShowsDue = showsDue; }
    // Priorities are drawn only on the hovered row when set ("AutoHidePriority").
    void setAutoHidesPriority(bool autoHides) { m_autoHidesPriority = autoHides; }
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
    struct TaskLayout;
    TaskLayout taskLayout(const QRect& rect, const Task* task, const QFont& font) const;
    // Whether the row shows its second line (notes, due date).
    bool showsDetails(int row) const;
    // The notes as the expanded row shows them: at most three lines, the last one marked when
    // more follow.
    static QStringList notesLines(const Task& task);
    // The links in the notes lines drawn in `area`, with where each is drawn.
    std::vector<std::pair<QRect, QString>> noteLinks(const QStringList& lines, const QRect& area,
                                                     const QFont& font) const;
    void paintNotes(QPainter* painter, const QStyleOptionViewItem& option, const Task* task,
                    const QRect& area) const;
    // The due date with its past-due flame in `area`; answers the width it took.
    int paintDueText(QPainter* painter, const QPalette& palette, const DueLabel& label,
                     const QRect& area, const QFont& font) const;
    void paintDetails(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                      const TaskLayout& layout, bool hovered) const;
    void paintTask(QPainter* painter, const QStyleOptionViewItem& option, Task* task, bool hovered,
                   bool editing) const;
    // A header row's task count: its font and where it is drawn.
    static QFont headerCountFont(const QFont& font);
    QRect headerCountRect(const List& list, const QRect& rect, const QFont& font) const;
    void paintHeader(QPainter* painter, const QStyleOptionViewItem& option, List* list,
                     bool hovered) const;
    void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, bool header) const;

    TaskListTableModel* m_model;
    // Kept between paints: laid-out texts and drawn controls, and each task's due label.
    std::unique_ptr<RowPaintCache> m_paintCache;
    std::unique_ptr<TaskDueLabels> m_dueLabels;
    bool m_compact = false;
    bool m_compactShowsDue = false;
    TaskRowEditor::Field m_editField = TaskRowEditor::Field::title;
    bool m_newDatesAtMidnight = false;
    int m_selectedRow = -1;
    mutable int m_editingRow = -1;
    bool m_autoHidesPriority = false;
    bool m_selectAllOnEdit = false;
    // The control a press went down on, so that only a release on the same control clicks it.
    mutable Control m_pressedControl = Control::none;
    mutable int m_pressedRow = -1;
};

} // namespace tarvo::app
