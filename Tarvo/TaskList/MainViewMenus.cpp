// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewController.h"
#include "MainViewKeys.h"

#include "MainViewModel.h"
#include "MenuPopupButton.h"
#include "MinimalistSegmentedControl.h"
#include "RowColors.h"
#include "TaskListActions.h"
#include "TaskListView.h"

#include "../Preferences/Localization.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/UserDefaults.h>
#include <BraxUI/ImageExtensions.h>

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>

namespace tarvo::app {

using namespace mainview;

void MainViewController::buildFilterBar() {
    m_filterBar = new QWidget(this);
    auto* filterLayout = new QHBoxLayout(m_filterBar);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->setSpacing(4);
    m_listingModeControl = new MinimalistSegmentedControl(m_filterBar);
    m_listingModeControl->setBordered(false);
    m_listingModeControl->setAccessibleName(tr("Show", "Accessible name of the listing modes"));
    m_listingModeControl->addSegment(tr("All", "Listing mode: all tasks"), 0);
    m_listingModeControl->addSegment(tr("Top", "Listing mode: top priority tasks"), 1);
    m_listingModeControl->addSegment(tr("Flagged", "Listing mode: flagged tasks"), 2);
    // The segment value (0 All, 1 Top, 2 Flagged) is passed on as the listing mode.
    connect(m_listingModeControl, &MinimalistSegmentedControl::segmentClicked, this,
            [this](int mode) { m_actions->listingMode(mode); });
    filterLayout->addWidget(m_listingModeControl);
    filterLayout->addStretch(1);

    m_dueModePopupButton = new MenuPopupButton(tr("Due", "Due mode menu title"), m_filterBar);
    // The group is exclusive, so clicking the checked item leaves it checked. checkedAction() is
    // therefore set when the trigger handler reads it.
    m_dueModeItems = new QActionGroup(m_dueModePopupButton);
    m_dueModeItems->setExclusive(true);
    const std::pair<int, QString> dueModes[] = {
        {0, tr("Any Date", "Due mode")},
        {1, tr("Due Today", "Due mode")},
        {2, tr("Upcoming", "Due mode")},
    };
    for (const auto& [tag, title] : dueModes) {
        QAction* item = m_dueModePopupButton->menu()->addAction(title);
        item->setCheckable(true);
        item->setProperty(kTagProperty, tag);
        m_dueModeItems->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = tag] {
            // The button's own text is replaced by the chosen mode's title, e.g. "Due Today"
            // instead of "Due".
            m_dueModePopupButton->setText(m_dueModeItems->checkedAction()->text());
            m_actions->dueMode(tag);
        });
    }
    filterLayout->addWidget(m_dueModePopupButton);

    m_sortModePopupButton = new MenuPopupButton(tr("Sort", "Sort menu title"), m_filterBar);
    QMenu* sortMenu = m_sortModePopupButton->menu();
    const QString sortModes[] = {
        tr("Priority: High to Low", "Sort mode"),
        tr("Priority: Low to High", "Sort mode"),
        tr("Due Date: Latest First", "Sort mode"),
        tr("Due Date: Earliest First", "Sort mode"),
        tr("Title", "Sort mode"),
        tr("Created: Newest First", "Sort mode"),
        tr("Created: Oldest First", "Sort mode"),
    };
    // One sort mode at a time: the style draws the items as a radio choice.
    auto* sortModeItems = new QActionGroup(sortMenu);
    // ExclusiveOptional lets a click uncheck the checked item. It also lets updateSortModeMenu
    // clear every mode before checking one; a mode with no matching tag leaves none checked.
    sortModeItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // A sort mode's tag is its position in sortModes, 0 to 6. All these tags are below
    // kFirstKeptTag, so updateSortModeMenu treats them as one choice.
    for (int tag = 0; tag < int(std::size(sortModes)); ++tag) {
        QAction* item = sortMenu->addAction(sortModes[tag]);
        item->setCheckable(true);
        sortModeItems->addAction(item);
        item->setProperty(kTagProperty, tag);
        // updateSortModeMenu runs first. Under ExclusiveOptional, clicking the item already
        // checked unchecks it, and this call checks it again.
        connect(item, &QAction::triggered, this, [this, tag] {
            updateSortModeMenu(tag);
            m_actions->sortMode(tag);
        });
    }
    sortMenu->addSeparator();
    QAction* overdueOnTop = sortMenu->addAction(tr("Overdue on Top", "Sort option"));
    overdueOnTop->setCheckable(true);
    // Tags 100 and 101 survive updateSortModeMenu's clearing pass. setChecked comes before the
    // connect, so loading the setting does not write it back through toggled.
    overdueOnTop->setProperty(kTagProperty, kFirstKeptTag);
    overdueOnTop->setChecked(m_defaults.boolValue(kSortOverdueOnTop));
    connect(overdueOnTop, &QAction::toggled, this,
            [this](bool on) { m_defaults.set(kSortOverdueOnTop, on); });
    QAction* hideNotStarted = sortMenu->addAction(tr("Hide Tasks Not Started Yet", "View option"));
    hideNotStarted->setCheckable(true);
    hideNotStarted->setProperty(kTagProperty, kFirstKeptTag + 1);
    hideNotStarted->setChecked(m_defaults.boolValue(kHideNotStartedTasks));
    connect(hideNotStarted, &QAction::toggled, this,
            [this](bool on) { m_defaults.set(kHideNotStartedTasks, on); });
    filterLayout->addWidget(m_sortModePopupButton);
}

QMenu* MainViewController::buildMainMenu() {
    auto* menu = new QMenu(m_mainMenuPopupButton);
    QAction* newTask = menu->addAction(tr("New Task", "Menu item"));
    newTask->setShortcut(QKeySequence::New);
    connect(newTask, &QAction::triggered, this, [this] { m_actions->newItem(); });
    QAction* newList = menu->addAction(tr("New List", "Menu item"));
    // Ctrl+Shift+N is New Subtask, on the list's rows.
    newList->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    connect(newList, &QAction::triggered, this, [this] { m_actions->newList(); });
    menu->addSeparator();
    QAction* findItem = menu->addAction(tr("Find", "Menu item"));
    findItem->setShortcut(QKeySequence::Find);
    connect(findItem, &QAction::triggered, this, &MainViewController::find);
    // The panel then lists the completed tasks instead of the open ones; the title says so.
    m_showCompletedAction = menu->addAction(tr("Show Only Completed Tasks", "Menu item"));
    m_showCompletedAction->setCheckable(true);
    // triggered passes the new check state. The setting is written before toggleDone runs.
    connect(m_showCompletedAction, &QAction::triggered, this, [this](bool on) {
        m_defaults.set(kShowCompletedTasks, on);
        m_actions->toggleDone();
    });
    QAction* purge = menu->addAction(tr("Purge Completed…", "Menu item"));
    connect(purge, &QAction::triggered, this, [this] { m_actions->purgeCompleted(); });
    menu->addSeparator();
    QAction* undoItem = menu->addAction(tr("Undo", "Menu item"));
    undoItem->setShortcut(QKeySequence::Undo);
    connect(undoItem, &QAction::triggered, this, &MainViewController::undo);
    QAction* redoItem = menu->addAction(tr("Redo", "Menu item"));
    redoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(redoItem, &QAction::triggered, this, &MainViewController::redo);
    menu->addSeparator();
    m_preferencesAction = menu->addAction(
        preferences::Localization::text(preferences::Localization::Text::preferencesEllipsis));
    m_preferencesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(m_preferencesAction, &QAction::triggered, this, [this] {
        if (openPreferences)
            openPreferences();
    });
    m_helpAction = menu->addAction(tr("Help", "Menu item"));
    m_helpAction->setShortcut(QKeySequence::HelpContents);
    connect(m_helpAction, &QAction::triggered, this, [this] {
        if (openHelp)
            openHelp();
    });
    menu->addSeparator();
    m_quitAction = menu->addAction(tr("Quit Tarvo", "Menu item"));
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Hidden until aboutToShow finds quit set.
    m_quitAction->setVisible(false);
    connect(m_quitAction, &QAction::triggered, this, [this] {
        if (quit)
            quit();
    });
    // Each menu action is also added to the controller itself. With WidgetWithChildrenShortcut,
    // its key works whenever the focus is anywhere inside the panel, without the menu being open.
    for (QAction* action : menu->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    // Re-read every time the menu opens. The callbacks can be assigned after the menu is built,
    // and the undo stack and settings change in between.
    connect(menu, &QMenu::aboutToShow, this, [this, newList, undoItem, redoItem] {
        newList->setEnabled(m_actions->validateMenuItem(MenuAction::newList).enabled);
        m_showCompletedAction->setChecked(m_defaults.boolValue(kShowCompletedTasks));
        const PanelUndo& steps = m_model->undoStack();
        undoItem->setText(steps.undoMenuTitle());
        undoItem->setEnabled(steps.canUndo());
        redoItem->setText(steps.redoMenuTitle());
        redoItem->setEnabled(steps.canRedo());
        m_preferencesAction->setEnabled(bool(openPreferences));
        m_helpAction->setEnabled(bool(openHelp));
        m_quitAction->setVisible(bool(quit));
    });
    // Their keys work on the panel with the menu closed, whatever the menu showed last: a
    // disabled action takes no shortcut (and with nothing to undo, the keys do nothing).
    connect(menu, &QMenu::aboutToHide, this, [undoItem, redoItem] {
        // Re-enabled so that Ctrl+Z and Ctrl+Shift+Z keep firing; with nothing to undo or redo,
        // the stack simply does nothing.
        undoItem->setEnabled(true);
        redoItem->setEnabled(true);
    });
    return menu;
}

void MainViewController::buildShortcuts() {
    // Keys that act on the list's rows work while the list has the focus, so that they keep
    // their meaning in the search field and in the row being edited.
    const auto addTableShortcut = [this](const QList<QKeySequence>& keys,
                                         std::function<void()> command) {
        // The action belongs to the table view. With WidgetShortcut its keys fire only while the
        // view itself has the focus, not its editor or the search field.
        auto* action = new QAction(m_tableView);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, std::move(command));
        m_tableView->addAction(action);
    };
    // Delete only: Backspace is too easily pressed twice, or meant for a text.
    addTableShortcut({QKeySequence(Qt::Key_Delete)}, [this] { m_actions->deleteItem(); });
    // Both Return and keypad Enter complete the clicked or selected row.
    addTableShortcut(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        [this] { completeRow(m_model->clickedOrSelectedRow()); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                     [this] { m_actions->toggleFlag(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_Up)},
                     [this] { m_actions->increasePriority(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_Down)},
                     [this] { m_actions->decreasePriority(); });
    // Ctrl+0 to Ctrl+3 set levels 0 to 3, matching None to High in the row menu. Qt's digit key
    // codes are consecutive, so level 2 gives Key_2.
    for (int level = 0; level <= 3; ++level) {
        addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + level))},
                         [this, level] { m_actions->setPriority(level); });
    }
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { setReminder(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
                     [this] { m_actions->newSubtask(m_model->clickedOrSelectedRow()); });
    // The menu key opens the selected row's menu beside the row, not where the pointer is.
    addTableShortcut({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
                     [this] { showContextMenuForSelectedRow(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                     [this] { selectColor(m_model->clickedOrSelectedRow()); });
}

// Two passes: first clear every item tagged below 100, then check the items whose tag equals mode.
// For mode 3, "Due Date: Earliest First" ends up checked and the two options tagged 100 and 101
// keep their state. Separators are skipped because they carry no tag, and tagOf would read them as
// 0.
void MainViewController::updateSortModeMenu(int mode) {
    for (QAction* item : m_sortModePopupButton->menu()->actions()) {
        if (!item->isSeparator() && tagOf(item) < kFirstKeptTag)
            item->setChecked(false);
    }
    for (QAction* item : m_sortModePopupButton->menu()->actions()) {
        if (!item->isSeparator() && tagOf(item) == mode)
            item->setChecked(true);
    }
}

void MainViewController::showListsPopupButtonClicked() {
    QMenu* menu = m_showListsPopupButton->menu();
    // Rebuilt on every click, so lists added, removed, renamed or recoloured since the last time
    // show up.
    menu->clear();
    QAction* title = menu->addAction(tr("Show Lists", "Lists menu title"));
    // A disabled first item serves as the menu's heading.
    title->setEnabled(false);
    // The circle is drawn at 12 px scaled by the device pixel ratio.
    const qreal ratio = devicePixelRatioF();
    for (List* list : m_calendarIO.lists()) {
        const QImage circle = brax::ui::makeCircle(listColor(*list, palette()), 12, ratio);
        QAction* item = menu->addAction(QIcon(QPixmap::fromImage(circle)), list->title());
        item->setCheckable(true);
        // Each check mark mirrors the list's visibility. triggered passes the new state to
        // selectListsToShow.
        item->setChecked(list->visible());
        connect(item, &QAction::triggered, this,
                [this, list](bool visible) { m_actions->selectListsToShow(list, visible); });
    }
}

// Asks the actions for the item's state when the menu is built. A hidden item is still added, only
// invisible. A non-empty title from the validation replaces the given one.
QAction* MainViewController::addCommand(QMenu* menu, const QString& title, MenuAction validation,
                                        std::function<void()> command) {
    QAction* action = menu->addAction(title);
    const MenuItemState state = m_actions->validateMenuItem(validation);
    action->setVisible(!state.hidden);
    action->setEnabled(state.enabled);
    if (!state.title.isEmpty())
        action->setText(state.title);
    connect(action, &QAction::triggered, this, std::move(command));
    return action;
}

namespace {

// Shows the key that runs `action` on the selected row beside its title. The key belongs to the
// list, where it works; in the menu it is only shown.
void showKeys(QAction* action, const QKeySequence& keys) {
    // WidgetShortcut ties the key to the menu widget holding the action, so it does not compete
    // with the list's action bound to the same key.
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

QMenu* MainViewController::makeContextMenu(int row) {
    // Set first, so that validateMenuItem and clickedOrSelectedRow, used by the commands below,
    // refer to this row while the menu is open.
    m_clickedRow = row;
    auto* menu = new QMenu(this);
    menu->setPalette(window()->palette());
    if (Task* task = m_model->taskAt(row)) {
        // The first item names the opposite of the task's current state, so it either completes or
        // reopens the task.
        const QString title = task->isCompleted() ? TaskListActions::markIncompleteTitle()
                                                  : TaskListActions::completeTitle();
        showKeys(addCommand(menu, title, MenuAction::other, [this, row] { completeRow(row); }),
                 QKeySequence(Qt::CTRL | Qt::Key_Return));
        // Skip and Complete Series are offered only for open repeating tasks.
        if (task->isRepeating() && !task->isCompleted()) {
            addCommand(menu, tr("Skip This Occurrence", "Menu item of a repeating task"),
                       MenuAction::other, [this, row] { m_actions->skipOccurrence(row); });
            addCommand(menu, tr("Complete Series", "Menu item of a repeating task"),
                       MenuAction::other, [this, row] { m_actions->completeSeries(row); });
        }
        if (!task->isCompleted())
            showKeys(addCommand(menu, tr("New Subtask", "Menu item"), MenuAction::other,
                                [this, row] { m_actions->newSubtask(row); }),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
        QMenu* moveTo = menu->addMenu(tr("Move to", "Menu item with the lists"));
        moveTo->setPalette(menu->palette());
        const qreal ratio = devicePixelRatioF();
        for (List* list : m_calendarIO.lists()) {
            const QImage circle = brax::ui::makeCircle(listColor(*list, palette()), 12, ratio);
            QAction* item = moveTo->addAction(QIcon(QPixmap::fromImage(circle)), list->title());
            // The task's own list, matched by calendar id, is shown but disabled.
            item->setEnabled(list->calendarId() != task->calendarId());
            connect(item, &QAction::triggered, this,
                    [this, row, list] { m_actions->moveTo(row, list); });
        }
        // With a single list there is nowhere to move the task, so the submenu is hidden.
        moveTo->menuAction()->setVisible(m_calendarIO.lists().size() > 1);
        addCommand(menu, tr("Duplicate", "Menu item"), MenuAction::other,
                   [this, row] { m_actions->duplicate(row); });
        addCommand(menu, tr("Copy as Text", "Menu item"), MenuAction::other,
                   [this, row] { QGuiApplication::clipboard()->setText(m_actions->textOf(row)); });
        menu->addSeparator();
    } else if (m_model->listAt(row)) {
        addCommand(menu, tr("Rename", "Menu item of a list"), MenuAction::other, [this, row] {
            // The view gets the focus before the edit starts, so the title editor opens in a
            // focused list. editRow's true selects the whole title.
            m_tableView->setFocus();
            m_model->table().editRow(row, true);
        });
    }
    showKeys(addCommand(menu, TaskListActions::flagTitle(), MenuAction::flag,
                        [this] { m_actions->toggleFlag(); }),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    QMenu* priority = menu->addMenu(tr("Priority", "Menu item"));
    priority->setPalette(menu->palette());
    const QString levels[] = {tr("None", "Priority"), tr("Low", "Priority"),
                              tr("Medium", "Priority"), tr("High", "Priority")};
    // The priority check marks follow the selected task. With no selected task, no level is
    // checked.
    const Task* clickedTask = m_model->selectedTask();
    for (int level = 0; level < 4; ++level) {
        QAction* item = addCommand(priority, levels[level], MenuAction::setPriority,
                                   [this, level] { m_actions->setPriority(level); });
        item->setCheckable(true);
        item->setChecked(clickedTask && clickedTask->priority() == level);
    }
    // The submenu as a whole takes the same validation as its items: hidden or disabled once,
    // rather than only item by item.
    const MenuItemState priorityState = m_actions->validateMenuItem(MenuAction::setPriority);
    priority->menuAction()->setVisible(!priorityState.hidden);
    priority->setEnabled(priorityState.enabled);
    showKeys(addCommand(menu, tr("Set Due Date…", "Menu item"), MenuAction::setReminder,
                        [this] { setReminder(); }),
             QKeySequence(Qt::CTRL | Qt::Key_D));
    showKeys(addCommand(menu, tr("Colour…", "Menu item"), MenuAction::selectColor,
                        [this] { selectColor(m_model->clickedOrSelectedRow()); }),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu->addSeparator();
    addCommand(menu, tr("Hide List", "Menu item"), MenuAction::hideList,
               [this] { m_actions->hideList(); });
    showKeys(addCommand(menu, TaskListActions::removeTitle(), MenuAction::deleteItem,
                        [this] { m_actions->deleteItem(); }),
             QKeySequence(Qt::Key_Delete));
    menu->addSeparator();
    // A new task goes to the list of the row the menu was opened on.
    addCommand(menu, tr("New Task", "Menu item"), MenuAction::newItem,
               [this, row] { m_actions->newItem(m_model->listForRow(row) ? row : -1); });
    addCommand(menu, tr("New List", "Menu item"), MenuAction::newList,
               [this] { m_actions->newList(); });
    return menu;
}

} // namespace tarvo::app
