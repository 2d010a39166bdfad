#include "MainViewController.h"

#include "ColorPaletteMenu.h"
#include "MainViewModel.h"
#include "MenuPopupButton.h"
#include "MinimalistSegmentedControl.h"
#include "PanelStoreFollower.h"
#include "RowColors.h"
#include "Spinner.h"
#include "TaskListActions.h"
#include "TaskListDragAndDrop.h"
#include "TaskListTableModel.h"
#include "TaskListView.h"

#include "Tarvo/App/AppDelegate.h"

#include "../Preferences/Localization.h"
#include "Tarvo/StatusItem/MainViewPanel.h"

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/UndoManager.h>
#include <BraxCore/UserDefaults.h>
#include <BraxUI/Colors.h>
#include <BraxUI/ImageExtensions.h>
#include <BraxUI/StackViewExtensions.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvo::app {
namespace {

const QString kListingMode = QStringLiteral("ListingMode");
const QString kDueMode = QStringLiteral("DueMode");
const QString kSortMode = QStringLiteral("SortMode");
const QString kViewMode = QStringLiteral("ViewMode");
const QString kShowCompletedTasks = QStringLiteral("ShowCompletedTasks");
const QString kSortOverdueOnTop = QStringLiteral("SortOverdueOnTop");
const QString kDefaultTheme = QStringLiteral("DefaultTheme");

// Menu items with a tag of 100 or more keep their check mark when the sort mode changes.
constexpr int kFirstKeptTag = 100;
const char* const kTagProperty = "tarvoTag";

int tagOf(const QAction* action) {
    return action->property(kTagProperty).toInt();
}

QToolButton* makePopupButton(const QString& text, QWidget* parent) {
    return new MenuPopupButton(text, parent);
}

} // namespace

MainViewController::MainViewController(CalendarIO& calendarIO, brax::UserDefaults& defaults,
                                       QWidget* parent)
    : QWidget(parent)
    , m_calendarIO(calendarIO)
    , m_defaults(defaults) {
    m_model = std::make_unique<MainViewModel>(calendarIO, defaults, *this, *this);
    m_actions = std::make_unique<TaskListActions>(*m_model);
    m_dragAndDrop = std::make_unique<TaskListDragAndDrop>(*m_model);
    buildInterface();
    buildShortcuts();
    viewDidLoad();
    m_storeFollower = new PanelStoreFollower(
        *m_model, [this] { return isBusyWithRows(); }, this);
}

MainViewController::~MainViewController() {
    // It refers to the model, which goes before the children.
    delete std::exchange(m_storeFollower, nullptr);
    // The children go after this part of the object: what they signal while they are destroyed
    // (the pointer leaving the list, a closing menu) must not reach it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    if (m_colorPanel)
        delete m_colorPanel.data();
}

MainViewController* MainViewController::makeMainView() {
    auto* view = new MainViewController(CalendarIO::shared(), brax::UserDefaults::standard());
    if (AppDelegate* delegate = AppDelegate::instance()) {
        QPointer<AppDelegate> application(delegate);
        view->saveAction = [application] {
            if (application)
                application->saveAction();
        };
        view->openPreferences = [application] {
            if (application)
                application->openPreferences();
        };
        view->openHelp = [application] {
            if (application)
                application->openHelp(QString());
        };
    }
    return view;
}

QWidget* MainViewController::progressIndicator() const {
    return m_spinner;
}

void MainViewController::buildInterface() {
    setObjectName(QStringLiteral("MainViewController"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(6);

    auto* topBar = new QHBoxLayout;
    topBar->setSpacing(4);
    m_showListsPopupButton = makePopupButton(tr("Lists", "Lists menu title"), this);
    connect(m_showListsPopupButton->menu(), &QMenu::aboutToShow, this,
            &MainViewController::showListsPopupButtonClicked);
    topBar->addWidget(m_showListsPopupButton);

    m_viewModeControl = new MinimalistSegmentedControl(this);
    m_viewModeControl->setBordered(false);
    m_viewModeControl->setAccessibleName(tr("View mode", "Accessible name"));
    m_viewModeControl->addSegment(tr("Expanded", "View mode"), kViewModeExpanded);
    m_viewModeControl->addSegment(tr("Compact", "View mode"), 0);
    connect(m_viewModeControl, &MinimalistSegmentedControl::segmentClicked, this,
            &MainViewController::setViewMode);
    topBar->addWidget(m_viewModeControl);
    topBar->addStretch(1);

    m_spinner = new Spinner(this);
    topBar->addWidget(m_spinner);
    m_newTaskButton = new QToolButton(this);
    m_newTaskButton->setText(QStringLiteral("+"));
    m_newTaskButton->setToolTip(tr("New Task", "Button tooltip"));
    m_newTaskButton->setAccessibleName(m_newTaskButton->toolTip());
    connect(m_newTaskButton, &QToolButton::clicked, this, [this] { m_actions->newItem(); });
    topBar->addWidget(m_newTaskButton);
    m_mainMenuPopupButton = makePopupButton(QStringLiteral("\u22EF"), this);
    m_mainMenuPopupButton->setToolTip(tr("More", "Main menu tooltip"));
    m_mainMenuPopupButton->setAccessibleName(m_mainMenuPopupButton->toolTip());
    delete m_mainMenuPopupButton->menu();
    m_mainMenuPopupButton->setMenu(buildMainMenu());
    topBar->addWidget(m_mainMenuPopupButton);
    root->addLayout(topBar);

    m_mainStackView = new QVBoxLayout;
    m_mainStackView->setSpacing(6);
    m_searchField = new QLineEdit(this);
    m_searchField->setPlaceholderText(tr("Search", "Search field placeholder"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->installEventFilter(this);
    connect(m_searchField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_actions->search(text); });
    m_mainStackView->addWidget(m_searchField);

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
    connect(m_listingModeControl, &MinimalistSegmentedControl::segmentClicked, this,
            [this](int mode) { m_actions->listingMode(mode); });
    filterLayout->addWidget(m_listingModeControl);
    filterLayout->addStretch(1);

    m_dueModePopupButton = makePopupButton(tr("Due", "Due mode menu title"), m_filterBar);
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
            m_dueModePopupButton->setText(m_dueModeItems->checkedAction()->text());
            m_actions->dueMode(tag);
        });
    }
    filterLayout->addWidget(m_dueModePopupButton);

    m_sortModePopupButton = makePopupButton(tr("Sort", "Sort menu title"), m_filterBar);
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
    sortModeItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int tag = 0; tag < int(std::size(sortModes)); ++tag) {
        QAction* item = sortMenu->addAction(sortModes[tag]);
        item->setCheckable(true);
        sortModeItems->addAction(item);
        item->setProperty(kTagProperty, tag);
        connect(item, &QAction::triggered, this, [this, tag] {
            updateSortModeMenu(tag);
            m_actions->sortMode(tag);
        });
    }
    sortMenu->addSeparator();
    QAction* overdueOnTop = sortMenu->addAction(tr("Overdue on Top", "Sort option"));
    overdueOnTop->setCheckable(true);
    overdueOnTop->setProperty(kTagProperty, kFirstKeptTag);
    overdueOnTop->setChecked(m_defaults.boolValue(kSortOverdueOnTop));
    connect(overdueOnTop, &QAction::toggled, this,
            [this](bool on) { m_defaults.set(kSortOverdueOnTop, on); });
    filterLayout->addWidget(m_sortModePopupButton);
    m_mainStackView->addWidget(m_filterBar);
    root->addLayout(m_mainStackView);

    m_tableModel = new TaskListTableModel(this);
    m_tableView = new TaskListView(this);
    m_tableView->setModel(m_tableModel);
    m_delegate = new TaskRowDelegate(m_tableModel, this);
    m_tableView->setItemDelegate(m_delegate);
    m_tableView->setDragAndDrop(m_dragAndDrop.get());
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        const QModelIndex index = m_tableView->indexAt(point);
        QMenu* menu = makeContextMenu(index.isValid() ? index.row() : -1);
        menu->exec(m_tableView->viewport()->mapToGlobal(point));
        m_clickedRow = -1;
        menu->deleteLater();
    });
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainViewController::selectionDidChange, Qt::QueuedConnection);
    connect(m_delegate, &TaskRowDelegate::controlClicked, this,
            &MainViewController::controlClicked);
    connect(m_delegate, &TaskRowDelegate::titleEdited, this, &MainViewController::titleEdited);
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) { editorClosed(hint); });
    connect(m_delegate, &TaskRowDelegate::taskEdited, this, &MainViewController::taskEdited);
    connect(m_tableView, &TaskListView::hoveredRowChanged, this,
            &MainViewController::hoveredRowChanged);
    root->addWidget(m_tableView, 1);

    m_noMatchesLabel = new QLabel(tr("No matching tasks", "Search without result"), this);
    m_noMatchesLabel->setAlignment(Qt::AlignCenter);
    m_noMatchesLabel->setEnabled(false);
    m_noMatchesLabel->hide();
    root->addWidget(m_noMatchesLabel);

    // Over the list's empty space: what to do on a panel without tasks.
    m_emptyHintLabel = new QLabel(m_tableView->viewport());
    m_emptyHintLabel->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHintLabel->setAlignment(Qt::AlignCenter);
    m_emptyHintLabel->setWordWrap(true);
    m_emptyHintLabel->setEnabled(false);
    m_emptyHintLabel->hide();
    m_tableView->viewport()->installEventFilter(this);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_tableModel, signal, this, &MainViewController::updateEmptyHint);
    connect(m_tableModel, &QAbstractItemModel::modelReset, this,
            &MainViewController::updateEmptyHint);

    m_undoMessage = new QWidget(this);
    m_undoMessage->setObjectName(QStringLiteral("undoMessage"));
    auto* messageLayout = new QHBoxLayout(m_undoMessage);
    messageLayout->setContentsMargins(4, 0, 4, 0);
    m_undoMessageLabel = new QLabel(m_undoMessage);
    messageLayout->addWidget(m_undoMessageLabel, 1);
    auto* undoButton = new QPushButton(tr("Undo", "Button after a change"), m_undoMessage);
    undoButton->setAutoDefault(false);
    connect(undoButton, &QPushButton::clicked, this, &MainViewController::undo);
    messageLayout->addWidget(undoButton);
    m_undoMessage->hide();
    root->addWidget(m_undoMessage);
    m_undoMessageTimer.setSingleShot(true);
    m_undoMessageTimer.setInterval(6000);
    connect(&m_undoMessageTimer, &QTimer::timeout, this, &MainViewController::hideUndoMessage);
}

QMenu* MainViewController::buildMainMenu() {
    auto* menu = new QMenu(m_mainMenuPopupButton);
    QAction* newTask = menu->addAction(tr("New Task", "Menu item"));
    newTask->setShortcut(QKeySequence::New);
    connect(newTask, &QAction::triggered, this, [this] { m_actions->newItem(); });
    QAction* newList = menu->addAction(tr("New List", "Menu item"));
    newList->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(newList, &QAction::triggered, this, [this] { m_actions->newList(); });
    menu->addSeparator();
    QAction* findItem = menu->addAction(tr("Find", "Menu item"));
    findItem->setShortcut(QKeySequence::Find);
    connect(findItem, &QAction::triggered, this, &MainViewController::find);
    // The panel then lists the completed tasks instead of the open ones; the title says so.
    m_showCompletedAction = menu->addAction(tr("Show Only Completed Tasks", "Menu item"));
    m_showCompletedAction->setCheckable(true);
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
    for (QAction* action : menu->actions()) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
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
    });
    return menu;
}

void MainViewController::buildShortcuts() {
    // Keys that act on the list's rows work while the list has the focus, so that they keep
    // their meaning in the search field and in the row being edited.
    const auto addTableShortcut = [this](const QList<QKeySequence>& keys,
                                         std::function<void()> command) {
        auto* action = new QAction(m_tableView);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, std::move(command));
        m_tableView->addAction(action);
    };
    // Delete only: Backspace is too easily pressed twice, or meant for a text.
    addTableShortcut({QKeySequence(Qt::Key_Delete)}, [this] { m_actions->deleteItem(); });
    addTableShortcut(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        [this] { m_actions->markCompleted(m_model->clickedOrSelectedRow()); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                     [this] { m_actions->toggleFlag(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_Up)},
                     [this] { m_actions->increasePriority(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_Down)},
                     [this] { m_actions->decreasePriority(); });
    for (int level = 0; level <= 3; ++level) {
        addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + level))},
                         [this, level] { m_actions->setPriority(level); });
    }
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { setReminder(); });
    addTableShortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                     [this] { selectColor(m_model->clickedOrSelectedRow()); });
}

void MainViewController::viewDidLoad() {
    m_model->viewDidLoad();
    m_listingModeControl->setSelectedTag(m_defaults.integer(kListingMode));
    const int dueMode = m_defaults.integer(kDueMode);
    for (QAction* item : m_dueModeItems->actions()) {
        if (tagOf(item) == dueMode) {
            item->setChecked(true);
            m_dueModePopupButton->setText(item->text());
        }
    }
    updateSortModeMenu(m_defaults.integer(kSortMode));
    m_showCompletedAction->setChecked(m_defaults.boolValue(kShowCompletedTasks));
    updateViewModeButtons();
    reloadData();
    m_loaded = true;
}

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

void MainViewController::updateViewModeButtons() {
    const bool expanded = m_model->isExpandedView();
    m_viewModeControl->setSelectedTag(expanded ? kViewModeExpanded : 0);
    m_delegate->setCompact(!expanded);
}

void MainViewController::setViewMode(int mode) {
    m_defaults.set(kViewMode, mode);
    updateViewModeButtons();
    m_actions->viewMode();
}

void MainViewController::showListsPopupButtonClicked() {
    QMenu* menu = m_showListsPopupButton->menu();
    menu->clear();
    QAction* title = menu->addAction(tr("Show Lists", "Lists menu title"));
    title->setEnabled(false);
    const qreal ratio = devicePixelRatioF();
    for (List* list : m_calendarIO.lists()) {
        const QImage circle = brax::ui::makeCircle(listColor(*list, palette()), 12, ratio);
        QAction* item = menu->addAction(QIcon(QPixmap::fromImage(circle)), list->title());
        item->setCheckable(true);
        item->setChecked(list->visible());
        connect(item, &QAction::triggered, this,
                [this, list](bool visible) { m_actions->selectListsToShow(list, visible); });
    }
}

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

QMenu* MainViewController::makeContextMenu(int row) {
    m_clickedRow = row;
    auto* menu = new QMenu(this);
    menu->setPalette(window()->palette());
    if (Task* task = m_model->taskAt(row)) {
        const QString title = task->isCompleted() ? TaskListActions::markIncompleteTitle()
                                                  : TaskListActions::completeTitle();
        addCommand(menu, title, MenuAction::other, [this, row] { m_actions->markCompleted(row); });
    }
    addCommand(menu, TaskListActions::flagTitle(), MenuAction::flag,
               [this] { m_actions->toggleFlag(); });
    QMenu* priority = menu->addMenu(tr("Priority", "Menu item"));
    priority->setPalette(menu->palette());
    const QString levels[] = {tr("None", "Priority"), tr("Low", "Priority"),
                              tr("Medium", "Priority"), tr("High", "Priority")};
    const Task* clickedTask = m_model->selectedTask();
    for (int level = 0; level < 4; ++level) {
        QAction* item = addCommand(priority, levels[level], MenuAction::setPriority,
                                   [this, level] { m_actions->setPriority(level); });
        item->setCheckable(true);
        item->setChecked(clickedTask && clickedTask->priority() == level);
    }
    const MenuItemState priorityState = m_actions->validateMenuItem(MenuAction::setPriority);
    priority->menuAction()->setVisible(!priorityState.hidden);
    priority->setEnabled(priorityState.enabled);
    addCommand(menu, tr("Set Due Date…", "Menu item"), MenuAction::setReminder,
               [this] { setReminder(); });
    addCommand(menu, tr("Colour…", "Menu item"), MenuAction::selectColor,
               [this] { selectColor(m_model->clickedOrSelectedRow()); });
    menu->addSeparator();
    addCommand(menu, tr("Hide List", "Menu item"), MenuAction::hideList,
               [this] { m_actions->hideList(); });
    addCommand(menu, TaskListActions::removeTitle(), MenuAction::deleteItem,
               [this] { m_actions->deleteItem(); });
    menu->addSeparator();
    // A new task goes to the list of the row the menu was opened on.
    addCommand(menu, tr("New Task", "Menu item"), MenuAction::newItem,
               [this, row] { m_actions->newItem(m_model->listForRow(row) ? row : -1); });
    addCommand(menu, tr("New List", "Menu item"), MenuAction::newList,
               [this] { m_actions->newList(); });
    return menu;
}

void MainViewController::controlClicked(int row, TaskRowDelegate::Control control) {
    using Control = TaskRowDelegate::Control;
    switch (control) {
    case Control::checkbox:
        m_actions->markCompleted(row);
        break;
    case Control::remove:
        m_actions->deleteItem(row);
        break;
    case Control::flag:
        if (Task* task = m_model->taskAt(row))
            m_actions->flag(row, !task->flagged());
        break;
    case Control::priority:
        if (Task* task = m_model->taskAt(row)) {
            // The row keeps its place under the pointer and moves once the pointer leaves it.
            if (m_actions->cyclePriority(row, (task->priority() + 1) % 4))
                m_repositionOnExit = task;
            m_tableView->viewport()->update();
        }
        break;
    case Control::color:
        selectColor(row);
        break;
    case Control::addTask:
        m_actions->newItem(row);
        break;
    case Control::due:
    case Control::addDue:
        selectRow(row);
        m_delegate->setEditsDueDate(true);
        m_tableView->edit(m_tableModel->index(row));
        m_delegate->setEditsDueDate(false);
        break;
    case Control::none:
        break;
    }
}

void MainViewController::hoveredRowChanged(int row) {
    m_hoveredRow = row;
    if (m_repositionOnExit && row != m_model->rowOf(m_repositionOnExit)) {
        Task* task = std::exchange(m_repositionOnExit, nullptr);
        m_model->repositionRow(task);
    }
}

void MainViewController::titleEdited(int row, const QString& title) {
    m_titleCommitted = true;
    m_actions->renameItem(row, title);
    m_tableView->viewport()->update();
}

void MainViewController::taskEdited(int row, const TaskRowValues& values) {
    m_titleCommitted = true;
    m_actions->editTask(row, values);
    m_tableView->viewport()->update();
}

void MainViewController::editorClosed(QAbstractItemDelegate::EndEditHint hint) {
    const int row = m_tableView->currentIndex().row();
    const bool committed = std::exchange(m_titleCommitted, false);
    if (hint == QAbstractItemDelegate::RevertModelCache && !committed)
        m_actions->editingCancelled(row);
}

void MainViewController::selectionDidChange() {
    const int row = selectedRow();
    m_delegate->setSelectedRow(row);
    m_model->selectionDidChange(row);
    if (row == -1 || !m_colorPanel)
        return;
    if (Task* task = m_model->selectedTask()) {
        const QSignalBlocker blocker(m_colorPanel);
        m_colorPanel->setCurrentColor(colorFromHex(task->hexColor()));
    }
}

void MainViewController::selectColor(int row) {
    if (!m_model->itemAt(row))
        return;
    selectRow(row);
    Task* task = m_model->taskAt(row);
    List* list = m_model->listAt(row);
    const QString current =
        task ? task->hexColor() : hexFromColor(listColor(*list, m_tableView->palette()));
    if (m_colorMenu)
        m_colorMenu->close();
    // A task can go without a colour; a list always shows one.
    auto* menu = new ColorPaletteMenu(current, task != nullptr, this);
    menu->setPalette(window()->palette());
    m_colorMenu = menu;
    connect(menu, &ColorPaletteMenu::colorChosen, this, [this](const QString& hex) {
        m_actions->selectSpecificColor(hex, false);
        m_tableView->viewport()->update();
    });
    connect(menu, &ColorPaletteMenu::customColorRequested, this,
            [this, row] { showColorPanel(row); });
    // Under the row's swatch.
    const QRect rect = m_tableView->visualRect(m_tableModel->index(row));
    menu->popup(m_tableView->viewport()->mapToGlobal(rect.bottomLeft() + QPoint(4, 0)));
}

void MainViewController::showColorPanel(int row) {
    if (!m_model->itemAt(row))
        return;
    selectRow(row);
    if (!m_colorPanel) {
        m_colorPanel = new QColorDialog(window());
        m_colorPanel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_colorPanel->setWindowTitle(tr("Colours", "Colour panel title"));
        connect(m_colorPanel, &QColorDialog::currentColorChanged, this,
                &MainViewController::colorPanelColorChanged);
    }
    {
        const QSignalBlocker blocker(m_colorPanel);
        if (Task* task = m_model->taskAt(row))
            m_colorPanel->setCurrentColor(colorFromHex(task->hexColor()));
        else if (List* list = m_model->listAt(row))
            m_colorPanel->setCurrentColor(listColor(*list, palette()));
    }
    m_colorPanel->adjustSize();
    const QRect frame = window()->frameGeometry();
    const QSize size = m_colorPanel->frameGeometry().size();
    m_colorPanel->move(frame.left() - size.width() - 10,
                       frame.top() + (frame.height() - size.height()) / 2);
    m_colorPanel->show();
    m_colorPanel->raise();
}

void MainViewController::colorPanelColorChanged(const QColor& color) {
    m_actions->selectSpecificColor(hexFromColor(color));
    m_tableView->viewport()->update();
}

void MainViewController::setReminder() {
    const int row = m_model->clickedOrSelectedRow();
    if (!m_model->taskAt(row))
        return;
    m_delegate->setEditsDueDate(true);
    m_tableView->edit(m_tableModel->index(row));
    m_delegate->setEditsDueDate(false);
}

void MainViewController::find() {
    if (m_searchField->isHidden() || m_searchField->height() == 0) {
        m_searchShownByFind = true;
        brax::ui::setSubviewVisibility(m_mainStackView, m_searchField, true, true);
    }
    m_searchField->setFocus(Qt::ShortcutFocusReason);
}

void MainViewController::undo() {
    PanelUndo& steps = m_model->undoStack();
    if (!steps.canUndo())
        return;
    try {
        steps.undo();
    } catch (const PanelUndo::Refused&) {
        // The user has been told why.
    } catch (const std::exception& error) {
        presentError(QString::fromUtf8(error.what()));
    }
    hideUndoMessage();
}

void MainViewController::redo() {
    PanelUndo& steps = m_model->undoStack();
    if (!steps.canRedo())
        return;
    try {
        steps.redo();
    } catch (const PanelUndo::Refused&) {
        // The user has been told why.
    } catch (const std::exception& error) {
        presentError(QString::fromUtf8(error.what()));
    }
    hideUndoMessage();
}

void MainViewController::showUndoMessage(const QString& message) {
    m_undoMessageLabel->setText(message);
    m_undoMessage->show();
    m_undoMessageTimer.start();
}

void MainViewController::hideUndoMessage() {
    m_undoMessageTimer.stop();
    m_undoMessage->hide();
}

void MainViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (auto* panel = qobject_cast<MainViewPanel*>(window())) {
        QPointer<MainViewController> self(this);
        // The colour panel and the due-date editor's calendar are windows of their own: using
        // them must not close the panel.
        panel->shouldClouseOnResignKey = [self](MainViewPanel*) {
            if (!self)
                return true;
            if (self->m_colorPanel && self->m_colorPanel->isVisible())
                return false;
            return QApplication::activePopupWidget() == nullptr;
        };
    }
    applyTheme();
    updateViewModeButtons();
    m_storeFollower->setActive(true);
    m_model->refetchTasks();
}

void MainViewController::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    m_storeFollower->setActive(false);
    if (m_colorPanel)
        m_colorPanel->close();
    deselectAll();
    QPointer<MainViewController> self(this);
    brax::dispatchMain([self] {
        if (self)
            self->saveContext();
    });
}

bool MainViewController::eventFilter(QObject* watched, QEvent* event) {
    if (m_tableView && watched == m_tableView->viewport() && event->type() == QEvent::Resize &&
        m_emptyHintLabel->isVisible())
        updateEmptyHint();
    // Escape clears a search first; only an empty field lets it close the panel.
    if (watched == m_searchField && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !m_searchField->text().isEmpty()) {
        event->accept();
        return true;
    }
    if (watched == m_searchField && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !m_searchField->text().isEmpty()) {
        m_searchField->clear();
        return true;
    }
    if (watched == m_searchField && event->type() == QEvent::FocusOut && m_searchShownByFind) {
        m_searchShownByFind = false;
        brax::ui::setSubviewVisibility(m_mainStackView, m_searchField, false, true);
    }
    return QWidget::eventFilter(watched, event);
}

// TaskTable

int MainViewController::selectedRow() const {
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

Item* MainViewController::selectedItem() const {
    return m_tableModel->itemAt(selectedRow());
}

void MainViewController::followSelection(Item* item) {
    // The selection belongs to a task or list, not to a row position: after rows move it goes
    // with its element, and it goes away with it.
    const auto& rows = m_tableModel->rows();
    const auto found = item ? std::find(rows.begin(), rows.end(), item) : rows.end();
    if (found == rows.end()) {
        if (selectedRow() != -1 || m_tableView->currentIndex().isValid()) {
            m_tableView->clearSelection();
            m_tableView->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        }
        return;
    }
    const int row = int(found - rows.begin());
    if (row != selectedRow())
        selectRow(row);
}

bool MainViewController::isBusyWithRows() const {
    return m_tableView->isBusy() || m_clickedRow != -1 || m_updateDepth > 0 ||
           QApplication::mouseButtons() != Qt::NoButton ||
           QApplication::activePopupWidget() != nullptr ||
           QApplication::activeModalWidget() != nullptr;
}

void MainViewController::updateNoMatchesLabel() {
    m_noMatchesLabel->setVisible(m_model->isSearching() && m_model->filteredItems().empty());
    updateEmptyHint();
}

QString MainViewController::emptyListHint(const QString& quickEntryShortcut) {
    QString hint = tr("Add a task with + or %1", "Hint in an empty task list")
                       .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
    const QKeySequence quickEntry =
        QKeySequence::fromString(quickEntryShortcut, QKeySequence::PortableText);
    if (!quickEntry.isEmpty())
        hint += u'\n' + tr("or press %1 anywhere for quick entry", "Hint in an empty task list")
                            .arg(quickEntry.toString(QKeySequence::NativeText));
    return hint;
}

void MainViewController::updateEmptyHint() {
    const auto& items = m_model->filteredItems();
    const bool noTasks = std::none_of(items.begin(), items.end(), [](const Item* item) {
        return dynamic_cast<const Task*>(item) != nullptr;
    });
    const bool shown = noTasks && !m_model->isSearching() && !m_spinner->isAnimating();
    if (!shown) {
        m_emptyHintLabel->hide();
        return;
    }
    m_emptyHintLabel->setText(
        emptyListHint(m_defaults.string(QStringLiteral("QuickTaskShortcut"))));
    // In the space below the rows (list headers stay above it).
    const int rows = m_tableModel->rowCount();
    const int top =
        rows > 0 ? m_tableView->visualRect(m_tableModel->index(rows - 1)).bottom() + 1 : 0;
    const QRect area = m_tableView->viewport()->rect().adjusted(12, top, -12, 0);
    m_emptyHintLabel->setGeometry(area.height() > 60 ? area.adjusted(0, 0, 0, -area.height() / 3)
                                                     : area);
    m_emptyHintLabel->show();
}

void MainViewController::reloadData() {
    Item* selected = selectedItem();
    m_delegate->setCompact(!m_model->isExpandedView());
    m_delegate->setAutoHidesPriority(m_defaults.boolValue(QStringLiteral("AutoHidePriority")));
    m_delegate->setNewDatesAtMidnight(
        m_defaults.boolValue(QStringLiteral("RemindersTimeIsMidnight")));
    m_delegate->setSelectedRow(-1);
    m_tableModel->reset(m_model->filteredItems());
    followSelection(selected);
    updateNoMatchesLabel();
    if (!m_pendingReveal.isEmpty()) {
        // After the reload has finished with the table (it scrolls to the top last).
        QTimer::singleShot(0, this, [this] {
            revealPendingTask();
            m_pendingReveal.clear();
        });
    }
}

void MainViewController::revealTask(const QString& reminderId) {
    m_pendingReveal = reminderId;
    revealPendingTask();
    // Without a fetch under way there is nothing more to wait for.
    QTimer::singleShot(2000, this, [this, reminderId] {
        if (m_pendingReveal == reminderId)
            m_pendingReveal.clear();
    });
}

void MainViewController::revealPendingTask() {
    const std::vector<Item*>& items = m_model->filteredItems();
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const auto* task = dynamic_cast<const Task*>(items[static_cast<std::size_t>(row)]);
        if (task && !m_pendingReveal.isEmpty() &&
            task->reminder().calendarItemExternalIdentifier() == m_pendingReveal) {
            selectRow(row);
            scrollRowToVisible(row);
            return;
        }
    }
}

void MainViewController::beginUpdates() {
    if (m_updateDepth++ == 0)
        m_followed = selectedItem();
}

void MainViewController::endUpdates() {
    if (m_updateDepth > 0 && --m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(std::exchange(m_followed, nullptr));
        updateNoMatchesLabel();
    }
}

void MainViewController::removeRow(int row, int) {
    Item* selected = m_updateDepth == 0 ? selectedItem() : nullptr;
    m_tableModel->removeShownRow(row);
    if (m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(selected);
    }
}

void MainViewController::insertRow(int row, int) {
    Item* selected = m_updateDepth == 0 ? selectedItem() : nullptr;
    if (Item* item = m_model->itemAt(row))
        m_tableModel->insertShownRow(row, item);
    if (m_updateDepth == 0) {
        m_tableModel->synchronize(m_model->filteredItems());
        followSelection(selected);
    }
}

void MainViewController::deselectRow(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->selectionModel()->select(index, QItemSelectionModel::Deselect);
}

void MainViewController::deselectAll() {
    m_tableView->clearSelection();
}

void MainViewController::selectRow(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void MainViewController::scrollRowToVisible(int row) {
    const QModelIndex index = m_tableModel->index(row);
    if (index.isValid())
        m_tableView->scrollTo(index);
}

void MainViewController::editRow(int row, bool selectAll) {
    const QModelIndex index = m_tableModel->index(row);
    if (!index.isValid())
        return;
    m_delegate->setSelectsAllOnEdit(selectAll);
    m_tableView->setFocus();
    m_tableView->edit(index);
    m_delegate->setSelectsAllOnEdit(false);
}

// TaskListUi

void MainViewController::startSpinner() {
    m_spinner->startAnimation();
    updateEmptyHint();
}

void MainViewController::stopSpinner() {
    m_spinner->stopAnimation();
    updateEmptyHint();
}

void MainViewController::focusSearchField() {
    if (m_searchField->isVisible())
        m_searchField->setFocus(Qt::OtherFocusReason);
}

void MainViewController::presentError(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Error window title"), message,
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPointer<MainViewPanel> panel = qobject_cast<MainViewPanel*>(window());
    if (panel) {
        panel->closeOnResignKey = false;
        connect(box, &QMessageBox::finished, this, [panel] {
            if (panel)
                panel->closeOnResignKey = true;
        });
    }
    box->open();
}

bool MainViewController::runSheet(const Alert& alert, std::function<void(bool confirmed)> done) {
    QPointer<MainViewPanel> panel = qobject_cast<MainViewPanel*>(window());
    if (!panel)
        return false;
    panel->closeOnResignKey = false;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Alert window title"),
                                alert.messageText, QMessageBox::NoButton, panel);
    box->setInformativeText(alert.informativeText);
    QPushButton* confirm = box->addButton(alert.firstButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(alert.secondButton, QMessageBox::RejectRole);
    box->setDefaultButton(confirm);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [box, confirm, panel, done = std::move(done)] {
        const bool confirmed = box->clickedButton() == confirm;
        if (panel)
            panel->closeOnResignKey = true;
        done(confirmed);
    });
    box->open();
    return true;
}

void MainViewController::saveContext() {
    if (saveAction) {
        saveAction();
        return;
    }
    brax::ManagedObjectContext* context = m_calendarIO.managedContext();
    if (!context)
        return;
    try {
        context->commitAndSave();
    } catch (const std::exception& error) {
        presentError(QString::fromUtf8(error.what()));
    }
}

void MainViewController::applyTheme() {
    QWidget* panel = window();
    switch (m_defaults.integer(kDefaultTheme)) {
    case 1:
        panel->setPalette(brax::ui::appearancePalette(true));
        break;
    case 2:
        panel->setPalette(brax::ui::appearancePalette(false));
        break;
    default:
        panel->setPalette(QApplication::palette());
        break;
    }
    // Menus are windows of their own and take no palette from the panel by themselves.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setPalette(panel->palette());
}

void MainViewController::applyMinimalistMode(bool minimalist, bool animated) {
    brax::ui::setSubviewVisibility(m_mainStackView, m_searchField, !minimalist, animated);
    brax::ui::setSubviewVisibility(m_mainStackView, m_filterBar, !minimalist, animated);
    for (QToolButton* button : {m_showListsPopupButton, m_mainMenuPopupButton, m_newTaskButton})
        button->setAutoRaise(minimalist);
}

void MainViewController::setAlternatingRowColors(bool alternating) {
    m_tableView->setAlternatingRowColors(alternating);
}

} // namespace tarvo::app
