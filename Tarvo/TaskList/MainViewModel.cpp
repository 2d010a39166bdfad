// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewModel.h"

#include "Tarvo/App/Defaults.h"

#include "TaskListUi.h"
#include "TaskTable.h"

#include <TarvoKit/Entities/TaskTree.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxCore/StableSorted.h>
#include <BraxUI/Log.h>

#include <QHash>

#include <algorithm>
#include <compare>
#include <unordered_map>
#include <unordered_set>

namespace tarvo::app {
namespace {

// Sort modes 0 to 6 are the cases that sorted() and sorterForSortMode handle, and setSortMode
// falls back to 0 for any other value.
bool isValidSortMode(int mode) {
    return mode >= 0 && mode <= 6;
}

// A title as the title sorter compares it: canonically composed, by code point.
QList<uint> titleKey(const QString& title) {
    // A title made only of characters below U+0300, where Unicode's combining marks begin, is used
    // as it is. Any other title is first composed to form C, so that "e" followed by a combining
    // acute accent compares equal to a precomposed "é".
    const bool simple =
        std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x300; });
    // toUcs4 turns each surrogate pair into one code point, so characters beyond the Basic
    // Multilingual Plane compare by value and not by their UTF-16 halves.
    return (simple ? title : title.normalized(QString::NormalizationForm_C)).toUcs4();
}

// An empty setting becomes nullopt, so setDefaultList receives no value instead of an empty one.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// The four collaborators are kept as references, so each of them must outlive the model.
MainViewModel::MainViewModel(CalendarIO& calendarIO, brax::UserDefaults& defaults, TaskTable& table,
                             TaskListUi& ui)
    : m_calendarIO(calendarIO)
    , m_defaults(defaults)
    , m_table(table)
    , m_ui(ui)
    , m_undo(*this) {}

// Removes every observer registered in viewDidLoad, so no settings callback reaches the destroyed
// model through its captured this.
MainViewModel::~MainViewModel() {
    for (brax::UserDefaults::Token token : m_observers)
        m_defaults.removeObserver(token);
}

void MainViewModel::viewDidLoad() {
    // A change to any of these keys goes through settingChanged. The tokens are kept so the
    // destructor can remove the observers.
    for (const QString& key :
         {kSortOverdueOnTop, kColorizeTaskTitles, kDefaultTheme, kAutoHidePriority,
          kShowListHeaders, kMinimalistMode, kTableAlternatingRows, kHideNotStartedTasks}) {
        m_observers.push_back(
            m_defaults.observe(key, [this](const QString& changed, const QVariant& value) {
                settingChanged(changed, value);
            }));
    }
    // The mode filters are set here, but m_filter is composed only in updateFilter, which this
    // set-up never calls. The first reloadItems therefore runs with no composed filter.
    listingModeFilter = listingFilterForMode(m_defaults.integer(kListingMode));
    dueModeFilter = dueFilterForMode(m_defaults.integer(kDueMode));
    setSortMode(m_defaults.integer(kSortMode));
    reloadItems();
    Task::setColorizeTitles(m_defaults.boolValue(kColorizeTaskTitles));
    // The second argument is false here and true in settingChanged, which tells this set-up apart
    // from a later change of the setting.
    m_ui.applyMinimalistMode(m_defaults.boolValue(kMinimalistMode), false);
    m_ui.setAlternatingRowColors(m_defaults.boolValue(kTableAlternatingRows));
    m_calendarIO.setDefaultList(nonEmpty(m_defaults.string(kDefaultListId)),
                                nonEmpty(m_defaults.string(kDefaultListTitle)));
}

void MainViewModel::settingChanged(const QString& key, const QVariant& value) {
    // The overdue setting is read in reloadItems, and the not-started setting is read in
    // updateFilter. updateFilter recomposes the filter and rebuilds the rows; the table then shows
    // the result. Keys that none of these branches handle are ignored.
    if (key == kSortOverdueOnTop || key == kHideNotStartedTasks) {
        updateFilter();
        m_table.reloadData();
    } else if (key == kColorizeTaskTitles) {
        Task::setColorizeTitles(value.toBool());
    } else if (key == kDefaultTheme) {
        m_ui.applyTheme();
    } else if (key == kShowListHeaders || key == kAutoHidePriority) {
        // These two settings lead to a new fetch, not just a rebuild of the current rows.
        refetchTasks();
    } else if (key == kMinimalistMode) {
        m_ui.applyMinimalistMode(value.toBool(), true);
    } else if (key == kTableAlternatingRows) {
        m_ui.setAlternatingRowColors(value.toBool());
    }
}

bool MainViewModel::isExpandedView() const {
    // Any stored value other than kViewModeExpanded counts as the compact view.
    return m_defaults.integer(kViewMode) == kViewModeExpanded;
}

bool MainViewModel::showsListHeaders() const {
    // The expanded view always shows headers, whatever kShowListHeaders holds.
    return isExpandedView() || m_defaults.boolValue(kShowListHeaders);
}

void MainViewModel::reloadItems() {
    // While searching, a list without a match would only stand there as "0 tasks".
    const bool hideEmptyLists = m_defaults.boolValue(kHideEmptyLists) || isSearching();
    // The rows are rebuilt in full on each call and hold pointers into tasks and into the
    // calendar's lists.
    m_filteredItems.clear();

    std::vector<Task*> candidates;
    // Without a composed filter, every fetched task is a candidate.
    if (!m_filter) {
        candidates = tasks;
    } else {
        candidates.reserve(tasks.size());
        for (Task* task : tasks) {
            if (m_filter->evaluate(task))
                candidates.push_back(task);
        }
    }

    // Sorting comes before grouping, and each group keeps the sorted order of its tasks. The
    // stable partition that follows keeps that order within the started tasks and within the
    // not-started ones.
    std::vector<Task*> sorted = this->sorted(candidates, m_defaults.boolValue(kSortOverdueOnTop));
    // Tasks that cannot be worked on yet come after the others.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const Task* task) { return !task->isNotStartedYet(); });
    // m_places is refilled only by arranged() for shown lists, so a task of a skipped list has no
    // entry and placeOf gives a default TaskPlace.
    m_places.clear();

    // Grouped by list identifier. The tasks of one list share its identifier's text, so the
    // text's address finds the group without hashing the text again; the identifiers are kept
    // while the addresses are in use.
    std::unordered_map<QString, std::vector<Task*>> tasksByList;
    std::unordered_map<const QChar*, std::vector<Task*>*> groupAt;
    std::vector<QString> identifiers;
    for (Task* task : sorted) {
        // Suppose a copy has equal text but another buffer. It misses groupAt, lands in the same
        // group through tasksByList, and then records its own address as well.
        QString calendarId = task->calendarId();
        const auto known = groupAt.find(calendarId.constData());
        if (known != groupAt.end()) {
            known->second->push_back(task);
            continue;
        }
        // std::unordered_map keeps the addresses of its elements across inserts and rehashing, so
        // the stored &group stays valid for the whole loop.
        std::vector<Task*>& group = tasksByList[calendarId];
        group.push_back(task);
        groupAt.emplace(calendarId.constData(), &group);
        // Moving the identifier keeps its buffer alive. Without this, the freed buffer could be
        // reused by another text at the same address, and groupAt would then hand that text the
        // wrong group.
        identifiers.push_back(std::move(calendarId));
    }

    const bool headers = showsListHeaders();
    // Reserves room for one header per group plus every sorted task.
    m_filteredItems.reserve(sorted.size() + tasksByList.size());
    // Rows follow the order of m_calendarIO.lists(), not the fetch order. No rows are made for
    // tasks whose list is hidden, has an empty identifier, or is missing from lists().
    for (List* list : m_calendarIO.lists()) {
        if (!list->visible())
            continue;
        const QString calendarId = list->calendarId();
        if (calendarId.isEmpty())
            continue;
        const auto group = tasksByList.find(calendarId);
        if (group != tasksByList.end())
            group->second = arranged(group->second);
        const int count = group == tasksByList.end() ? 0 : int(group->second.size());
        if (list->filteredCount() != count)
            list->setFilteredCount(count);
        // A list with no rows still gets a header, showing 0, unless empty lists are hidden or a
        // search is running.
        if (count == 0 && hideEmptyLists)
            continue;
        if (headers)
            m_filteredItems.push_back(list);
        if (count > 0)
            m_filteredItems.insert(m_filteredItems.end(), group->second.begin(),
                                   group->second.end());
    }
    // The list indices are derived from m_filteredItems, so they must be recomputed after each
    // rebuild.
    updateListIndices();
}

void MainViewModel::updateFilter() {
    // The started filter exists only while kHideNotStartedTasks is set; any of the four filters
    // passed on may be nullopt.
    std::optional<Filter> startedFilter;
    if (m_defaults.boolValue(kHideNotStartedTasks))
        startedFilter = Task::filterForStartedTasks();
    m_filter =
        Task::CompoundFilter({listingModeFilter, dueModeFilter, searchFilter, startedFilter});
    reloadItems();
}

QString MainViewModel::parentKey(const QString& calendarId, const QString& parentUid) {
    // A newline joins the two parts, so the same UID in two lists gives two keys. For example,
    // list "A" and UID "x" give "A\nx".
    return calendarId + u'\n' + parentUid;
}

std::vector<Task*> MainViewModel::arranged(const std::vector<Task*>& group) {
    std::vector<TaskTree::Node> nodes;
    nodes.reserve(group.size());
    // nodes is built in group order, so index i in nodes, parents and group names the same task. A
    // negative parent index marks a top-level task.
    for (const Task* task : group)
        nodes.push_back({task->calendarId(), task->externalIdentifier(), task->parentIdentifier()});
    const std::vector<int> parents = TaskTree::parents(nodes);
    // While completed tasks are hidden, they are not in the group, so a parent's counts start from
    // the store's count of its completed subtasks. When completed tasks are shown, the counts
    // start from a default TaskPlace and the group supplies them.
    const bool showsCompleted = m_defaults.boolValue(kShowCompletedTasks);
    const QStringList collapsed = m_defaults.value(kCollapsedTasks).toStringList();
    for (std::size_t i = 0; i < group.size(); ++i) {
        TaskPlace& place = m_places[group[i]];
        if (!showsCompleted)
            place.subtasksDone = m_completedSubtasks.value(parentKey(nodes[i].group, nodes[i].uid));
        // The total starts at the completed count and the loop below adds each child in the group.
        // For example, 2 completed in the store and 3 open children in the group give a total of 5
        // with 2 done.
        place.subtasks = place.subtasksDone;
        // Folding is looked up by UID alone, matching the bare UIDs that setCollapsed stores.
        place.collapsed = collapsed.contains(nodes[i].uid);
    }
    // Only direct children add to a parent's counts, so a grandchild counts toward its own parent.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (parents[i] < 0)
            continue;
        TaskPlace& parent = m_places[group[std::size_t(parents[i])]];
        ++parent.subtasks;
        if (group[i]->isCompleted())
            ++parent.subtasksDone;
    }
    std::vector<Task*> rows;
    rows.reserve(group.size());
    // Rows deeper than a folded parent's are left out until the next row at its level.
    int foldedDepth = -1;
    // Each row from ordered() carries an index into group and a depth. The indices and depths stay
    // in step with parents because all three were built from the same group.
    for (const TaskTree::Row& row : TaskTree::ordered(parents)) {
        if (foldedDepth >= 0 && row.depth > foldedDepth)
            continue;
        // A row at or above the folded depth ends the fold. For example, when a collapsed depth-0
        // task is followed by rows at depths 1, 2 and 0, the two deeper rows are skipped and the
        // depth-0 row shows.
        foldedDepth = -1;
        Task* task = group[std::size_t(row.index)];
        TaskPlace& place = m_places[task];
        place.depth = row.depth;
        // A collapsed task with no subtasks folds nothing, so the rows after it stay visible.
        if (place.collapsed && place.subtasks > 0)
            foldedDepth = row.depth;
        rows.push_back(task);
    }
    return rows;
}

TaskPlace MainViewModel::placeOf(const Task* task) const {
    const auto found = m_places.find(task);
    // A task that arranged() never placed answers a default TaskPlace.
    return found == m_places.end() ? TaskPlace{} : found->second;
}

void MainViewModel::setCollapsed(const Task* task, bool collapsed) {
    // removeAll runs first, so collapsing a task twice stores its UID only once. kCollapsedTasks
    // is not an observed key, so the rows change only at the next reloadItems.
    QStringList uids = m_defaults.value(kCollapsedTasks).toStringList();
    const QString uid = task->externalIdentifier();
    uids.removeAll(uid);
    if (collapsed)
        uids.append(uid);
    m_defaults.set(kCollapsedTasks, uids);
}

std::vector<Task*> MainViewModel::subtasksOf(const Task* task) const {
    std::vector<TaskTree::Node> nodes;
    // The tree spans all of tasks and not just the shown rows, so subtasks hidden by a filter or a
    // fold are found too. A task that is not in tasks has no subtasks.
    nodes.reserve(tasks.size());
    int at = -1;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        nodes.push_back(
            {tasks[i]->calendarId(), tasks[i]->externalIdentifier(), tasks[i]->parentIdentifier()});
        if (tasks[i] == task)
            at = int(i);
    }
    std::vector<Task*> found;
    if (at < 0)
        return found;
    const std::vector<int> parents = TaskTree::parents(nodes);
    for (const TaskTree::Row& row : TaskTree::ordered(parents)) {
        // Every row that TaskTree::isWithin places under `at`, other than `at` itself, is kept
        // unless it is completed, in the order ordered() gives.
        if (row.index != at && TaskTree::isWithin(parents, row.index, at) &&
            !tasks[std::size_t(row.index)]->isCompleted())
            found.push_back(tasks[std::size_t(row.index)]);
    }
    return found;
}

bool MainViewModel::isWithin(const Task* task, const Task* ancestor) const {
    std::vector<TaskTree::Node> nodes;
    int taskAt = -1;
    int ancestorAt = -1;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        nodes.push_back(
            {tasks[i]->calendarId(), tasks[i]->externalIdentifier(), tasks[i]->parentIdentifier()});
        if (tasks[i] == task)
            taskAt = int(i);
        if (tasks[i] == ancestor)
            ancestorAt = int(i);
    }
    // When either task is missing from tasks, only identity counts: the answer is true just when
    // both arguments are the same task.
    if (taskAt < 0 || ancestorAt < 0)
        return task == ancestor;
    return TaskTree::isWithin(TaskTree::parents(nodes), taskAt, ancestorAt);
}

void MainViewModel::refreshCompletedSubtasks() {
    // The weak pointer expires with the model, so an answer that arrives later is dropped instead
    // of touching a freed model.
    std::weak_ptr<bool> alive = m_alive;
    m_calendarIO.eventStore().fetchReminders(
        EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {}),
        [this, alive](const std::optional<QList<Reminder>>& reminders) {
            // A failed fetch leaves the previous counts in place.
            if (!reminders)
                return;
            QHash<QString, int> counts;
            for (const Reminder& reminder : *reminders) {
                const QString parent = reminder.parentIdentifier();
                if (!parent.isEmpty())
                    ++counts[parentKey(reminder.calendar().calendarIdentifier(), parent)];
            }
            brax::dispatchMain([this, alive, counts] {
                // When the counts are unchanged, both the rebuild and the table reload are
                // skipped.
                if (!alive.lock() || counts == m_completedSubtasks)
                    return;
                m_completedSubtasks = counts;
                reloadItems();
                m_table.reloadData();
            });
        });
}

void MainViewModel::updateListIndices() {
    // A list stands at most once in the rows; the set keeps the first occurrence all the same.
    m_listIndices.clear();
    std::unordered_set<const Item*> seen;
    for (int row = 0; row < int(m_filteredItems.size()); ++row) {
        Item* item = m_filteredItems[size_t(row)];
        if (dynamic_cast<List*>(item) && seen.insert(item).second)
            m_listIndices.push_back(row);
    }
}

void MainViewModel::refetchTasks() {
    // The spinner started here is stopped by finishReload once the answer is shown.
    m_ui.startSpinner();
    std::weak_ptr<bool> alive = m_alive;
    m_calendarIO.fetch(std::nullopt, m_defaults.boolValue(kShowCompletedTasks),
                       [this, alive](const std::vector<Task*>& result) {
                           brax::dispatchMain([this, alive, result] {
                               if (!alive.lock())
                                   return;
                               // The order of these calls matters. tasks is replaced before
                               // updateFilter rebuilds the rows, finishReload then reloads the
                               // table, and the subtask counts are requested last; they rebuild
                               // again only if they changed.
                               tasks = result;
                               updateFilter();
                               finishReload();
                               refreshCompletedSubtasks();
                           });
                       });
}

void MainViewModel::reloadFromStore() {
    m_ui.startSpinner();
    std::weak_ptr<bool> alive = m_alive;
    // The refresh runs first, and only its completion starts refetchTasks, whose finishReload
    // stops the spinner started here.
    m_calendarIO.refresh(true, [this, alive] {
        brax::dispatchMain([this, alive] {
            if (!alive.lock())
                return;
            refetchTasks();
        });
    });
}

void MainViewModel::reloadRefusedTask(Task* task, const QString& title) {
    std::weak_ptr<bool> alive = m_alive;
    m_calendarIO.reloadTask(task, [this, alive, task, title](bool stillStored) {
        brax::dispatchMain([this, alive, task, title, stillStored] {
            if (!alive.lock())
                return;
            // The task stays in tasks only if it is still stored and its completion matches the
            // kind of task the panel shows. For example, a task that the other program completed
            // drops out while open tasks are shown.
            const bool shown =
                stillStored && task->isCompleted() == m_defaults.boolValue(kShowCompletedTasks);
            const bool listed = std::find(tasks.begin(), tasks.end(), task) != tasks.end();
            // The change to tasks and the rebuild happen inside one table batch.
            m_table.beginUpdates();
            if (!shown)
                std::erase(tasks, task);
            else if (!listed)
                tasks.push_back(task);
            updateFilter();
            m_table.endUpdates();
            // The message depends only on whether the task is still stored, and it uses the title
            // passed in, because the stored title may have changed since the user last saw it.
            m_ui.presentError(
                stillStored
                    ? tr("\"%1\" was changed by another program after Tarvo read it, so your "
                         "change was not saved. The task now shows as the other program left it; "
                         "make your change again if you still want it.",
                         "Error after a refused save; %1 is the task's title")
                          .arg(title)
                    : tr("\"%1\" was deleted by another program, so your change was not saved.",
                         "Error after a refused save; %1 is the task's title")
                          .arg(title));
        });
    });
}

bool MainViewModel::takeEngineTasks() {
    // A cache holding the other completion kind, or limited to some lists (a non-empty lists
    // value), is refused before anything changes.
    const FetchResults cache = m_calendarIO.cachedResults();
    if (cache.completedOnly != m_defaults.boolValue(kShowCompletedTasks) ||
        (cache.lists && !cache.lists->empty()))
        return false;
    m_table.beginUpdates();
    // tasks is replaced as a whole by the cached tasks.
    tasks = cache.tasks;
    updateFilter();
    m_table.endUpdates();
    return true;
}

void MainViewModel::finishReload() {
    // Runs after a full fetch, and the spinner started by refetchTasks is stopped here.
    m_table.deselectAll();
    m_table.reloadData();
    m_table.scrollRowToVisible(0);
    m_ui.stopSpinner();
    m_ui.focusSearchField();
}

std::optional<MainViewModel::Filter>
MainViewModel::filterForMode(int mode, Filter (*first)(), Filter (*second)(), const char* message) {
    // For example, listingFilterForMode(2) returns Task::filterForFlaggedTasks(), and
    // dueFilterForMode(0) returns no filter.
    switch (mode) {
    case 0:
        return std::nullopt;
    case 1:
        return first();
    case 2:
        return second();
    default:
        // The message's %1 is filled with the unknown mode before it is logged.
        BRAX_LOG_ERROR(brax::ui::log()) << qUtf8Printable(QString::fromUtf8(message).arg(mode));
        return std::nullopt;
    }
}

std::optional<MainViewModel::Filter> MainViewModel::listingFilterForMode(int mode) {
    return filterForMode(mode, &Task::filterForTopTasks, &Task::filterForFlaggedTasks,
                         "Unknown listing mode %1");
}

std::optional<MainViewModel::Filter> MainViewModel::dueFilterForMode(int mode) {
    return filterForMode(mode, &Task::filterForTodayTasks, &Task::filterForUpcomingTasks,
                         "Unknown due mode %1");
}

void MainViewModel::setSortMode(int mode) {
    // m_sortModeSetAt is set on every call, even when the mode is unchanged, and sorted() uses it
    // for tasks without a creation date.
    if (!isValidSortMode(mode)) {
        BRAX_LOG_ERROR(brax::ui::log()) << "Unknown sorting mode" << mode;
        mode = 0;
    }
    m_sortMode = mode;
    m_sortModeSetAt = brax::Clock::now();
}

MainViewModel::Sorter MainViewModel::sorter() const {
    return sorterForSortMode(m_sortMode);
}

std::vector<Task*> MainViewModel::sorted(const std::vector<Task*>& unsorted,
                                         bool overdueOnTop) const {
    // The task sorters read a task's properties through its reminder on every comparison;
    // reading them once per task keeps building the rows linear in the reads.
    struct Keyed {
        // Only the fields of the current mode are filled. number holds the priority, the due time
        // or the creation time in milliseconds, and title is filled only in mode 4.
        Task* task = nullptr;
        qint64 number = 0;
        QList<uint> title;
        std::optional<qint64> due;
        bool undated = false;
    };
    const bool byDueDate = m_sortMode == 2 || m_sortMode == 3;
    std::vector<Keyed> keyed;
    keyed.reserve(unsorted.size());
    const qint64 missing = m_sortModeSetAt.toMSecsSinceEpoch();
    for (Task* task : unsorted) {
        Keyed key;
        key.task = task;
        // Due dates are read only when the mode sorts by them or when overdue-on-top needs them.
        if (byDueDate || overdueOnTop) {
            if (const std::optional<QDateTime> due = task->dueDate())
                key.due = due->toMSecsSinceEpoch();
        }
        switch (m_sortMode) {
        case 2:
        case 3:
            // Undated tasks sort after every dated one, in both directions.
            key.undated = !key.due;
            // The number of an undated task is never compared, because the undated flag decides
            // first.
            key.number = key.due.value_or(0);
            break;
        case 4:
            key.title = titleKey(task->title().value_or(QString()));
            break;
        case 5:
        case 6: {
            const std::optional<QDateTime> created = task->creationDate();
            // A task without a creation date counts as created when the mode was set. For example,
            // in mode 5 it sorts with the newest tasks, ahead of every task created before that
            // moment.
            key.number = created ? created->toMSecsSinceEpoch() : missing;
            break;
        }
        // Modes 0 and 1 sort by priority.
        default:
            key.number = task->priority();
            break;
        }
        keyed.push_back(std::move(key));
    }
    // Modes 1, 3 and 6 sort ascending, modes 0, 2 and 5 sort descending, and mode 4 orders titles
    // by code point.
    const bool ascending = m_sortMode == 1 || m_sortMode == 3 || m_sortMode == 6;
    if (m_sortMode == 4) {
        keyed = brax::stableSorted(keyed, [](const Keyed& a, const Keyed& b) {
            return std::lexicographical_compare_three_way(a.title.begin(), a.title.end(),
                                                          b.title.begin(), b.title.end()) <= 0;
        });
    } else if (ascending) {
        keyed = brax::stableSorted(keyed, [](const Keyed& a, const Keyed& b) {
            if (a.undated || b.undated)
                return b.undated;
            return a.number <= b.number;
        });
    } else {
        keyed = brax::stableSorted(keyed, [](const Keyed& a, const Keyed& b) {
            // In the descending case undated tasks also go last, so the direction changes only the
            // order of dated tasks. For example, mode 2 shows due dates latest first and then the
            // undated tasks.
            if (a.undated || b.undated)
                return b.undated && !a.undated;
            return a.number > b.number;
        });
    }

    if (overdueOnTop) {
        // Due today or earlier means due before tomorrow starts; past due, not after now.
        const QDateTime now = brax::Clock::now();
        const qint64 nowMs = now.toMSecsSinceEpoch();
        const qint64 tomorrow = now.date().addDays(1).startOfDay().toMSecsSinceEpoch();
        // This pass runs over keys that are already sorted, so the stable sort keeps the sort-mode
        // order wherever this comparison does not separate two tasks.
        keyed = brax::stableSorted(keyed, [nowMs, tomorrow](const Keyed& a, const Keyed& b) {
            return a.due && *a.due < tomorrow && !(b.due && *b.due <= nowMs);
        });
    }
    std::vector<Task*> result;
    result.reserve(keyed.size());
    for (const Keyed& key : keyed)
        result.push_back(key.task);
    return result;
}

MainViewModel::Sorter MainViewModel::sorterForSortMode(int mode) {
    switch (mode) {
    case 0:
        // The modes that pass true (1, 3 and 6) are the same modes that sorted() treats as
        // ascending.
        return Task::sorterForPriority(false);
    case 1:
        return Task::sorterForPriority(true);
    case 2:
        return Task::sorterForDueDate(false);
    case 3:
        return Task::sorterForDueDate(true);
    case 4:
        return Task::sorterForTitle();
    case 5:
        return Task::sorterForCreationDate(false);
    case 6:
        return Task::sorterForCreationDate(true);
    default:
        BRAX_LOG_ERROR(brax::ui::log()) << "Unknown sorting mode" << mode;
        return Task::sorterForPriority(false);
    }
}

int MainViewModel::clickedOrSelectedRow() const {
    const int clicked = m_table.clickedRow();
    // The table answers -1 for no clicked row, and then the selection decides.
    return clicked != -1 ? clicked : m_table.selectedRow();
}

Item* MainViewModel::itemAt(int row) const {
    if (row < 0 || row >= int(m_filteredItems.size()))
        return nullptr;
    return m_filteredItems[size_t(row)];
}

Task* MainViewModel::taskAt(int row) const {
    // A header row holds a List, so the cast gives null for it, just as it does for a row out of
    // range.
    return dynamic_cast<Task*>(itemAt(row));
}

List* MainViewModel::listAt(int row) const {
    return dynamic_cast<List*>(itemAt(row));
}

Task* MainViewModel::selectedTask() const {
    return taskAt(clickedOrSelectedRow());
}

List* MainViewModel::selectedList() const {
    return listAt(clickedOrSelectedRow());
}

int MainViewModel::rowOf(const Item* item) const {
    // The search compares pointers, so it finds only this object, never an equal copy.
    const auto found = std::find(m_filteredItems.begin(), m_filteredItems.end(), item);
    return found == m_filteredItems.end() ? -1 : int(found - m_filteredItems.begin());
}

void MainViewModel::repositionRow(Task* task) {
    const int row = rowOf(task);
    if (row == -1)
        return;
    // Inside one batch, the row is removed at its old index, the rows are rebuilt, and the row is
    // inserted where the rebuild puts it. If the filters now exclude the task, the row is only
    // removed.
    m_table.beginUpdates();
    m_table.deselectRow(row);
    m_table.removeRow(row, TaskTable::fade);
    updateFilter();
    const int newRow = rowOf(task);
    if (newRow != -1)
        m_table.insertRow(newRow, TaskTable::fade);
    m_table.endUpdates();
}

void MainViewModel::taskChanged(Task* task) {
    // A task that stays keeps its place among tasks that sort equal.
    const bool shown = task && task->isCompleted() == m_defaults.boolValue(kShowCompletedTasks);
    const bool listed = std::find(tasks.begin(), tasks.end(), task) != tasks.end();
    if (!shown)
        std::erase(tasks, task);
    else if (!listed)
        tasks.push_back(task);
    updateFilter();
    m_table.reloadData();
    // The selection follows the task to its new row, when it still has one.
    const int row = rowOf(task);
    if (row != -1) {
        m_table.selectRow(row);
        m_table.scrollRowToVisible(row);
    }
}

List* MainViewModel::listForRow(int row) const {
    // A header row gives its own list. A task row gives the first list in lists() with the task's
    // identifier, and null when no list matches.
    if (List* list = listAt(row))
        return list;
    const Task* task = taskAt(row);
    if (!task)
        return nullptr;
    const QString calendarId = task->calendarId();
    for (List* list : m_calendarIO.lists()) {
        if (list->calendarId() == calendarId)
            return list;
    }
    return nullptr;
}

void MainViewModel::selectionDidChange(int row) {
    // Clearing the selection recomposes the filter and reloads the table, while a new selection
    // only records its row.
    if (row == -1) {
        previousSelection = -1;
        updateFilter();
        m_table.reloadData();
        return;
    }
    previousSelection = row;
}

} // namespace tarvo::app
