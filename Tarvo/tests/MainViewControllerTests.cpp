// SPDX-License-Identifier: GPL-3.0-or-later
// The task panel's widgets on the offscreen platform, over a real local store: rows shown after
// the fetch, clicks on a row's buttons, keys, in-place editing and the row menu.
#include "TaskListFixture.h"

#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/PanelStoreFollower.h>
#include <Tarvo/TaskList/TaskListActions.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>
#include <Tarvo/TaskList/UndoMessageBar.h>

#include <BraxCore/Clock.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using tarvo::app::MainViewController;
using tarvo::app::TaskRowDelegate;

namespace {

class MainViewControllerTest : public TaskListFixture {
protected:
    void SetUp() override {
        makeTask("h1", makeList("Home"), 3);
        makeTask("w1", makeList("Work"), 0);
        view = std::make_unique<MainViewController>(*calendarIO, *defaults);
        view->resize(380, 500);
        view->show();
        // The rows may show from the engine's cache before the panel's own fetch has answered.
        ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 4 &&
                          !view->progressIndicator()->isVisible());
    }
    void TearDown() override { view.reset(); }

    // A point on a row's control, found by asking the delegate.
    QPoint pointOn(int row, TaskRowDelegate::Control control) const {
        const QRect rect = view->tableView()->visualRect(view->tableModel()->index(row));
        auto* delegate = static_cast<TaskRowDelegate*>(view->tableView()->itemDelegate());
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                if (delegate->controlAt(view->tableModel()->itemAt(row), rect, {x, y}) == control)
                    return {x, y};
            }
        }
        ADD_FAILURE() << "no such control";
        return {};
    }

    QStringList shownRows() const {
        QStringList shown;
        for (int row = 0; row < view->tableModel()->rowCount(); ++row) {
            const QModelIndex index = view->tableModel()->index(row);
            const QString title = index.data().toString();
            shown << (index.data(tarvo::app::TaskListTableModel::IsGroupRole).toBool()
                          ? "[" + title + "]"
                          : title);
        }
        return shown;
    }

    std::unique_ptr<MainViewController> view;
};

TEST_F(MainViewControllerTest, ShowsTheFetchedTasksUnderTheirLists) {
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));
    EXPECT_FALSE(view->progressIndicator()->isVisible());
    EXPECT_TRUE(view->searchField()->hasFocus());

    // While searching, lists without a match are left out, and no match at all is said.
    QTest::keyClicks(view->searchField(), "w1");
    EXPECT_EQ(shownRows(), QStringList({"[Work]", "w1"}));
    EXPECT_TRUE(view->noMatchesLabel()->isHidden());
    QTest::keyClicks(view->searchField(), "x");
    EXPECT_TRUE(shownRows().isEmpty());
    EXPECT_FALSE(view->noMatchesLabel()->isHidden());

    // Escape clears the search first, and passes on (to close the panel) only when it is empty.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view->searchField(), &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));
    QKeyEvent secondEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view->searchField(), &secondEscape);
    EXPECT_FALSE(secondEscape.isAccepted());
}

TEST_F(MainViewControllerTest, RowButtonsRunTheirCommands) {
    QWidget* viewport = view->tableView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(3, TaskRowDelegate::Control::flag));
    EXPECT_TRUE(view->model().taskAt(3)->flagged());

    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(1, TaskRowDelegate::Control::checkbox));
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "[Work]", "w1"}));
    EXPECT_EQ(calendarIO->cachedResults().tasks.size(), 1u);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(1, TaskRowDelegate::Control::addTask));
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "[Work]", "w1", "New Task"}));
}

TEST_F(MainViewControllerTest, DeleteIsUndoneAndRedoneFromTheKeyboard) {
    // A property Tarvo does not know, written by another program, must come back with the task.
    tarvo::Task* task = view->model().taskAt(3);
    const QString uid = task->reminder().calendarItemExternalIdentifier();
    const QString path = task->reminder().storage().location;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    file.close();
    content.replace("SUMMARY:", "X-OTHER-PROGRAM:kept\r\nSUMMARY:");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    refresh();
    view->model().refetchTasks();
    ASSERT_WAIT_UNTIL(view->model().taskAt(3) != nullptr);

    view->tableView()->setFocus();
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    QTest::keyClick(view->tableView(), Qt::Key_Backspace);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));

    QTest::keyClick(view->tableView(), Qt::Key_Delete);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]"}));
    EXPECT_FALSE(QFile::exists(path));
    // The selection does not move on to another task.
    EXPECT_EQ(view->tableView()->selectionModel()->selectedRows().size(), 0);
    EXPECT_FALSE(view->undoMessage()->isHidden());

    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray restored = file.readAll();
    file.close();
    EXPECT_TRUE(restored.contains("UID:" + uid.toUtf8()));
    EXPECT_TRUE(restored.contains("X-OTHER-PROGRAM:kept"));
    EXPECT_EQ(view->model().selectedTask(), view->model().taskAt(3));

    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]"}));
    EXPECT_FALSE(QFile::exists(path));

    // Ctrl+Z still works after the panel's menu showed that there was nothing to undo.
    QMenu* mainMenu = nullptr;
    for (QMenu* menu : view->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == "Find")
                mainMenu = menu;
        }
    }
    ASSERT_NE(mainMenu, nullptr);
    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier);
    view->model().undoStack().clear();
    emit mainMenu->aboutToShow();
    emit mainMenu->aboutToHide();
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    QTest::keyClick(view->tableView(), Qt::Key_Delete);
    ASSERT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]"}));
    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));

    // The message's own button is the way back for a mouse user.
    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier);
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    QTest::keyClick(view->tableView(), Qt::Key_Delete);
    ASSERT_FALSE(view->undoMessage()->isHidden());
    auto* undoButton = view->undoMessage()->findChild<QPushButton*>();
    ASSERT_NE(undoButton, nullptr);
    QTest::mouseClick(undoButton, Qt::LeftButton);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1"}));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(view->undoMessage()->isHidden());
}

TEST_F(MainViewControllerTest, ThePanelsMenuQuitsTarvo) {
    int quits = 0;
    view->quit = [&] { ++quits; };
    emit view->mainMenuPopupButton()->menu()->aboutToShow();
    emit view->mainMenuPopupButton()->menu()->aboutToHide();
    QAction* quit = nullptr;
    for (QAction* action : view->mainMenuPopupButton()->menu()->actions()) {
        if (action->text() == "Quit Tarvo")
            quit = action;
    }
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isVisible());
    quit->trigger();
    EXPECT_EQ(quits, 1);
    view->tableView()->setFocus();
    QTest::keyClick(view->tableView(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 2);
}

// The trash deletes its row and the next row slides under the pointer: until the pointer moves,
// that row's controls take no click, so a double click deletes one task, not two.
TEST_F(MainViewControllerTest, ADoubleClickOnTheTrashDeletesOneTask) {
    makeTask("h2", view->model().listAt(0));
    refresh();
    view->model().refetchTasks();
    ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 5);
    ASSERT_EQ(shownRows(), QStringList({"[Home]", "h1", "h2", "[Work]", "w1"}));

    QWidget* viewport = view->tableView()->viewport();
    const QPoint trash = pointOn(1, TaskRowDelegate::Control::remove);
    // Two clicks at one spot, as a double click starts.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, trash);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, trash);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h2", "[Work]", "w1"}));
    EXPECT_FALSE(view->tableView()->isHoverArmed());
    EXPECT_EQ(view->tableView()->hoveredRow(), -1);

    // Moved, the pointer acts again.
    QTest::mouseMove(viewport, trash + QPoint(1, 0));
    QTest::mouseMove(viewport, trash);
    EXPECT_TRUE(view->tableView()->isHoverArmed());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, trash);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "[Work]", "w1"}));
}

TEST_F(MainViewControllerTest, ThePriorityDotsSayWhatAClickDoes) {
    QWidget* viewport = view->tableView()->viewport();
    const QPoint dots = pointOn(1, TaskRowDelegate::Control::priority);
    QHelpEvent help(QEvent::ToolTip, dots, viewport->mapToGlobal(dots));
    QApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QToolTip::text().contains(TaskRowDelegate::priorityToolTip(3)));
    EXPECT_TRUE(TaskRowDelegate::priorityToolTip(3).contains("High"));
    QToolTip::hideText();
}

// The panel closed and opened again: the focus is in the empty search field, and Ctrl+Z and
// Ctrl+Shift+Z still reach the panel's steps; a recent step is offered in the message bar.
TEST_F(MainViewControllerTest, UndoOutlivesClosingThePanel) {
    const QDateTime start = QDateTime::currentDateTime();
    brax::Clock::setNow(start);
    QWidget* viewport = view->tableView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(3, TaskRowDelegate::Control::flag));
    ASSERT_TRUE(view->model().taskAt(3)->flagged());

    const auto reopenAfter = [&](int seconds) {
        view->hide();
        brax::Clock::setNow(start.addSecs(seconds));
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->searchField()->setFocus();
        ASSERT_WAIT_UNTIL(!view->progressIndicator()->isVisible());
    };
    reopenAfter(60);
    EXPECT_FALSE(view->undoMessage()->isHidden());
    EXPECT_EQ(static_cast<tarvo::app::UndoMessageBar*>(view->undoMessage())->undoTitle(),
              view->model().undoStack().undoMenuTitle());
    QTest::keyClick(view->searchField(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view->model().taskAt(3)->flagged());
    QTest::keyClick(view->searchField(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(view->model().taskAt(3)->flagged());

    // While the field holds a search, the keys edit that text.
    QTest::keyClicks(view->searchField(), "w");
    QTest::keyClick(view->searchField(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_TRUE(view->model().undoStack().canUndo());
    EXPECT_FALSE(view->model().undoStack().canRedo());

    // Long after the step, the panel opens without the offer; the keys still undo.
    reopenAfter(60 + MainViewController::undoOfferedSeconds + 60);
    EXPECT_TRUE(view->undoMessage()->isHidden());
    QTest::keyClick(view->searchField(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view->model().taskAt(3)->flagged());
    brax::Clock::reset();
}

// The message waits for a pointer that reaches it: it does not go while the pointer is over it.
TEST(UndoMessageBarTest, StaysWhileThePointerIsOverIt) {
    tarvo::app::UndoMessageBar bar;
    bar.showMessage("Task deleted");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_TRUE(bar.isCountingDown());
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&bar, &enter);
    EXPECT_FALSE(bar.isCountingDown());
    bar.showMessage("Task completed");
    EXPECT_FALSE(bar.isCountingDown());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    EXPECT_TRUE(bar.isCountingDown());
    bar.dismiss();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_FALSE(bar.isCountingDown());
}

TEST_F(MainViewControllerTest, TheSelectionFollowsItsTaskWhenRowsMove) {
    // "w1" moves above "w2" when its priority rises; the selection goes with it.
    makeTask("w2", listNamed("Work"), 2);
    view->model().refetchTasks();
    ASSERT_WAIT_UNTIL(shownRows().size() == 5);
    ASSERT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w2", "w1"}));
    view->tableView()->setFocus();
    view->tableView()->setCurrentIndex(view->tableModel()->index(4));
    QTest::keyClick(view->tableView(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1", "w2"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->model().selectedTask()->title(), "w1");
}

TEST_F(MainViewControllerTest, KeysActOnTheSelectedRow) {
    view->tableView()->setFocus();
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    QTest::keyClick(view->tableView(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]"}));

    view->tableView()->setCurrentIndex(view->tableModel()->index(1));
    QTest::keyClick(view->tableView(), Qt::Key_Delete);
    ASSERT_WAIT_UNTIL(shownRows() == QStringList({"[Home]", "[Work]"}));
}

TEST_F(MainViewControllerTest, ANewTaskIsNamedInPlace) {
    calendarIO->setDefaultList(view->model().listAt(2)->calendarId(), std::nullopt);
    view->actions().newItem();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "New Task");
    QTest::keyClicks(editor, "Buy milk");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits on the next turn of the event loop.
    ASSERT_WAIT_UNTIL(shownRows().contains("Buy milk"));
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1", "Buy milk"}));
    EXPECT_EQ(view->model().tasks.back()->reminder().title(), "Buy milk");
}

TEST_F(MainViewControllerTest, EscapeOrAnEmptyTitleTakesANewTaskBack) {
    const auto count = [&] { return calendarIO->cachedResults().tasks.size(); };
    const size_t before = count();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        view->actions().newItem(2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(count(), before + 1);
        if (escape) {
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            editor->clear();
            QTest::keyClick(editor, Qt::Key_Return);
        }
        ASSERT_WAIT_UNTIL(!shownRows().contains("New Task"));
        EXPECT_EQ(count(), before);
        EXPECT_FALSE(view->model().undoStack().canRedo());
    }

    // An existing task keeps its name when the new one is empty.
    view->tableView()->setFocus();
    view->tableView()->edit(view->tableModel()->index(1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("   ");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->model().taskAt(1)->reminder().title(), "h1");
}

TEST_F(MainViewControllerTest, ANewTaskFromARowMenuGoesToThatRowsList) {
    std::unique_ptr<QMenu> menu(view->makeContextMenu(2));
    for (QAction* action : menu->actions()) {
        if (action->text() == "New Task")
            action->trigger();
    }
    ASSERT_EQ(shownRows().size(), 5);
    EXPECT_EQ(shownRows().last(), "New Task");
}

TEST_F(MainViewControllerTest, TheRowMenuFitsTheRow) {
    const auto visibleTitles = [](QMenu* menu) {
        QStringList titles;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                titles << action->text() + (action->isEnabled() ? "" : " (off)");
        }
        return titles;
    };
    std::unique_ptr<QMenu> header(view->makeContextMenu(0));
    EXPECT_EQ(visibleTitles(header.get()),
              QStringList({"Rename", "Colour…", "Hide List", "Remove", "New Task", "New List"}));
    std::unique_ptr<QMenu> task(view->makeContextMenu(1));
    EXPECT_EQ(
        visibleTitles(task.get()),
        QStringList({"Complete", "New Subtask", "Move to", "Duplicate", "Copy as Text", "Flag",
                     "Priority", "Set Due Date…", "Colour…", "Remove", "New Task", "New List"}));
}

} // namespace

namespace {

// An open panel takes in tasks written meanwhile: at once what the application writes through
// its engine, and what another program writes into the folder as soon as no row is edited.
TEST_F(MainViewControllerTest, AnOpenPanelShowsTasksAddedMeanwhile) {
    tarvo::List* homeList = listNamed("Home");
    // The selected task keeps its selection while rows are added above it.
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    ASSERT_EQ(view->model().selectedTask()->title(), "w1");

    // As "tarvo add" handed over to the running application writes it.
    calendarIO->createTask("from the command line", homeList, std::nullopt, false, 0, std::nullopt);
    context->save();
    ASSERT_WAIT_UNTIL(shownRows().contains("from the command line"));
    EXPECT_EQ(view->model().selectedTask()->title(), "w1");

    // Another program writes into the folder.
    const std::shared_ptr<tarvo::EventStore> other = store->newConnection();
    const auto writeElsewhere = [&](const QString& title) {
        tarvo::Reminder reminder = other->newReminder();
        reminder.setTitle(title);
        reminder.setCalendar(other->calendarWithIdentifier(homeList->calendarId()));
        other->saveReminder(reminder, true);
    };
    writeElsewhere("from todoman");
    ASSERT_WAIT_UNTIL(shownRows().contains("from todoman"));
    EXPECT_EQ(view->model().selectedTask()->title(), "w1");

    // While a row is edited, the change waits; it shows once the edit is done.
    view->tableView()->setFocus();
    view->tableView()->edit(
        view->tableModel()->index(view->model().rowOf(view->model().selectedTask())));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    writeElsewhere("while editing");
    ASSERT_WAIT_UNTIL(view->storeFollower()->hasWaitingChanges());
    EXPECT_FALSE(shownRows().contains("while editing"));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    editor->setText("w1 renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_WAIT_UNTIL(shownRows().contains("while editing"));
    EXPECT_TRUE(shownRows().contains("w1 renamed"));
    EXPECT_FALSE(view->storeFollower()->hasWaitingChanges());
}

} // namespace
