// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRowDelegate.h"

#include "TaskDueDate.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"
#include "TaskRepeat.h"
#include "TaskRowPainter.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace tarvo::app {

// Keeps the model for item lookups and builds the painter over the same model. The painter's
// layout answers every hit test, editor placement and size hint below, so drawing and clicking
// agree on where each part sits. The model is dereferenced here, so it must not be null.
TaskRowDelegate::TaskRowDelegate(TaskListTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_painter(std::make_unique<TaskRowPainter>(*model)) {}

// Defined here, where TaskRowPainter is a complete type, which the unique_ptr needs in order to
// delete it.
TaskRowDelegate::~TaskRowDelegate() = default;

// The delegate keeps no compact flag of its own: the painter's layout holds it, so drawing and hit
// testing read the same value.
void TaskRowDelegate::setCompact(bool compact) {
    m_painter->layout().setCompact(compact);
}

bool TaskRowDelegate::isCompact() const {
    return m_painter->layout().isCompact();
}

void TaskRowDelegate::setCompactShowsDue(bool showsDue) {
    m_painter->layout().setCompactShowsDue(showsDue);
}

void TaskRowDelegate::setAutoHidesPriority(bool autoHides) {
    m_painter->setAutoHidesPriority(autoHides);
}

// In compact mode the selected row is drawn with its notes and due date, so it changes height. The
// row losing the selection and the one gaining it must both report new size hints, or the view
// keeps their old heights. In full mode selection does not change heights, so nothing is emitted.
void TaskRowDelegate::setSelectedRow(int row) {
    TaskRowLayout& layout = m_painter->layout();
    const int previous = layout.selectedRow();
    // Selecting the same row again changes nothing, so no size hints are emitted.
    if (row == previous)
        return;
    layout.setSelectedRow(row);
    if (!layout.isCompact())
        return;
    // Example: moving from row 2 to row 5 emits for rows 2 and 5. A previous of -1 (nothing
    // selected), or a row at or past rowCount(), is skipped by the range check.
    for (int changed : {previous, row}) {
        if (changed >= 0 && changed < m_model->rowCount())
            emit sizeHintChanged(m_model->index(changed));
    }
}

// All drawing is done by the painter; the delegate adds nothing.
void TaskRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    m_painter->paint(painter, option, index);
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    return m_painter->sizeHint(option, index);
}

// A list row has only the add button. A task row is laid out again with the application font and
// tested part by part, so where widened hit areas overlap, the first test wins. Any other item
// yields none.
TaskRowDelegate::Control TaskRowDelegate::controlAt(const Item* item, const QRect& rowRect,
                                                    const QPoint& point) const {
    if (dynamic_cast<const List*>(item)) {
        const QRect add = TaskRowLayout::headerAddRect(rowRect);
        return add.contains(point) ? Control::addTask : Control::none;
    }
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return Control::none;
    const TaskRowLayout::TaskParts parts =
        m_painter->layout().taskParts(rowRect, task, QApplication::font());
    // The swatch's hit area grows 4 px left, up and down and 2 px right, and the checkbox, flag
    // and due areas grow 2 px each way, so a slightly missed click still lands.
    if (parts.swatch.adjusted(-4, -4, 2, 4).contains(point))
        return Control::color;
    if (parts.checkbox.adjusted(-2, -2, 2, 2).contains(point))
        return Control::checkbox;
    if (parts.flag.adjusted(-2, -2, 2, 2).contains(point))
        return Control::flag;
    if (TaskRowLayout::priorityHitRect(parts.priority).contains(point))
        return Control::priority;
    if (parts.remove.contains(point))
        return Control::remove;
    // A null QRect widened by 2 px becomes a small non-empty rect at the origin, so the isEmpty
    // check keeps a row without a due part from catching clicks there. Whether the task has a due
    // date picks between editing it and adding one.
    if (!parts.due.isEmpty() && parts.due.adjusted(-2, -2, 2, 2).contains(point))
        return task->dueDate() ? Control::due : Control::addDue;
    if (parts.subtasks.contains(point))
        return Control::subtasks;
    for (const auto& [chip, tag] : parts.tags) {
        if (chip.contains(point))
            return Control::tag;
    }
    // Notes only count where a link is drawn under the point; plain note text yields none.
    if (!parts.notes.isEmpty() && parts.notes.contains(point) &&
        !linkAt(item, rowRect, point).isEmpty())
        return Control::link;
    return Control::none;
}

// Uses the same layout as controlAt and returns the chip's tag text. The result is empty for
// non-task items or for a point off every chip.
QString TaskRowDelegate::tagAt(const Item* item, const QRect& rowRect, const QPoint& point) const {
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    for (const auto& [chip, tag] :
         m_painter->layout().taskParts(rowRect, task, QApplication::font()).tags) {
        if (chip.contains(point))
            return tag;
    }
    return {};
}

// Lays the row out to find the notes rectangle, then asks the layout for the link rectangles
// inside it. Returns the first link whose rectangle holds the point, or an empty string.
QString TaskRowDelegate::linkAt(const Item* item, const QRect& rowRect, const QPoint& point) const {
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    const TaskRowLayout::TaskParts parts =
        m_painter->layout().taskParts(rowRect, task, QApplication::font());
    if (parts.notes.isEmpty())
        return {};
    for (const auto& [rect, link] :
         m_painter->layout().noteLinks(*task, parts.notes, QApplication::font())) {
        if (rect.contains(point))
            return link;
    }
    return {};
}

// Returns the control's drawn rectangle, without the click margins that controlAt adds. Tag and
// link have no single place, and addTask has none on a task row, so they return an empty rect. So
// does every control on an item that is neither a list nor a task.
QRect TaskRowDelegate::controlRect(const Item* item, const QRect& rowRect, Control control) const {
    if (dynamic_cast<const List*>(item))
        return control == Control::addTask ? TaskRowLayout::headerAddRect(rowRect) : QRect();
    const auto* task = dynamic_cast<const Task*>(item);
    if (!task)
        return {};
    const TaskRowLayout::TaskParts parts =
        m_painter->layout().taskParts(rowRect, task, QApplication::font());
    switch (control) {
    case Control::color:
        return parts.swatch;
    case Control::checkbox:
        return parts.checkbox;
    case Control::flag:
        return parts.flag;
    case Control::priority:
        return parts.priority;
    case Control::remove:
        return parts.remove;
    case Control::due:
    case Control::addDue:
        return parts.due;
    case Control::subtasks:
        return parts.subtasks;
    case Control::tag:
    case Control::link:
    case Control::addTask:
    case Control::none:
        break;
    }
    return {};
}

// Only left-button press, release and double-click are handled here; everything else goes to the
// base class. A click needs a press and a release on the same control of the same row: the press
// records both, and the release compares and clears them. Every event that hits a control returns
// true, so the view does not also select or edit the row.
bool TaskRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Control control =
        controlAt(m_model->itemAt(index.row()), option.rect, mouse->position().toPoint());
    const auto* view = qobject_cast<const TaskListView*>(option.widget);
    // The pending press is cleared too, so a later release cannot complete it.
    if (control != Control::none && view && !view->isHoverArmed()) {
        // A row that slid under a pointer that has not moved since: not a click meant for it.
        m_pressedControl = Control::none;
        m_pressedRow = -1;
        return true;
    }
    // m_pressedRow may stay stale here, but with the control reset to none, no later release
    // matches it.
    if (control == Control::none) {
        m_pressedControl = Control::none;
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // A double-click counts as a press, so its release completes a second click. Example:
    // double-clicking the flag emits controlClicked twice.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_pressedControl = control;
        m_pressedRow = index.row();
        return true;
    }
    // Example: pressing on the flag and releasing on the checkbox clears the press and swallows
    // the release, with no click.
    const bool clicked = control == m_pressedControl && index.row() == m_pressedRow;
    m_pressedControl = Control::none;
    m_pressedRow = -1;
    if (!clicked)
        return true;
    const Item* item = m_model->itemAt(index.row());
    const QPoint point = mouse->position().toPoint();
    // The tag or link is read at the release point. So a press on one chip and a release on
    // another chip of the same row gives the second chip's tag.
    if (control == Control::tag) {
        emit tagClicked(tagAt(item, option.rect, point));
    } else if (control == Control::link) {
        QString link = linkAt(item, option.rect, point);
        if (link.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            link.prepend(QStringLiteral("https://"));
        QDesktopServices::openUrl(QUrl(link));
    } else {
        emit controlClicked(index.row(), control);
    }
    return true;
}

// Task rows get the full TaskRowEditor; any other row gets a framed line edit for its name. The
// edit field and the midnight setting are read here, so setters called before opening apply to the
// next editor.
QWidget* TaskRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    if (dynamic_cast<Task*>(m_model->itemAt(index.row()))) {
        auto* editor = new TaskRowEditor(parent);
        editor->setNewDatesAtMidnight(m_newDatesAtMidnight);
        // createEditor is const, but the lambdas must emit the delegate's signals, hence the cast.
        auto* self = const_cast<TaskRowDelegate*>(this);
        // The view takes the keyboard focus back from an editor closed by a key (Return,
        // Escape), so that the arrows move through the rows again; an editor closed because
        // the focus went elsewhere leaves it there.
        const auto close = [self, editor](QAbstractItemDelegate::EndEditHint hint) {
            // Focus is checked before closeEditor starts taking the editor down. The view is the
            // editor's grandparent (its parent is the viewport). The QPointer turns null if that
            // view is deleted during closeEditor.
            const bool hadFocus = editor->isAncestorOf(QApplication::focusWidget());
            const QPointer<QWidget> view =
                editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
            emit self->closeEditor(editor, hint);
            if (hadFocus && view)
                view->setFocus(Qt::OtherFocusReason);
        };
        // The values are committed first, which makes the view call setModelData and so emit
        // taskEdited. Closing with NoHint then keeps the current row.
        connect(editor, &TaskRowEditor::editingFinished, self, [self, editor, close] {
            emit self->commitData(editor);
            close(QAbstractItemDelegate::NoHint);
        });
        // Cancelling closes without committing; RevertModelCache tells the view to drop the
        // pending edit.
        connect(editor, &TaskRowEditor::editingCancelled, self,
                [close] { close(QAbstractItemDelegate::RevertModelCache); });
        // The edited row grows to hold the editor's fields.
        m_painter->layout().setEditingRow(index.row());
        // setEditingRow alone does not resize anything; the signal makes the view ask this row's
        // height again.
        emit self->sizeHintChanged(index);
        return editor;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(true);
    edit->setAccessibleName(tr("List name", "Accessible name of a list's name field"));
    return edit;
}

// The base class runs first. Then, only for a task editor while a row is still marked as edited,
// the mark is cleared and a size change is reported so the row shrinks back. The editingRow check
// keeps a second call from emitting again, and an invalid index skips the signal.
void TaskRowDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    if (qobject_cast<TaskRowEditor*>(editor) && m_painter->layout().editingRow() != -1) {
        m_painter->layout().setEditingRow(-1);
        if (index.isValid())
            emit const_cast<TaskRowDelegate*>(this)->sizeHintChanged(index);
    }
}

// Task editors are filled from the model's item, with missing title and notes read as empty. Then
// come the tag suggestions and the title's caret, and focusField last, since it may move the focus
// elsewhere. Line edits get the EditRole text instead.
void TaskRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (auto* rowEditor = qobject_cast<TaskRowEditor*>(editor)) {
        auto* task = dynamic_cast<Task*>(item);
        if (!task)
            return;
        rowEditor->setValues({task->title().value_or(QString()), task->notes().value_or(QString()),
                              dueDateOf(*task), task->reminder().recurrenceRule(),
                              task->categories(), startDateOf(*task)});
        // The tags in use in the list, each once in its first spelling.
        QStringList tags;
        // Every task row now in the model counts. Example: tags "Home", "home" and "Work" give
        // "Home" and "Work", sorted ignoring case like the completer.
        for (const Item* row : m_model->rows()) {
            if (const auto* shown = dynamic_cast<const Task*>(row)) {
                for (const QString& tag : shown->categories()) {
                    if (!tags.contains(tag, Qt::CaseInsensitive))
                        tags << tag;
                }
            }
        }
        tags.sort(Qt::CaseInsensitive);
        rowEditor->setTagSuggestions(tags);
        if (m_selectAllOnEdit)
            rowEditor->titleField()->selectAll();
        else
            rowEditor->titleField()->end(false);
        rowEditor->focusField(m_editField);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
        if (m_selectAllOnEdit)
            line->selectAll();
        else
            line->end(false);
    }
}

// Results go out as signals carrying the row number; the model argument is ignored. A line edit
// reports the list's new name.
void TaskRowDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                   const QModelIndex& index) const {
    if (auto* rowEditor = qobject_cast<TaskRowEditor*>(editor)) {
        emit const_cast<TaskRowDelegate*>(this)->taskEdited(index.row(), rowEditor->values());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        emit const_cast<TaskRowDelegate*>(this)->titleEdited(index.row(), line->text());
}

// A list header's editor starts 24 px right of the row's left edge and stops 6 px before the task
// count, inset 3 px top and bottom. A task editor starts 3 px left of the title and ends at the
// title's right edge. Its height is the row height minus 6, capped at the editor's preferred
// height.
void TaskRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    Item* item = m_model->itemAt(index.row());
    if (auto* list = dynamic_cast<List*>(item)) {
        // Over the title, leaving the task count in view.
        const int right =
            m_painter->layout().headerCountRect(*list, option.rect, option.font).left() - 6;
        editor->setGeometry(QRect(QPoint(option.rect.left() + 24, option.rect.top() + 3),
                                  QPoint(right, option.rect.bottom() - 3)));
        return;
    }
    const TaskRowLayout::TaskParts parts =
        m_painter->layout().taskParts(option.rect, dynamic_cast<Task*>(item), option.font);
    editor->setGeometry(parts.title.left() - 3, option.rect.top() + 3, parts.title.width() + 3,
                        std::min(option.rect.height() - 6, TaskRowEditor::preferredHeight()));
}

// Levels outside 0–3 are clamped: -1 reads None and 7 reads High.
QString TaskRowDelegate::priorityToolTip(int level) {
    const QString names[] = {tr("None", "Priority"), tr("Low", "Priority"),
                             tr("Medium", "Priority"), tr("High", "Priority")};
    return tr("Priority: %1. Click to change it.", "Tooltip of a task's priority dots")
        .arg(names[std::clamp(level, 0, 3)]);
}

// A read-only list's header gets its own tooltip; other non-task rows and non-tooltip events go to
// the base class. A task's tip is its title, notes and repeat text. That tip is replaced by the
// past-due text over the due date, or by the priority text over the dots, and the priority text
// wins when both apply.
bool TaskRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    auto* task = dynamic_cast<Task*>(m_model->itemAt(index.row()));
    if (auto* list = dynamic_cast<List*>(m_model->itemAt(index.row()));
        list && event->type() == QEvent::ToolTip && TaskListTableModel::isReadOnly(list)) {
        QToolTip::showText(event->globalPos(),
                           tr("Read-only: its tasks cannot be added, changed or deleted here.",
                              "Tooltip of a read-only list's header"),
                           view);
        return true;
    }
    if (!task || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The title and notes, which the row may have had to cut short; up to what a tooltip can
    // show (a file from another program may hold megabytes).
    const auto shortened = [](const QString& text, qsizetype length) {
        // Example: a 600-character title keeps its first 500 plus an ellipsis; a 500-character one
        // is kept whole.
        return text.size() > length ? text.left(length) + QStringLiteral("…") : text;
    };
    // The tip is shown as rich text, so titles and notes are HTML-escaped, and newlines in the
    // notes become line breaks, which rich text would otherwise drop.
    QString tip = shortened(task->title().value_or(QString()), 500).toHtmlEscaped();
    const QString notes = shortened(task->notes().value_or(QString()).trimmed(), 2000);
    if (!notes.isEmpty())
        tip += QStringLiteral("<br><small>") +
               notes.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("</small>");
    if (task->isRepeating())
        tip += QStringLiteral("<br><small>\u21BB ") +
               repeatText(task->reminder().recurrenceRule()).toHtmlEscaped() +
               QStringLiteral("</small>");
    const TaskRowLayout::TaskParts parts =
        m_painter->layout().taskParts(option.rect, task, option.font);
    if (task->isPastDue() && parts.due.contains(event->pos()))
        //: Tooltip
        tip = tr("Task is past due", "Tooltip");
    // With auto-hide on, the dots are drawn only on the hovered row, so their tip appears only
    // where they can be seen.
    if (TaskRowLayout::priorityHitRect(parts.priority).contains(event->pos()) &&
        (!m_painter->autoHidesPriority() || TaskRowPainter::isHovered(option, index.row())))
        tip = priorityToolTip(task->priority());
    QToolTip::showText(event->globalPos(), QStringLiteral("<p>") + tip + QStringLiteral("</p>"),
                       view);
    return true;
}

} // namespace tarvo::app
