// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Reminder.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvo {
class List;
class Task;
} // namespace tarvo

namespace tarvo::app {

class MainViewModel;

// What a panel command can change on one task: its reminder (a detached copy, with the text it
// was read from, so that a deleted task comes back with its identifier and every property Tarvo
// does not know) and the mirror's flag and colour.
struct TaskState {
    Reminder reminder;
    bool flagged = false;
    QString hexColor;
    // The command line's short number; only a deleted task that comes back takes it again.
    int number = 0;

    static TaskState of(const Task& task);
    // Writes the state into the task's reminder and mirror; saving is the caller's.
    void applyTo(Task& task) const;
    // Writes only what differs from `other`: a step takes back (or does again) what it changed
    // and leaves the rest as it is now, also where another program changed it meanwhile.
    void applyTo(Task& task, const TaskState& other) const;
};

// The panel's undo and redo: every change made from the panel is one named step ("Delete
// Task") whose undo and redo reach the event store and bring the panel's rows along. The
// commands ask for their steps here (the record… functions) once they are done. A step that
// fails to undo (or redo) stays where it was and its error goes to the caller.
class PanelUndo {
    Q_DECLARE_TR_FUNCTIONS(PanelUndo)

public:
    // The steps change tasks and lists through `model`, which owns the undo stack.
    explicit PanelUndo(MainViewModel& model);
    PanelUndo(const PanelUndo&) = delete;
    PanelUndo& operator=(const PanelUndo&) = delete;

    using Action = std::function<void()>;
    // Thrown by a step that could not be taken and has told the user why already.
    struct Refused : std::exception {
        const char* what() const noexcept override { return "The step was refused"; }
    };
    // Refers to the current mirror of a task across steps: undoing a deletion makes a new one.
    using TaskHandle = std::shared_ptr<Task*>;

    struct Step {
        QString name;
        Action undo;
        Action redo;
        // Steps with the same key that follow each other become one (the colours tried one
        // after another in the colour panel); none keeps every step apart.
        const void* mergeKey = nullptr;
        // What the step made or removed, if anything.
        const void* subject = nullptr;
    };

    // Adds a step that has just been done; forgets what could be redone.
    void push(Step step);
    // Makes the last `count` steps one step named `name` (a command that changed several
    // tasks): undone in reverse order, redone in order.
    void combineLast(std::size_t count, const QString& name);
    bool canUndo() const { return !m_undoStack.empty(); }
    std::size_t undoCount() const { return m_undoStack.size(); }
    // When the step that undo() takes back was done (or undone, when it came back by a redo).
    QDateTime lastStepTime() const { return m_lastStepTime; }
    bool canRedo() const { return !m_redoStack.empty(); }
    // The menu titles: "Undo Delete Task", "Redo Delete Task"; plain "Undo" and "Redo" when there
    // is nothing to undo or redo.
    QString undoMenuTitle() const;
    QString redoMenuTitle() const;
    void undo();
    void redo();
    void clear();
    void forgetRedo() { m_redoStack.clear(); }
    const void* lastStepSubject() const {
        return m_undoStack.empty() ? nullptr : m_undoStack.back().subject;
    }

    // The handle shared by every step about this task.
    TaskHandle handleFor(Task* task);
    // A deleted task came back as a new mirror: the steps about it now refer to that one.
    void replaceTask(const TaskHandle& handle, Task* task);
    // The handles of the tasks that `which` picks, each with the mirror it referred to, taken
    // from those mirrors, which are about to go (with their list): they refer to no task until
    // replaceTask gives them the new ones.
    std::vector<std::pair<Task*, TaskHandle>>
    detachTasks(const std::function<bool(const Task*)>& which);
    // The same for lists: a list made again by a redo is a new mirror.
    using ListHandle = std::shared_ptr<List*>;
    ListHandle handleFor(List* list);
    void replaceList(const ListHandle& handle, List* list);

    // A task changed from `before` to its state now; each way writes only the fields the step
    // changed. `mergeKey` as in Step.
    void recordTaskChange(const QString& name, Task* task, const TaskState& before,
                          const void* mergeKey = nullptr);
    // A task made (`present`) or removed, from its state `state` and its `position` among the
    // model's tasks: it comes back as it was read, in its place among tasks that sort equal.
    void recordTaskInsertion(const QString& name, Task* task, bool present, const TaskState& state,
                             std::size_t position);
    // A list just made: undone only while the list is empty.
    void recordListCreation(const QString& name, List* list);
    void recordListRename(const QString& name, List* list, const QString& before,
                          const QString& after);
    // A list just shown (`visible`) or hidden.
    void recordListVisibility(const QString& name, List* list, bool visible);
    // A list moved from the place `before` among the lists to `after`.
    void recordListMove(const QString& name, List* list, int before, int after);
    // The step that deletes the list with its tasks (its redo) and brings them back (its undo).
    // The command deletes the list by taking the redo, then pushes the step.
    Step listDeletion(const QString& name, List* list);

private:
    MainViewModel& m_model;
    std::vector<Step> m_undoStack;
    std::vector<Step> m_redoStack;
    QDateTime m_lastStepTime;
    std::unordered_map<Task*, TaskHandle> m_handles;
    std::unordered_map<List*, ListHandle> m_listHandles;
};

} // namespace tarvo::app
