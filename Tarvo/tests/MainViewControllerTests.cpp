// The task panel's widgets on the offscreen platform, over a real local store: rows shown after
// the fetch, clicks on a row's buttons, keys, in-place editing and the row menu.
#include "TaskListFixture.h"

#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/TaskListActions.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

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
        waitUntil([&] { return view->tableModel()->rowCount() == 4; });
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

    QTest::keyClicks(view->searchField(), "w1");
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "[Work]", "w1"}));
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

TEST_F(MainViewControllerTest, UndoAndRedoActOnTheMirrorsChanges) {
    tarvo::Task* task = view->model().taskAt(3);
    view->actions().flag(3, true);
    context->processPendingChanges();
    ASSERT_TRUE(task->flagged());

    view->tableView()->setFocus();
    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(task->flagged());
    QTest::keyClick(view->tableView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(task->flagged());
}

TEST_F(MainViewControllerTest, KeysActOnTheSelectedRow) {
    view->tableView()->setFocus();
    view->tableView()->setCurrentIndex(view->tableModel()->index(3));
    QTest::keyClick(view->tableView(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]"}));

    view->tableView()->setCurrentIndex(view->tableModel()->index(1));
    QTest::keyClick(view->tableView(), Qt::Key_Delete);
    waitUntil([&] { return shownRows() == QStringList({"[Home]", "[Work]"}); });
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
    waitUntil([&] { return shownRows().contains("Buy milk"); });
    EXPECT_EQ(shownRows(), QStringList({"[Home]", "h1", "[Work]", "w1", "Buy milk"}));
    EXPECT_EQ(view->model().tasks.back()->reminder().title(), "Buy milk");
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
    EXPECT_EQ(visibleTitles(header.get()), QStringList({"Flag (off)", "Colour…", "Hide List",
                                                        "Remove", "New Task", "New List"}));
    std::unique_ptr<QMenu> task(view->makeContextMenu(1));
    EXPECT_EQ(visibleTitles(task.get()),
              QStringList({"Complete", "Flag", "Priority", "Set Due Date…", "Colour…", "Remove",
                           "New Task", "New List"}));
}

} // namespace
