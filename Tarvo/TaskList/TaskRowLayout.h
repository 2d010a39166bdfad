// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QRegularExpression;

namespace tarvo {
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

class RowPaintCache;
class TaskDueLabels;
class TaskListTableModel;
struct TaskPlace;

// Where the parts of the task list's rows go: how high a row is and where each of its controls
// and texts is drawn. Painting draws the parts where the layout puts them, and a click or a
// tooltip finds the part under the pointer by the same places.
class TaskRowLayout {
public:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kCompactHeight = 30;
    static constexpr int kExpandedHeight = 46;
    static constexpr int kMargin = 6;
    static constexpr int kPriorityWidth = 8;
    // A line of notes in the expanded row.
    static constexpr int kNotesLineHeight = 15;

    // Where the parts of a task row are.
    struct TaskParts {
        QRect swatch;
        QRect checkbox;
        QRect title;
        QRect details; // the second line; empty when the row does not show it
        QRect due;     // the due date, or the add-date button, in the second line
        QRect flag;
        QRect priority;
        QRect remove;
        QRect subtasks; // a parent's "2/5", after the title
        QRect notes;    // the notes' lines under the second line
        // The tag chips at the end of the second line, in the tags' order.
        std::vector<std::pair<QRect, QString>> tags;
    };

    // Texts are measured through `paintCache` and due dates labelled by `dueLabels`, as the
    // painter draws them.
    TaskRowLayout(TaskListTableModel& model, RowPaintCache& paintCache, TaskDueLabels& dueLabels);

    // Task rows are laid out compact (one line) when set.
    void setCompact(bool compact) { m_compact = compact; }
    bool isCompact() const { return m_compact; }
    // One-line rows show their due date too (the list is sorted by due date).
    void setCompactShowsDue(bool showsDue) { m_compactShowsDue = showsDue; }
    // The selected row: in compact mode it shows its notes and due date too.
    void setSelectedRow(int row) { m_selectedRow = row; }
    int selectedRow() const { return m_selectedRow; }
    // The row whose editor is open (-1 for none): it grows to hold the editor's fields.
    void setEditingRow(int row) { m_editingRow = row; }
    int editingRow() const { return m_editingRow; }

    // The height of a row.
    int rowHeight(int row) const;
    // Where the parts of a row drawn in `rect` in `font` go, for its task (none: an empty row).
    TaskParts taskParts(const QRect& rect, const Task* task, const QFont& font) const;
    // A header row's add button.
    static QRect headerAddRect(const QRect& rect);
    // A header row's task count: its font and where it is drawn.
    static QFont headerCountFont(const QFont& font);
    QRect headerCountRect(const List& list, const QRect& rect, const QFont& font) const;
    // The links in the notes drawn in `area`, with where each is drawn.
    std::vector<std::pair<QRect, QString>> noteLinks(const Task& task, const QRect& area,
                                                     const QFont& font) const;

    // The font of a row's second line.
    static QFont detailFont(const QFont& font);
    // The notes as the expanded row shows them: at most three lines, the last one marked when
    // more follow.
    static QStringList notesLines(const Task& task);
    // Addresses in notes: web and mail links as people paste them.
    static const QRegularExpression& linkPattern();
    // A parent's subtasks: "▾ 2/5" (done of all), "▸" while they are folded away.
    static QString subtasksText(const TaskPlace& place);
    // The priority dots take clicks a little beyond their narrow column.
    static QRect priorityHitRect(const QRect& dots);
    static QRect centeredSquare(int x, int centerY, int size);

private:
    // Whether the row shows its second line (notes, due date).
    bool showsDetails(int row) const;

    TaskListTableModel& m_model;
    RowPaintCache& m_paintCache;
    TaskDueLabels& m_dueLabels;
    bool m_compact = false;
    bool m_compactShowsDue = false;
    int m_selectedRow = -1;
    int m_editingRow = -1;
};

} // namespace tarvo::app
