// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViewController.h"
#include "MainViewKeys.h"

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
#include "Tarvo/App/Appearance.h"
#include "Tarvo/StatusItem/MainViewPanel.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Dispatch.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/UserDefaults.h>
#include <BraxUI/Colors.h>
#include <BraxUI/StackViewExtensions.h>

#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvo::app {

using namespace mainview;

// Order matters: the model comes first because the actions and the drag-and-drop helper keep a
// reference to it, the widgets that buildInterface creates call into both, and viewDidLoad fills
// controls that only exist after buildInterface.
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
    // The follower asks this controller through the isBusyWithRows lambda and refers to the model,
    // so it is created last and the destructor deletes it before anything else.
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
    // The colour panel is a window of its own rather than a child, so it is not among the children
    // disconnected above; it is deleted here only while the guard pointer still holds it.
    if (m_colorPanel)
        delete m_colorPanel.data();
}

// Builds a parentless view on the shared CalendarIO and the standard defaults; the caller owns it.
// Without an AppDelegate the four hooks stay empty: saveContext then commits the context itself,
// and showEvent hides the Quit action.
MainViewController* MainViewController::makeMainView() {
    auto* view = new MainViewController(CalendarIO::shared(), brax::UserDefaults::standard());
    if (AppDelegate* delegate = AppDelegate::instance()) {
        // Each hook holds a guarded pointer, so a hook called after the delegate is destroyed does
        // nothing.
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
        view->quit = [application] {
            if (application)
                application->requestQuit();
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
    // showListsPopupButtonClicked runs each time the Lists menu is about to open, not on a button
    // click.
    m_showListsPopupButton = new MenuPopupButton(tr("Lists", "Lists menu title"), this);
    connect(m_showListsPopupButton->menu(), &QMenu::aboutToShow, this,
            &MainViewController::showListsPopupButtonClicked);
    topBar->addWidget(m_showListsPopupButton);

    m_viewModeControl = new MinimalistSegmentedControl(this);
    m_viewModeControl->setBordered(false);
    m_viewModeControl->setAccessibleName(tr("View mode", "Accessible name"));
    // The segment tags are the values setViewMode stores under kViewMode; updateViewModeButtons
    // maps isExpandedView back to kViewModeExpanded or 0.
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
    m_mainMenuPopupButton = new MenuPopupButton(QStringLiteral("\u22EF"), this);
    m_mainMenuPopupButton->setToolTip(tr("More", "Main menu tooltip"));
    m_mainMenuPopupButton->setAccessibleName(m_mainMenuPopupButton->toolTip());
    // The button comes with a menu of its own; it is deleted before the main menu takes its place.
    delete m_mainMenuPopupButton->menu();
    m_mainMenuPopupButton->setMenu(buildMainMenu());
    topBar->addWidget(m_mainMenuPopupButton);
    root->addLayout(topBar);

    m_mainStackView = new QVBoxLayout;
    m_mainStackView->setSpacing(6);
    m_searchField = new QLineEdit(this);
    m_searchField->setPlaceholderText(tr("Search", "Search field placeholder"));
    m_searchField->setAccessibleName(tr("Search tasks", "Accessible name of the search field"));
    m_searchField->setClearButtonEnabled(true);
    // The field's own clear button has no name of its own.
    for (QToolButton* button : m_searchField->findChildren<QToolButton*>()) {
        button->setAccessibleName(tr("Clear search", "Accessible name"));
        button->setToolTip(button->accessibleName());
    }
    // The filter gives Undo and Redo to the panel while the field is empty, makes Escape clear a
    // search, and hides the field again when find showed it.
    m_searchField->installEventFilter(this);
    connect(m_searchField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_actions->search(text); });
    m_mainStackView->addWidget(m_searchField);

    buildFilterBar();
    m_mainStackView->addWidget(m_filterBar);
    root->addLayout(m_mainStackView);

    m_tableModel = new TaskListTableModel(this);
    // The table model asks the view model for each task's place, which covers nesting and the
    // collapsed state.
    m_tableModel->setPlaces([this](const Task* task) { return m_model->placeOf(task); });
    m_tableView = new TaskListView(this);
    m_tableView->setModel(m_tableModel);
    m_delegate = new TaskRowDelegate(m_tableModel, this);
    m_tableView->setItemDelegate(m_delegate);
    m_tableView->setDragAndDrop(m_dragAndDrop.get());
    m_dragAndDrop->makeSubtask = [this](int row, int parentRow) {
        return m_actions->makeSubtask(row, parentRow);
    };
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row is -1 for a click on empty space. exec blocks until the menu closes, so m_clickedRow
    // is reset only after the chosen action has run.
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
    // A tag chip shows the tasks with that tag, as the search "tag:NAME" does.
    connect(m_delegate, &TaskRowDelegate::tagClicked, this, [this](const QString& tag) {
        if (tag.isEmpty())
            return;
        m_searchField->show();
        // The field may be hidden in minimalist mode, so it is shown first. Spaces are dropped
        // from the tag, so "home office" searches "tag:homeoffice".
        m_searchField->setText(QStringLiteral("tag:") + QString(tag).remove(u' '));
    });
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) { editorClosed(hint); });
    connect(m_delegate, &TaskRowDelegate::taskEdited, this, &MainViewController::taskEdited);
    connect(m_tableView, &TaskListView::hoveredRowChanged, this,
            &MainViewController::hoveredRowChanged);
    root->addWidget(m_tableView, 1);

    // In the empty list itself, where the rows would be.
    m_noMatchesLabel =
        new QLabel(tr("No matching tasks", "Search without result"), m_tableView->viewport());
    m_noMatchesLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_noMatchesLabel->setEnabled(false);
    m_noMatchesLabel->hide();

    // Over the list's empty space: what to do on a panel without tasks.
    m_emptyHintLabel = new QLabel(m_tableView->viewport());
    m_emptyHintLabel->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHintLabel->setAlignment(Qt::AlignCenter);
    m_emptyHintLabel->setWordWrap(true);
    m_emptyHintLabel->setEnabled(false);
    m_emptyHintLabel->hide();
    // On a viewport resize, eventFilter lays out whichever of the two labels is visible.
    m_tableView->viewport()->installEventFilter(this);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_tableModel, signal, this, &MainViewController::updateEmptyHint);
    connect(m_tableModel, &QAbstractItemModel::modelReset, this,
            &MainViewController::updateEmptyHint);

    m_undoMessage = new UndoMessageBar(this);
    connect(m_undoMessage, &UndoMessageBar::undoRequested, this, &MainViewController::undo);
    root->addWidget(m_undoMessage);
}

// Opens the row menu from the keyboard: the row comes from clickedOrSelectedRow, and the menu
// appears at the row's bottom-left corner, 24 pixels to the right. With no row there is no menu.
void MainViewController::showContextMenuForSelectedRow() {
    const int row = m_model->clickedOrSelectedRow();
    if (row < 0)
        return;
    const QRect rect = m_tableView->visualRect(m_tableModel->index(row, 0));
    QMenu* menu = makeContextMenu(row);
    menu->exec(m_tableView->viewport()->mapToGlobal(rect.bottomLeft() + QPoint(24, 0)));
    m_clickedRow = -1;
    menu->deleteLater();
}

// Restores the controls from the defaults before the first reloadData. A due mode that matches no
// action's tag leaves every item unchecked and the button's text as it was.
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

void MainViewController::updateViewModeButtons() {
    const bool expanded = m_model->isExpandedView();
    m_viewModeControl->setSelectedTag(expanded ? kViewModeExpanded : 0);
    m_delegate->setCompact(!expanded);
}

// mode is the clicked segment's tag; it is stored first so that updateViewModeButtons and the
// view-mode action read the new value.
void MainViewController::setViewMode(int mode) {
    m_defaults.set(kViewMode, mode);
    updateViewModeButtons();
    m_actions->viewMode();
}

void MainViewController::controlClicked(int row, TaskRowDelegate::Control control) {
    using Control = TaskRowDelegate::Control;
    switch (control) {
    case Control::checkbox:
        completeRow(row);
        // The row left the list: the next one is under the pointer now.
        m_tableView->disarmHover();
        break;
    case Control::remove:
        m_actions->deleteItem(row);
        m_tableView->disarmHover();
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
        // The due flag is on only while edit() opens the editor, so the delegate gives the
        // due-date editor to this edit alone, and later edits get the title editor.
        selectRow(row);
        m_delegate->setEditsDueDate(true);
        m_tableView->edit(m_tableModel->index(row));
        m_delegate->setEditsDueDate(false);
        break;
    case Control::subtasks:
        if (Task* task = m_model->taskAt(row)) {
            // Collapsing or expanding changes which rows exist, so the filter and the table are
            // rebuilt and the task is selected again at its new row; it is not selected when rowOf
            // gives -1.
            m_model->setCollapsed(task, !m_model->placeOf(task).collapsed);
            m_model->updateFilter();
            m_model->table().reloadData();
            if (const int at = m_model->rowOf(task); at != -1)
                selectRow(at);
        }
        break;
    case Control::tag:
    case Control::link:
    case Control::none:
        break;
    }
}

// If the completed task was selected and has left the list, the selection moves to the nearest
// remaining task, first at or after its old row, then before it; rows where taskAt gives null are
// skipped. A completed task that stays listed keeps the selection.
void MainViewController::completeRow(int row) {
    Task* task = m_model->taskAt(row);
    const bool wasSelected = task && row == selectedRow();
    m_actions->markCompleted(row);
    const auto& rows = m_tableModel->rows();
    if (!wasSelected || std::find(rows.begin(), rows.end(), task) != rows.end())
        return;
    const auto isTask = [&](int at) { return m_model->taskAt(at) != nullptr; };
    int next = -1;
    for (int at = row; at < int(rows.size()) && next == -1; ++at)
        next = isTask(at) ? at : -1;
    // min keeps the backward search inside the shrunken list: with 4 rows left and the old row 4,
    // the forward loop never runs and this one starts at 3.
    for (int at = std::min(row, int(rows.size())) - 1; at >= 0 && next == -1; --at)
        next = isTask(at) ? at : -1;
    if (next == -1) {
        // Nothing is left to select, so the current index is cleared too and no stale row stays
        // current for keyboard actions.
        m_tableView->clearSelection();
        m_tableView->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    selectRow(next);
    scrollRowToVisible(next);
}

void MainViewController::hoveredRowChanged(int row) {
    m_hoveredRow = row;
    // The field is cleared before repositionRow, so a hover change during the move cannot move the
    // task a second time.
    if (m_repositionOnExit && row != m_model->rowOf(m_repositionOnExit)) {
        Task* task = std::exchange(m_repositionOnExit, nullptr);
        m_model->repositionRow(task);
    }
}

void MainViewController::titleEdited(int row, const QString& title) {
    // Marks a commit, so the RevertModelCache hint that can follow when the editor closes is not
    // taken for a cancel.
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
    // The flag is read and reset at each close, so a commit counts only for the editor that made
    // it.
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
        // The signals are blocked so that showing the selected task's colour is not reported as
        // the user picking a colour.
        const QSignalBlocker blocker(m_colorPanel);
        m_colorPanel->setCurrentColor(colorFromHex(task->hexColor()));
    }
}

// Like the due control, but for the clicked or selected row and without changing the selection;
// rows without a task are ignored.
void MainViewController::setReminder() {
    const int row = m_model->clickedOrSelectedRow();
    if (!m_model->taskAt(row))
        return;
    m_delegate->setEditsDueDate(true);
    m_tableView->edit(m_tableModel->index(row));
    m_delegate->setEditsDueDate(false);
}

void MainViewController::find() {
    // Zero height covers a field that is collapsed without being hidden. The flag makes
    // eventFilter collapse the field again when it loses the focus.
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
    // A Refused step has already told the user why. Any other failure is shown, and in both cases
    // the undo message bar is hidden.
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

void MainViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restored window; the setup below
    // runs only on Qt's own show.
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
            // With no popup open, the panel closes when it resigns key, and it also closes if the
            // controller is gone.
            return QApplication::activePopupWidget() == nullptr;
        };
    }
    applyTheme();
    updateViewModeButtons();
    // The Quit action is visible only when a quit hook was set, as makeMainView does when an
    // AppDelegate exists.
    m_quitAction->setVisible(bool(quit));
    m_storeFollower->setActive(true);
    m_model->refetchTasks();
    offerRecentUndo();
}

void MainViewController::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // The follower stops while hidden and showEvent starts it again. The save is queued and does
    // nothing if the controller is destroyed before it runs.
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
        (m_emptyHintLabel->isVisible() || m_noMatchesLabel->isVisible()))
        updateNoMatchesLabel();
    // With nothing typed in it, the search field leaves Undo and Redo to the panel, which holds
    // the steps a user means (the focus lands in the field when the panel opens).
    if (watched == m_searchField &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        m_searchField->text().isEmpty()) {
        // Besides the platform's Redo sequence, Ctrl+Shift+Z also counts as Redo.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool redoKey =
            key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
        if (redoKey || key->matches(QKeySequence::Undo)) {
            // Accepting the ShortcutOverride makes the key arrive as a KeyPress instead of firing
            // a shortcut, and the step runs only on that KeyPress, so each press undoes or redoes
            // once.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                redoKey ? redo() : undo();
            return true;
        }
    }
    // Escape clears a search first; only an empty field lets it close the panel.
    if (watched == m_searchField && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !m_searchField->text().isEmpty()) {
        // Accepting the override keeps Escape from reaching a shortcut that would close the panel;
        // the KeyPress that follows clears the text below.
        event->accept();
        return true;
    }
    if (watched == m_searchField && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !m_searchField->text().isEmpty()) {
        m_searchField->clear();
        return true;
    }
    // Only a field that find showed is collapsed again; a field visible by the minimalist setting
    // stays.
    if (watched == m_searchField && event->type() == QEvent::FocusOut && m_searchShownByFind) {
        m_searchShownByFind = false;
        brax::ui::setSubviewVisibility(m_mainStackView, m_searchField, false, true);
    }
    return QWidget::eventFilter(watched, event);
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

// Does nothing while the field is hidden, since a hidden widget cannot take the focus.
void MainViewController::focusSearchField() {
    if (m_searchField->isVisible())
        m_searchField->setFocus(Qt::OtherFocusReason);
}

void MainViewController::saveContext() {
    // A save hook replaces the local commit. Without it, a missing context means nothing is saved,
    // and a failure to commit is shown to the user.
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
    // The whole application takes the appearance ("DefaultTheme": 1 dark, 2 light, else the
    // desktop's); the panel and its menus inherit it.
    applyAppearanceSetting(m_defaults);
    // The default-constructed palette is the application's, so the window takes up the appearance
    // that was just applied.
    window()->setPalette(QPalette());
}

// Minimalist mode hides the search field and the filter bar and makes the three top-bar buttons
// flat until the pointer is over them.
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
