// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelUndo.h"

#include "MainViewModel.h"
#include "TaskListUi.h"
#include "TaskTable.h"

#include "Tarvo/App/Defaults.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace tarvo::app {

// Takes the fields that undo writes back: the reminder, the flag, the colour, and the number,
// which restoring a removed task uses.
TaskState TaskState::of(const Task& task) {
    return {task.reminder().detachedCopy(), task.flagged(), task.hexColor(), task.number()};
}

// The flag and colour are always written, but the reminder's fields only when both reminders are
// non-null. The completion date is copied only from a completed snapshot; otherwise the target
// keeps its own.
void TaskState::applyTo(Task& task) const {
    task.setFlagged(flagged);
    task.setHexColor(hexColor);
    Reminder target = task.reminder();
    if (target.isNull() || reminder.isNull())
        return;
    target.setCalendar(reminder.calendar());
    target.setTitle(reminder.title());
    target.setNotes(reminder.notes());
    target.setPriority(reminder.priority());
    target.setDueDateComponents(reminder.dueDateComponents());
    // A repeating task's occurrence lives in its start, due date and the count left in its rule.
    target.setStartDateComponents(reminder.startDateComponents());
    target.setRecurrenceRule(reminder.recurrenceRule());
    target.setCategories(reminder.categories());
    target.setParentIdentifier(reminder.parentIdentifier());
    target.setStatus(reminder.status());
    if (reminder.isCompleted())
        target.setCompletionDate(reminder.completionDate());
    target.setPercentComplete(reminder.percentComplete());
    task.setCompleted(reminder.isClosed());
    target.setAlarms(reminder.alarms());
}

// Writes only the fields in which this state differs from `other`. Undoing a title change with
// before over after therefore sets only the title, and a note changed since by other means stays
// as it is.
void TaskState::applyTo(Task& task, const TaskState& other) const {
    if (flagged != other.flagged)
        task.setFlagged(flagged);
    if (hexColor != other.hexColor)
        task.setHexColor(hexColor);
    Reminder target = task.reminder();
    const Reminder& from = other.reminder;
    if (target.isNull() || reminder.isNull() || from.isNull())
        return;
    // Calendars are compared by identifier.
    if (reminder.calendar().calendarIdentifier() != from.calendar().calendarIdentifier())
        target.setCalendar(reminder.calendar());
    if (reminder.title() != from.title())
        target.setTitle(reminder.title());
    if (reminder.notes() != from.notes())
        target.setNotes(reminder.notes());
    if (reminder.priority() != from.priority())
        target.setPriority(reminder.priority());
    if (reminder.dueDateComponents() != from.dueDateComponents())
        target.setDueDateComponents(reminder.dueDateComponents());
    if (reminder.startDateComponents() != from.startDateComponents())
        target.setStartDateComponents(reminder.startDateComponents());
    if (reminder.recurrenceRule() != from.recurrenceRule())
        target.setRecurrenceRule(reminder.recurrenceRule());
    if (reminder.categories() != from.categories())
        target.setCategories(reminder.categories());
    if (reminder.parentIdentifier() != from.parentIdentifier())
        target.setParentIdentifier(reminder.parentIdentifier());
    // The completion date and the task's completed flag change only together with the status.
    if (reminder.status() != from.status()) {
        target.setStatus(reminder.status());
        if (reminder.isCompleted())
            target.setCompletionDate(reminder.completionDate());
        task.setCompleted(reminder.isClosed());
    }
    if (reminder.percentComplete() != from.percentComplete())
        target.setPercentComplete(reminder.percentComplete());
    if (reminder.alarms() != from.alarms())
        target.setAlarms(reminder.alarms());
}

PanelUndo::PanelUndo(MainViewModel& model)
    : m_model(model) {}

void PanelUndo::push(Step step) {
    // A step merges into the top one when both carry the same non-null merge key and nothing waits
    // to be redone. The merged step keeps the oldest undo and takes the newest redo, so one undo
    // goes back to before the whole run.
    const bool merges = step.mergeKey && m_redoStack.empty() && !m_undoStack.empty() &&
                        m_undoStack.back().mergeKey == step.mergeKey;
    if (merges)
        m_undoStack.back().redo = std::move(step.redo);
    else
        m_undoStack.push_back(std::move(step));
    // Any new step makes the redo stack unreachable.
    m_redoStack.clear();
    m_lastStepTime = brax::Clock::now();
}

void PanelUndo::combineLast(std::size_t count, const QString& name) {
    // The count is clamped to the stack size, so asking for 3 steps with 2 on the stack combines
    // 2. A count of 0 does nothing.
    count = std::min(count, m_undoStack.size());
    if (count == 0)
        return;
    auto parts = std::make_shared<std::vector<Step>>(
        std::make_move_iterator(m_undoStack.end() - std::ptrdiff_t(count)),
        std::make_move_iterator(m_undoStack.end()));
    m_undoStack.erase(m_undoStack.end() - std::ptrdiff_t(count), m_undoStack.end());
    // The parts are undone last to first and redone first to last, the reverse of each other, as
    // the separate steps would be.
    const auto undo = [parts] {
        for (auto part = parts->rbegin(); part != parts->rend(); ++part)
            part->undo();
    };
    const auto redo = [parts] {
        for (Step& part : *parts)
            part.redo();
    };
    // The combined step has no merge key, so it never merges, and it takes its subject from the
    // first part.
    m_undoStack.push_back({name, undo, redo, nullptr, parts->front().subject});
}

QString PanelUndo::undoMenuTitle() const {
    if (m_undoStack.empty())
        return tr("Undo", "Menu item");
    return tr("Undo %1", "Menu item; %1 names the step").arg(m_undoStack.back().name);
}

QString PanelUndo::redoMenuTitle() const {
    if (m_redoStack.empty())
        return tr("Redo", "Menu item");
    return tr("Redo %1", "Menu item; %1 names the step").arg(m_redoStack.back().name);
}

void PanelUndo::undo() {
    if (m_undoStack.empty())
        return;
    Step step = std::move(m_undoStack.back());
    m_undoStack.pop_back();
    // A step that throws goes back onto the stack it came from and the exception propagates, so
    // the user can try it again. Only a step that succeeds moves to the other stack.
    try {
        step.undo();
    } catch (...) {
        m_undoStack.push_back(std::move(step));
        throw;
    }
    m_redoStack.push_back(std::move(step));
}

void PanelUndo::redo() {
    if (m_redoStack.empty())
        return;
    Step step = std::move(m_redoStack.back());
    m_redoStack.pop_back();
    try {
        step.redo();
    } catch (...) {
        m_redoStack.push_back(std::move(step));
        throw;
    }
    m_undoStack.push_back(std::move(step));
    // Unlike undo, redo updates m_lastStepTime, as push does.
    m_lastStepTime = brax::Clock::now();
}

void PanelUndo::clear() {
    m_lastStepTime = {};
    m_undoStack.clear();
    m_redoStack.clear();
    // The handles are dropped with the stacks because only steps use them.
    m_handles.clear();
    m_listHandles.clear();
}

// There is one shared handle per task pointer. Every step about the same task holds it, so
// replaceTask after a restore redirects all of those steps to the new task at once.
PanelUndo::TaskHandle PanelUndo::handleFor(Task* task) {
    TaskHandle& handle = m_handles[task];
    if (!handle)
        handle = std::make_shared<Task*>(task);
    return handle;
}

void PanelUndo::replaceTask(const TaskHandle& handle, Task* task) {
    // Handles set to null by detachTasks have no map entry left to erase.
    if (*handle)
        m_handles.erase(*handle);
    *handle = task;
    m_handles[task] = handle;
}

std::vector<std::pair<Task*, PanelUndo::TaskHandle>>
PanelUndo::detachTasks(const std::function<bool(const Task*)>& which) {
    std::vector<std::pair<Task*, TaskHandle>> detached;
    // For each task that `which` accepts, the shared pointer is set to null and the entry leaves
    // the map. The task and its handle go back to the caller, which can later give the handle a
    // restored task.
    for (auto it = m_handles.begin(); it != m_handles.end();) {
        if (!which(it->first)) {
            ++it;
            continue;
        }
        *it->second = nullptr;
        detached.emplace_back(it->first, std::move(it->second));
        it = m_handles.erase(it);
    }
    return detached;
}

PanelUndo::ListHandle PanelUndo::handleFor(List* list) {
    ListHandle& handle = m_listHandles[list];
    if (!handle)
        handle = std::make_shared<List*>(list);
    return handle;
}

void PanelUndo::replaceList(const ListHandle& handle, List* list) {
    // Unlike replaceTask, there is no null check: the handle is expected to hold the list it was
    // made for.
    m_listHandles.erase(*handle);
    *handle = list;
    m_listHandles[list] = handle;
}

void PanelUndo::recordTaskChange(const QString& name, Task* task, const TaskState& before,
                                 const void* mergeKey) {
    // `before` comes from the caller and `after` is read now, so the task must already hold the
    // change when this is called.
    const TaskHandle handle = handleFor(task);
    MainViewModel* model = &m_model;
    const auto apply = [model, handle](const TaskState& state, const TaskState& other) {
        Task* target = *handle;
        // The title is taken before the state is applied, so the conflict path names the task as
        // it was.
        const QString title = target->title().value_or(QString());
        state.applyTo(*target, other);
        try {
            model->calendarIO().save(target, false);
        } catch (const EventStoreError& error) {
            // A conflict makes the model reload the refused task and throws Refused; any other
            // store error propagates unchanged. Either way, undo() and redo() keep the step where
            // it was.
            if (error.code() != EventStoreError::Code::conflict)
                throw;
            model->reloadRefusedTask(target, title);
            throw Refused();
        }
        model->ui().saveContext();
        model->taskChanged(target);
    };
    const TaskState after = TaskState::of(*task);
    // Undo writes `before` over `after`, and redo writes `after` over `before`, so each touches
    // only the fields the change affected.
    push({name, [apply, before, after] { apply(before, after); },
          [apply, before, after] { apply(after, before); }, mergeKey});
}

void PanelUndo::recordTaskInsertion(const QString& name, Task* task, bool present,
                                    const TaskState& state, std::size_t position) {
    const TaskHandle handle = handleFor(task);
    MainViewModel* model = &m_model;
    // What the task was when it went, and where among the tasks, so that it comes back as it was
    // read, in its place among tasks that sort equal.
    auto removed = std::make_shared<TaskState>(state);
    auto place = std::make_shared<std::size_t>(position);
    const auto remove = [model, handle, removed, place] {
        Task* target = *handle;
        *removed = TaskState::of(*target);
        *place = std::size_t(std::find(model->tasks.begin(), model->tasks.end(), target) -
                             model->tasks.begin());
        try {
            model->calendarIO().remove(target, true);
        } catch (const EventStoreError& error) {
            if (error.code() != EventStoreError::Code::conflict)
                throw;
            model->reloadRefusedTask(target, target->title().value_or(QString()));
            throw Refused();
        }
        model->ui().saveContext();
        std::erase(model->tasks, target);
        model->updateFilter();
        model->table().reloadData();
    };
    const auto restore = [this, model, handle, removed, place] {
        // If the store cannot restore the task, the step ends quietly and the handle keeps its old
        // pointer.
        Task* restored = model->calendarIO().restoreTask(removed->reminder);
        if (!restored)
            return;
        restored->setFlagged(removed->flagged);
        restored->setHexColor(removed->hexColor);
        model->calendarIO().restoreNumber(restored, removed->number);
        replaceTask(handle, restored);
        model->ui().saveContext();
        // The task joins the shown tasks only if its completion matches the current show-completed
        // setting. Its index is clamped, so place 5 with 3 tasks appends it.
        if (restored->isCompleted() == model->defaults().boolValue(kShowCompletedTasks))
            model->tasks.insert(model->tasks.begin() +
                                    std::ptrdiff_t(std::min(*place, model->tasks.size())),
                                restored);
        model->taskChanged(restored);
    };
    if (present)
        push({name, remove, restore, nullptr, handle.get()});
    else
        push({name, restore, remove, nullptr, handle.get()});
}

void PanelUndo::recordListCreation(const QString& name, List* created) {
    // The list may be made again by a redo: the steps refer to it through this handle.
    const ListHandle handle = handleFor(created);
    MainViewModel* model = &m_model;
    const auto remove = [model, handle] {
        List* list = *handle;
        const QString calendarId = list->calendarId();
        const auto inList = [&](const Task* task) { return task->calendarId() == calendarId; };
        const std::vector<Task*> cached = model->calendarIO().cachedResults().tasks;
        // Only while it is empty: tasks put into it since stay where they are.
        if (std::any_of(model->tasks.begin(), model->tasks.end(), inList) ||
            std::any_of(cached.begin(), cached.end(), inList)) {
            model->ui().presentError(tr("\"%1\" has tasks now, so making it is not undone.",
                                        "Error when undoing New List; %1 is the list's title")
                                         .arg(list->title()));
            // The error is shown first; Refused keeps the step on the undo stack.
            throw Refused();
        }
        model->calendarIO().remove(list);
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
    };
    const auto make = [this, model, handle, title = created->title()] {
        List* list = model->calendarIO().createList(title);
        // If creating the list fails, the handle keeps the old pointer and nothing is saved.
        if (!list)
            return;
        replaceList(handle, list);
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
    };
    push({name, remove, make});
}

void PanelUndo::recordListRename(const QString& name, List* list, const QString& before,
                                 const QString& after) {
    // By calendar, not by mirror: the list is found again when the step is taken (through its
    // handle, as a redo of New List makes it anew).
    MainViewModel* model = &m_model;
    // The list is found by the calendar id of the list in the handle. If saving fails, the
    // previous title is put back before the error propagates. If no list has that id, the step
    // throws.
    const auto rename = [model, handle = handleFor(list)](const QString& title) {
        const QString calendarId = (*handle)->calendarId();
        for (List* shown : model->calendarIO().lists()) {
            if (shown->calendarId() != calendarId)
                continue;
            const QString previous = shown->title();
            shown->setTitle(title);
            try {
                model->calendarIO().save(shown);
            } catch (...) {
                shown->setTitle(previous);
                throw;
            }
            model->ui().saveContext();
            model->table().reloadData();
            return;
        }
        throw std::runtime_error(tr("The list no longer exists.", "Undo error").toStdString());
    };
    push({name, [rename, before] { rename(before); }, [rename, after] { rename(after); }});
}

void PanelUndo::recordListVisibility(const QString& name, List* list, bool visible) {
    MainViewModel* model = &m_model;
    // Undo sets the opposite of `visible`, and redo sets `visible`.
    const auto show = [model, handle = handleFor(list)](bool shown) {
        (*handle)->setVisible(shown);
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
    };
    push({name, [show, visible] { show(!visible); }, [show, visible] { show(visible); }});
}

void PanelUndo::recordListMove(const QString& name, List* list, int before, int after) {
    // Back and forth: to the list that stands where this one is to go, which puts it there.
    MainViewModel* model = &m_model;
    const auto moveTo = [model, handle = handleFor(list)](int position) {
        List* moved = *handle;
        const std::vector<List*> lists = model->calendarIO().lists();
        // An out-of-range position, or a list already standing there, does nothing. For example, a
        // list moved from index 1 to 3 is undone by reordering it onto the list now at index 1.
        if (position < 0 || position >= int(lists.size()) || lists[size_t(position)] == moved)
            return;
        model->calendarIO().reorder(moved, lists[size_t(position)]);
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
    };
    push({name, [moveTo, before] { moveTo(before); }, [moveTo, after] { moveTo(after); }});
}

// Returns the step without pushing it. Its undo restores the list and its redo deletes it again.
PanelUndo::Step PanelUndo::listDeletion(const QString& name, List* list) {
    const ListHandle handle = handleFor(list);
    MainViewModel* model = &m_model;
    // What the list held when it went, and the steps' handles of its tasks, each with the
    // identifier and file of its task, to give them the tasks that come back.
    struct Gone {
        RemovedList contents;
        std::vector<std::pair<QString, TaskHandle>> handles;
    };
    auto gone = std::make_shared<Gone>();
    // A task's key joins its external identifier and its item identifier with '/', so handles can
    // be paired with restored tasks by both.
    const auto key = [](const Reminder& reminder) {
        return reminder.calendarItemExternalIdentifier() + u'/' + reminder.calendarItemIdentifier();
    };
    const auto remove = [this, model, handle, gone, key] {
        List* target = *handle;
        const QString calendarId = target->calendarId();
        const auto inList = [&](const Task* task) { return task->calendarId() == calendarId; };
        std::vector<Task*> shown;
        // The list's shown tasks are collected before the store removes the list, then erased from
        // model->tasks afterwards.
        std::copy_if(model->tasks.begin(), model->tasks.end(), std::back_inserter(shown), inList);
        gone->contents = model->calendarIO().remove(target);
        gone->handles.clear();
        // Every step about a task of this list now sees a null task until restore gives its handle
        // the task that comes back.
        for (auto& [task, taskHandle] : detachTasks(inList))
            gone->handles.emplace_back(key(task->reminder()), std::move(taskHandle));
        std::erase_if(model->tasks, [&](Task* task) {
            return std::find(shown.begin(), shown.end(), task) != shown.end();
        });
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
    };
    const auto restore = [this, model, handle, gone, key] {
        const RestoredList back = model->calendarIO().restoreList(gone->contents);
        if (back.list)
            replaceList(handle, back.list);
        std::size_t found = 0;
        for (auto& [taskKey, taskHandle] : gone->handles) {
            for (std::size_t i = 0; i < back.tasks.size(); ++i) {
                // Restored tasks are matched to saved tasks by index, and their keys are compared
                // with each handle's key. A task that failed to come back (null) matches nothing.
                if (back.tasks[i] && key(gone->contents.tasks[i].reminder) == taskKey) {
                    replaceTask(taskHandle, back.tasks[i]);
                    ++found;
                    break;
                }
            }
        }
        const bool showsCompleted = model->defaults().boolValue(kShowCompletedTasks);
        // Only tasks whose completion matches the current show-completed setting join the shown
        // tasks.
        for (Task* task : back.tasks) {
            if (task && task->isCompleted() == showsCompleted)
                model->tasks.push_back(task);
        }
        model->ui().saveContext();
        model->updateFilter();
        model->table().reloadData();
        // The restored list's row is selected and scrolled into view when the filter shows it.
        if (const int row = model->rowOf(back.list); row != -1) {
            model->table().selectRow(row);
            model->table().scrollRowToVisible(row);
        }
        if (!back.failures.isEmpty()) {
            model->ui().presentError(
                tr("\"%1\" is back, but %n of its tasks could not be restored: %2",
                   "Error after undoing Delete List; %1 is the list's title",
                   int(back.failures.size()))
                    .arg(gone->contents.title, back.failures.join(u' ')));
        }
        // The steps about a task that did not come back can no longer be taken.
        if (found != gone->handles.size())
            clear();
    };
    return {name, restore, remove, nullptr, handle.get()};
}

} // namespace tarvo::app
