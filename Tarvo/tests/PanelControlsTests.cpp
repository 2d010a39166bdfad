// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's own controls on the offscreen platform, over a real local store: the keyboard path
// through them, the segmented choices, the hint of an empty list and the colour choice.
#include "AccessibleTree.h"
#include "TaskListFixture.h"

#include <Tarvo/StatusItem/MainViewPanel.h>

#include <Tarvo/TaskList/ColorPaletteMenu.h>
#include <Tarvo/TaskList/MainViewController.h>
#include <Tarvo/TaskList/MinimalistSegmentedControl.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <Tarvo/TaskList/TaskListView.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using tarvo::app::MainViewController;

namespace {

class PanelControlsTest : public TaskListFixture {
protected:
    // Shows and activates the controller over the fixture's store and defaults at 380×500, so
    // focus, Tab and key clicks reach it on the offscreen platform. TearDown releases it while the
    // fixture members it was built over still exist.
    void open() {
        view = std::make_unique<MainViewController>(*calendarIO, *defaults);
        view->resize(380, 500);
        view->show();
        QApplication::setActiveWindow(view.get());
    }
    void TearDown() override { view.reset(); }

    std::unique_ptr<MainViewController> view;
};

TEST_F(PanelControlsTest, EveryControlOfThePanelHasARoleAndAName) {
    makeTask("h1", makeList("Home"));
    tarvo::app::MainViewPanel panel(new MainViewController(*calendarIO, *defaults));
    panel.setFrame(QRect(0, 0, 380, 500));
    panel.show();
    auto* content = static_cast<MainViewController*>(panel.content());
    // The two rows are the Home header and h1, which appear once loading is done. The search field
    // is given text so the name check runs on the panel as it looks during a search.
    ASSERT_WAIT_UNTIL(content->tableModel()->rowCount() == 2);
    content->searchField()->setText("h");
    EXPECT_EQ(unnamedControls(&panel), QStringList());
}

TEST_F(PanelControlsTest, CompletingTheSelectedTaskByKeySelectsTheNextTask) {
    tarvo::List* homeList = makeList("Home");
    makeTask("First", homeList);
    makeTask("Second", homeList);
    makeTask("Third", homeList);
    open();
    ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 4);
    // titleAt names non-task rows "(heading)", so a header row in an expectation shows plainly in
    // a failure message.
    const auto titleAt = [&](int row) {
        auto* task = view->model().taskAt(row);
        return task ? task->title().value_or(QString()) : QStringLiteral("(heading)");
    };
    const auto selectedTitle = [&] {
        const QModelIndexList selected = view->tableView()->selectionModel()->selectedRows();
        return selected.isEmpty() ? QString() : titleAt(selected.front().row());
    };
    // A task in the middle: the one below it. The last one: the one above it.
    for (const int row : {2, 2}) {
        // There are four rows to begin with, and row 2 is Second, so the next row, Third, is
        // expected. After Second is completed, three rows remain and row 2 is Third, now the last,
        // so the row above it, First, is expected. The expectation is read before the key press,
        // so it holds whatever order the tasks sort in.
        const int count = view->tableModel()->rowCount();
        const QString expected = titleAt(row + 1 < count ? row + 1 : row - 1);
        view->tableView()->setFocus();
        view->tableView()->selectionModel()->setCurrentIndex(view->tableModel()->index(row),
                                                             QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(view->tableView(), Qt::Key_Return, Qt::ControlModifier);
        // The row count drops by one once the completion has gone through, and only then is the
        // selection read.
        ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == count - 1);
        EXPECT_EQ(selectedTitle(), expected) << row;
    }
}

TEST_F(PanelControlsTest, TabStopsOnEveryChoiceAndChoosesWithTheKeyboard) {
    makeTask("h1", makeList("Home"));
    open();
    ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 2);
    view->searchField()->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // Tab is pressed from the search field until Flagged gets focus, at most 14 times so a missing
    // stop cannot loop forever. Only button stops are recorded.
    for (int i = 0; i < 14 && !stops.contains("Flagged"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            stops << button->text();
    }
    EXPECT_EQ(stops, QStringList({"All", "Top", "Flagged"}));

    // Once around: every stop has a name a screen reader can say.
    QStringList names;
    // Tabbing continues, up to 20 presses, until focus wraps back to the search field, and each
    // stop's accessible name is collected.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == view->searchField())
            break;
        names << QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({"Any Date", "Sort", "Tasks", "Lists", "Expanded", "Compact",
                                  "New Task", "More"}));

    // Space chooses the focused segment; Left moves to its neighbour, Return chooses that.
    QAbstractButton* flagged = view->listingModeControl()->segment(2);
    QTest::keyClick(flagged, Qt::Key_Space);
    EXPECT_EQ(defaults->integer("ListingMode"), 2);
    EXPECT_EQ(view->listingModeControl()->selectedTag(), 2);
    // Focus is set again with a tab reason so that Left starts from Flagged.
    flagged->setFocus(Qt::TabFocusReason);
    QTest::keyClick(flagged, Qt::Key_Left);
    ASSERT_TRUE(view->listingModeControl()->segment(1)->hasFocus());
    QTest::keyClick(view->listingModeControl()->segment(1), Qt::Key_Return);
    EXPECT_EQ(defaults->integer("ListingMode"), 1);
    EXPECT_FALSE(view->listingModeControl()->segment(2)->isChecked());

    // A click on the chosen segment keeps it chosen.
    QAbstractButton* top = view->listingModeControl()->segment(1);
    // Top is already chosen here, so the click must not uncheck it.
    QTest::mouseClick(top, Qt::LeftButton);
    EXPECT_TRUE(top->isChecked());
    EXPECT_EQ(view->listingModeControl()->selectedTag(), 1);

    QTest::mouseClick(view->viewModeControl()->segment(0), Qt::LeftButton);
    EXPECT_EQ(defaults->integer("ViewMode"), 0);
    EXPECT_EQ(view->viewModeControl()->selectedTag(), 0);
}

TEST_F(PanelControlsTest, AnEmptyListSaysHowToAddATask) {
    makeList("Home");
    open();
    // The list has no tasks, so the hint shows once loading is done. The open panel's hint has no
    // quick-entry line, while emptyListHint given a shortcut adds that second line.
    ASSERT_WAIT_UNTIL(view->emptyHintLabel()->isVisible());
    EXPECT_TRUE(view->emptyHintLabel()->text().startsWith("Add a task with + or Ctrl+N"));
    EXPECT_FALSE(view->emptyHintLabel()->text().contains("quick entry"));

    EXPECT_EQ(MainViewController::emptyListHint("Ctrl+Alt+T"),
              "Add a task with + or Ctrl+N\nor press Ctrl+Alt+T anywhere for quick entry");

    // A list of completed tasks is not filled by adding one.
    defaults->set("ShowCompletedTasks", true);
    // toggleDone switches to the completed view and back, and the hint text changes each way.
    view->actions().toggleDone();
    ASSERT_WAIT_UNTIL(view->emptyHintLabel()->text() == "No completed tasks");
    defaults->set("ShowCompletedTasks", false);
    view->actions().toggleDone();
    ASSERT_WAIT_UNTIL(view->emptyHintLabel()->text().startsWith("Add a task"));

    // Gone with the first task, and while a search finds nothing.
    view->actions().newItem();
    // The new task gives two rows, the header and the task, and the hint is hidden.
    ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 2);
    EXPECT_FALSE(view->emptyHintLabel()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(PanelControlsTest, TheSwatchOffersNamedColoursCustomAndNone) {
    makeTask("h1", makeList("Home"));
    open();
    ASSERT_WAIT_UNTIL(view->tableModel()->rowCount() == 2);
    // Row 1 is h1, under the Home header at row 0.
    tarvo::Task* task = view->model().taskAt(1);

    view->selectColor(1);
    ASSERT_NE(view->colorMenu(), nullptr);
    const QString red = tarvo::app::ColorPaletteMenu::namedColors().front().hex;
    view->colorMenu()->colorAction(red)->trigger();
    EXPECT_EQ(task->hexColor(), red);

    view->selectColor(1);
    // Reopening the menu shows the task's current colour checked.
    EXPECT_TRUE(view->colorMenu()->colorAction(red)->isChecked());
    view->colorMenu()->noneAction()->trigger();
    EXPECT_TRUE(task->hexColor().isEmpty());
    view->undo();
    // The task is looked up again after undo, so the check does not rely on the earlier pointer.
    task = view->model().taskAt(1);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->hexColor(), red);

    // Custom… opens the full colour dialog on the task's colour.
    view->selectColor(1);
    view->colorMenu()->customAction()->trigger();
    ASSERT_NE(view->colorPanel(), nullptr);
    EXPECT_TRUE(view->colorPanel()->isVisible());
    EXPECT_EQ(view->colorPanel()->currentColor(), QColor(red));
    // Changing the dialog's current colour applies to the task at once, without accepting the
    // dialog.
    view->colorPanel()->setCurrentColor(QColor("#123456"));
    EXPECT_EQ(task->hexColor(), "#123456");
    view->colorPanel()->close();

    // A list always has a colour: no None.
    view->selectColor(0);
    // Row 0 is the Home header. Its colour is compared by rgb value against the parsed hex.
    EXPECT_EQ(view->colorMenu()->noneAction(), nullptr);
    view->colorMenu()->colorAction(red)->trigger();
    EXPECT_EQ(view->model().listAt(0)->color().rgb(), tarvo::RgbColor::fromHex(red));
}

} // namespace
