// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelUndo.h"

#include <TarvoKit/Entities/Task.h>

#include <BraxCore/Clock.h>

#include <algorithm>
#include <memory>

namespace tarvo::app {

TaskState TaskState::of(const Task& task) {
    return {task.reminder().detachedCopy(), task.flagged(), task.hexColor(), task.number()};
}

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

void TaskState::applyTo(Task& task, const TaskState& other) const {
    if (flagged != other.flagged)
        task.setFlagged(flagged);
    if (hexColor != other.hexColor)
        task.setHexColor(hexColor);
    Reminder target = task.reminder();
    const Reminder& from = other.reminder;
    if (target.isNull() || reminder.isNull() || from.isNull())
        return;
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

void PanelUndo::push(Step step) {
    const bool merges = step.mergeKey && m_redoStack.empty() && !m_undoStack.empty() &&
                        m_undoStack.back().mergeKey == step.mergeKey;
    if (merges)
        m_undoStack.back().redo = std::move(step.redo);
    else
        m_undoStack.push_back(std::move(step));
    m_redoStack.clear();
    m_lastStepTime = brax::Clock::now();
}

void PanelUndo::combineLast(std::size_t count, const QString& name) {
    count = std::min(count, m_undoStack.size());
    if (count == 0)
        return;
    auto parts = std::make_shared<std::vector<Step>>(
        std::make_move_iterator(m_undoStack.end() - std::ptrdiff_t(count)),
        std::make_move_iterator(m_undoStack.end()));
    m_undoStack.erase(m_undoStack.end() - std::ptrdiff_t(count), m_undoStack.end());
    const auto undo = [parts] {
        for (auto part = parts->rbegin(); part != parts->rend(); ++part)
            part->undo();
    };
    const auto redo = [parts] {
        for (Step& part : *parts)
            part.redo();
    };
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
    m_lastStepTime = brax::Clock::now();
}

void PanelUndo::clear() {
    m_lastStepTime = {};
    m_undoStack.clear();
    m_redoStack.clear();
    m_handles.clear();
    m_listHandles.clear();
}

PanelUndo::TaskHandle PanelUndo::handleFor(Task* task) {
    TaskHandle& handle = m_handles[task];
    if (!handle)
        handle = std::make_shared<Task*>(task);
    return handle;
}

void PanelUndo::replaceTask(const TaskHandle& handle, Task* task) {
    if (*handle)
        m_handles.erase(*handle);
    *handle = task;
    m_handles[task] = handle;
}

std::vector<std::pair<Task*, PanelUndo::TaskHandle>>
PanelUndo::detachTasks(const std::function<bool(const Task*)>& which) {
    std::vector<std::pair<Task*, TaskHandle>> detached;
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
    m_listHandles.erase(*handle);
    *handle = list;
    m_listHandles[list] = handle;
}

} // namespace tarvo::app
