// SPDX-License-Identifier: GPL-3.0-or-later
// The task list's commands against a real local store and mirror: what each changes in the
// store, how the rows and the table follow, confirmations, errors and menu validation.
#include "TaskListFixture.h"

#include <Tarvo/TaskList/TaskListActions.h>
#include <Tarvo/TaskList/TaskListTableModel.h>
#include <TarvoKit/EventStore/EventStoreError.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

using tarvo::app::MenuAction;
using tarvo::app::MenuItemState;
using tarvo::app::TaskListActions;

namespace {

// Built after the fixture's base part, so model already exists when the actions are bound to it.
class TaskListActionsTest : public TaskListFixture {
protected:
    TaskListActions actions{*model};

    // The reminders the store holds on disk, read through a connection of its own.
    QList<tarvo::Reminder> storedReminders(bool completed = false) {
        // A new connection reads what is stored, not the objects the fixture's own connection
        // keeps in memory.
        auto fresh = store->newConnection();
        const auto predicate = completed
                                   ? tarvo::EventStore::predicateForCompletedReminders({}, {}, {})
                                   : tarvo::EventStore::predicateForIncompleteReminders({}, {}, {});
        std::optional<QList<tarvo::Reminder>> result;
        bool answered = false;
        // The fetch answers through a callback, possibly later, and the wait below spins until it
        // has. A fetch that answers with nothing gives an empty list.
        fresh->fetchReminders(predicate, [&](const std::optional<QList<tarvo::Reminder>>& r) {
            result = r;
            answered = true;
        });
        EXPECT_WAIT_UNTIL(answered);
        return result.value_or(QList<tarvo::Reminder>());
    }

    // The shown task with this title.
    tarvo::Task* shownTask(const QString& title) const {
        // Only shown rows count. Header rows hold lists, which the cast turns into null, and the
        // first task with the title wins.
        for (tarvo::Item* item : model->filteredItems()) {
            auto* task = dynamic_cast<tarvo::Task*>(item);
            if (task && task->title() == title)
                return task;
        }
        return nullptr;
    }

    // Changes a reminder's file behind the store's back, so that the store refuses to write it.
    void touchFileOf(tarvo::Task* task) {
        const QString uid = task->reminder().calendarItemExternalIdentifier();
        // The file is found by its content: every .ics file beneath the store's root is searched
        // for the reminder's external identifier.
        QDirIterator files(store->rootPath(), {"*.ics"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray content = file.readAll();
            file.close();
            if (!content.contains(uid.toUtf8()))
                continue;
            // Each touch puts "Changed elsewhere " before the title, which is why titles later in
            // the tests carry that prefix once per touch.
            content.replace("SUMMARY:", "SUMMARY:Changed elsewhere ");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            return;
        }
        // Reached only when no file held the identifier.
        FAIL() << "no file for " << uid.toStdString();
    }
};

TEST_F(TaskListActionsTest, NewTaskTakesItsPriorityFlagAndDueDateFromTheModes) {
    struct Case {
        int listingMode;
        int dueMode;
        int priority;
        bool flagged;
        std::optional<qint64> dueInSeconds;
    };
    // Listing mode 1 gives new tasks priority 3 and mode 2 sets the flag. Due mode 1 puts the due
    // date 3600 s after now and mode 2 puts it 86400 s after. The other combinations add nothing.
    const Case cases[] = {
        {0, 0, 0, false, std::nullopt}, {1, 0, 3, false, std::nullopt},
        {2, 0, 0, true, std::nullopt},  {7, 0, 0, false, std::nullopt},
        {0, 1, 0, false, 3600},         {0, 2, 0, false, 86400},
    };
    tarvo::List* inbox = makeList("Inbox");
    // Without a row, newItem puts the task into this default list.
    calendarIO->setDefaultList(inbox->calendarId(), std::nullopt);

    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("listing %1, due %2").arg(c.listingMode).arg(c.dueMode).toStdString());
        defaults->set("ListingMode", c.listingMode);
        defaults->set("DueMode", c.dueMode);
        // The filters are dropped so that they are built again from the defaults just set.
        model->listingModeFilter.reset();
        model->dueModeFilter.reset();
        table.log.clear();
        const size_t before = model->tasks.size();

        actions.newItem();
        ASSERT_EQ(model->tasks.size(), before + 1);
        tarvo::Task* task = model->tasks.back();
        EXPECT_EQ(task->title(), "New Task");
        EXPECT_EQ(task->priority(), c.priority);
        EXPECT_EQ(task->flagged(), c.flagged);
        const std::optional<QDateTime> due = task->dueDate();
        ASSERT_EQ(due.has_value(), c.dueInSeconds.has_value());
        if (due) {
            EXPECT_EQ(now.secsTo(*due), *c.dueInSeconds);
        }
        const int row = model->rowOf(task);
        // Only the last four entries are checked. The new task's row is inserted, selected,
        // scrolled to and opened for editing in column 1, in that order.
        EXPECT_EQ(
            table.log.mid(table.log.size() - 4),
            QStringList({QStringLiteral("insert %1 32").arg(row),
                         QStringLiteral("select %1").arg(row), QStringLiteral("scroll %1").arg(row),
                         QStringLiteral("edit %1 1").arg(row)}));
    }

    // The due dates were written with the reminders, not only into the running objects.
    int dated = 0;
    // Of the six cases only the two with a due mode gave a due date, so exactly two stored
    // reminders carry one.
    for (const tarvo::Reminder& reminder : storedReminders())
        dated += reminder.dueDateComponents().has_value();
    EXPECT_EQ(dated, 2);
}

TEST_F(TaskListActionsTest, NewTaskFromAHeaderGoesIntoThatList) {
    tarvo::List* inbox = makeList("Inbox");
    tarvo::List* work = makeList("Work");
    calendarIO->setDefaultList(inbox->calendarId(), std::nullopt);
    model->updateFilter();
    ASSERT_EQ(rows(), QStringList({"[Inbox]", "[Work]"}));

    // Row 1 is the Work header, so the task goes into Work and not into the default Inbox.
    actions.newItem(1);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[Work]", "New Task"}));
    EXPECT_EQ(model->tasks.back()->calendarId(), work->calendarId());
}

TEST_F(TaskListActionsTest, UnflaggingRemovesTheRowOnlyInFlaggedMode) {
    struct Case {
        int listingMode;
        QStringList rows;
        QStringList tableLog;
    };
    // In flagged mode the row leaves the table in one bracketed change and is deselected before it
    // is removed. In mode 0 the task stays shown and the table gets no calls.
    const Case cases[] = {
        {2, {"[Inbox]"}, {"begin", "deselect 1", "remove 1 17", "end"}},
        {0, {"[Inbox]", "flagged"}, {}},
    };
    tarvo::List* inbox = makeList("Inbox");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listingMode);
        // Cleared so that each case starts with one new flagged task at row 1.
        model->tasks.clear();
        tarvo::Task* task = makeTask("flagged", inbox, 0, std::nullopt, true);
        defaults->set("ListingMode", c.listingMode);
        model->listingModeFilter = tarvo::app::MainViewModel::listingFilterForMode(c.listingMode);
        model->updateFilter();
        table.log.clear();

        const int savesBefore = ui.saves;
        actions.flag(1, false);
        EXPECT_FALSE(task->flagged());
        EXPECT_EQ(ui.saves, savesBefore + 1);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(table.log, c.tableLog);
    }
}

TEST_F(TaskListActionsTest, DeletingATaskIsImmediateAndAListAsksFirst) {
    tarvo::List* inbox = makeList("Inbox");
    makeTask("keep", inbox, 3);
    makeTask("drop", inbox, 1);
    model->updateFilter();

    // "keep" has priority 3 and sorts before "drop" with 1, so row 2 is "drop". A task is deleted
    // without a sheet.
    actions.deleteItem(2);
    EXPECT_TRUE(ui.sheets.isEmpty());
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "keep"}));
    EXPECT_TRUE(table.log.contains("remove 2 17"));
    EXPECT_EQ(storedReminders().size(), 1);
    EXPECT_EQ(ui.saves, 1);

    // A declined sheet leaves the list in place.
    ui.confirmSheets = false;
    // Row 0 is the Inbox header, so deleteItem without a row acts on the whole list.
    table.selected = 0;
    actions.deleteItem();
    EXPECT_EQ(ui.sheets, QStringList({"Are you sure you want to delete \"Inbox\"?"}));
    EXPECT_EQ(calendarIO->lists().size(), 1u);

    // With insidePanel false, even an accepted sheet leaves the list.
    ui.insidePanel = false;
    ui.confirmSheets = true;
    actions.deleteItem();
    EXPECT_EQ(calendarIO->lists().size(), 1u);

    ui.insidePanel = true;
    actions.deleteItem();
    EXPECT_TRUE(calendarIO->lists().empty());
    // A new connection confirms that the calendar is gone from the store, not only from
    // calendarIO.
    EXPECT_TRUE(store->newConnection()->calendars().isEmpty());
}

// Among tasks that sort equal, an undone deletion puts the task back where it was.
TEST_F(TaskListActionsTest, AnUndoneDeletionPutsTheTaskBackInItsPlace) {
    tarvo::List* inbox = makeList("Inbox");
    int number = 0;
    for (const char* title : {"first", "second", "third"})
        makeTask(title, inbox)->setNumber(++number);
    refresh();
    model->updateFilter();
    const QStringList before = rows();
    // Row 2 is "second"; the header and two tasks remain.
    actions.deleteItem(2);
    ASSERT_EQ(rows().size(), 3);
    // The task comes back between its equals at its old place, not at the end.
    model->undoStack().undo();
    EXPECT_EQ(rows(), before);
    // The command line's number comes back with it.
    EXPECT_EQ(shownTask("second")->number(), 2);
    // Also once the panel takes the engine's tasks again.
    ui.log.clear();
    // The refetch is asynchronous, and "stop" in the ui log marks its end.
    model->refetchTasks();
    ASSERT_WAIT_UNTIL(ui.log.contains("stop"));
    EXPECT_EQ(rows(), before);
}

TEST_F(TaskListActionsTest, CompletingATaskSavesItAndTakesItsRowAway) {
    tarvo::List* inbox = makeList("Inbox");
    tarvo::Task* task = makeTask("task", inbox, 0);
    model->updateFilter();

    actions.markCompleted(1);
    EXPECT_TRUE(task->isCompleted());
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    EXPECT_EQ(table.log, QStringList({"begin", "deselect 1", "remove 1 17", "end"}));
    // The completed task is stored as one completed reminder.
    EXPECT_EQ(storedReminders(true).size(), 1);
    EXPECT_EQ(ui.saves, 1);

    // Row 0 is the header. Completing it changes nothing, so the save count stays at 1.
    actions.markCompleted(0);
    EXPECT_EQ(ui.saves, 1);
}

// A list the user may only read (its server refuses changes, and the sync marked its folder so):
// each command that would add, change or delete its tasks says why it does nothing and leaves the
// files alone; its rows are not edited or dragged, and nothing is moved into it.
TEST_F(TaskListActionsTest, AReadOnlyListRefusesChangesAndSaysWhy) {
    tarvo::List* shared = makeList("Shared");
    makeTask("Read me", shared, 1);
    makeTask("Mine", makeList("Home"));
    // The .read-only file in the list's folder is the mark. refresh rereads the lists, and shared
    // is looked up again instead of keeping the earlier pointer.
    QFile mark(store->rootPath() + u'/' + shared->calendarId() + "/.read-only");
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();
    refresh();
    model->updateFilter();
    shared = listNamed("Shared");
    ASSERT_FALSE(shared->calendar().allowsContentModifications());
    const auto rowOf = [&](const QString& title) { return model->rowOf(shownTask(title)); };
    // Title and priority of each open reminder, sorted so that fetch order does not matter.
    const auto stored = [&] {
        QStringList texts;
        for (const tarvo::Reminder& reminder : storedReminders())
            texts << reminder.title() + u' ' + QString::number(reminder.priority());
        texts.sort();
        return texts;
    };
    const QStringList before = stored();

    // Six refused commands give one notice each. Four act on the task (complete, priority, due
    // date and delete), and two act on the list (a new task and delete).
    actions.markCompleted(rowOf("Read me"));
    actions.cyclePriority(rowOf("Read me"), 3);
    actions.setDueDate(rowOf("Read me"), now.addDays(1));
    actions.deleteItem(rowOf("Read me"));
    actions.newItem(model->rowOf(shared));
    actions.deleteItem(model->rowOf(shared));
    EXPECT_EQ(ui.notices.size(), 6);
    EXPECT_TRUE(ui.notices.front().startsWith("\"Shared\" is read-only"))
        << ui.notices.front().toStdString();
    EXPECT_TRUE(ui.sheets.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty());
    EXPECT_EQ(stored(), before);
    // Calls straight into calendarIO throw too, so the refusal does not rest on the actions alone.
    EXPECT_THROW(calendarIO->createTask("Sneaked in", shared, std::nullopt, false, 0, std::nullopt),
                 tarvo::EventStoreError);
    EXPECT_THROW(calendarIO->move(shownTask("Mine"), shared), tarvo::EventStoreError);
    EXPECT_EQ(stored(), before);

    // A separate table model over the same filtered items gives the flags a view would get. The
    // read-only task is neither editable nor draggable, the other list's task is both, and the
    // read-only header is not editable.
    tarvo::app::TaskListTableModel shown;
    shown.reset(model->filteredItems());
    const Qt::ItemFlags changing = Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    EXPECT_FALSE(shown.flags(shown.index(rowOf("Read me"))) & changing);
    EXPECT_EQ(shown.flags(shown.index(rowOf("Mine"))) & changing, changing);
    EXPECT_FALSE(shown.flags(shown.index(model->rowOf(shared))) & Qt::ItemIsEditable);

    // The other list's tasks change as ever.
    actions.markCompleted(rowOf("Mine"));
    // Still six, because completing a task in the writable list gave no notice.
    EXPECT_EQ(ui.notices.size(), 6);
    EXPECT_EQ(storedReminders(true).size(), 1);
}

TEST_F(TaskListActionsTest, AFailedStoreOperationIsShownAndStopsTheCommand) {
    tarvo::List* inbox = makeList("Inbox");
    tarvo::Task* task = makeTask("task", inbox, 0);
    makeTask("other", inbox, 0);
    model->updateFilter();
    // With the file changed behind the store, the next write of this task fails.
    touchFileOf(task);
    table.log.clear();

    // Both tasks have priority 0 and keep fetch order, so row 1 is "task". Nothing is saved.
    actions.markCompleted(1);
    EXPECT_EQ(ui.saves, 0);
    // The task alone is read again, with the other program's change; the message names it in
    // plain words, without file paths or identifiers, and the list is not reloaded under the
    // user.
    ASSERT_WAIT_UNTIL(ui.errors.size() == 1);
    EXPECT_TRUE(ui.errors.first().startsWith("\"task\" was changed by another program"))
        << ui.errors.first().toStdString();
    EXPECT_FALSE(ui.errors.first().contains(".ics"));
    EXPECT_TRUE(rows().contains("Changed elsewhere task"));
    // The header and both tasks remain, the changed one under its new title.
    EXPECT_EQ(rows().size(), 3);
    EXPECT_FALSE(table.log.contains("deselectAll"));

    // The next change is saved.
    table.selected = model->rowOf(task);
    // The failed command reread the task, so this write goes through without a new error.
    actions.setPriority(3);
    EXPECT_EQ(ui.errors.size(), 1);
    int storedPriority = -1;
    for (const tarvo::Reminder& stored : storedReminders()) {
        if (stored.title() == "Changed elsewhere task")
            storedPriority = stored.priority();
    }
    EXPECT_EQ(storedPriority, 1);

    // Undoing a step on a task another program changed meanwhile is refused the same way, and
    // the step stays to be tried again.
    touchFileOf(task);
    // The second touch prefixes the title again. The undo throws Refused and leaves the step on
    // the stack, as the menu title shows.
    EXPECT_THROW(model->undoStack().undo(), tarvo::app::PanelUndo::Refused);
    ASSERT_WAIT_UNTIL(ui.errors.size() == 2);
    EXPECT_TRUE(ui.errors.last().startsWith("\"Changed elsewhere task\" was changed"));
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Change Priority");
    model->undoStack().undo();
    // The retried undo puts the priority back to 0, on the task whose title now carries the prefix
    // twice.
    EXPECT_EQ(shownTask("Changed elsewhere Changed elsewhere task")->priority(), 0);

    // A task another program deleted leaves the panel, and the message says so.
    tarvo::Task* gone = shownTask("other");
    // The task's file is removed directly, so the rename finds nothing to write to.
    ASSERT_TRUE(QFile::remove(gone->reminder().storage().location));
    actions.renameItem(model->rowOf(gone), "renamed");
    ASSERT_WAIT_UNTIL(ui.errors.size() == 3);
    EXPECT_EQ(ui.errors.last(),
              "\"other\" was deleted by another program, so your change was not saved.");
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "Changed elsewhere Changed elsewhere task"}));
}

TEST_F(TaskListActionsTest, PriorityCommandsSaveAndMoveTheRow) {
    tarvo::List* inbox = makeList("Inbox");
    makeTask("high", inbox, 3);
    tarvo::Task* low = makeTask("low", inbox, 1);
    model->updateFilter();
    // Row 2 is "low", after "high" with priority 3.
    table.selected = 2;

    actions.setPriority(3);
    EXPECT_EQ(low->priority(), 3);
    // Equal priorities keep the fetch order.
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "high", "low"}));
    // Priority goes from 3 down to 2, then up twice to 3 and 3 again, so increasing stops at 3.
    actions.decreasePriority();
    EXPECT_EQ(low->priority(), 2);
    actions.increasePriority();
    actions.increasePriority();
    EXPECT_EQ(low->priority(), 3);
    // Row 2 cycles to 0 and the call returns true. Row 0 is a header, so the call returns false.
    EXPECT_TRUE(actions.cyclePriority(2, 0));
    EXPECT_FALSE(actions.cyclePriority(0, 1));

    int stored = -1;
    for (const tarvo::Reminder& reminder : storedReminders()) {
        if (reminder.title() == "low")
            stored = reminder.priority();
    }
    EXPECT_EQ(stored, 0);
}

TEST_F(TaskListActionsTest, ModesAreStoredAndApplied) {
    tarvo::List* inbox = makeList("Inbox");
    makeTask("top", inbox, 3);
    makeTask("flagged", inbox, 0, std::nullopt, true);
    makeTask("b", inbox, 1);

    // Mode 2 shows only flagged tasks. Sort mode 4 orders by title, so b comes before flagged
    // before top. Due mode 1 empties the list, because no task has a due date.
    actions.listingMode(2);
    EXPECT_EQ(defaults->integer("ListingMode"), 2);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "flagged"}));
    actions.listingMode(0);
    actions.sortMode(4);
    EXPECT_EQ(defaults->integer("SortMode"), 4);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "b", "flagged", "top"}));
    actions.dueMode(1);
    EXPECT_EQ(defaults->integer("DueMode"), 1);
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    actions.dueMode(0);
    // The search ignores case, so "FLAG" finds "flagged".
    actions.search("FLAG");
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "flagged"}));
    actions.search("");
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(TaskListActionsTest, ListsCanBeHiddenAndShown) {
    tarvo::List* inbox = makeList("Inbox");
    makeList("Work");
    makeTask("task", inbox, 0);
    model->updateFilter();

    // Selecting the Inbox header and hiding it takes its task row along.
    table.selected = 0;
    actions.hideList();
    EXPECT_FALSE(inbox->visible());
    EXPECT_EQ(rows(), QStringList({"[Work]"}));
    actions.selectListsToShow(inbox, true);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "task", "[Work]"}));
    // Hiding and showing were saved once each.
    EXPECT_EQ(ui.saves, 2);
}

// Every change the panel makes is one named step whose undo and redo reach the file.
TEST_F(TaskListActionsTest, EachCommandIsUndoneAndRedoneInTheStore) {
    struct Case {
        const char* step;
        std::function<void(TaskListActions&)> command;
        // The stored reminder's state in a word.
        std::function<QString(const tarvo::Reminder&)> state;
    };
    // Each command acts on row 1, the only task. state reduces the stored reminder to a word that
    // the command must change.
    const Case cases[] = {
        {"Complete Task", [](TaskListActions& a) { a.markCompleted(1); },
         [](const tarvo::Reminder& r) { return r.isCompleted() ? "done" : "open"; }},
        {"Rename Task", [](TaskListActions& a) { a.renameItem(1, "renamed"); },
         [](const tarvo::Reminder& r) { return r.title(); }},
        {"Change Priority", [](TaskListActions& a) { a.cyclePriority(1, 3); },
         [](const tarvo::Reminder& r) { return QString::number(r.priority()); }},
        {"Change Due Date", [this](TaskListActions& a) { a.setDueDate(1, now.addDays(2)); },
         [](const tarvo::Reminder& r) {
             return r.dueDateComponents() ? r.dueDateComponents()->date()->toString(Qt::ISODate)
                                          : QString("none");
         }},
        {"Delete Task", [](TaskListActions& a) { a.deleteItem(1); },
         [](const tarvo::Reminder& r) { return r.isNull() ? "gone" : "there"; }},
    };
    tarvo::List* inbox = makeList("Inbox");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        model->tasks.clear();
        tarvo::Task* task = makeTask("task", inbox, 1, now.addDays(1));
        const QString uid = task->reminder().calendarItemExternalIdentifier();
        model->updateFilter();
        // Searches open and then completed reminders by uid. With none found, it gives the state
        // of an empty reminder, which reads "gone" only for the deletion.
        const auto stored = [&] {
            for (const bool completed : {false, true}) {
                for (const tarvo::Reminder& r : storedReminders(completed)) {
                    if (r.calendarItemExternalIdentifier() == uid)
                        return c.state(r);
                }
            }
            return c.state(tarvo::Reminder());
        };
        const QString before = stored();
        c.command(actions);
        const QString after = stored();
        // The command must have reached the file before undo and redo are checked.
        ASSERT_NE(after, before);
        EXPECT_EQ(model->undoStack().undoMenuTitle(), QString("Undo ") + c.step);

        model->undoStack().undo();
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(model->undoStack().redoMenuTitle(), QString("Redo ") + c.step);
        model->undoStack().redo();
        EXPECT_EQ(stored(), after);
        model->undoStack().undo();
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
        // handleFor gives the task as the stack now holds it, which after undo may be another
        // object, and that task must have a row again. The deletion case is let through either
        // way.
        EXPECT_EQ(model->rowOf(*model->undoStack().handleFor(task)) != -1 ||
                      c.state(tarvo::Reminder()) == "gone",
                  true);
        // Iterates over a copy, because remove changes model->tasks. The stack is cleared so that
        // no step reaches into the next case.
        for (tarvo::Task* each : std::vector<tarvo::Task*>(model->tasks))
            calendarIO->remove(each, true);
        model->undoStack().clear();
    }
}

// Making, renaming and hiding a list are steps too; a list is unmade only while it is empty.
TEST_F(TaskListActionsTest, ListStepsAreUndoneAndRedone) {
    makeList("Inbox");
    refresh();
    // The list's folder, named by its calendar id, exists once the list is made and renamed.
    actions.newList();
    tarvo::List* made = listNamed("New List");
    ASSERT_NE(made, nullptr);
    actions.renameItem(model->rowOf(made), "Errands");
    EXPECT_TRUE(QFile::exists(store->rootPath() + "/" + made->calendarId()));

    // The first undo takes back the rename, and the second unmakes the list and removes its
    // folder.
    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[New List]"}));
    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    EXPECT_FALSE(QFile::exists(store->rootPath() + "/" + made->calendarId()));
    model->undoStack().redo();
    model->undoStack().redo();
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[Errands]"}));
    // Looked up again, because the redo made the list anew.
    tarvo::List* again = listNamed("Errands");
    ASSERT_NE(again, nullptr);

    actions.selectListsToShow(again, false);
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Hide List");
    model->undoStack().undo();
    EXPECT_TRUE(again->visible());
    model->undoStack().undo(); // Rename List
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[New List]"}));

    // A task put into the list meanwhile keeps it.
    makeTask("kept", again);
    model->updateFilter();
    // The list now holds a task, so undoing its creation is refused with an error, and the step
    // stays to be undone later.
    EXPECT_THROW(model->undoStack().undo(), tarvo::app::PanelUndo::Refused);
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[New List]", "kept"}));
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo New List");
}

// Deleting a list is one step: Undo brings back the list and every task it held, open and
// completed, in the same files, and the steps taken before it reach those tasks again.
TEST_F(TaskListActionsTest, DeletingAListIsUndoneWithItsTasksInTheirFiles) {
    makeList("Inbox");
    tarvo::List* errands = makeList("Errands");
    // milk has priority 1, a due date, a flag and number 9. stamps is completed and saved, so the
    // list holds one open and one completed task.
    makeTask("milk", errands, 1, now.addDays(1), true)->setNumber(9);
    tarvo::Task* stamps = makeTask("stamps", errands);
    stamps->setIsCompleted(true);
    calendarIO->save(stamps, false);
    refresh();
    model->updateFilter();
    const QString folder = store->rootPath() + "/" + errands->calendarId();
    const auto files = [&] {
        QMap<QString, QByteArray> contents;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + "/" + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            contents.insert(name, file.readAll());
        }
        return contents;
    };
    actions.renameItem(model->rowOf(shownTask("milk")), "oat milk");
    const QMap<QString, QByteArray> before = files();
    ASSERT_EQ(before.size(), 4); // displayname, color and the two tasks
    ASSERT_EQ(rows(), QStringList({"[Inbox]", "[Errands]", "oat milk"}));

    ui.confirmSheets = true;
    // Row 1 is the Errands header. The list holds tasks, so a sheet asks first.
    actions.deleteItem(1);
    EXPECT_EQ(ui.sheets.size(), 1);
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_EQ(model->undoStack().undoMenuTitle(), "Undo Delete List");

    model->undoStack().undo();
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[Errands]", "oat milk"}));
    // The files come back byte for byte under the same names.
    EXPECT_EQ(files(), before);
    ASSERT_NE(shownTask("oat milk"), nullptr);
    EXPECT_TRUE(shownTask("oat milk")->flagged());
    EXPECT_EQ(shownTask("oat milk")->number(), 9);
    EXPECT_EQ(storedReminders(true).size(), 1);
    // The rename made before the deletion is undone on the task that came back.
    model->undoStack().undo();
    // The step before the deletion was the rename, and undoing it reaches the task that came back.
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[Errands]", "milk"}));
    model->undoStack().redo();
    // These redos rename again and delete the list again.
    model->undoStack().redo();
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    EXPECT_FALSE(QFile::exists(folder));
    model->undoStack().undo();
    // The same files again (the renamed task's one now counts two more revisions).
    EXPECT_EQ(files().keys(), before.keys());
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "[Errands]", "oat milk"}));
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();

    // An empty list goes without a question, and comes back too.
    tarvo::List* empty = makeList("Empty");
    // The sheet count below stays at 1, so an empty list is deleted without a question.
    model->updateFilter();
    actions.deleteItem(model->rowOf(empty));
    EXPECT_EQ(ui.sheets.size(), 1);
    EXPECT_EQ(listNamed("Empty"), nullptr);
    model->undoStack().undo();
    EXPECT_NE(listNamed("Empty"), nullptr);
}

TEST_F(TaskListActionsTest, NewListIsEditedOnlyWhenHeadersShow) {
    // Headers show by default, so the new list's row is opened for editing.
    actions.newList();
    EXPECT_EQ(rows(), QStringList({"[New List]"}));
    EXPECT_TRUE(table.log.contains("edit 0 1"));
    // It has a place after the others and a colour of its own.
    tarvo::List* first = calendarIO->lists().front();
    EXPECT_EQ(first->order(), 0);
    EXPECT_TRUE(first->calendar().color().has_value());

    // With ViewMode 0 and headers hidden the menu item is disabled, yet the command still makes a
    // list, without editing a row.
    defaults->set("ViewMode", 0);
    defaults->set("ShowListHeaders", false);
    EXPECT_FALSE(actions.validateMenuItem(MenuAction::newList).enabled);
    table.log.clear();
    actions.newList();
    EXPECT_EQ(calendarIO->lists().size(), 2u);
    EXPECT_FALSE(table.log.join(',').contains("edit"));
    tarvo::List* second = calendarIO->lists().back();
    EXPECT_EQ(second->order(), 1);
    EXPECT_NE(second->calendar().color(), first->calendar().color());
}

TEST_F(TaskListActionsTest, ValidatesMenuItems) {
    struct Case {
        int clicked;
        int selected;
        MenuAction action;
        MenuItemState state;
    };
    // Row 0 is the Inbox header, row 1 the flagged task and row 2 the plain one, and -1 means no
    // row. The flag item's title follows the flag of the task in the row.
    const Case cases[] = {
        {-1, -1, MenuAction::setPriority, {false, false, {}}},
        {-1, 1, MenuAction::setPriority, {false, true, {}}},
        {0, 1, MenuAction::setReminder, {true, false, {}}},
        {-1, -1, MenuAction::deleteItem, {false, false, {}}},
        {0, -1, MenuAction::deleteItem, {false, true, {}}},
        {-1, 1, MenuAction::hideList, {true, false, {}}},
        {-1, 0, MenuAction::hideList, {false, true, {}}},
        {-1, -1, MenuAction::selectColor, {false, false, {}}},
        {2, -1, MenuAction::selectColor, {false, true, {}}},
        {-1, 1, MenuAction::flag, {false, true, "Unflag"}},
        {-1, 2, MenuAction::flag, {false, true, "Flag"}},
        {-1, 0, MenuAction::flag, {true, false, "Flag"}},
        {-1, -1, MenuAction::newList, {false, true, {}}},
        {-1, -1, MenuAction::purgeCompleted, {false, true, {}}},
    };
    tarvo::List* inbox = makeList("Inbox");
    makeTask("flagged", inbox, 3, std::nullopt, true);
    makeTask("plain", inbox, 0);
    model->updateFilter();

    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("action %1, clicked %2, selected %3")
                         .arg(int(c.action))
                         .arg(c.clicked)
                         .arg(c.selected)
                         .toStdString());
        // Both values are set in every case, so no case inherits the rows of the one before.
        table.clicked = c.clicked;
        table.selected = c.selected;
        EXPECT_EQ(actions.validateMenuItem(c.action), c.state);
    }
}

} // namespace

TEST_F(TaskListActionsTest, SubtasksFollowTheirParentThroughCompletionDeletionAndDrags) {
    tarvo::List* inbox = makeList("Inbox");
    tarvo::List* other = makeList("Other");
    tarvo::Task* parent = makeTask("parent", inbox, 3);
    makeTask("loose", inbox, 2);
    // By title, so that siblings keep one order.
    model->setSortMode(4);
    // Sort mode 4 orders by title, so the two subtasks keep one order.
    model->updateFilter();
    // Each new subtask shows as "New Task" and is renamed before the next is made, so the lookup
    // finds the one just made.
    for (const char* title : {"child", "second child"}) {
        actions.newSubtask(model->rowOf(parent));
        ASSERT_TRUE(actions.renameItem(model->rowOf(shownTask("New Task")), title));
    }
    model->updateFilter();
    // Subtasks follow their parent, not the place their titles would sort to.
    const QStringList all{"[Inbox]", "loose", "parent", "child", "second child", "[Other]"};
    EXPECT_EQ(rows(), all);
    EXPECT_EQ(model->placeOf(shownTask("child")).depth, 1);
    EXPECT_EQ(model->placeOf(parent).subtasks, 2);

    // Completing the parent asks once and completes all three as one step.
    ui.sheets.clear();
    // One sheet is shown for a parent with subtasks, and all three completions form one step, so
    // one undo reopens them all.
    actions.markCompleted(model->rowOf(parent));
    EXPECT_EQ(ui.sheets.size(), 1);
    EXPECT_EQ(rows(), (QStringList{"[Inbox]", "loose", "[Other]"}));
    EXPECT_EQ(storedReminders(true).size(), 3);
    model->undoStack().undo();
    EXPECT_EQ(storedReminders(true).size(), 0);
    EXPECT_EQ(rows(), all);

    // Dragged onto another task, a task becomes its subtask; never under its own subtask.
    ASSERT_TRUE(
        actions.makeSubtask(model->rowOf(shownTask("loose")), model->rowOf(shownTask("child"))));
    // loose sits under child under parent, so its depth is 2. Putting parent under loose would put
    // it under its own subtask, so that is refused with an error. Target -1 returns loose to the
    // top level.
    EXPECT_EQ(model->placeOf(shownTask("loose")).depth, 2);
    EXPECT_FALSE(actions.makeSubtask(model->rowOf(parent), model->rowOf(shownTask("loose"))));
    EXPECT_FALSE(ui.errors.isEmpty());
    ASSERT_TRUE(actions.makeSubtask(model->rowOf(shownTask("loose")), -1));
    EXPECT_EQ(model->placeOf(shownTask("loose")).depth, 0);

    // Deleting the parent takes its subtasks along, and one undo brings all back.
    actions.deleteItem(model->rowOf(parent));
    // loose is the only open task left, and the undo brings back all four.
    EXPECT_EQ(rows(), (QStringList{"[Inbox]", "loose", "[Other]"}));
    EXPECT_EQ(storedReminders().size(), 1);
    model->undoStack().undo();
    EXPECT_EQ(storedReminders().size(), 4);
    // Two headers and four tasks.
    EXPECT_EQ(rows().size(), 6);

    // A duplicate is a new task with the same details; a move leaves the parent behind.
    tarvo::Task* child = shownTask("child");
    // The tag is set on the running object only. The duplicate takes it along, and a fifth
    // reminder is stored.
    child->setCategories({"Home"});
    actions.duplicate(model->rowOf(child));
    EXPECT_EQ(rows().count("child"), 2);
    EXPECT_EQ(storedReminders().size(), 5);
    // Other is the last list, so the moved task becomes the last row, and it loses its parent.
    actions.moveTo(model->rowOf(shownTask("second child")), other);
    EXPECT_EQ(rows().back(), "second child");
    EXPECT_TRUE(shownTask("second child")->parentIdentifier().isEmpty());
    // textOf starts with the title, followed by the tags.
    EXPECT_TRUE(actions.textOf(model->rowOf(child)).startsWith("child\nTags: Home"));
}

TEST_F(TaskListActionsTest, FoldedSubtasksAndTasksNotStartedYet) {
    tarvo::List* inbox = makeList("Inbox");
    tarvo::Task* later = makeTask("later", inbox, 3);
    // With a start two days from now, the task has not started yet.
    later->setStartDate(now.addDays(2));
    tarvo::Task* parent = makeTask("parent", inbox, 1);
    tarvo::Task* child = makeTask("child", inbox, 0);
    // A subtask is linked by its parent's external identifier.
    child->setParentIdentifier(parent->externalIdentifier());
    makeTask("now", inbox, 2);
    model->updateFilter();
    // Not started yet: after the others, whatever its priority.
    EXPECT_EQ(rows(), (QStringList{"[Inbox]", "now", "parent", "child", "later"}));
    // Not-started tasks sort last even though "later" has priority 3, and this setting hides them.
    defaults->set("HideNotStartedTasks", true);
    model->updateFilter();
    EXPECT_EQ(rows(), (QStringList{"[Inbox]", "now", "parent", "child"}));
    // Folding the parent hides its subtask's row, and the folded task's identifier is kept in the
    // defaults.
    model->setCollapsed(parent, true);
    model->updateFilter();
    EXPECT_EQ(rows(), (QStringList{"[Inbox]", "now", "parent"}));
    EXPECT_TRUE(model->placeOf(parent).collapsed);
    EXPECT_EQ(defaults->value("CollapsedTasks").toStringList(),
              QStringList{parent->externalIdentifier()});
}
