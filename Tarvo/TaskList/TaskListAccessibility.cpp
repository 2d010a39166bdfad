// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskListAccessibility.h"

#include "ColorPaletteMenu.h"
#include "RowColors.h"
#include "TaskDueDate.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"
#include "TaskRepeat.h"
#include "TaskRowDelegate.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <BraxCore/Clock.h>

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

namespace tarvo::app {
namespace {

using Control = TaskRowDelegate::Control;

// Translates in the TaskListAccessibility context with no disambiguation.
QString accessibleText(const char* source) {
    return QCoreApplication::translate("TaskListAccessibility", source);
}

// Only levels 1, 2 and 3 have names. Any other value, 0 included, reads "None".
QString priorityName(int level) {
    switch (level) {
    case 1:
        return QCoreApplication::translate("TaskListAccessibility", "Low", "Priority");
    case 2:
        return QCoreApplication::translate("TaskListAccessibility", "Medium", "Priority");
    case 3:
        return QCoreApplication::translate("TaskListAccessibility", "High", "Priority");
    default:
        return QCoreApplication::translate("TaskListAccessibility", "None", "Priority");
    }
}

// An empty hex reads "None". A palette colour is matched without regard to case and reads by its
// name.
QString colorName(const QString& hex) {
    if (hex.isEmpty())
        return QCoreApplication::translate("TaskListAccessibility", "None", "No colour");
    for (const ColorPaletteMenu::NamedColor& color : ColorPaletteMenu::namedColors()) {
        if (color.hex.compare(hex, Qt::CaseInsensitive) == 0)
            return color.name;
    }
    // A hex outside the palette is read through colorFromHex and written back with hexFromColor.
    return hexFromColor(colorFromHex(hex));
}

class RowAccessible;

// One painted control of a row.
class ControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The control keeps a row index, not an item, so each query reads whatever item the model
    // holds at that row now.
    ControlAccessible(TaskListView* view, RowAccessible* row, int rowIndex, Control control)
        : m_view(view)
        , m_row(row)
        , m_rowIndex(rowIndex)
        , m_control(control) {}

    // Valid only while the view exists and the model has an item at the row.
    bool isValid() const override { return m_view && item() != nullptr; }
    // There is no QObject behind a control: the delegate paints it as part of the row.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Only Name and Value are answered. The name labels the control, and the value is its current
    // setting where it has one.
    QString text(QAccessible::Text kind) const override {
        const Task* task = dynamic_cast<const Task*>(item());
        if (kind != QAccessible::Name && kind != QAccessible::Value)
            return {};
        switch (m_control) {
        case Control::checkbox:
            return kind == QAccessible::Name ? accessibleText("Completed") : QString();
        case Control::flag:
            return kind == QAccessible::Name ? accessibleText("Flagged") : QString();
        case Control::priority:
            return kind == QAccessible::Name
                       ? accessibleText("Priority: %1").arg(priorityName(task->priority()))
                       : priorityName(task->priority());
        case Control::color:
            return kind == QAccessible::Name
                       ? accessibleText("Colour: %1").arg(colorName(task->hexColor()))
                       : colorName(task->hexColor());
        case Control::due:
        // Both due controls speak the task's current due date, or offer to add one when it has
        // none.
        case Control::addDue: {
            const std::optional<DueDate> due = task ? dueDateOf(*task) : std::nullopt;
            if (!due)
                return kind == QAccessible::Name ? accessibleText("Add due date") : QString();
            const QString when = dueDateText(*due, brax::Clock::now());
            return kind == QAccessible::Name ? accessibleText("Due date: %1").arg(when) : when;
        }
        case Control::remove:
            return kind == QAccessible::Name ? accessibleText("Delete") : QString();
        case Control::addTask:
            return kind == QAccessible::Name ? accessibleText("Add task") : QString();
        // Rows never create these controls, so they have no text.
        case Control::subtasks:
        case Control::tag:
        case Control::link:
        case Control::none:
            break;
        }
        return {};
    }

    QRect rect() const override;

    // Completion and flag are on/off, so they read as check boxes. Every other control reads as a
    // button.
    QAccessible::Role role() const override {
        switch (m_control) {
        case Control::checkbox:
        case Control::flag:
            return QAccessible::CheckBox;
        default:
            return QAccessible::Button;
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const auto* task = dynamic_cast<const Task*>(item());
        if (role() == QAccessible::CheckBox) {
            state.checkable = true;
            // Completion reads isCompleted and the flag reads flagged. Without a task, both read
            // as unchecked.
            state.checked =
                task && (m_control == Control::checkbox ? task->isCompleted() : task->flagged());
        }
        // Colour and due date open a popup.
        if (m_control == Control::color || m_control == Control::due)
            state.hasPopup = true;
        // A control is hidden exactly when its view is.
        state.invisible = !m_view || !m_view->isVisible();
        return state;
    }

    // The only extra interface is the action interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        // One standard action: toggle for check boxes, press for the rest.
        return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!actionNames().contains(name) || !isValid())
            return;
        // A screen reader's action emits the same controlClicked signal with the same row and
        // control as a click on the row.
        if (auto* delegate = qobject_cast<TaskRowDelegate*>(m_view->itemDelegate()))
            emit delegate->controlClicked(m_rowIndex, m_control);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Item* item() const {
        auto* model = qobject_cast<TaskListTableModel*>(m_view ? m_view->model() : nullptr);
        return model ? model->itemAt(m_rowIndex) : nullptr;
    }

    // QPointer turns null once the view is destroyed, so isValid and state see it.
    QPointer<TaskListView> m_view;
    RowAccessible* m_row;
    int m_rowIndex;
    Control m_control;
};

// What a task row shows besides its title, for a screen reader: its state, its due date and its
// notes.
QString taskDescription(const Task& task) {
    // The parts are joined with ", " into one description.
    QStringList parts;
    // Only one state is spoken: cancelled over completed over in progress.
    if (task.isCancelled())
        parts << QCoreApplication::translate("TaskListAccessibility", "Cancelled");
    else if (task.isCompleted())
        parts << QCoreApplication::translate("TaskListAccessibility", "Completed");
    else if (task.reminder().status() == Reminder::Status::inProcess)
        parts << QCoreApplication::translate("TaskListAccessibility", "In progress");
    if (const std::optional<DueDate> due = dueDateOf(task)) {
        parts << QCoreApplication::translate("TaskListAccessibility", "Due %1")
                     .arg(dueDateText(*due, brax::Clock::now()));
        // "Overdue" is added only for tasks that are not completed.
        if (!task.isCompleted() && task.isPastDue())
            parts << QCoreApplication::translate("TaskListAccessibility", "Overdue");
    }
    if (task.isRepeating())
        //: %1 says how the task repeats, such as "Every 2 weeks on Friday"
        parts << QCoreApplication::translate("TaskListAccessibility", "Repeats: %1")
                     .arg(repeatText(task.reminder().recurrenceRule()));
    if (task.flagged())
        parts << QCoreApplication::translate("TaskListAccessibility", "Flagged");
    if (task.priority() > 0)
        parts << QCoreApplication::translate("TaskListAccessibility", "Priority: %1")
                     .arg(priorityName(task.priority()));
    // Blank notes add nothing.
    const QString notes = task.notes().value_or(QString()).trimmed();
    if (!notes.isEmpty())
        parts << notes;
    return parts.join(QStringLiteral(", "));
}

// One row: a task or a list header. A task row offers its commands as actions of its own, with
// the keys that run them on the selected row.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Controls are created once, here. A list header gets only "add task"; a task row gets six
    // controls. Each one is registered, and only its id is kept.
    RowAccessible(TaskListView* view, QAccessibleInterface* list, int row)
        : m_view(view)
        , m_list(list)
        , m_row(row) {
        const Item* shown = item();
        // The row's kind is read once, at construction. The list rebuilds its rows whenever rows
        // are inserted, removed, moved, re-laid out or reset.
        const std::vector<Control> controls =
            dynamic_cast<const List*>(shown)
                ? std::vector<Control>{Control::addTask}
                : std::vector<Control>{Control::checkbox, Control::color, Control::flag,
                                       Control::priority, Control::due,   Control::remove};
        for (Control control : controls) {
            auto* child = new ControlAccessible(view, this, row, control);
            m_children.push_back(QAccessible::registerAccessibleInterface(child));
        }
    }
    // Each control registered in the constructor is deleted through the registry.
    ~RowAccessible() override {
        for (QAccessible::Id id : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    int row() const { return m_row; }
    QModelIndex index() const { return m_view ? m_view->model()->index(m_row, 0) : QModelIndex(); }

    bool isValid() const override { return m_view && item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list->window(); }
    QAccessibleInterface* parent() const override { return m_list; }
    int childCount() const override { return int(m_children.size()); }
    // Out-of-range indices give null.
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount()
                   ? QAccessible::accessibleInterface(m_children[std::size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    // The point is in screen coordinates, as are the controls' rects.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        const Item* shown = item();
        // A header's name is its title, and its description is its filtered count.
        if (const auto* list = dynamic_cast<const List*>(shown)) {
            if (kind == QAccessible::Name)
                return list->title();
            if (kind == QAccessible::Description)
                return list->filteredCountTitle();
            return {};
        }
        const auto* task = dynamic_cast<const Task*>(shown);
        if (!task)
            return {};
        if (kind == QAccessible::Name)
            return task->title().value_or(QString());
        if (kind == QAccessible::Description)
            return taskDescription(*task);
        return {};
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only task rows expose actions; a header has none.
        return type == QAccessible::ActionInterface && dynamic_cast<const Task*>(item()) != nullptr
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override {
        const auto* task = dynamic_cast<const Task*>(item());
        if (!task)
            return {};
        // Completion, flag, edit, delete, in that order. doAction and keyBindingsForAction pick by
        // this position, so their arrays must keep the same order.
        return {task->isCompleted()
                    ? QCoreApplication::translate("TaskListAccessibility", "Mark Incomplete")
                    : QCoreApplication::translate("TaskListAccessibility", "Complete"),
                task->flagged() ? QCoreApplication::translate("TaskListAccessibility", "Unflag")
                                : QCoreApplication::translate("TaskListAccessibility", "Flag"),
                QCoreApplication::translate("TaskListAccessibility", "Edit"),
                QCoreApplication::translate("TaskListAccessibility", "Delete")};
    }
    QString localizedActionDescription(const QString& name) const override { return name; }
    void doAction(const QString& name) override {
        const int action = int(actionNames().indexOf(name));
        auto* delegate = m_view ? qobject_cast<TaskRowDelegate*>(m_view->itemDelegate()) : nullptr;
        if (action < 0 || !delegate)
            return;
        // Edit (position 2) bypasses the delegate: it focuses the view, makes the row current and
        // opens its editor.
        if (action == 2) {
            m_view->setFocus();
            m_view->setCurrentIndex(index());
            m_view->edit(index());
            return;
        }
        // Control::none only fills position 2, which returned above.
        const Control controls[] = {Control::checkbox, Control::flag, Control::none,
                                    Control::remove};
        emit delegate->controlClicked(m_row, controls[action]);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // Ctrl+Return completes, Ctrl+Shift+F flags, F2 edits and Delete deletes. These are shown
        // in the platform's native text.
        const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_Return),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                     QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Delete)};
        // A name outside the current actions gets no key.
        const int action = int(actionNames().indexOf(name));
        if (action < 0)
            return {};
        return {keys[action].toString(QKeySequence::NativeText)};
    }

    QRect rect() const override {
        if (!m_view)
            return {};
        // visualRect is in viewport coordinates; only its corner is mapped to the screen.
        const QRect local = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return dynamic_cast<const List*>(item()) ? QAccessible::Heading : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!m_view)
            return state;
        state.selectable = true;
        state.focusable = true;
        // Selected and focused follow the view's selection model and current index.
        state.selected = m_view->selectionModel()->isSelected(index());
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        const QRect visible = m_view->viewport()->rect();
        // A hidden panel shows no row at all.
        state.invisible = !m_view->isVisible() || !visible.intersects(m_view->visualRect(index()));
        state.offscreen = state.invisible;
        return state;
    }

    // The control's place in the row, in screen coordinates.
    QRect controlRect(Control control) const {
        if (!m_view)
            return {};
        auto* delegate = qobject_cast<TaskRowDelegate*>(m_view->itemDelegate());
        const QRect rowRect = m_view->visualRect(index());
        // The delegate locates the control within the row. An empty answer falls back to the whole
        // row.
        QRect local = delegate ? delegate->controlRect(item(), rowRect, control) : QRect();
        if (local.isEmpty())
            local = rowRect;
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

private:
    Item* item() const {
        auto* model = qobject_cast<TaskListTableModel*>(m_view ? m_view->model() : nullptr);
        return model ? model->itemAt(m_row) : nullptr;
    }

    QPointer<TaskListView> m_view;
    QAccessibleInterface* m_list;
    int m_row;
    std::vector<QAccessible::Id> m_children;
};

QWindow* ControlAccessible::window() const {
    // A control lives in its row's window.
    return m_row->window();
}

QAccessibleInterface* ControlAccessible::parent() const {
    return m_row;
}

QRect ControlAccessible::rect() const {
    // A control's rect is computed by its row.
    return m_row->controlRect(m_control);
}

// The list: its children are the rows, made when asked for and dropped when the rows change.
class TaskListAccessible : public QAccessibleWidget {
public:
    // Built only by taskListAccessibleFactory for a TaskListView.
    explicit TaskListAccessible(TaskListView* view)
        : QAccessibleWidget(view, QAccessible::List)
        , m_view(view) {}
    // Row interfaces made on demand are deleted with the list.
    ~TaskListAccessible() override { dropRows(); }

    int childCount() const override {
        // follow() runs first, so a newly set model drops stale rows and is watched before any row
        // is counted or made.
        follow();
        return m_view->model() ? m_view->model()->rowCount() : 0;
    }
    // A row is made the first time it is asked for, then found again through its registered id.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = m_rows.find(index);
        if (found != m_rows.end())
            return QAccessible::accessibleInterface(found->second);
        // child() is const, but the row needs a non-const parent pointer, hence the const_cast.
        auto* row = new RowAccessible(m_view, const_cast<TaskListAccessible*>(this), index);
        m_rows[index] = QAccessible::registerAccessibleInterface(row);
        return row;
    }
    // Only rows already made can be found.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : m_rows) {
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen coordinates become viewport coordinates, then a model row.
        const QPoint point = m_view->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = m_view->indexAt(point);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = m_view->currentIndex();
        // There is a focused row only while the view has focus and a current index.
        return m_view->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        // An empty accessible name on the view falls back to "Tasks".
        if (kind == QAccessible::Name && m_view->accessibleName().isEmpty())
            return accessibleText("Tasks");
        return QAccessibleWidget::text(kind);
    }

private:
    // Rows are addressed by position: every change of the rows makes them anew.
    void follow() const {
        QAbstractItemModel* model = m_view->model();
        if (model == m_model)
            return;
        m_model = model;
        // Replacing the guard destroys the old one, which cuts the connections to the previous
        // model.
        m_guard = std::make_unique<QObject>();
        dropRows();
        if (!model)
            return;
        // Any structural change drops every row: rows are addressed by position, so kept ones
        // could point at the wrong item.
        const auto drop = [this] { dropRows(); };
        QObject::connect(model, &QAbstractItemModel::modelReset, m_guard.get(), drop);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, m_guard.get(), drop);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, m_guard.get(), drop);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, m_guard.get(), drop);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, m_guard.get(), drop);
    }
    void dropRows() const {
        // m_rows is emptied before the interfaces are deleted, so the map is already empty while
        // they go.
        const auto rows = std::exchange(m_rows, {});
        for (const auto& [row, id] : rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    TaskListView* m_view;
    // A QPointer, so a deleted model compares as null and a new one is noticed.
    mutable QPointer<QAbstractItemModel> m_model;
    mutable std::unique_ptr<QObject> m_guard;
    mutable std::map<int, QAccessible::Id> m_rows;
};

} // namespace

QAccessibleInterface* taskListAccessibleFactory(const QString& className, QObject* object) {
    auto* view = qobject_cast<TaskListView*>(object);
    // Answers only for a class name equal to TaskListView's own. Any other name gets null.
    if (view && className == QLatin1String(TaskListView::staticMetaObject.className()))
        return new TaskListAccessible(view);
    return nullptr;
}

} // namespace tarvo::app
