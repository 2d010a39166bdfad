// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskRowLayout.h"

#include <QCoreApplication>
#include <QSize>

#include <memory>

class QModelIndex;
class QPainter;
class QPalette;
class QStyleOptionViewItem;

namespace tarvo::app {

struct DueLabel;

// Paints the rows of the task list without a widget per row: a task row with its colour swatch,
// completion button, title, notes, due date with the time left (or the add-date button), the
// past-due flame, flag and priority, a header row with its list's colour, title and count, and
// the hover buttons of both, each where the layout puts it. Laid-out texts, drawn controls and
// the tasks' due labels are kept between paints.
//
// In compact mode a task row is one line; the selected row also shows its notes and due date,
// and the title takes all the room that the due date does not need.
class TaskRowPainter {
    Q_DECLARE_TR_FUNCTIONS(TaskRowPainter)

public:
    explicit TaskRowPainter(TaskListTableModel& model);
    ~TaskRowPainter();

    TaskRowLayout& layout() { return m_layout; }
    const TaskRowLayout& layout() const { return m_layout; }
    // Priorities are drawn only on the hovered row when set ("AutoHidePriority").
    void setAutoHidesPriority(bool autoHides) { m_autoHidesPriority = autoHides; }
    bool autoHidesPriority() const { return m_autoHidesPriority; }
    // Whether the pointer is over the row in the view that `option` paints for.
    static bool isHovered(const QStyleOptionViewItem& option, int row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, bool header) const;
    void paintHeader(QPainter* painter, const QStyleOptionViewItem& option, List* list,
                     bool hovered) const;
    void paintTask(QPainter* painter, const QStyleOptionViewItem& option, Task* task, bool hovered,
                   bool editing) const;
    void paintDetails(QPainter* painter, const QStyleOptionViewItem& option, Task* task,
                      const TaskRowLayout::TaskParts& parts, bool hovered) const;
    void paintNotes(QPainter* painter, const QStyleOptionViewItem& option, const Task* task,
                    const QRect& area) const;
    // The due date with its past-due flame in `area`; answers the width it took.
    int paintDueText(QPainter* painter, const QPalette& palette, const DueLabel& label,
                     const QRect& area, const QFont& font) const;

    TaskListTableModel& m_model;
    std::unique_ptr<RowPaintCache> m_paintCache;
    std::unique_ptr<TaskDueLabels> m_dueLabels;
    TaskRowLayout m_layout;
    bool m_autoHidesPriority = false;
};

} // namespace tarvo::app
