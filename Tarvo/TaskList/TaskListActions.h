// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaskRowValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tarvo {
class Item;
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

class MainViewModel;
struct TaskState;

// The menu commands whose items are validated (enabled, hidden, retitled).
enum class MenuAction {
    newItem,
    newList,
    deleteItem,
    purgeCompleted,
    flag,
    setPriority,
    increasePriority,
    decreasePriority,
    selectColor,
    setReminder,
    hideList,
    other,
};

// How a menu item is shown; an empty title leaves the item's title as it is.
struct MenuItemState {
    bool hidden = false;
    bool enabled = true;
    QString title;

    bool operator==(const MenuItemState&) const = default;
};

// The commands of the main panel on tasks and lists, free of widgets: which row a command acts
// on, what it changes through the sync engine, how the row list and the table follow, and what
// is saved. A failed store operation is shown to the user and stops the command.
//
// Rows come from the table: a command started from a row's own button passes that row; menu
// commands act on the clicked row, else the selected one.
class TaskListActions {
    Q_DECLARE_TR_FUNCTIONS(TaskListActions)

public:
    explicit TaskListActions(MainViewModel& model);

    // A new task in the list of `buttonRow` (a header row's add button; -1 when the command
    // came from a menu or the keyboard, which use the default list). The new row is edited.
    void newItem(int buttonRow = -1);
    // A new list, whose header row is edited when it is shown.
    void newList();
    // Deletes the task at once, or the list (after a confirmation when it holds tasks); either
    // can be undone. `senderRow` is the row of the row button that sent the command, -1 for the
    // clicked or selected row.
    void deleteItem(int senderRow = -1);
    // After a confirmation, removes every completed task of every list.
    void purgeCompleted();
    // Toggles the completion of the task at the row; its row leaves the view.
    void markCompleted(int row);
    // Moves the repeating task at the row on to its next occurrence without completing the
    // current one.
    void skipOccurrence(int row);
    // Completes the repeating task at the row as a whole; its row leaves the view.
    void completeSeries(int row);
    // A new subtask of the task at the row, in its list; the new row is edited.
    void newSubtask(int row);
    // A copy of the task at the row (a new UID, the same fields) beside it, as one undo step.
    void duplicate(int row);
    // Moves the task at the row into `list`; a subtask leaves its parent.
    void moveTo(int row, List* list);
    // The task at the row as plain text: title, then its details and notes on further lines.
    QString textOf(int row) const;
    // Makes the task at `row` a subtask of the task at `parentRow` (in that task's list), or a
    // task of its own for a `parentRow` of -1. Refused when the parent lies under the task.
    bool makeSubtask(int row, int parentRow);
    // Sets the flag of the task at a row from its flag button.
    void flag(int row, bool flagged);
    // Toggles the flag of the selected task (the menu command).
    void toggleFlag();
    // The row's priority button advanced to `level`: saves it. Answers true when the row should
    // be repositioned once the pointer leaves it.
    bool cyclePriority(int row, int level);
    void setPriority(int priority);
    void increasePriority();
    void decreasePriority();
    // The title of the row's task or list was edited. An empty title is refused (a task made
    // for this edit goes again); answers whether the title was taken.
    bool renameItem(int row, const QString& title);
    // Editing the row's title ended without a change (Escape): a task made for this edit goes.
    void editingCancelled(int row);
    void setDueDate(int row, const std::optional<QDateTime>& dueDate);
    // What a task row's editor kept: the fields that changed, in one save and one undo step.
    // An empty title keeps the old one (and drops a task just made). A refused save is shown
    // and the task gets its old values back. Answers whether the task keeps its row's values.
    bool editTask(int row, const TaskRowValues& values);
    // Applies a colour ("#RRGGBB", "" for none) to the selected task, else to the selected
    // list. With `mergesWithLastColor`, one undo step covers the colours tried one after
    // another on the same task (the colour dialog).
    void selectSpecificColor(const QString& hexColor, bool mergesWithLastColor = true);
    void hideList();
    // Shows or hides a list from the lists menu.
    void selectListsToShow(List* list, bool visible);
    void listingMode(int mode);
    void dueMode(int mode);
    void sortMode(int mode);
    void viewMode();
    void toggleDone();
    void search(const QString& text);

    MenuItemState validateMenuItem(MenuAction action) const;

    // The localised texts of the commands.
    static QString newTaskTitle();
    static QString newListTitle();
    static QString completeTitle();
    static QString markIncompleteTitle();
    static QString removeTitle();
    static QString flagTitle();
    static QString unflagTitle();

private:
    // Runs one store operation; on failure shows its error and answers false, else runs the
    // application's save.
    bool commitTaskChange(const std::function<void()>& operation, Task* task = nullptr,
                          const QString& title = QString());
    // Runs one store operation and shows its error, if any. When the operation wrote `task`
    // and another program had changed it first, that task is read again and the message names
    // it by `title`.
    bool runReportingErrors(const std::function<void()>& operation, Task* task = nullptr,
                            const QString& title = QString());
    // Saves (with `write`, else a plain save) the change made to `task` since `before`. A
    // refused write is shown and the task gets `before` back; answers whether it was taken.
    bool saveOrRevert(Task* task, const TaskState& before, const std::function<void()>& write = {});
    // The same, then the application's save; a refused write also shows the task's row again
    // (for a command that took it away).
    bool commitOrRevert(Task* task, const TaskState& before,
                        const std::function<void()>& write = {});
    // Runs `create`; a refused creation is shown and answers null.
    Task* createTask(const std::function<Task*()>& create);
    // A task just made by a command joins the model's tasks as one undoable step named `name`.
    void addCreatedTask(Task* task, const QString& name);
    // The new task's row is shown, selected and edited; an empty title drops the task again.
    void editNewTask(Task* task);
    void removeTaskRow(Task* task, int row);
    bool changePriority(Task* task, int priority);
    // True, after telling the user why, when `item` (a list, or a task through its list) cannot
    // be changed.
    bool refusedAsReadOnly(const Item* item);
    // Shows or hides a list as one undoable step.
    void setListVisible(List* list, bool visible);
    void discardNewTask(Task* task);
    // Deletes the list with its tasks as one undoable step.
    void deleteList(List* list);
    // Removes the task from the store as an undoable step named `name`, running `beforeWrite`
    // (the row leaving) first; a refused removal is shown and answers false.
    bool removeTask(Task* task, const QString& name, const std::function<void()>& beforeWrite = {});
    // Deletes tasks as one undoable step named `name`; answers how many went.
    int deleteTasks(const std::vector<Task*>& tasks, const QString& name);
    // Completes the task and its open subtasks as one undoable step.
    void completeWithSubtasks(Task* task, const std::vector<Task*>& subtasks);

    MainViewModel& m_model;
    // The task made by the last New Task while its title is being edited.
    Task* m_newTask = nullptr;
};

} // namespace tarvo::app
