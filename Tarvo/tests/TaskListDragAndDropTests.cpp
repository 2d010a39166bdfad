// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging rows of the task list: the payload, which drops are allowed, and what a drop does to
// the lists and tasks in the store.
#include "TaskListFixture.h"

#include <Tarvo/TaskList/TaskListDragAndDrop.h>

using tarvo::app::TaskListDragAndDrop;
using Operation = TaskListDragAndDrop::DropOperation;

namespace {

class TaskListDragAndDropTest : public TaskListFixture {
protected:
    TaskListDragAndDrop dragAndDrop{*model};

    // Rows: 0 [Home], 1 h1, 2 [Work], 3 w1, 4 w2.
    void makeRows() {
        home = makeList("Home");
        work = makeList("Work");
        makeTask("h1", home, 3);
        makeTask("w1", work, 3);
        makeTask("w2", work, 1);
        model->updateFilter();
        ASSERT_EQ(rows(), QStringList({"[Home]", "h1", "[Work]", "w1", "w2"}));
    }

    bool drop(int from, int row) {
        return dragAndDrop.acceptDrop(*TaskListDragAndDrop::writeRows({from}), row,
                                      Operation::above);
    }

    // The task files in a list's folder.
    int filesIn(const tarvo::List* list) const {
        return int(QDir(store->rootPath() + "/" + list->calendarId())
                       .entryList({"*.ics"}, QDir::Files)
                       .size());
    }

    tarvo::List* home = nullptr;
    tarvo::List* work = nullptr;
};

TEST_F(TaskListDragAndDropTest, OnlyASingleRowIsDragged) {
    EXPECT_FALSE(TaskListDragAndDrop::writeRows({}).has_value());
    EXPECT_FALSE(TaskListDragAndDrop::writeRows({1, 2}).has_value());
    EXPECT_EQ(TaskListDragAndDrop::readRow(*TaskListDragAndDrop::writeRows({3})), 3);
    EXPECT_FALSE(TaskListDragAndDrop::readRow("3").has_value());
    EXPECT_FALSE(TaskListDragAndDrop::readRow({}).has_value());
}

TEST_F(TaskListDragAndDropTest, ValidatesDrops) {
    struct Case {
        bool fromTable;
        bool fromThisTable;
        int rowAtLocation;
        int proposedRow;
        Operation operation;
        bool valid;
    };
    const Case cases[] = {
        {true, true, 3, 4, Operation::above, true},
        {true, true, 3, 5, Operation::above, true},  // below the last row
        {true, true, 3, 6, Operation::above, false}, // past the end
        {true, true, 3, 4, Operation::on, false},
        {true, false, 3, 4, Operation::above, false}, // another table
        {false, false, 3, 4, Operation::above, false},
        {true, true, 2, 2, Operation::above, true},  // over a header: just above a header
        {true, true, 2, 3, Operation::above, false}, // over a header: not above a header
        {true, true, -1, 5, Operation::above, true},
    };
    makeRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("at %1, proposed %2")
                         .arg(c.rowAtLocation)
                         .arg(c.proposedRow)
                         .toStdString());
        EXPECT_EQ(dragAndDrop.validateDrop(c.fromTable, c.fromThisTable, c.rowAtLocation,
                                           c.proposedRow, c.operation),
                  c.valid);
    }
}

TEST_F(TaskListDragAndDropTest, ATaskDroppedUnderAHeaderMovesIntoThatList) {
    makeRows();
    ASSERT_TRUE(drop(1, 3));
    EXPECT_EQ(rows(), QStringList({"[Home]", "[Work]", "h1", "w1", "w2"}));
    EXPECT_EQ(table.log, QStringList({"begin", "remove 1 1", "insert 2 2", "end"}));
    EXPECT_EQ(model->tasks.front()->reminder().calendar().calendarIdentifier(), work->calendarId());

    // One step back into its list, on disk, and forth again.
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Move Task");
    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Home]", "h1", "[Work]", "w1", "w2"}));
    EXPECT_EQ(filesIn(home), 1);
    model->undoStack().redo();
    EXPECT_EQ(rows(), QStringList({"[Home]", "[Work]", "h1", "w1", "w2"}));
    EXPECT_EQ(filesIn(home), 0);

    // Under its own list's header it stays in that list, where the sort order puts it.
    table.log.clear();
    ASSERT_TRUE(drop(4, 2));
    EXPECT_EQ(rows(), QStringList({"[Home]", "[Work]", "h1", "w1", "w2"}));
}

TEST_F(TaskListDragAndDropTest, RefusesDropsWithoutATarget) {
    makeRows();
    // No header above row 0.
    EXPECT_FALSE(drop(3, 0));
    // Onto itself, or a row that is not there.
    EXPECT_FALSE(drop(3, 3));
    EXPECT_FALSE(drop(9, 2));
    EXPECT_FALSE(dragAndDrop.acceptDrop("junk", 2, Operation::above));
    EXPECT_FALSE(dragAndDrop.acceptDrop(*TaskListDragAndDrop::writeRows({3}), 2, Operation::on));
    // A list dragged down uses the row just above the drop as its target: a task is refused.
    EXPECT_FALSE(drop(0, 4));
    EXPECT_TRUE(table.log.isEmpty());

    // Without headers no task drop finds a list.
    defaults->set("ViewMode", 0);
    defaults->set("ShowListHeaders", false);
    model->updateFilter();
    ASSERT_EQ(rows(), QStringList({"h1", "w1", "w2"}));
    EXPECT_FALSE(drop(0, 2));
}

TEST_F(TaskListDragAndDropTest, AHeaderDroppedByAnotherHeaderReordersTheLists) {
    makeRows();
    tarvo::List* errands = makeList("Errands");
    model->updateFilter();
    ASSERT_EQ(rows(), QStringList({"[Home]", "h1", "[Work]", "w1", "w2", "[Errands]"}));

    // Up: the header at the drop row is the target, and the dragged list takes its place.
    ASSERT_TRUE(drop(5, 2));
    EXPECT_EQ(rows(), QStringList({"[Home]", "h1", "[Errands]", "[Work]", "w1", "w2"}));
    EXPECT_EQ(ui.saves, 1);
    EXPECT_EQ(ui.log, QStringList({"spin", "stop"})) << "no scrolling back to the top";
    EXPECT_EQ(errands->order(), 1);

    // Down: the row above the drop must be a header.
    ASSERT_TRUE(drop(0, 3));
    EXPECT_EQ(rows(), QStringList({"[Errands]", "[Home]", "h1", "[Work]", "w1", "w2"}));

    // Each move is one step, taken back in turn.
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Move List");
    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Home]", "h1", "[Errands]", "[Work]", "w1", "w2"}));
    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Home]", "h1", "[Work]", "w1", "w2", "[Errands]"}));
    model->undoStack().redo();
    EXPECT_EQ(rows(), QStringList({"[Home]", "h1", "[Errands]", "[Work]", "w1", "w2"}));

    // Down past a list with tasks, and to the very end.
    ASSERT_TRUE(drop(0, 3));
    EXPECT_EQ(rows(), QStringList({"[Errands]", "[Home]", "h1", "[Work]", "w1", "w2"}));
    ASSERT_TRUE(drop(1, 6));
    EXPECT_EQ(rows(), QStringList({"[Errands]", "[Work]", "w1", "w2", "[Home]", "h1"}));
    // Where it already is, or inside a list: refused.
    EXPECT_FALSE(drop(4, 6));
    EXPECT_FALSE(drop(1, 3));
}

// Where the pointer puts a dragged row: a list between lists whatever row it is over, a task in
// the gap nearest to the pointer.
TEST_F(TaskListDragAndDropTest, DropsGoWhereThePointerMeansThem) {
    makeRows();
    makeList("Errands");
    model->updateFilter();
    // Rows: 0 [Home], 1 h1, 2 [Work], 3 w1, 4 w2, 5 [Errands] (no tasks, last).
    struct Case {
        int dragged;
        int under;
        int proposed;
        int dropRow;
        bool valid;
    };
    const Case cases[] = {
        {1, 5, 6, 6, true},  // a task under the last header's lower half: into the empty list
        {1, 5, 5, 5, true},  // over its upper half: into the list above
        {3, 0, 0, 0, false}, // above the first header: no list
        {0, 3, 4, 5, true},  // a list over another list's task: after that list
        {0, 2, 2, 2, false}, // over the next header's upper half: where it is already
        {0, 2, 3, 5, true},  // over its lower half: after that list
        {5, 0, 0, 0, true},  // over the first header's upper half: before it
        {5, 1, 2, 2, true},  // over the first list's task: after that list
        {0, -1, 6, 6, true}, // below every row: to the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 over %2").arg(c.dragged).arg(c.under).toStdString());
        const int dropRow = dragAndDrop.dropRowFor(c.dragged, c.under, c.proposed);
        EXPECT_EQ(dropRow, c.dropRow);
        EXPECT_EQ(
            dragAndDrop.validateDrop(true, true, c.under, dropRow, Operation::above, c.dragged),
            c.valid);
    }
    ASSERT_TRUE(drop(1, 6));
    EXPECT_EQ(rows(), QStringList({"[Home]", "[Work]", "w1", "w2", "[Errands]", "h1"}));
}

} // namespace
