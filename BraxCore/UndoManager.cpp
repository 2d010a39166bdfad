// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoManager.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <stdexcept>

namespace brax {

// m_alive is a flag whose only job is to expire with the manager. The queued closure in
// registerUndo holds a weak_ptr to it, so a closure still waiting in the event queue after the
// manager is destroyed does nothing instead of calling endEventGroup on a dead object.
UndoManager::UndoManager()
    : m_alive(std::make_shared<bool>(true)) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(Action action) {
    // While disabled, the action is dropped before anything else happens: no automatic group is
    // opened and the redo stack is left as it is.
    if (m_disabled > 0)
        return;
    if (m_openGroups.empty()) {
        // With groupsByEvent off, an action needs an explicit group; with it on, the first action
        // opens a group that stays the only open one until endEventGroup closes it.
        if (!m_groupsByEvent)
            throw std::logic_error("An undo action was registered outside any undo group");
        m_openGroups.emplace_back();
        m_eventGroupOpen = true;
        // The close is queued, so it runs after the code of the current event-loop turn. Without a
        // QCoreApplication instance nothing is queued, and the group stays open until undo(),
        // redo() or an explicit endEventGroup() closes it.
        if (auto* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [this, alive = std::weak_ptr<bool>(m_alive)] {
                    if (alive.lock())
                        endEventGroup();
                },
                Qt::QueuedConnection);
        }
    }
    m_openGroups.back().push_back(std::move(action));
    // Only a registration in the Normal state clears redo. Actions registered while undoing build
    // the group that redo() will run, and those registered while redoing rebuild the undo group,
    // so clearing then would discard the history being replayed.
    if (m_state == State::Normal)
        m_redoStack.clear();
}

void UndoManager::beginUndoGrouping() {
    m_openGroups.emplace_back();
}

void UndoManager::endUndoGrouping() {
    if (m_openGroups.empty())
        throw std::logic_error("endUndoGrouping() without an open undo group");
    Group group = std::move(m_openGroups.back());
    m_openGroups.pop_back();
    // Popping the last open group always ends the automatic event group, even when that last group
    // was an explicit one, so a queued endEventGroup later finds nothing to close.
    if (m_openGroups.empty())
        m_eventGroupOpen = false;
    // An empty group is dropped, so a begin/end pair that registered nothing leaves both stacks
    // unchanged.
    if (group.empty())
        return;
    // A nested group merges into its parent, so one undo() of the outermost group runs the actions
    // of every inner group as well.
    if (!m_openGroups.empty()) {
        auto& parent = m_openGroups.back();
        parent.insert(parent.end(), std::make_move_iterator(group.begin()),
                      std::make_move_iterator(group.end()));
    } else if (m_state == State::Undoing) {
        m_redoStack.push_back(std::move(group));
    } else {
        m_undoStack.push_back(std::move(group));
    }
}

void UndoManager::endEventGroup() {
    // The check for Normal matters: during replay the group opened by replay() is the only open
    // one, and closing it here would file it on the wrong stack.
    if (m_eventGroupOpen && m_openGroups.size() == 1 && m_state == State::Normal)
        endUndoGrouping();
}

bool UndoManager::canUndo() const {
    // The still-open event group counts when it holds actions, because undo() closes it before
    // replaying. For example, a single action just registered outside any group makes canUndo()
    // true before the event loop turns.
    return !m_undoStack.empty() ||
           (m_eventGroupOpen && m_openGroups.size() == 1 && !m_openGroups.front().empty());
}

void UndoManager::undo() {
    endEventGroup();
    if (!m_openGroups.empty())
        throw std::logic_error("undo() inside an open undo group");
    replay(m_undoStack, State::Undoing);
}

void UndoManager::redo() {
    endEventGroup();
    if (!m_openGroups.empty())
        throw std::logic_error("redo() inside an open undo group");
    replay(m_redoStack, State::Redoing);
}

void UndoManager::replay(std::vector<Group>& from, State state) {
    if (from.empty())
        return;
    // The group leaves its stack before it runs. If an action throws, it is not put back, and the
    // group is lost from both stacks.
    Group group = std::move(from.back());
    from.pop_back();
    m_state = state;
    // This fresh group collects whatever the actions register while they run. endUndoGrouping then
    // files it on redo when undoing and on undo otherwise, because m_state is still set at that
    // moment.
    m_openGroups.emplace_back();
    try {
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            (*it)();
    } catch (...) {
        // On a throw, the actions registered so far are discarded along with the group, and the
        // state returns to Normal before the exception propagates.
        m_openGroups.pop_back();
        m_state = State::Normal;
        throw;
    }
    endUndoGrouping();
    m_state = State::Normal;
}

void UndoManager::enableUndoRegistration() {
    if (m_disabled == 0)
        throw std::logic_error("enableUndoRegistration() without a matching disable");
    --m_disabled;
}

void UndoManager::removeAllActions() {
    m_undoStack.clear();
    m_redoStack.clear();
    // Open groups are dropped too, so any endUndoGrouping() a caller still owes will throw
    // afterwards.
    m_openGroups.clear();
    m_eventGroupOpen = false;
}

} // namespace brax
