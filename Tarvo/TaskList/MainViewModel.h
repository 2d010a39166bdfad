// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/Entities/Item.h>
#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include "PanelUndo.h"
#include "TaskPlace.h"

#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

class TaskListUi;
class TaskTable;

// Which tasks the listing-mode buttons show (stored under "ListingMode").
enum class ListingMode { allTasks = 0, topTasks = 1, flaggedTasks = 2 };
// Which due dates the due-mode menu shows (stored under "DueMode").
enum class DueMode { anyDate = 0, dueToday = 1, dueUpcoming = 2 };
// The expanded view mode (stored under "ViewMode"); every other value is compact.
inline constexpr int kViewModeExpanded = 1;

// The model of the main panel's task list, free of widgets: the last fetched tasks, the filters
// of the listing and due modes and of the search, the sorter of the sort mode, and the flat row
// list the table shows, with a header row (a List) above each list's tasks. The commands of the
// panel change tasks through it and drive the table through TaskTable.
class MainViewModel {
    Q_DECLARE_TR_FUNCTIONS(MainViewModel)

public:
    using Filter = Task::Filter;
    using Sorter = Task::Sorter;

    MainViewModel(CalendarIO& calendarIO, brax::UserDefaults& defaults, TaskTable& table,
                  TaskListUi& ui);
    ~MainViewModel();
    MainViewModel(const MainViewModel&) = delete;
    MainViewModel& operator=(const MainViewModel&) = delete;

    CalendarIO& calendarIO() const { return m_calendarIO; }
    brax::UserDefaults& defaults() const { return m_defaults; }
    TaskTable& table() const { return m_table; }
    TaskListUi& ui() const { return m_ui; }

    // The last fetch result in fetch order; commands append to it and remove from it.
    std::vector<Task*> tasks;
    std::optional<Filter> searchFilter;
    std::optional<Filter> listingModeFilter;
    std::optional<Filter> dueModeFilter;
    // The row selected last, -1 for none.
    int previousSelection = -1;

    // The steps that the panel's Undo and Redo take back and do again.
    PanelUndo& undoStack() { return m_undo; }
    // After a task changed outside the commands' own row handling (an undo, a redo): keeps it
    // in `tasks` exactly when it is of the kind the panel shows (open, or completed with
    // "ShowCompletedTasks"), rebuilds the rows and selects its row.
    void taskChanged(Task* task);
    // True while the search field holds text: empty lists are left out then.
    bool isSearching() const { return searchFilter.has_value(); }
    // The list a new task made from this row goes to: the header's list, or the list of the
    // task at the row; null for no row.
    List* listForRow(int row) const;

    const std::optional<Task::CompoundFilter>& filter() const { return m_filter; }
    // One element per table row: a List (header row) or a Task.
    const std::vector<Item*>& filteredItems() const { return m_filteredItems; }
    // The rows of filteredItems that hold a List, ascending.
    const std::vector<int>& listIndices() const { return m_listIndices; }
    // A shown task's place among subtasks (top level without subtasks for any other).
    TaskPlace placeOf(const Task* task) const;
    // Folds or unfolds a task's subtasks; remembered across runs by the task's UID.
    void setCollapsed(const Task* task, bool collapsed);
    // The open subtasks of `task` in `tasks` (theirs too), parents before their children.
    std::vector<Task*> subtasksOf(const Task* task) const;
    // Making `child` a subtask of `parent` would put it under itself.
    bool isWithin(const Task* task, const Task* ancestor) const;
    // Counts the completed subtasks of each parent from the store, for the "2/5" of a parent's
    // row while open tasks are shown; the rows follow when the answer comes.
    void refreshCompletedSubtasks();

    // Reads the modes from the settings, builds the rows and starts observing the settings that
    // trigger a rebuild (the panel's set-up).
    void viewDidLoad();

    // Rebuilds filteredItems, the shown lists' filteredCount and listIndices from tasks, the
    // filter, the sorter and the settings. Does not touch the table.
    void reloadItems();
    // Composes the filter from the listing, due and search filters, then reloadItems().
    void updateFilter();
    void updateListIndices();
    // Fetches the open (or, with "ShowCompletedTasks", the completed) tasks of all lists; the
    // answer is taken on the main thread, filtered and shown.
    void refetchTasks();
    // Reads every task again from the store (after a write was refused because another program
    // changed a task first) and shows what is stored.
    void reloadFromStore();
    // A write of `task` was refused because another program changed it first: reads that task
    // again from the store, shows it as stored (or drops its row when it is gone), and tells the
    // user in plain words, naming the task by `title`, the title the user knew.
    void reloadRefusedTask(Task* task, const QString& title);
    // Takes the engine's cached tasks when they are all tasks of the kind the panel shows (the
    // engine and the rest of the application changed them meanwhile) and rebuilds the rows in
    // one table batch, keeping the selection on its task. Answers false, changing nothing, when
    // the cache holds another kind (completed instead of open) or only some lists.
    bool takeEngineTasks();
    // Deselects, reloads and scrolls the table to the top, stops the spinner, focuses search.
    void finishReload();

    // Orders the rows by a sort mode 0 to 6; any other value logs and orders by mode 0. Tasks
    // without a due date come last in the due-date modes; a missing creation date counts as the
    // moment the mode was set.
    void setSortMode(int mode);
    int sortMode() const { return m_sortMode; }
    // The ordering of the sort mode, as the task sorter it stands for.
    Sorter sorter() const;

    // The filter of a mode value: none for 0, the first maker's for 1, the second's for 2; any
    // other value logs `message` with the value and gives none.
    static std::optional<Filter> filterForMode(int mode, Filter (*first)(), Filter (*second)(),
                                               const char* message);
    static std::optional<Filter> listingFilterForMode(int mode);
    static std::optional<Filter> dueFilterForMode(int mode);
    // The ordering of a sort mode 0 to 6; any other value logs and gives mode 0's.
    static Sorter sorterForSortMode(int mode);

    // The row a command acts on: the clicked row when there is one, else the selected row.
    int clickedOrSelectedRow() const;
    // The element at a row, none when the row is -1 or out of range.
    Item* itemAt(int row) const;
    Task* taskAt(int row) const;
    List* listAt(int row) const;
    Task* selectedTask() const;
    List* selectedList() const;
    // The row holding this element (same object), -1 when it has none.
    int rowOf(const Item* item) const;
    bool isGroupRow(int row) const { return listAt(row) != nullptr; }

    // Moves a task's row to where the filters and the sorter now put it (after a priority
    // change), in one table batch.
    void repositionRow(Task* task);
    // The table's selection changed to `row` (-1: nothing selected).
    void selectionDidChange(int row);

    bool isExpandedView() const;
    bool showsListHeaders() const;

private:
    void settingChanged(const QString& key, const QVariant& value);
    // `tasks` in the order of the sort mode and, when set, with overdue tasks on top: the order
    // the sorters give under a stable sort, computed from each task's keys read once.
    std::vector<Task*> sorted(const std::vector<Task*>& tasks, bool overdueOnTop) const;

    // A list's tasks with each subtask under its parent and folded subtasks left out; fills
    // m_places for them.
    std::vector<Task*> arranged(const std::vector<Task*>& group);
    // The key of a parent's completed-subtask count.
    static QString parentKey(const QString& calendarId, const QString& parentUid);

    CalendarIO& m_calendarIO;
    brax::UserDefaults& m_defaults;
    TaskTable& m_table;
    TaskListUi& m_ui;

    int m_sortMode = 0;
    QDateTime m_sortModeSetAt;
    std::optional<Task::CompoundFilter> m_filter;
    std::vector<Item*> m_filteredItems;
    std::vector<int> m_listIndices;
    std::unordered_map<const Task*, TaskPlace> m_places;
    // Completed subtasks per parent (parentKey), from the store.
    QHash<QString, int> m_completedSubtasks;
    std::vector<brax::UserDefaults::Token> m_observers;
    PanelUndo m_undo;
    // Expires with the model, so that answers arriving later are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvo::app
