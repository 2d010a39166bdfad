// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColorPaletteMenu.h"
#include "TaskListActions.h"
#include "TaskListUi.h"
#include "TaskRowDelegate.h"
#include "TaskTable.h"
#include "UndoMessageBar.h"

#include <QAbstractItemDelegate>
#include <QColorDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QActionGroup;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
class Item;
class Task;
} // namespace tarvo

namespace tarvo::app {

class MainViewModel;
class MinimalistSegmentedControl;
class PanelStoreFollower;
class TaskListDragAndDrop;
class TaskListTableModel;
class TaskListView;
class Spinner;

// The content of the main panel: the search field, the filter bar with the listing, due and
// sort modes, the lists and main menus, and the task list over the model's flat row list. It is
// the table and the interface that the model and the commands drive, and it turns clicks, menus,
// keys and drops into their commands.
class MainViewController : public QWidget, public TaskTable, public TaskListUi {
    Q_OBJECT
public:
    MainViewController(CalendarIO& calendarIO, brax::UserDefaults& defaults,
                       QWidget* parent = nullptr);
    ~MainViewController() override;

    // The panel content over the shared sync engine and the standard settings, with the
    // application's save, preferences and help; the main panel's factory
    // (StatusItemController::setMainViewFactory).
    static MainViewController* makeMainView();

    // The application's save of the shared context after a change. When not set, the engine's
    // context is saved and a failure is shown.
    std::function<void()> saveAction;
    // The Preferences and Help commands; they are disabled while not set.
    std::function<void()> openPreferences;
    std::function<void()> openHelp;
    // Quits the application (the tray menu's Quit); the menu hides it while not set.
    std::function<void()> quit;

    MainViewModel& model() const { return *m_model; }
    TaskListActions& actions() const { return *m_actions; }
    TaskListView* tableView() const { return m_tableView; }
    TaskListTableModel* tableModel() const { return m_tableModel; }
    QLineEdit* searchField() const { return m_searchField; }
    QWidget* filterBar() const { return m_filterBar; }
    QToolButton* dueModePopupButton() const { return m_dueModePopupButton; }
    QToolButton* sortModePopupButton() const { return m_sortModePopupButton; }
    QToolButton* showListsPopupButton() const { return m_showListsPopupButton; }
    QToolButton* mainMenuPopupButton() const { return m_mainMenuPopupButton; }
    MinimalistSegmentedControl* viewModeControl() const { return m_viewModeControl; }
    MinimalistSegmentedControl* listingModeControl() const { return m_listingModeControl; }
    QWidget* progressIndicator() const;
    QColorDialog* colorPanel() const { return m_colorPanel; }
    // The colour choice open on a row's swatch, if any.
    ColorPaletteMenu* colorMenu() const { return m_colorMenu; }
    // What a task list without tasks says, shown over its empty space.
    QLabel* emptyHintLabel() const { return m_emptyHintLabel; }
    // The text of that hint, naming quick entry's key when one is bound (a key sequence in
    // portable text, as settings keep it).
    static QString emptyListHint(const QString& quickEntryShortcut);
    // "No matching tasks", shown while a search finds nothing.
    QLabel* noMatchesLabel() const { return m_noMatchesLabel; }
    // The short message after a change, with its Undo button.
    QWidget* undoMessage() const { return m_undoMessage; }
    // How long after a change the panel, opened again, still offers to undo it.
    static constexpr int undoOfferedSeconds = 5 * 60;
    // Brings in changes made to the store while the panel is open.
    PanelStoreFollower* storeFollower() const { return m_storeFollower; }

    // The row menu for `row` (the clicked row while it is open), validated.
    QMenu* makeContextMenu(int row);
    // The menu of the selected row, below the row (the keyboard's menu key).
    void showContextMenuForSelectedRow();
    // Rebuilds the lists menu from the engine's lists.
    void showListsPopupButtonClicked();
    // Check marks of the sort menu: tags 0 to 99 off, then the one with tag `mode` on.
    void updateSortModeMenu(int mode);

    // Selects and shows the row of the task with this external identifier, now and again once
    // rows being fetched arrive (a reminder's notification opens the panel on its task).
    void revealTask(const QString& reminderId);

    // Commands started from menus, buttons and keys.
    // Opens the colour choice on the row's swatch; showColorPanel() the full colour dialog.
    void selectColor(int row);
    void showColorPanel(int row);
    void setReminder();
    void find();
    void undo();
    void redo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TaskTable
    int clickedRow() const override { return m_clickedRow; }
    int selectedRow() const override;
    void reloadData() override;
    void beginUpdates() override;
    void endUpdates() override;
    void removeRow(int row, int animation) override;
    void insertRow(int row, int animation) override;
    void deselectRow(int row) override;
    void deselectAll() override;
    void selectRow(int row) override;
    void scrollRowToVisible(int row) override;
    void editRow(int row, bool selectAll) override;

    // TaskListUi
    void startSpinner() override;
    void stopSpinner() override;
    void focusSearchField() override;
    void presentError(const QString& message) override;
    bool runSheet(const Alert& alert, std::function<void(bool confirmed)> done) override;
    void saveContext() override;
    void showUndoMessage(const QString& message) override;
    void showNotice(const QString& message) override;
    void applyTheme() override;
    void applyMinimalistMode(bool minimalist, bool animated) override;
    void setAlternatingRowColors(bool alternating) override;

    void buildInterface();
    // The filter bar, the menus and the keys live in MainViewMenus.cpp; the table adapter in
    // MainViewTable.cpp; alerts, the colour choice and the undo message in MainViewDialogs.cpp.
    void buildFilterBar();
    QMenu* buildMainMenu();
    void buildShortcuts();
    void viewDidLoad();
    void selectionDidChange();
    void controlClicked(int row, TaskRowDelegate::Control control);
    // Completes (or reopens) the task of `row`; when it was the selected row and leaves the
    // list, the selection moves on to the next task (the one before at the end of the rows).
    void completeRow(int row);
    void titleEdited(int row, const QString& title);
    void editorClosed(QAbstractItemDelegate::EndEditHint hint);
    void hideUndoMessage();
    // Shows the message bar again for a recent step when the panel opens.
    void offerRecentUndo();
    Item* selectedItem() const;
    void revealPendingTask();
    // Selects the row of `item` in the shown rows, or nothing when it has none.
    void followSelection(Item* item);
    void updateNoMatchesLabel();
    // The user is in the middle of something on the rows: editing, dragging, a menu or a dialog.
    bool isBusyWithRows() const;
    void updateEmptyHint();
    void taskEdited(int row, const TaskRowValues& values);
    void hoveredRowChanged(int row);
    void colorPanelColorChanged(const QColor& color);
    void setViewMode(int mode);
    void updateViewModeButtons();
    QAction* addCommand(QMenu* menu, const QString& title, MenuAction validation,
                        std::function<void()> command);

    std::unique_ptr<MainViewModel> m_model;
    std::unique_ptr<TaskListActions> m_actions;
    std::unique_ptr<TaskListDragAndDrop> m_dragAndDrop;
    CalendarIO& m_calendarIO;
    brax::UserDefaults& m_defaults;

    QVBoxLayout* m_mainStackView = nullptr;
    QLineEdit* m_searchField = nullptr;
    QWidget* m_filterBar = nullptr;
    MinimalistSegmentedControl* m_listingModeControl = nullptr;
    QToolButton* m_dueModePopupButton = nullptr;
    QActionGroup* m_dueModeItems = nullptr;
    QToolButton* m_sortModePopupButton = nullptr;
    QToolButton* m_showListsPopupButton = nullptr;
    QToolButton* m_mainMenuPopupButton = nullptr;
    MinimalistSegmentedControl* m_viewModeControl = nullptr;
    QToolButton* m_newTaskButton = nullptr;
    QAction* m_showCompletedAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_quitAction = nullptr;
    Spinner* m_spinner = nullptr;
    TaskListView* m_tableView = nullptr;
    TaskListTableModel* m_tableModel = nullptr;
    TaskRowDelegate* m_delegate = nullptr;
    QPointer<QColorDialog> m_colorPanel;
    QPointer<ColorPaletteMenu> m_colorMenu;
    QLabel* m_emptyHintLabel = nullptr;

    QLabel* m_noMatchesLabel = nullptr;
    UndoMessageBar* m_undoMessage = nullptr;
    // The message shown last after a change, and how many steps could be undone then: it is
    // shown again with its step only while that step is still the one to undo.
    QString m_undoMessageText;
    std::size_t m_undoMessageDepth = 0;
    PanelStoreFollower* m_storeFollower = nullptr;

    int m_clickedRow = -1;
    int m_updateDepth = 0;
    // The element selected when the current table batch began.
    Item* m_followed = nullptr;
    // The title editor handed its text over before it closed.
    bool m_titleCommitted = false;
    // A task whose row moves to its sorted place once the pointer leaves the row.
    Task* m_repositionOnExit = nullptr;
    // The task revealTask() is to show when the rows next arrive.
    QString m_pendingReveal;
    int m_hoveredRow = -1;
    // The search field hides again when it loses focus after Find showed it.
    bool m_searchShownByFind = false;
    bool m_loaded = false;
};

} // namespace tarvo::app
