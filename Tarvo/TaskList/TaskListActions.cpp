// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskListActions.h"

#include "Tarvo/App/Defaults.h"

#include "MainViewModel.h"
#include "PanelUndo.h"
#include "TaskDueDate.h"
#include "TaskListTableModel.h"
#include "TaskListUi.h"
#include "TaskRepeat.h"
#include "TaskTable.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>

#include <QLocale>

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace tarvo::app {

// The model is held by reference, so it must outlive these actions; every method reads and changes
// the tasks, table, undo stack, defaults and UI through it.
TaskListActions::TaskListActions(MainViewModel& model)
    : m_model(model) {}

// Each title is looked up through tr at every call; newTaskTitle and newListTitle name the items
// created below, and validateMenuItem picks flagTitle or unflagTitle for the flag menu item.
QString TaskListActions::newTaskTitle() {
    return tr("New Task", "Default task title");
}

QString TaskListActions::newListTitle() {
    return tr("New List", "Default list title");
}

QString TaskListActions::completeTitle() {
    return tr("Complete", "Complete swipe action title");
}

QString TaskListActions::markIncompleteTitle() {
    return tr("Mark Incomplete", "Mark Incomplete swipe action title");
}

QString TaskListActions::removeTitle() {
    return tr("Remove", "Remove swipe action title");
}

QString TaskListActions::flagTitle() {
    return tr("Flag", "Action: to flag something");
}

QString TaskListActions::unflagTitle() {
    return tr("Unflag", "Action: to unflag something");
}

// Returns true only when operation finishes without throwing. A store conflict reloads either the
// one task or the whole store; a refused undo step stays silent; any other std::exception is shown
// as an error. Exceptions not derived from std::exception are not caught here. When called with
// operation alone, as createTask and newList do, task is null and a conflict takes the whole-store
// path.
bool TaskListActions::runReportingErrors(const std::function<void()>& operation, Task* task,
                                         const QString& title) {
    try {
        operation();
        return true;
    } catch (const EventStoreError& error) {
        // Store errors other than a conflict are only shown: nothing is reloaded and the caller
        // decides whether to revert.
        if (error.code() != EventStoreError::Code::conflict) {
            m_model.ui().presentError(error.message());
            return false;
        }
        // Callers pass the title from the state taken before their change
        // (before.reminder.title()), so the title is the stored one even when the edit renamed the
        // task.
        if (task) {
            m_model.reloadRefusedTask(task, title);
            return false;
        }
        // Another program changed the task first. The task is read again at once, so that
        // what the panel shows is what is stored and the next change can be saved.
        m_model.ui().presentError(
            tr("Another program changed this task after Tarvo read it, so your change was not "
               "saved. Tarvo now shows the task as the other program left it; make your change "
               "again if you still want it.",
               "Error after a refused save"));
        // Done after the message, so the panel is rebuilt from what the store holds.
        m_model.reloadFromStore();
        return false;
    } catch (const PanelUndo::Refused&) {
        // An undo step that was refused has told the user already.
        return false;
    } catch (const std::exception& error) {
        // what() is read as UTF-8 so that its text shows in the error presentation.
        m_model.ui().presentError(QString::fromUtf8(error.what()));
        return false;
    }
}

// The context is saved only after a successful operation; on failure nothing is saved and no
// revert happens, so callers that need the task restored use commitOrRevert instead.
bool TaskListActions::commitTaskChange(const std::function<void()>& operation, Task* task,
                                       const QString& title) {
    if (!runReportingErrors(operation, task, title))
        return false;
    m_model.ui().saveContext();
    return true;
}

// With no write given, the task is saved plainly. task must not be null: it is dereferenced on
// failure. On failure the in-memory task goes back to the snapshot before, so a refused write
// leaves no unsaved edit behind.
bool TaskListActions::saveOrRevert(Task* task, const TaskState& before,
                                   const std::function<void()>& write) {
    const auto save = [&] {
        if (write)
            write();
        else
            m_model.calendarIO().save(task, false);
    };
    // The title of the snapshot, not of the edited task, goes to the conflict reload.
    if (runReportingErrors(save, task, before.reminder.title()))
        return true;
    // Only the object is restored here; redrawing its row is left to the caller, which
    // commitOrRevert does.
    before.applyTo(*task);
    return false;
}

// Adds to saveOrRevert the two follow-ups: on failure the model is told the reverted task changed,
// so its row redraws; on success the context is saved.
bool TaskListActions::commitOrRevert(Task* task, const TaskState& before,
                                     const std::function<void()>& write) {
    if (!saveOrRevert(task, before, write)) {
        m_model.taskChanged(task);
        return false;
    }
    m_model.ui().saveContext();
    return true;
}

// Returns null both when create throws (the error is already reported) and when create itself
// returns null, so callers test one pointer.
Task* TaskListActions::createTask(const std::function<Task*()>& create) {
    Task* task = nullptr;
    if (!runReportingErrors([&] { task = create(); }))
        return nullptr;
    return task;
}

// The insertion step records the current size as the position, which is the index push_back gives
// the task: with 5 tasks the new one is recorded at 5 and lands at index 5. Recording before
// pushing keeps those equal. The context is saved first, so the new task is stored before the undo
// step refers to it.
void TaskListActions::addCreatedTask(Task* task, const QString& name) {
    m_model.ui().saveContext();
    m_model.undoStack().recordTaskInsertion(name, task, true, TaskState::of(*task),
                                            m_model.tasks.size());
    m_model.tasks.push_back(task);
    m_model.updateFilter();
}

// m_newTask is set even when the task has no visible row, so a later empty rename or cancelled
// edit can still discard it. rowOf returns -1 when the filter hides the task; then no row is
// animated or edited.
void TaskListActions::editNewTask(Task* task) {
    m_newTask = task;
    const int row = m_model.rowOf(task);
    if (row == -1)
        return;
    TaskTable& table = m_model.table();
    // The row is inserted with an animation, then selected, scrolled to and opened for editing, in
    // that order, so the editor appears on a row the user can see.
    table.insertRow(row, TaskTable::slideDown);
    table.selectRow(row);
    table.scrollRowToVisible(row);
    table.editRow(row, true);
}

// item is either a List or, if the cast fails, a Task; for a task the notice names its calendar.
// Returns true after telling the user, so callers just return.
bool TaskListActions::refusedAsReadOnly(const Item* item) {
    if (!TaskListTableModel::isReadOnly(item))
        return false;
    const auto* list = dynamic_cast<const List*>(item);
    const QString title =
        list ? list->title() : static_cast<const Task*>(item)->reminder().calendar().title();
    m_model.ui().showNotice(
        tr("\"%1\" is read-only: its tasks cannot be added, changed or deleted here.",
           "Message when a command would change a read-only list; %1 is the list's title")
            .arg(title));
    return true;
}

// buttonRow is the header row whose add button was pressed; -1 means the command came from
// elsewhere, and the task goes into the default list.
void TaskListActions::newItem(int buttonRow) {
    CalendarIO& calendarIO = m_model.calendarIO();
    List* list = nullptr;
    if (buttonRow != -1) {
        list = m_model.listForRow(buttonRow);
        if (refusedAsReadOnly(list))
            return;
    } else {
        list = calendarIO.defaultList();
        // The default list is made visible and the table reloaded first, so the new task is not
        // created into a hidden list; a null default list is passed on to createTask as it is.
        if (list) {
            list->setVisible(true);
            m_model.updateFilter();
            m_model.table().reloadData();
        }
    }

    // In the top-tasks listing mode the new task gets priority 3; in the flagged listing mode it
    // is flagged; in any other mode it has priority 0 and no flag.
    const int listingMode = m_model.defaults().integer(kListingMode);
    const int priority = listingMode == int(ListingMode::topTasks) ? 3 : 0;
    const bool flagged = listingMode == int(ListingMode::flaggedTasks);
    // The due date goes into the reminder as it is created, so that it is saved with it.
    std::optional<QDateTime> dueDate;
    // Due-today mode sets the due date 3600 seconds (one hour) from now, due-upcoming 86400
    // seconds (one day) from now; any other mode leaves the task without a due date.
    switch (m_model.defaults().integer(kDueMode)) {
    case int(DueMode::dueToday):
        dueDate = brax::Clock::now().addSecs(3600);
        break;
    case int(DueMode::dueUpcoming):
        dueDate = brax::Clock::now().addSecs(86400);
        break;
    default:
        break;
    }

    // The title is the translated default; editNewTask opens the row's editor so the user can
    // replace it.
    Task* task = createTask([&] {
        return calendarIO.createTask(newTaskTitle(), list, std::nullopt, flagged, priority,
                                     dueDate);
    });
    if (!task)
        return;
    // addCreatedTask must run first: it puts the task into the model and updates the filter, and
    // only then can editNewTask find its row.
    addCreatedTask(task, tr("New Task", "Undo step"));
    editNewTask(task);
}

// A completed parent gets no subtask. The subtask is linked through the parent's external
// identifier and created in the list of the parent's row.
void TaskListActions::newSubtask(int row) {
    Task* parent = m_model.taskAt(row);
    if (!parent || parent->isCompleted() || refusedAsReadOnly(parent))
        return;
    List* list = m_model.listForRow(row);
    CalendarIO::NewTaskDetails details;
    details.parentIdentifier = parent->externalIdentifier();
    Task* task = createTask([&] {
        return m_model.calendarIO().createTask(newTaskTitle(), list, std::nullopt, false, 0,
                                               std::nullopt, QString(), details);
    });
    // The parent is unfolded before addCreatedTask, whose filter update then builds the rows with
    // the parent open for editNewTask to find.
    if (!task)
        return;
    // The parent unfolds to show its new subtask.
    if (m_model.placeOf(parent).collapsed)
        m_model.setCollapsed(parent, false);
    addCreatedTask(task, tr("New Subtask", "Undo step"));
    editNewTask(task);
}

// The copy takes title, notes, flag, priority, due date, recurrence rule, tags, parent and start
// from the original, into the list of the original's row; it is created open, since createTask
// takes no completion. It is selected and scrolled to, not opened for editing, so m_newTask stays
// as it was.
void TaskListActions::duplicate(int row) {
    Task* original = m_model.taskAt(row);
    if (!original || refusedAsReadOnly(original))
        return;
    const Reminder reminder = original->reminder();
    CalendarIO::NewTaskDetails details;
    details.categories = reminder.categories();
    details.parentIdentifier = reminder.parentIdentifier();
    details.start = reminder.startDateComponents();
    Task* task = createTask([&] {
        return m_model.calendarIO().createTask(
            original->title().value_or(QString()), m_model.listForRow(row), original->notes(),
            original->flagged(), original->priority(), original->dueDate(),
            reminder.recurrenceRule(), details);
    });
    if (!task)
        return;
    // The colour is set on the created object after the create call, outside the store write that
    // createTask made.
    task->setHexColor(original->hexColor());
    addCreatedTask(task, tr("Duplicate Task", "Undo step"));
    m_model.table().reloadData();
    if (const int at = m_model.rowOf(task); at != -1) {
        m_model.table().selectRow(at);
        m_model.table().scrollRowToVisible(at);
    }
}

// Nothing happens when the task is already in that list's calendar, or when either the task or the
// destination is read-only.
void TaskListActions::moveTo(int row, List* list) {
    Task* task = m_model.taskAt(row);
    if (!task || !list || task->calendarId() == list->calendarId() || refusedAsReadOnly(task) ||
        refusedAsReadOnly(list))
        return;
    // The snapshot is taken before the parent link is cleared, so a failed move and an undo both
    // restore the link along with the list.
    const TaskState before = TaskState::of(*task);
    // A subtask does not take its parent along: it becomes a task of its own there.
    task->setParentIdentifier({});
    if (!commitOrRevert(task, before, [&] { m_model.calendarIO().move(task, list); }))
        return;
    m_model.undoStack().recordTaskChange(tr("Move Task", "Undo step"), task, before);
    m_model.updateFilter();
    m_model.table().reloadData();
    if (const int at = m_model.rowOf(task); at != -1) {
        m_model.table().selectRow(at);
        m_model.table().scrollRowToVisible(at);
    }
}

// Builds the plain text for copying a task: the title, then Due, Starts and Tags lines where they
// are set, then a blank line and the notes. Dates are shown in local time, short locale format.
// For example "Buy milk", tags home and shop, no dates, gives "Buy milk\nTags: home, shop". Rows
// that are not tasks give an empty string.
QString TaskListActions::textOf(int row) const {
    const Task* task = m_model.taskAt(row);
    if (!task)
        return {};
    QString text = task->title().value_or(QString());
    if (const std::optional<QDateTime> due = task->dueDate())
        text += u'\n' + tr("Due: %1", "Copied task text")
                            .arg(QLocale().toString(due->toLocalTime(), QLocale::ShortFormat));
    if (const std::optional<QDateTime> start = task->startDate())
        text += u'\n' + tr("Starts: %1", "Copied task text")
                            .arg(QLocale().toString(start->toLocalTime(), QLocale::ShortFormat));
    if (const QStringList tags = task->categories(); !tags.isEmpty())
        text += u'\n' + tr("Tags: %1", "Copied task text").arg(tags.join(QStringLiteral(", ")));
    if (const std::optional<QString> notes = task->notes(); notes && !notes->isEmpty())
        text += QStringLiteral("\n\n") + *notes;
    return text;
}

// parentRow -1 turns the task into one of its own; any other row must hold a task, or the call is
// refused. Returns false when nothing changed or the change failed, true only after a saved
// change.
bool TaskListActions::makeSubtask(int row, int parentRow) {
    Task* task = m_model.taskAt(row);
    Task* parent = parentRow == -1 ? nullptr : m_model.taskAt(parentRow);
    if (!task || (parentRow != -1 && !parent) || task == parent || refusedAsReadOnly(task))
        return false;
    // isWithin stops a task from being put under one of its own subtasks, which would make a loop
    // of parents.
    if (parent && m_model.isWithin(parent, task)) {
        m_model.ui().presentError(tr("A task cannot become a subtask of its own subtask.",
                                     "Error when dragging a task onto its subtask"));
        return false;
    }
    const QString parentUid = parent ? parent->externalIdentifier() : QString();
    // A parent in another calendar means the task must also move to the list of the parent's row.
    const bool movesList = parent && parent->calendarId() != task->calendarId();
    // Same parent and same list: nothing to write, and no undo step is recorded.
    if (task->parentIdentifier() == parentUid && !movesList)
        return false;
    const TaskState before = TaskState::of(*task);
    task->setParentIdentifier(parentUid);
    // The parent change and the move happen in one write, so a failure reverts both through the
    // one snapshot.
    if (!commitOrRevert(task, before, [&] {
            if (movesList)
                m_model.calendarIO().move(task, m_model.listForRow(parentRow));
            else
                m_model.calendarIO().save(task, false);
        }))
        return false;
    m_model.undoStack().recordTaskChange(parent ? tr("Make Subtask", "Undo step")
                                                : tr("Make Task of Its Own", "Undo step"),
                                         task, before);
    // The new parent unfolds so the task's new place can be seen and selected.
    if (parent && m_model.placeOf(parent).collapsed)
        m_model.setCollapsed(parent, false);
    m_model.updateFilter();
    m_model.table().reloadData();
    if (const int at = m_model.rowOf(task); at != -1)
        m_model.table().selectRow(at);
    return true;
}

// A list that was created but came back null gets no undo step. After the reload its header row,
// if found, is scrolled to and opened for renaming.
void TaskListActions::newList() {
    List* list = nullptr;
    if (!runReportingErrors([&] { list = m_model.calendarIO().createList(newListTitle()); }))
        return;
    if (list)
        m_model.undoStack().recordListCreation(tr("New List", "Undo step"), list);
    m_model.updateFilter();
    m_model.table().reloadData();
    const int row = m_model.rowOf(list);
    if (row == -1)
        return;
    m_model.table().scrollRowToVisible(row);
    m_model.table().editRow(row, true);
}

// The row is deselected, the task leaves the model and the filter is rebuilt between beginUpdates
// and endUpdates, so the table takes the smaller row count and the removal animation in one batch.
void TaskListActions::removeTaskRow(Task* task, int row) {
    TaskTable& table = m_model.table();
    table.beginUpdates();
    table.deselectRow(row);
    std::erase(m_model.tasks, task);
    m_model.updateFilter();
    table.removeRow(row, TaskTable::fade + TaskTable::slideUp);
    table.endUpdates();
}

// senderRow is the row of a pressed delete button; -1 means the clicked or else selected row. Rows
// outside the filtered items are ignored.
void TaskListActions::deleteItem(int senderRow) {
    const int row = senderRow != -1 ? senderRow : m_model.clickedOrSelectedRow();
    if (row < 0 || row >= int(m_model.filteredItems().size()))
        return;
    if (refusedAsReadOnly(m_model.itemAt(row)))
        return;

    // A task with subtasks goes through deleteTasks with the parent first; with two subtasks all
    // deleted, the message reads "3 tasks deleted". If none could be deleted, no message is shown.
    if (Task* task = m_model.taskAt(row)) {
        // A parent goes with its subtasks, in one step.
        if (std::vector<Task*> subtasks = m_model.subtasksOf(task); !subtasks.empty()) {
            subtasks.insert(subtasks.begin(), task);
            const int deleted = deleteTasks(subtasks, tr("Delete Task", "Undo step"));
            if (deleted > 0)
                m_model.ui().showUndoMessage(tr("%n task(s) deleted",
                                                "Message after deleting a task with its subtasks",
                                                deleted));
            return;
        }
        // removeTaskRow runs as the beforeWrite step, so the row is removed before the store
        // write.
        if (!removeTask(task, tr("Delete Task", "Undo step"), [&] { removeTaskRow(task, row); })) {
            m_model.taskChanged(task);
            return;
        }
        m_model.ui().showUndoMessage(tr("Task deleted", "Message after deleting a task"));
        return;
    }

    List* list = m_model.listAt(row);
    if (!list)
        return;
    // An empty list goes at once; one with tasks after a confirmation. Either way Undo brings
    // it back.
    int storedTasks = 1;
    try {
        storedTasks = m_model.calendarIO().storedTaskCount(list);
    } catch (const std::exception&) {
        // Unknown: ask.
    }
    if (storedTasks == 0) {
        deleteList(list);
        return;
    }
    const Alert alert{
        tr("Are you sure you want to delete \"%1\"?", "Alert title").arg(list->title()),
        tr("This action will delete all tasks in the list.", "Alert text"),
        tr("Delete", "Alert action button"),
        tr("Cancel", "Alert action button"),
    };
    // The sheet answers later; the list pointer is captured and deleted only on confirmation.
    m_model.ui().runSheet(alert, [this, list](bool confirmed) {
        if (confirmed)
            deleteList(list);
    });
}

// The undo step is built first and its redo does the deletion, so undo restores exactly what redo
// removed. The step is pushed only when the deletion succeeded; a failed deletion leaves the undo
// stack as it was.
void TaskListActions::deleteList(List* list) {
    PanelUndo& undo = m_model.undoStack();
    PanelUndo::Step step = undo.listDeletion(tr("Delete List", "Undo step"), list);
    if (!runReportingErrors(step.redo))
        return;
    undo.push(std::move(step));
    m_model.ui().showUndoMessage(tr("List deleted", "Message after deleting a list"));
}

// Purging is not undoable, so it always asks. The callbacks capture the model pointer rather than
// this.
void TaskListActions::purgeCompleted() {
    const Alert alert{
        tr("Are you sure you want to purge all completed tasks?", "Alert title"),
        tr("This action will delete all completed tasks and cannot be undone!", "Alert text"),
        tr("Purge Completed", "Alert action button"),
        tr("Cancel", "Alert action button"),
    };
    MainViewModel* model = &m_model;
    m_model.ui().runSheet(alert, [model](bool confirmed) {
        if (!confirmed)
            return;
        // The callback gets an empty string on success. Whether or not there was an error, the
        // undo history is cleared, the context saved and the tasks fetched again.
        model->calendarIO().purgeCompleted([model](const QString& error) {
            if (!error.isEmpty())
                model->ui().presentError(error);
            // The purged tasks are gone for good: the steps about them can no longer be taken.
            model->undoStack().clear();
            model->ui().saveContext();
            model->refetchTasks();
        });
    });
}

// Records the removal as an insertion step marked false, with the task's former index, so undo
// puts it back there. The task is not taken out of m_model.tasks here; removeTaskRow or
// deleteTasks does that. Returns false if the store refused the removal.
bool TaskListActions::removeTask(Task* task, const QString& name,
                                 const std::function<void()>& beforeWrite) {
    // Taken before the removal, so that undoing it brings back the task as it was read, in its
    // place.
    const TaskState before = TaskState::of(*task);
    // The index of the task in the model's tasks: for the third task it is 2; a task not found
    // gives the size of the vector.
    const auto position = std::size_t(std::find(m_model.tasks.begin(), m_model.tasks.end(), task) -
                                      m_model.tasks.begin());
    if (beforeWrite)
        beforeWrite();
    if (!commitTaskChange([&] { m_model.calendarIO().remove(task, true); }, task,
                          before.reminder.title()))
        return false;
    m_model.undoStack().recordTaskInsertion(name, task, false, before, position);
    return true;
}

// Deletes in the given order and stops at the first failure; tasks already deleted stay deleted.
// combineLast then merges the steps recorded so far into one named step: with three tasks where
// the second fails, deleted is 1 and one step is combined. Returns how many were deleted.
int TaskListActions::deleteTasks(const std::vector<Task*>& doomed, const QString& name) {
    int deleted = 0;
    for (Task* task : doomed) {
        if (!removeTask(task, name))
            break;
        std::erase(m_model.tasks, task);
        ++deleted;
    }
    m_model.undoStack().combineLast(std::size_t(deleted), name);
    m_model.table().deselectAll();
    m_model.updateFilter();
    m_model.table().reloadData();
    return deleted;
}

// Subtasks are completed first and the parent last, each with its own save and step; the loop
// stops at the first failed save. The steps that succeeded become one undo step, and the message
// counts them.
void TaskListActions::completeWithSubtasks(Task* task, const std::vector<Task*>& subtasks) {
    std::vector<Task*> all = subtasks;
    all.push_back(task);
    const QString name = tr("Complete Task", "Undo step");
    std::size_t steps = 0;
    for (Task* each : all) {
        const TaskState before = TaskState::of(*each);
        each->setIsCompleted(true);
        if (!saveOrRevert(each, before))
            break;
        m_model.ui().saveContext();
        m_model.undoStack().recordTaskChange(name, each, before);
        ++steps;
    }
    m_model.undoStack().combineLast(steps, name);
    // A repeating task that moved on to its next occurrence stays.
    std::erase_if(m_model.tasks, [](const Task* each) { return each->isCompleted(); });
    m_model.table().deselectAll();
    m_model.updateFilter();
    m_model.table().reloadData();
    m_model.ui().showUndoMessage(tr(
        "%n task(s) completed", "Message after completing a task with its subtasks", int(steps)));
}

// Toggles completion. An open, non-repeating task with subtasks asks first; a repeating task or
// one being marked incomplete goes straight on.
void TaskListActions::markCompleted(int row) {
    Task* task = m_model.taskAt(row);
    if (!task || refusedAsReadOnly(task))
        return;
    if (!task->isCompleted() && !task->isRepeating()) {
        if (const std::vector<Task*> subtasks = m_model.subtasksOf(task); !subtasks.empty()) {
            const int count = int(subtasks.size());
            const Alert alert{
                tr("Complete %n subtask(s) too?", "Alert title", count),
                tr("\"%1\" has open subtasks.", "Alert text; %1 is the task's title")
                    .arg(task->title().value_or(QString())),
                tr("Complete All", "Alert action button"),
                tr("Cancel", "Alert action button"),
            };
            // The sheet answers later, so the task is completed only if it still has a row then.
            m_model.ui().runSheet(alert, [this, task, subtasks](bool confirmed) {
                if (confirmed && m_model.rowOf(task) != -1)
                    completeWithSubtasks(task, subtasks);
            });
            return;
        }
    }
    const TaskState before = TaskState::of(*task);
    const bool completing = !task->isCompleted();
    // setIsCompleted(true) on a repeating task can leave it open at its next occurrence; reading
    // isCompleted back tells which happened.
    task->setIsCompleted(completing);
    // A repeating task that moved on to its next occurrence stays in the list.
    const bool movedOn = completing && !task->isCompleted();
    // Except when the task moved on, the row is removed before the write, for both completing and
    // marking incomplete; on a failed write commitOrRevert restores the task and tells the model.
    if (!movedOn)
        removeTaskRow(task, row);
    if (!commitOrRevert(task, before))
        return;
    m_model.undoStack().recordTaskChange(completing ? tr("Complete Task", "Undo step")
                                                    : tr("Mark Task Incomplete", "Undo step"),
                                         task, before);
    // Only a completion shows a message; marking a task incomplete shows none.
    if (movedOn) {
        m_model.taskChanged(task);
        const std::optional<DueDate> next = dueDateOf(*task);
        m_model.ui().showUndoMessage(
            next ? tr("Task completed — next %1", "Message after completing one occurrence of a "
                                                  "repeating task; %1 is the next due date")
                       .arg(dueDateText(*next, brax::Clock::now()))
                 : tr("Task completed", "Message after completing a task"));
    } else if (completing) {
        m_model.ui().showUndoMessage(tr("Task completed", "Message after completing a task"));
    }
}

// Only repeating tasks can skip. When skipOccurrence refuses, nothing was changed, so nothing is
// saved and the user is told it is the last occurrence.
void TaskListActions::skipOccurrence(int row) {
    Task* task = m_model.taskAt(row);
    if (!task || !task->isRepeating() || refusedAsReadOnly(task))
        return;
    const TaskState before = TaskState::of(*task);
    if (!task->skipOccurrence()) {
        m_model.ui().showUndoMessage(
            tr("This is the series' last occurrence", "Message when skipping is not possible"));
        return;
    }
    if (!commitOrRevert(task, before))
        return;
    m_model.undoStack().recordTaskChange(tr("Skip Occurrence", "Undo step"), task, before);
    m_model.taskChanged(task);
    // The message is shown only when the task has a next due date to name.
    if (const std::optional<DueDate> next = dueDateOf(*task))
        m_model.ui().showUndoMessage(
            tr("Skipped — next %1", "Message after skipping one occurrence of a repeating task; "
                                    "%1 is the next due date")
                .arg(dueDateText(*next, brax::Clock::now())));
}

// Ends the whole series of an open task; its row leaves the list before the write, as in
// markCompleted.
void TaskListActions::completeSeries(int row) {
    Task* task = m_model.taskAt(row);
    if (!task || task->isCompleted() || refusedAsReadOnly(task))
        return;
    const TaskState before = TaskState::of(*task);
    task->completeSeries();
    removeTaskRow(task, row);
    if (!commitOrRevert(task, before))
        return;
    m_model.undoStack().recordTaskChange(tr("Complete Series", "Undo step"), task, before);
    m_model.ui().showUndoMessage(
        tr("Series completed", "Message after completing a repeating task as a whole"));
}

// Unflagging while the listing mode shows flagged tasks only takes the row out of the table at
// once, animated. The undo step is recorded only after the save succeeded.
void TaskListActions::flag(int row, bool flagged) {
    Task* task = m_model.taskAt(row);
    if (!task)
        return;
    const TaskState before = TaskState::of(*task);
    task->setFlagged(flagged);
    if (!flagged && m_model.defaults().integer(kListingMode) == int(ListingMode::flaggedTasks)) {
        TaskTable& table = m_model.table();
        table.beginUpdates();
        table.deselectRow(row);
        m_model.updateFilter();
        table.removeRow(row, TaskTable::fade + TaskTable::slideUp);
        table.endUpdates();
    }
    // The flag lives only in the mirror: saved at once, as a colour is, so that it outlives a
    // session that ends without the panel closing.
    if (commitTaskChange([&] { m_model.calendarIO().save(task, false); }, task,
                         before.reminder.title()))
        m_model.undoStack().recordTaskChange(
            flagged ? tr("Flag Task", "Undo step") : tr("Unflag Task", "Undo step"), task, before);
}

// Works on the selected task and flips its current flag, through the same path as a click on the
// flag.
void TaskListActions::toggleFlag() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    const int row = m_model.rowOf(task);
    if (row == -1)
        return;
    flag(row, !task->flagged());
}

// The undo step is recorded only when the stored priority differs from the snapshot's, so setting
// the priority a task already has adds no step but still returns true.
bool TaskListActions::changePriority(Task* task, int priority) {
    if (refusedAsReadOnly(task))
        return false;
    const TaskState before = TaskState::of(*task);
    task->setPriority(priority);
    if (!saveOrRevert(task, before))
        return false;
    if (before.reminder.priority() != task->reminder().priority())
        m_model.undoStack().recordTaskChange(tr("Change Priority", "Undo step"), task, before);
    return true;
}

// level is passed on as the new priority.
bool TaskListActions::cyclePriority(int row, int level) {
    Task* task = m_model.taskAt(row);
    if (!task)
        return false;
    return changePriority(task, level);
}

// Unlike cyclePriority and the increase and decrease commands, this one moves the row to where the
// new priority puts it.
void TaskListActions::setPriority(int priority) {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    if (!changePriority(task, priority))
        return;
    m_model.repositionRow(task);
}

void TaskListActions::increasePriority() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    changePriority(task, task->nextPriority());
}

void TaskListActions::decreasePriority() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    changePriority(task, task->previousPriority());
}

// The read-only check comes first, so even an empty name on a read-only item is refused there.
bool TaskListActions::renameItem(int row, const QString& title) {
    if (refusedAsReadOnly(m_model.itemAt(row)))
        return false;
    // A task or list needs a name: an empty one is refused and the old name stays.
    if (title.trimmed().isEmpty()) {
        // A just-created task given no name is removed altogether rather than left unnamed.
        if (Task* task = m_model.taskAt(row); task && task == m_newTask)
            discardNewTask(task);
        return false;
    }
    if (Task* task = m_model.taskAt(row)) {
        // Once given a name, the task is no longer the new task, so a later cancelled edit does
        // not discard it.
        if (task == m_newTask)
            m_newTask = nullptr;
        // An unchanged title returns true without a write or an undo step.
        if (task->title().value_or(QString()) == title)
            return true;
        const TaskState before = TaskState::of(*task);
        task->setTitle(title);
        if (!saveOrRevert(task, before))
            return false;
        m_model.undoStack().recordTaskChange(tr("Rename Task", "Undo step"), task, before);
        return true;
    }
    // A list rename is written directly; on failure the old title is restored and the table
    // reloaded. The undo step keeps both titles.
    if (List* list = m_model.listAt(row)) {
        const QString before = list->title();
        if (before == title)
            return true;
        list->setTitle(title);
        if (!runReportingErrors([&] { m_model.calendarIO().save(list); })) {
            // The header shows the name the store keeps.
            list->setTitle(before);
            m_model.table().reloadData();
            return false;
        }
        m_model.undoStack().recordListRename(tr("Rename List", "Undo step"), list, before, title);
        return true;
    }
    return false;
}

// Cancelling an edit discards only the task that was just created for it; other rows keep their
// values.
void TaskListActions::editingCancelled(int row) {
    if (Task* task = m_model.taskAt(row); task && task == m_newTask)
        discardNewTask(task);
}

// If the last undo step is this task's insertion, undoing it removes the task, and forgetRedo
// stops a redo from bringing it back. Otherwise the row and the stored task are removed directly,
// with no undo step.
void TaskListActions::discardNewTask(Task* task) {
    m_newTask = nullptr;
    // The task was made for this edit only: it goes together with its step.
    PanelUndo& undo = m_model.undoStack();
    if (undo.canUndo() && undo.lastStepSubject() == undo.handleFor(task).get()) {
        runReportingErrors([&] { undo.undo(); });
        undo.forgetRedo();
        return;
    }
    const int row = m_model.rowOf(task);
    if (row != -1)
        removeTaskRow(task, row);
    commitTaskChange([&] { m_model.calendarIO().remove(task, true); });
}

// The due date is set inside the write, so the snapshot holds the old date and a failure reverts
// it.
void TaskListActions::setDueDate(int row, const std::optional<QDateTime>& dueDate) {
    Task* task = m_model.taskAt(row);
    if (!task || refusedAsReadOnly(task))
        return;
    const TaskState before = TaskState::of(*task);
    if (!saveOrRevert(task, before, [&] {
            task->setDueDate(dueDate);
            m_model.calendarIO().save(task, false);
        }))
        return;
    m_model.undoStack().recordTaskChange(tr("Change Due Date", "Undo step"), task, before);
}

// Applies the values of the row editor in one save and one undo step. An empty title on the task
// just created discards it; on any other task the old title stays. Returns true when saved or when
// nothing changed.
bool TaskListActions::editTask(int row, const TaskRowValues& values) {
    Task* task = m_model.taskAt(row);
    if (!task || refusedAsReadOnly(task))
        return false;
    if (values.title.trimmed().isEmpty() && task == m_newTask) {
        discardNewTask(task);
        return false;
    }
    if (task == m_newTask)
        m_newTask = nullptr;
    const TaskRowValues old{task->title().value_or(QString()),
                            task->notes().value_or(QString()),
                            dueDateOf(*task),
                            task->reminder().recurrenceRule(),
                            task->categories(),
                            startDateOf(*task)};
    TaskRowValues edited = values;
    if (edited.title.trimmed().isEmpty())
        edited.title = old.title;
    // A tag the task has keeps its spelling, whatever case it was typed in.
    for (QString& tag : edited.tags) {
        for (const QString& had : old.tags) {
            if (had.compare(tag, Qt::CaseInsensitive) == 0)
                tag = had;
        }
    }
    if (edited == old)
        return true;

    const TaskState before = TaskState::of(*task);
    // Title and notes are set on the object before the write; the snapshot covers them on failure.
    // Empty notes are stored as none.
    if (edited.title != old.title)
        task->setTitle(edited.title);
    if (edited.notes != old.notes)
        task->setNotes(edited.notes.isEmpty() ? std::nullopt
                                              : std::optional<QString>(edited.notes));
    if (!saveOrRevert(task, before, [&] {
            if (edited.due != old.due) {
                // A series that starts at the due date (as Tarvo makes them) starts at the new
                // one.
                Reminder reminder = task->reminder();
                // startsAtDue holds only for a task that had a repeat rule and whose start
                // components equal its due components, read before the due date changes.
                const bool startsAtDue = !old.repeat.isEmpty() && reminder.startDateComponents() ==
                                                                      reminder.dueDateComponents();
                setDueDateOf(*task, edited.due);
                if (startsAtDue && reminder.dueDateComponents())
                    reminder.setStartDateComponents(reminder.dueDateComponents());
            }
            if (edited.repeat != old.repeat)
                setRepeatOf(*task, edited.repeat);
            if (edited.start != old.start)
                setStartDateOf(*task, edited.start);
            if (edited.tags != old.tags)
                task->setCategories(edited.tags);
            m_model.calendarIO().save(task, false);
        }))
        return false;
    // Counts the changed fields to name the step: only tags changed gives "Change Tags", title and
    // notes together give "Edit Task". A single change not matched above can only be the notes.
    const int changed = int(edited.title != old.title) + int(edited.notes != old.notes) +
                        int(edited.due != old.due) + int(edited.repeat != old.repeat) +
                        int(edited.tags != old.tags) + int(edited.start != old.start);
    QString name = tr("Edit Task", "Undo step");
    if (changed == 1 && edited.title != old.title)
        name = tr("Rename Task", "Undo step");
    else if (changed == 1 && edited.due != old.due)
        name = tr("Change Due Date", "Undo step");
    else if (changed == 1 && edited.repeat != old.repeat)
        name = tr("Change Repeat", "Undo step");
    else if (changed == 1 && edited.tags != old.tags)
        name = tr("Change Tags", "Undo step");
    else if (changed == 1 && edited.start != old.start)
        name = tr("Change Start", "Undo step");
    else if (changed == 1)
        name = tr("Change Notes", "Undo step");
    m_model.undoStack().recordTaskChange(name, task, before);
    return true;
}

// A task's colour is saved to the context, not written to the store here. Passing the task as
// merge key lets consecutive colour changes form one undo step. A list takes the colour only if
// the hex string parses, and gets no undo step.
void TaskListActions::selectSpecificColor(const QString& hexColor, bool mergesWithLastColor) {
    if (Task* task = m_model.selectedTask()) {
        if (task->hexColor() == hexColor)
            return;
        const TaskState before = TaskState::of(*task);
        task->setHexColor(hexColor);
        m_model.ui().saveContext();
        m_model.undoStack().recordTaskChange(tr("Change Colour", "Undo step"), task, before,
                                             mergesWithLastColor ? task : nullptr);
        return;
    }
    if (List* list = m_model.selectedList()) {
        const std::optional<RgbColor> rgb = RgbColor::fromHex(hexColor);
        if (!rgb || refusedAsReadOnly(list))
            return;
        list->setColor(Color::fromRgb(*rgb));
        runReportingErrors([&] { m_model.calendarIO().save(list); });
    }
}

void TaskListActions::hideList() {
    if (List* list = m_model.selectedList())
        setListVisible(list, false);
}

// Nothing happens when the visibility already matches, so no empty undo step is recorded.
void TaskListActions::selectListsToShow(List* list, bool visible) {
    if (list && list->visible() != visible)
        setListVisible(list, visible);
}

// previousSelection is reset to -1 because the rows are rebuilt and the old index no longer points
// at the same item.
void TaskListActions::setListVisible(List* list, bool visible) {
    list->setVisible(visible);
    m_model.ui().saveContext();
    m_model.updateFilter();
    m_model.table().reloadData();
    m_model.previousSelection = -1;
    m_model.undoStack().recordListVisibility(
        visible ? tr("Show List", "Undo step") : tr("Hide List", "Undo step"), list, visible);
}

// The filter is set and the mode stored in the defaults, which newItem reads; the spinner is
// started before the filter update and stopped by finishReload.
void TaskListActions::listingMode(int mode) {
    m_model.listingModeFilter = MainViewModel::listingFilterForMode(mode);
    m_model.defaults().set(kListingMode, mode);
    m_model.ui().startSpinner();
    m_model.updateFilter();
    m_model.finishReload();
}

void TaskListActions::dueMode(int mode) {
    m_model.dueModeFilter = MainViewModel::dueFilterForMode(mode);
    m_model.defaults().set(kDueMode, mode);
    m_model.ui().startSpinner();
    m_model.updateFilter();
    m_model.finishReload();
}

// The items are reloaded in the new order before the mode is stored and the table redrawn.
void TaskListActions::sortMode(int mode) {
    m_model.setSortMode(mode);
    m_model.reloadItems();
    m_model.defaults().set(kSortMode, mode);
    m_model.table().reloadData();
}

void TaskListActions::viewMode() {
    m_model.ui().startSpinner();
    m_model.updateFilter();
    m_model.finishReload();
}

// Fetches the tasks from the store again.
void TaskListActions::toggleDone() {
    m_model.refetchTasks();
}

// The search text becomes a filter; the filter update and reload show only the matching rows.
void TaskListActions::search(const QString& text) {
    m_model.searchFilter = Task::filterForSearch(text);
    m_model.updateFilter();
    m_model.table().reloadData();
}

// hasRow is true when any row is selected or clicked. Actions not named in the switch keep the
// default MenuItemState. The flag item's title switches between Flag and Unflag after the selected
// task.
MenuItemState TaskListActions::validateMenuItem(MenuAction action) const {
    const TaskTable& table = m_model.table();
    const bool hasRow = table.selectedRow() != -1 || table.clickedRow() != -1;
    const bool isList = m_model.selectedList() != nullptr;
    MenuItemState state;
    switch (action) {
    case MenuAction::setPriority:
    case MenuAction::setReminder:
        state.hidden = isList;
        state.enabled = hasRow && !isList;
        break;
    case MenuAction::newList:
        state.enabled = m_model.showsListHeaders();
        break;
    case MenuAction::deleteItem:
        state.enabled = hasRow || isList;
        break;
    case MenuAction::hideList:
        state.hidden = !isList;
        state.enabled = hasRow && isList;
        break;
    case MenuAction::selectColor:
        state.enabled = hasRow;
        break;
    case MenuAction::flag: {
        // Lists are not flagged: a list's menu does not offer it.
        state.hidden = isList;
        state.enabled = hasRow && !isList;
        const Task* task = m_model.selectedTask();
        state.title = task && task->flagged() ? unflagTitle() : flagTitle();
        break;
    }
    default:
        break;
    }
    return state;
}

} // namespace tarvo::app
