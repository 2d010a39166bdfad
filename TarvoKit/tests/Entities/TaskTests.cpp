// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntityTestSupport.h"

#include <BraxCore/StableSorted.h>

using tarvo::Color;
using tarvo::Task;

namespace {

// Converts fractional hours to whole seconds before adding, so 1.5 becomes 5400 seconds; the
// offset counts from the fixture's now(), not from the wall clock.
QDateTime hoursFromNow(double hours) {
    return EntityTest::now().addSecs(static_cast<qint64>(hours * 3600));
}

// Checks both directions of the priority mapping: stored 1 to 4 read as 3, 5 as 2 and 6 to 9 as 1,
// and anything outside 0 to 9 reads as 0, no priority.
TEST(TaskPriority, EventStoreScaleBothWays) {
    // 4 is what todoman writes for "high".
    const int read[] = {0, 3, 3, 3, 3, 2, 1, 1, 1, 1};
    for (int stored = 0; stored <= 9; ++stored)
        EXPECT_EQ(Task::priorityFromEventStore(stored), read[stored]) << stored;
    EXPECT_EQ(Task::priorityFromEventStore(-1), 0);
    EXPECT_EQ(Task::priorityFromEventStore(10), 0);

    // Writing picks one stored value per level (9 for 1, 5 for 2, 1 for 3), so reading back a
    // written level gives the same level; levels outside 0 to 3 are written as 0.
    const int written[] = {0, 9, 5, 1};
    for (int priority = 0; priority <= 3; ++priority)
        EXPECT_EQ(Task::eventStorePriority(priority), written[priority]) << priority;
    EXPECT_EQ(Task::eventStorePriority(7), 0);
    EXPECT_EQ(Task::eventStorePriority(-1), 0);
}

using TaskTest = EntityTest;

// The level lives only in the reminder: stored 5 reads as 2, and next and previous step one level
// within 0 to 3.
TEST_F(TaskTest, PriorityReadsAndWritesThroughTheReminder) {
    Task* task = taskDue(std::nullopt);
    task->reminder().setPriority(5);
    EXPECT_EQ(task->priority(), 2);
    EXPECT_EQ(task->nextPriority(), 3);
    EXPECT_EQ(task->previousPriority(), 1);
    task->setPriority(2);
    EXPECT_EQ(task->reminder().priority(), 5);
    task->setPriority(3);
    EXPECT_EQ(task->reminder().priority(), 1);
    // At the top level 3, nextPriority stays 3 instead of stepping out of the range.
    EXPECT_EQ(task->nextPriority(), 3);
    // An out-of-range level is stored as 0, and at 0 previousPriority stays 0.
    task->setPriority(7);
    EXPECT_EQ(task->reminder().priority(), 0);
    EXPECT_EQ(task->previousPriority(), 0);
}

TEST_F(TaskTest, WithoutAReminderEveryDerivedPropertyIsEmpty) {
    // A task created without a reminder has nothing to derive from, so every getter answers its
    // fallback.
    Task* task = brax::createObject<Task>(context());
    EXPECT_EQ(task->title(), std::nullopt);
    EXPECT_EQ(task->notes(), std::nullopt);
    EXPECT_EQ(task->priority(), 0);
    EXPECT_EQ(task->dueDate(), std::nullopt);
    EXPECT_EQ(task->creationDate(), std::nullopt);
    EXPECT_EQ(task->completionDate(), std::nullopt);
    EXPECT_FALSE(task->isCompleted());
    EXPECT_FALSE(task->isPastDue());
    EXPECT_FALSE(task->isDueTodayOrEarlier());
    EXPECT_EQ(task->dueDays(), 0);
    // With no reminder there is no list to take an identifier from, so this fixed text comes back.
    EXPECT_EQ(task->calendarId(), "NO CALENDAR");
    EXPECT_EQ(task->notesColor(), Color::secondaryLabel());
    EXPECT_EQ(task->titleColor(), Color::label());
    // From level 0 the next level up is 1, and there is none below.
    EXPECT_EQ(task->nextPriority(), 1);
    EXPECT_EQ(task->previousPriority(), 0);

    // Setters have nothing to write to, except the stored completion.
    task->setTitle("x");
    task->setNotes(QString("y"));
    task->setPriority(3);
    task->setDueDate(now());
    EXPECT_EQ(task->title(), std::nullopt);
    EXPECT_EQ(task->dueDate(), std::nullopt);
    // setIsCompleted still writes the task's own stored flag and stamps it with now(), while
    // isCompleted, which reads the reminder, stays false.
    task->setIsCompleted(true);
    EXPECT_TRUE(task->completed());
    EXPECT_FALSE(task->isCompleted());
    EXPECT_EQ(task->timestamp(), now());
}

// A local 17:30 is handed over as UTC; the reminder must keep it as 17:30 in the system zone, not
// as the UTC hour.
TEST_F(TaskTest, DueDateSetsComponentsInTheLocalZoneAndReplacesOnlyTarvosAlarms) {
    Task* task = taskDue(std::nullopt);
    tarvo::Reminder reminder = task->reminder();
    const tarvo::Alarm other =
        tarvo::Alarm::withAbsoluteDate(now().addDays(2), tarvo::Alarm::Origin::otherProgram);
    // Two alarms made by Tarvo surround one marked as from another program, to show that only
    // Tarvo's own are replaced.
    reminder.setAlarms({tarvo::Alarm::withAbsoluteDate(now()), other,
                        tarvo::Alarm::withAbsoluteDate(now().addDays(1))});
    const QDateTime due(QDate(2024, 3, 12), QTime(17, 30));
    task->setDueDate(due.toUTC());
    ASSERT_TRUE(reminder.dueDateComponents());
    EXPECT_EQ(reminder.dueDateComponents()->hour, 17);
    EXPECT_EQ(reminder.dueDateComponents()->timeZone, QTimeZone::systemTimeZone());
    EXPECT_EQ(task->dueDate(), due);
    // The other program's alarm keeps first place, and Tarvo's two alarms give way to a single one
    // at the new due date.
    EXPECT_EQ(reminder.alarms(), (QList<tarvo::Alarm>{other, tarvo::Alarm::withAbsoluteDate(due)}));

    // Clearing the due date drops its components and Tarvo's alarms; the other program's alarm
    // stays.
    task->setDueDate(std::nullopt);
    EXPECT_FALSE(reminder.dueDateComponents());
    EXPECT_EQ(reminder.alarms(), QList<tarvo::Alarm>{other});
}

TEST_F(TaskTest, CompletingSetsReminderAndMirrorAndDropsTarvosAlarms) {
    // Due tomorrow, so the task carries a Tarvo alarm that completion can drop.
    Task* task = taskDue(now().addDays(1));
    const tarvo::Alarm other =
        tarvo::Alarm::withAbsoluteDate(now().addDays(2), tarvo::Alarm::Origin::otherProgram);
    task->reminder().addAlarm(other);
    task->setIsCompleted(true);
    EXPECT_TRUE(task->isCompleted());
    EXPECT_TRUE(task->completed());
    EXPECT_TRUE(task->completionDate().has_value());
    EXPECT_EQ(task->reminder().alarms(), QList<tarvo::Alarm>{other});
    // Completed notes take the tertiary colour instead of the secondary one an open task shows.
    EXPECT_EQ(task->notesColor(), Color::tertiaryLabel());
    task->setIsCompleted(false);
    EXPECT_FALSE(task->isCompleted());
    EXPECT_FALSE(task->completed());
}

// The cases assume the fixture's now() falls on 10 March 2024 with more than an hour left before
// midnight; dueDays counts whole elapsed days, positive when overdue and negative ahead, cut
// toward zero.
TEST_F(TaskTest, DueDayRulesAroundNow) {
    struct Case {
        const char* name;
        std::optional<QDateTime> due;
        bool pastDue;
        bool todayOrEarlier;
        int dueDays;
    };
    const std::vector<Case> cases = {
        {"no due date", std::nullopt, false, false, 0},
        {"now", now(), true, true, 0},
        {"in one hour", hoursFromNow(1), false, true, 0},
        {"late tonight", QDateTime(QDate(2024, 3, 10), QTime(23, 59)), false, true, 0},
        {"just after midnight", QDateTime(QDate(2024, 3, 11), QTime(0, 0)), false, false, 0},
        {"23 hours ago", hoursFromNow(-23), true, true, 0},
        {"24 hours ago", hoursFromNow(-24), true, true, 1},
        {"3 days ago", now().addDays(-3), true, true, 3},
        {"3 days 1 hour ahead", hoursFromNow(73), false, false, -3},
        {"25 hours ahead", hoursFromNow(25), false, false, -1},
    };
    for (const Case& c : cases) {
        Task* task = taskDue(c.due);
        EXPECT_EQ(task->isPastDue(), c.pastDue) << c.name;
        EXPECT_EQ(task->isDueTodayOrEarlier(), c.todayOrEarlier) << c.name;
        EXPECT_EQ(task->dueDays(), c.dueDays) << c.name;
    }

    // Whole days follow the wall clock across the change to summer time (a 23-hour day).
    brax::Clock::setNow(QDateTime(QDate(2024, 3, 31), QTime(12, 0)));
    // From 30 March 12:00 to 31 March 12:00 is one wall-clock day, so 1, though fewer hours pass;
    // from 12:30 the wall clock has not come round yet, so 0.
    EXPECT_EQ(taskDue(QDateTime(QDate(2024, 3, 30), QTime(12, 0)))->dueDays(), 1);
    EXPECT_EQ(taskDue(QDateTime(QDate(2024, 3, 30), QTime(12, 30)))->dueDays(), 0);
}

// The colour setting is static and shared by every task, so each case sets it before building its
// task.
TEST_F(TaskTest, TitleColoursFollowDueDaysCompletionAndTheSetting) {
    struct Case {
        const char* name;
        std::optional<QDateTime> due;
        bool completed;
        bool colorize;
        Color expected;
    };
    const std::vector<Case> cases = {
        {"3 days overdue", now().addDays(-3), false, true, Color::systemOrange()},
        {"6 days 23 hours overdue", hoursFromNow(-167), false, true, Color::systemOrange()},
        {"7 days overdue", now().addDays(-7), false, true, Color::systemRed()},
        {"10 days overdue", now().addDays(-10), false, true, Color::systemRed()},
        {"due later today", hoursFromNow(2), false, true, Color::systemOrange()},
        {"due in 2 days", now().addDays(2), false, true, Color::label()},
        {"no due date", std::nullopt, false, true, Color::label()},
        {"3 days overdue, off", now().addDays(-3), false, false, Color::label()},
        {"10 days overdue, off", now().addDays(-10), false, false, Color::label()},
        {"completed", now().addDays(-3), true, true, Color::tertiaryLabel()},
        {"completed, red", now().addDays(-10), true, true, Color::tertiaryLabel()},
        {"completed, off", now().addDays(-10), true, false, Color::tertiaryLabel()},
    };
    for (const Case& c : cases) {
        Task::setColorizeTitles(c.colorize);
        Task* task = taskDue(c.due);
        if (c.completed)
            task->reminder().setCompleted(true);
        EXPECT_EQ(task->titleColor(), c.expected) << c.name;
    }
}

TEST_F(TaskTest, FiltersAndCompoundFilter) {
    // Due two hours ago, flagged and at the top level, so it is the only task that can pass the
    // flagged and top filters.
    Task* flaggedTop = taskDue(hoursFromNow(-2), "flagged top");
    flaggedTop->setFlagged(true);
    flaggedTop->setPriority(3);
    Task* tomorrow = taskDue(QDateTime(QDate(2024, 3, 11), QTime(0, 0)), "tomorrow");
    tomorrow->setPriority(2);
    Task* tonight = taskDue(QDateTime(QDate(2024, 3, 10), QTime(23, 59)), "tonight");
    Task* undated = taskDue(std::nullopt, "undated");

    // Runs a filter over the four tasks in a fixed order, so results compare as ordered lists.
    const auto passing = [&](const Task::Filter& filter) {
        std::vector<Task*> result;
        for (Task* task : {flaggedTop, tomorrow, tonight, undated}) {
            if (filter(task))
                result.push_back(task);
        }
        return result;
    };
    using Tasks = std::vector<Task*>;
    EXPECT_EQ(passing(Task::filterForFlaggedTasks()), (Tasks{flaggedTop}));
    // Today means due today or earlier, so the task due at 23:59 counts and the one due at
    // midnight does not.
    EXPECT_EQ(passing(Task::filterForTodayTasks()), (Tasks{flaggedTop, tonight}));
    // Upcoming takes only the dated task beyond today; the undated task passes neither this filter
    // nor today's.
    EXPECT_EQ(passing(Task::filterForUpcomingTasks()), (Tasks{tomorrow}));
    EXPECT_EQ(passing(Task::filterForTopTasks()), (Tasks{flaggedTop}));
    // Levels 2 and below pass, which takes in the two tasks left at priority 0.
    EXPECT_EQ(passing(Task::filterForTasksBy(2, std::less_equal<int>())),
              (Tasks{tomorrow, tonight, undated}));

    // Absent filters, the nullopt an empty search yields among them, are dropped, and an empty
    // compound filter passes every task.
    const Task::CompoundFilter none({std::nullopt, Task::filterForSearch(""), std::nullopt});
    EXPECT_TRUE(none.filters.empty());
    EXPECT_EQ(passing([&](const Task* t) { return none.evaluate(t); }),
              (Tasks{flaggedTop, tomorrow, tonight, undated}));
    int calls = 0;
    const Task::CompoundFilter both(
        {Task::filterForTodayTasks(), std::nullopt, Task::Filter([&](const Task* t) {
             ++calls;
             return t->flagged();
         })});
    EXPECT_EQ(passing([&](const Task* t) { return both.evaluate(t); }), (Tasks{flaggedTop}));
    // Only flaggedTop and tonight pass the today filter, so the counting filter runs once for each
    // of them.
    EXPECT_EQ(calls, 2); // stops at the first failing filter
}

TEST_F(TaskTest, SearchIgnoresCaseAndDiacriticsInTitleThenNotes) {
    struct Case {
        const char* search;
        const char* title;
        std::optional<QString> notes;
        bool passes;
    };
    // Matching ignores case and accents both ways and tries the notes when the title fails; the
    // text is not split into words, so "lait au" finds nothing in "Café au lait".
    const std::vector<Case> cases = {
        {"cafe", "Café au lait", std::nullopt, true},
        {"CAFÉ", "café", std::nullopt, true},
        {"Ubung", "Klavierübung", std::nullopt, true},
        {"milk", "Buy MILK", std::nullopt, true},
        {"bread", "Groceries", QString("whole-grain BREAD"), true},
        {"tea", "Groceries", QString("coffee"), false},
        {"lait au", "Café au lait", std::nullopt, false},
    };
    for (const Case& c : cases) {
        Task* task = taskDue(std::nullopt, c.title);
        task->setNotes(c.notes);
        const auto filter = Task::filterForSearch(QString::fromUtf8(c.search));
        ASSERT_TRUE(filter);
        EXPECT_EQ((*filter)(task), c.passes) << c.search << " in " << c.title;
    }
    // An empty search yields no filter at all, and a task without a reminder fails any search.
    EXPECT_FALSE(Task::filterForSearch(""));
    EXPECT_FALSE((*Task::filterForSearch("x"))(brax::createObject<Task>(context())));
}

// Ascending sorters answer true for equal keys and descending ones false, so neither is a strict
// ordering; a and b are set up to share title, due date and priority.
TEST_F(TaskTest, SortersAnswerTrueForEqualKeysOnlyWhenAscending) {
    Task* a = taskDue(now().addDays(1), "Same");
    Task* b = taskDue(now().addDays(1), "Same");
    a->setPriority(2);
    b->setPriority(2);
    for (const auto& [name, ascending, descending] :
         std::vector<std::tuple<const char*, Task::Sorter, Task::Sorter>>{
             {"priority", Task::sorterForPriority(true), Task::sorterForPriority(false)},
             {"due date", Task::sorterForDueDate(true), Task::sorterForDueDate(false)},
             {"creation date", Task::sorterForCreationDate(true),
              Task::sorterForCreationDate(false)}}) {
        EXPECT_TRUE(ascending(a, b)) << name;
        EXPECT_FALSE(descending(a, b)) << name;
    }
    EXPECT_TRUE(Task::sorterForTitle()(a, b));

    b->setPriority(3);
    // Ascending puts level 2 before 3; descending puts 3 before 2.
    EXPECT_TRUE(Task::sorterForPriority(true)(a, b));
    EXPECT_FALSE(Task::sorterForPriority(true)(b, a));
    EXPECT_TRUE(Task::sorterForPriority(false)(b, a));

    // Tasks without a due date come after every dated task, whichever the direction.
    Task* undated = taskDue(std::nullopt, "undated");
    Task* undated2 = taskDue(std::nullopt, "undated 2");
    Task* yesterday = taskDue(now().addDays(-1));
    for (const bool ascending : {true, false}) {
        const Task::Sorter byDue = Task::sorterForDueDate(ascending);
        // Undated tasks fall after dated ones in either direction, and two undated tasks count as
        // equal keys, so their answer follows the direction.
        EXPECT_FALSE(byDue(undated, a)) << ascending;
        EXPECT_TRUE(byDue(a, undated)) << ascending;
        EXPECT_TRUE(byDue(yesterday, undated)) << ascending;
        EXPECT_EQ(byDue(undated, undated2), ascending);
    }

    // Titles: plain code-point order, missing title as "".
    const Task::Sorter byTitle = Task::sorterForTitle();
    Task* upper = taskDue(std::nullopt, "Banana");
    Task* lower = taskDue(std::nullopt, "apple");
    // In code-point order the capital B (U+0042) comes before the small a (U+0061).
    EXPECT_TRUE(byTitle(upper, lower));
    EXPECT_FALSE(byTitle(lower, upper));
    Task* untitled = brax::createObject<Task>(context());
    // A missing title sorts as the empty string, ahead of any title.
    EXPECT_TRUE(byTitle(untitled, upper));
    upper->setTitle(QString::fromUtf8("e\u0301"));
    lower->setTitle(QString::fromUtf8("\u00e9"));
    // The decomposed and the precomposed é compare as equal keys, so both orders answer true.
    EXPECT_TRUE(byTitle(upper, lower) && byTitle(lower, upper));
}

TEST_F(TaskTest, OverdueOnTopWithTheStableSort) {
    Task* pastDue1 = taskDue(hoursFromNow(-5), "past 1");
    Task* laterToday1 = taskDue(hoursFromNow(1), "later 1");
    Task* tomorrow = taskDue(now().addDays(1), "tomorrow");
    Task* laterToday2 = taskDue(hoursFromNow(2), "later 2");
    Task* pastDue2 = taskDue(hoursFromNow(-1), "past 2");
    // A task due later today ranks before one due tomorrow, and past-due tasks rank before both.
    const Task::Sorter onTop = Task::sorterForOverdueOnTop();
    EXPECT_TRUE(onTop(laterToday1, tomorrow));
    EXPECT_FALSE(onTop(tomorrow, laterToday1));

    const std::vector<Task*> input{pastDue1, laterToday1, tomorrow, laterToday2, pastDue2};
    // The expected list is the exact order stableSorted must give for this input: both past-due
    // tasks first in their input order, the task due tomorrow last.
    EXPECT_EQ(brax::stableSorted(input, onTop),
              (std::vector<Task*>{pastDue1, pastDue2, laterToday2, laterToday1, tomorrow}));
}

} // namespace
