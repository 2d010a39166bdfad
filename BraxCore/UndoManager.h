// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brax {

// Records undo actions in groups and replays them: undo() runs the actions of the last group in
// reverse order, and whatever they register while running becomes the group that redo() runs.
// With groupsByEvent (the default) an action registered outside any group opens a group that
// closes at the end of the current event-loop turn (or when the context processes its pending
// changes); beginUndoGrouping()/endUndoGrouping() make explicit, nestable groups. A new action
// registered outside undo and redo clears the redo stack. Used on one thread (the main thread).
class UndoManager {
public:
    using Action = std::function<void()>;

    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    void registerUndo(Action action);

    void beginUndoGrouping();
    // Throws std::logic_error without an open group.
    void endUndoGrouping();
    int groupingLevel() const { return static_cast<int>(m_openGroups.size()); }
    bool groupsByEvent() const { return m_groupsByEvent; }
    void setGroupsByEvent(bool groupsByEvent) { m_groupsByEvent = groupsByEvent; }
    // Closes the group opened automatically for the current event, if it is the only open one.
    void endEventGroup();

    bool canUndo() const;
    bool canRedo() const { return !m_redoStack.empty(); }
    // Closes the current event's group first; throws std::logic_error inside an explicit group.
    void undo();
    void redo();
    bool isUndoing() const { return m_state == State::Undoing; }
    bool isRedoing() const { return m_state == State::Redoing; }

    // While disabled (calls nest), registrations are dropped.
    void disableUndoRegistration() { ++m_disabled; }
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return m_disabled == 0; }

    void removeAllActions();

private:
    enum class State { Normal, Undoing, Redoing };
    using Group = std::vector<Action>;

    void replay(std::vector<Group>& from, State state);

    std::vector<Group> m_undoStack;
    std::vector<Group> m_redoStack;
    std::vector<Group> m_openGroups;
    bool m_eventGroupOpen = false;
    bool m_groupsByEvent = true;
    State m_state = State::Normal;
    int m_disabled = 0;
    std::shared_ptr<bool> m_alive;
};

} // namespace brax
