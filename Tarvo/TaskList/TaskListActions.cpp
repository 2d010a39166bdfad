#include "TaskListActions.h"

#include "MainViewModel.h"
#include "TaskListUi.h"
#include "TaskTable.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>

#include <algorithm>
#include <exception>

namespace tarvo::app {
namespace {

const QString kListingMode = QStringLiteral("ListingMode");
const QString kDueMode = QStringLiteral("DueMode");
const QString kSortMode = QStringLiteral("SortMode");

} // namespace

TaskListActions::TaskListActions(MainViewModel& model)
    : m_model(model) {}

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

bool TaskListActions::runReportingErrors(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        m_model.ui().presentError(QString::fromUtf8(error.what()));
        return false;
    }
}

bool TaskListActions::commitTaskChange(const std::function<void()>& operation) {
    if (!runReportingErrors(operation))
        return false;
    m_model.ui().saveContext();
    return true;
}

void TaskListActions::newItem(int buttonRow) {
    CalendarIO& calendarIO = m_model.calendarIO();
    List* list = nullptr;
    if (buttonRow != -1) {
        list = m_model.listAt(buttonRow);
    } else {
        list = calendarIO.defaultList();
        if (list) {
            list->setVisible(true);
            m_model.updateFilter();
            m_model.table().reloadData();
        }
    }

    const int listingMode = m_model.defaults().integer(kListingMode);
    const int priority = listingMode == int(ListingMode::topTasks) ? 3 : 0;
    const bool flagged = listingMode == int(ListingMode::flaggedTasks);
    // The due date goes into the reminder as it is created, so that it is saved with it.
    std::optional<QDateTime> dueDate;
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

    Task* task = nullptr;
    if (!runReportingErrors([&] {
            task = calendarIO.createTask(newTaskTitle(), list, std::nullopt, flagged, priority,
                                         dueDate);
        }))
        return;
    if (!task)
        return;

    m_model.tasks.push_back(task);
    m_model.updateFilter();
    const int row = m_model.rowOf(task);
    if (row == -1)
        return;
    TaskTable& table = m_model.table();
    table.insertRow(row, TaskTable::slideDown);
    table.selectRow(row);
    table.scrollRowToVisible(row);
    table.editRow(row, true);
}

void TaskListActions::newList() {
    List* list = nullptr;
    if (!runReportingErrors([&] { list = m_model.calendarIO().createList(newListTitle()); }))
        return;
    m_model.updateFilter();
    m_model.table().reloadData();
    const int row = m_model.rowOf(list);
    if (row == -1)
        return;
    m_model.table().scrollRowToVisible(row);
    m_model.table().editRow(row, true);
}

void TaskListActions::removeTaskRow(Task* task, int row) {
    TaskTable& table = m_model.table();
    table.beginUpdates();
    table.deselectRow(row);
    std::erase(m_model.tasks, task);
    m_model.updateFilter();
    table.removeRow(row, TaskTable::fade + TaskTable::slideUp);
    table.endUpdates();
}

void TaskListActions::deleteItem(int senderRow) {
    const int row = senderRow != -1 ? senderRow : m_model.clickedOrSelectedRow();
    if (row < 0 || row >= int(m_model.filteredItems().size()))
        return;

    if (Task* task = m_model.taskAt(row)) {
        removeTaskRow(task, row);
        commitTaskChange([&] { m_model.calendarIO().remove(task, true); });
        return;
    }

    List* list = m_model.listAt(row);
    if (!list)
        return;
    const Alert alert{
        tr("Are you sure you want to delete \"%1\"?", "Alert title").arg(list->title()),
        tr("This action will delete all tasks in the list.", "Alert text"),
        tr("Delete", "Alert action button"),
        tr("Cancel", "Alert action button"),
    };
    MainViewModel* model = &m_model;
    m_model.ui().runSheet(alert, [this, model, list](bool confirmed) {
        if (!confirmed)
            return;
        if (!runReportingErrors([&] { model->calendarIO().remove(list); }))
            return;
        model->ui().saveContext();
        model->refetchTasks();
    });
}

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
        model->calendarIO().purgeCompleted([model] {
            model->ui().saveContext();
            model->refetchTasks();
        });
    });
}

void TaskListActions::markCompleted(int row) {
    Task* task = m_model.taskAt(row);
    if (!task)
        return;
    task->setIsCompleted(!task->isCompleted());
    removeTaskRow(task, row);
    commitTaskChange([&] { m_model.calendarIO().save(task, false); });
}

void TaskListActions::flag(int row, bool flagged) {
    Task* task = m_model.taskAt(row);
    if (!task)
        return;
    task->setFlagged(flagged);
    if (!flagged && m_model.defaults().integer(kListingMode) == int(ListingMode::flaggedTasks)) {
        TaskTable& table = m_model.table();
        table.beginUpdates();
        table.deselectRow(row);
        m_model.updateFilter();
        table.removeRow(row, TaskTable::fade + TaskTable::slideUp);
        table.endUpdates();
    }
    runReportingErrors([&] { m_model.calendarIO().save(task, false); });
}

void TaskListActions::toggleFlag() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    const int row = m_model.rowOf(task);
    if (row == -1)
        return;
    flag(row, !task->flagged());
}

bool TaskListActions::cyclePriority(int row, int level) {
    Task* task = m_model.taskAt(row);
    if (!task)
        return false;
    task->setPriority(level);
    return runReportingErrors([&] { m_model.calendarIO().save(task, false); });
}

void TaskListActions::setPriority(int priority) {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    task->setPriority(priority);
    if (!runReportingErrors([&] { m_model.calendarIO().save(task, false); }))
        return;
    m_model.repositionRow(task);
}

void TaskListActions::increasePriority() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    task->setPriority(task->nextPriority());
    runReportingErrors([&] { m_model.calendarIO().save(task, false); });
}

void TaskListActions::decreasePriority() {
    Task* task = m_model.selectedTask();
    if (!task)
        return;
    task->setPriority(task->previousPriority());
    runReportingErrors([&] { m_model.calendarIO().save(task, false); });
}

void TaskListActions::selectSpecificColor(const QString& hexColor) {
    if (Task* task = m_model.selectedTask()) {
        task->setHexColor(hexColor);
        return;
    }
    if (List* list = m_model.selectedList()) {
        const std::optional<RgbColor> rgb = RgbColor::fromHex(hexColor);
        if (!rgb)
            return;
        list->setColor(Color::fromRgb(*rgb));
        runReportingErrors([&] { m_model.calendarIO().save(list); });
    }
}

void TaskListActions::hideList() {
    List* list = m_model.selectedList();
    if (!list)
        return;
    list->setVisible(false);
    m_model.ui().saveContext();
    m_model.updateFilter();
    m_model.table().reloadData();
    m_model.previousSelection = -1;
}

void TaskListActions::selectListsToShow(List* list, bool visible) {
    if (!list)
        return;
    list->setVisible(visible);
    m_model.ui().saveContext();
    m_model.updateFilter();
    m_model.table().reloadData();
    m_model.previousSelection = -1;
}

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

void TaskListActions::toggleDone() {
    m_model.refetchTasks();
}

void TaskListActions::search(const QString& text) {
    m_model.searchFilter = Task::filterForSearch(text);
    m_model.updateFilter();
    m_model.table().reloadData();
}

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
