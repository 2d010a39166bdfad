// SPDX-License-Identifier: GPL-3.0-or-later
// The task list's row model against a real local store and mirror: row building over the view
// settings, the mode and sort tables, overdue on top, lookups, repositioning, fetching and the
// settings that rebuild the rows.
#include "TaskListFixture.h"

#include <BraxCore/StableSorted.h>

#include <QtMessageHandler>

#include <mutex>

using tarvo::app::MainViewModel;

namespace {

// Collects the log lines written while it lives.
class LogCapture {
public:
    // Qt calls the handler as a plain function that cannot reach this object, so the captured
    // lines and their mutex are function-local statics shared by every LogCapture. The constructor
    // clears them first, so a capture sees only what is logged after it starts, and it keeps the
    // replaced handler for the destructor.
    LogCapture() {
        std::lock_guard lock(mutex());
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    // Puts back the handler that was in place before, so a capture made inside a loop iteration
    // stops recording when that iteration ends.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList captured() const {
        std::lock_guard lock(mutex());
        return lines();
    }

private:
    static std::mutex& mutex() {
        static std::mutex instance;
        return instance;
    }
    static QStringList& lines() {
        static QStringList instance;
        return instance;
    }
    // Only the message text is kept and the type and context are dropped, so tests match the exact
    // wording, such as "Unknown due mode -1". The lock guards the shared list while a test reads
    // it.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) {
        std::lock_guard lock(mutex());
        lines() << message;
    }
    QtMessageHandler m_previous;
};

class MainViewModelTest : public TaskListFixture {};

TEST_F(MainViewModelTest, BuildsRowsForTheViewSettings) {
    struct Case {
        int viewMode;
        bool showListHeaders;
        bool hideEmptyLists;
        QStringList rows;
        std::vector<int> listIndices;
    };
    // listIndices are the row numbers of the header rows. In the first case [Alpha] is row 0, its
    // two tasks are rows 1 and 2, [Beta] is row 3 and [Delta] is row 4. View mode 1 shows headers
    // even with ShowListHeaders off. Hiding empty lists removes only [Beta], which moves [Delta]
    // up to row 3.
    const Case cases[] = {
        {1, false, false, {"[Alpha]", "a-high", "a-low", "[Beta]", "[Delta]", "d"}, {0, 3, 4}},
        {0, true, false, {"[Alpha]", "a-high", "a-low", "[Beta]", "[Delta]", "d"}, {0, 3, 4}},
        {0, false, false, {"a-high", "a-low", "d"}, {}},
        {1, false, true, {"[Alpha]", "a-high", "a-low", "[Delta]", "d"}, {0, 3}},
        {0, false, true, {"a-high", "a-low", "d"}, {}},
    };
    tarvo::List* alpha = makeList("Alpha");
    tarvo::List* beta = makeList("Beta");
    tarvo::List* gamma = makeList("Gamma", false);
    tarvo::List* delta = makeList("Delta");
    // a-low is made before a-high, so a-high coming first in every case shows the rows are sorted
    // by the third argument, highest first, not by creation order. g belongs to Gamma and appears
    // in no case.
    makeTask("a-low", alpha, 1);
    makeTask("g", gamma, 3);
    makeTask("a-high", alpha, 3);
    makeTask("d", delta, 2);

    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("view mode %1, headers %2, hide empty %3")
                         .arg(c.viewMode)
                         .arg(c.showListHeaders)
                         .arg(c.hideEmptyLists)
                         .toStdString());
        // All three settings are written in every case, so no case depends on what the one before
        // left in the defaults.
        defaults->set("ViewMode", c.viewMode);
        defaults->set("ShowListHeaders", c.showListHeaders);
        defaults->set("HideEmptyLists", c.hideEmptyLists);
        model->updateFilter();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(model->listIndices(), c.listIndices);
        for (int row = 0; row < int(model->filteredItems().size()); ++row)
            EXPECT_EQ(model->isGroupRow(row), c.rows[row].startsWith('[')) << row;
        // The counts do not change with the view settings: Beta still counts 0 when its header is
        // hidden.
        EXPECT_EQ(alpha->filteredCount(), 2);
        EXPECT_EQ(beta->filteredCount(), 0);
        EXPECT_EQ(delta->filteredCount(), 1);
        // A hidden list is left out entirely, its count untouched.
        EXPECT_FALSE(gamma->filteredCount().has_value());
    }
}

TEST_F(MainViewModelTest, FiltersByListingAndDueModes) {
    struct Case {
        int listingMode;
        int dueMode;
        QStringList rows;
        QString logged;
    };
    const QStringList all{"[Inbox]", "top", "flag", "today", "overdue", "later", "plain"};
    // Listing mode 1 keeps only the priority-3 task and mode 2 only the flagged one. Due mode 1
    // keeps the task due in an hour and the one two days past, and mode 2 keeps the one due in
    // three days. Combining 1 and 1 leaves only the header, since top has no due date. An unknown
    // mode filters nothing and logs one line naming it.
    const Case cases[] = {
        {0, 0, all, {}},
        {1, 0, {"[Inbox]", "top"}, {}},
        {2, 0, {"[Inbox]", "flag"}, {}},
        {0, 1, {"[Inbox]", "today", "overdue"}, {}},
        {0, 2, {"[Inbox]", "later"}, {}},
        {1, 1, {"[Inbox]"}, {}},
        {5, 0, all, "Unknown listing mode 5"},
        {0, -1, all, "Unknown due mode -1"},
    };
    tarvo::List* inbox = makeList("Inbox");
    makeTask("top", inbox, 3);
    makeTask("flag", inbox, 0, std::nullopt, true);
    makeTask("today", inbox, 0, now.addSecs(3600));
    makeTask("overdue", inbox, 0, now.addDays(-2));
    makeTask("later", inbox, 0, now.addDays(3));
    makeTask("plain", inbox, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("listing %1, due %2").arg(c.listingMode).arg(c.dueMode).toStdString());
        // A fresh capture per case, made before the filter lookups, so the compared log holds
        // exactly the lines from this case's lookups and rebuild.
        LogCapture log;
        model->listingModeFilter = MainViewModel::listingFilterForMode(c.listingMode);
        model->dueModeFilter = MainViewModel::dueFilterForMode(c.dueMode);
        model->updateFilter();
        EXPECT_EQ(rows(), c.rows);
        const QStringList expected = c.logged.isEmpty() ? QStringList() : QStringList{c.logged};
        EXPECT_EQ(log.captured(), expected);
    }
}

TEST_F(MainViewModelTest, SortsBySortMode) {
    struct Case {
        int sortMode;
        QStringList rows;
    };
    // For mode 3, b is due two days ago, a tomorrow and c in three days, and d has no date so it
    // goes last: b, a, c, d. Mode 2 reverses the dated ones but still puts d last.
    const Case cases[] = {
        {0, {"a", "c", "b", "d"}}, // priority, highest first
        {1, {"d", "b", "c", "a"}}, // priority, lowest first
        {2, {"c", "a", "b", "d"}}, // due date, latest first; no date last
        {3, {"b", "a", "c", "d"}}, // due date, earliest first; no date last
        {4, {"a", "b", "c", "d"}}, // title
        {7, {"a", "c", "b", "d"}}, // unknown: as mode 0
    };
    defaults->set("ViewMode", 0);
    defaults->set("ShowListHeaders", false);
    tarvo::List* list = makeList("Inbox");
    makeTask("b", list, 1, now.addDays(-2));
    makeTask("a", list, 3, now.addDays(1));
    makeTask("c", list, 2, now.addDays(3));
    makeTask("d", list, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortMode);
        LogCapture log;
        model->setSortMode(c.sortMode);
        model->updateFilter();
        EXPECT_EQ(rows(), c.rows);
        // The log is only searched for this line, so other lines may appear. The line must be
        // there for mode 7 and absent for every known mode.
        EXPECT_EQ(log.captured().contains("Unknown sorting mode 7"), c.sortMode == 7);
    }
}

// The rows are sorted from keys read once per task; they must come out exactly as the task
// sorters order them under the stable sort, ties and all.
TEST_F(MainViewModelTest, SortsExactlyAsTheTaskSorters) {
    defaults->set("ViewMode", 0);
    defaults->set("ShowListHeaders", false);
    tarvo::List* list = makeList("Inbox");
    // The titles include a case pair, a precomposed and a decomposed accented e, a duplicate and
    // an empty title, so the title sort meets ties and lookalike strings.
    const QString titles[] = {"b", "a", "B", "é", QStringLiteral("e\u0301"), "a", "", "z"};
    const std::optional<QDateTime> dues[] = {std::nullopt, now.addDays(-1), now.addSecs(3600), now,
                                             now.addDays(2), now.addDays(-1), now.addSecs(-60),
                                             // The last moment of today and the first of tomorrow.
                                             QDateTime(now.date(), QTime(23, 59, 59)),
                                             QDateTime(now.date().addDays(1), QTime(0, 0))};
    // The loop makes 45 tasks. Priorities (i*7)%4 cycle through 0, 3, 2, 1, and because 5 and 9
    // share no factor, (i*5)%9 reaches every due value. For i = 1 that gives title a, priority 3,
    // due a day ago.
    for (int i = 0; i < 45; ++i)
        makeTask(titles[i % 8], list, (i * 7) % 4, dues[(i * 5) % 9]);

    for (int mode = 0; mode <= 6; ++mode) {
        for (const bool overdueOnTop : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mode %1, overdue on top %2")
                             .arg(mode)
                             .arg(overdueOnTop)
                             .toStdString());
            defaults->set("SortOverdueOnTop", overdueOnTop);
            model->setSortMode(mode);
            model->updateFilter();
            // The expected order comes from model->tasks through the same stable sort, then a
            // second stable pass with the overdue-on-top ordering. Pointers are compared, so tasks
            // with equal keys must land in the same places, not merely under equal titles.
            std::vector<tarvo::Task*> expected =
                brax::stableSorted(model->tasks, MainViewModel::sorterForSortMode(mode));
            if (overdueOnTop)
                expected = brax::stableSorted(expected, tarvo::Task::sorterForOverdueOnTop());
            const std::vector<tarvo::Item*> expectedRows(expected.begin(), expected.end());
            EXPECT_EQ(model->filteredItems(), expectedRows);
        }
    }
}

TEST_F(MainViewModelTest, SortsOverdueOnTopAfterTheSortMode) {
    defaults->set("ViewMode", 0);
    defaults->set("ShowListHeaders", false);
    tarvo::List* list = makeList("Inbox");
    makeTask("a-tomorrow", list, 0, now.addDays(1));
    makeTask("b-overdue", list, 0, now.addDays(-1));
    makeTask("c-later-today", list, 0, now.addSecs(6 * 3600));
    makeTask("d-no-date", list, 0);
    makeTask("e-overdue", list, 0, now.addDays(-2));
    makeTask("f-later-today", list, 0, now.addSecs(8 * 3600));
    // Title order is used, so the second update differs from the first only by the overdue
    // setting.
    model->setSortMode(4);

    model->updateFilter();
    EXPECT_EQ(rows(), QStringList({"a-tomorrow", "b-overdue", "c-later-today", "d-no-date",
                                   "e-overdue", "f-later-today"}));

    // Past-due tasks keep the title order among themselves; two tasks due later today swap,
    // because the ordering answers true for both orders of such a pair.
    defaults->set("SortOverdueOnTop", true);
    model->updateFilter();
    EXPECT_EQ(rows(), QStringList({"b-overdue", "e-overdue", "f-later-today", "c-later-today",
                                   "a-tomorrow", "d-no-date"}));
}

TEST_F(MainViewModelTest, FindsTheTaskOrListOfTheClickedOrSelectedRow) {
    struct Case {
        int clicked;
        int selected;
        QString task;
        QString list;
    };
    // A clicked row of 0 or more wins over the selection: clicked 0 gives the Inbox header's list
    // even with task row 1 selected, while clicked -1 falls back to the selection. A header row
    // yields a list but no task, a task row a task but no list, and rows past the end (3, 99)
    // yield neither.
    const Case cases[] = {
        {-1, -1, {}, {}},     {-1, 1, "first", {}}, {0, 1, {}, "Inbox"},
        {2, 0, "second", {}}, {3, -1, {}, {}},      {-1, 99, {}, {}},
    };
    tarvo::List* list = makeList("Inbox");
    makeTask("first", list, 3);
    makeTask("second", list, 1);
    model->updateFilter();

    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("clicked %1, selected %2").arg(c.clicked).arg(c.selected).toStdString());
        table.clicked = c.clicked;
        table.selected = c.selected;
        tarvo::Task* task = model->selectedTask();
        tarvo::List* shown = model->selectedList();
        EXPECT_EQ(task ? task->title().value_or("") : QString(), c.task);
        EXPECT_EQ(shown ? shown->title() : QString(), c.list);
    }
}

TEST_F(MainViewModelTest, RepositionsARowInOneBatch) {
    tarvo::List* list = makeList("Inbox");
    tarvo::Task* first = makeTask("first", list, 3);
    makeTask("second", list, 1);
    model->updateFilter();

    // Dropping first's priority from 3 to 0 moves it below second, from row 1 to row 2. The table
    // sees one begin/end pair around the deselect, removal and insertion, and no reload.
    first->setPriority(0);
    model->repositionRow(first);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "second", "first"}));
    EXPECT_EQ(table.log, QStringList({"begin", "deselect 1", "remove 1 1", "insert 2 1", "end"}));

    table.log.clear();
    model->repositionRow(nullptr);
    EXPECT_TRUE(table.log.isEmpty());
}

TEST_F(MainViewModelTest, RefetchesOpenOrCompletedTasksOfAllLists) {
    tarvo::List* work = makeList("Work");
    tarvo::List* homeList = makeList("Home");
    makeTask("open", work, 0);
    // done is completed and saved back through the store, so the fetch finds it completed.
    // Clearing model->tasks means every row checked below must come from the refetch.
    tarvo::Task* done = makeTask("done", homeList, 0);
    done->setIsCompleted(true);
    calendarIO->save(done, false);
    model->tasks.clear();

    model->refetchTasks();
    // The fetch finishes asynchronously, so the test waits for stop before reading the rows.
    ASSERT_WAIT_UNTIL(ui.log.contains("stop"));
    // Lists keep the order they were made in.
    EXPECT_EQ(rows(), QStringList({"[Work]", "open", "[Home]"}));
    EXPECT_EQ(ui.log, QStringList({"spin", "stop", "focus"}));
    EXPECT_EQ(table.log, QStringList({"deselectAll", "reload", "scroll 0"}));

    ui.log.clear();
    defaults->set("ShowCompletedTasks", true);
    model->refetchTasks();
    ASSERT_WAIT_UNTIL(ui.log.contains("stop"));
    // Showing completed tasks replaces the open ones rather than adding to them: Work keeps its
    // header with no open task under it.
    EXPECT_EQ(rows(), QStringList({"[Work]", "[Home]", "done"}));
}

TEST_F(MainViewModelTest, SettingsTriggerTheirRebuild) {
    struct Case {
        const char* key;
        QVariant value;
        QString uiLine;
        QString tableLine;
    };
    const Case cases[] = {
        {"SortOverdueOnTop", true, {}, "reload"},
        {"DefaultTheme", 1, "theme", {}},
        {"MinimalistMode", true, "minimalist 1 1", {}},
        {"TableAlternatingRows", true, "alternating 1", {}},
        {"ShowListHeaders", false, "spin", {}},
        {"AutoHidePriority", true, "spin", {}},
    };
    // viewDidLoad logs the starting minimalist and alternating-row state. Each case then changes
    // one setting with no updateFilter call, so any rebuild seen comes from setting the value.
    model->viewDidLoad();
    EXPECT_EQ(ui.log, QStringList({"minimalist 0 0", "alternating 0"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ui.log.clear();
        table.log.clear();
        defaults->set(c.key, c.value);
        EXPECT_EQ(ui.log.contains(c.uiLine), !c.uiLine.isEmpty()) << ui.log.join(',').toStdString();
        EXPECT_EQ(table.log.contains(c.tableLine), !c.tableLine.isEmpty())
            << table.log.join(',').toStdString();
    }

    defaults->set("ColorizeTaskTitles", false);
    // Task::colorizeTitles is class-wide and follows each write of the setting in both directions.
    EXPECT_FALSE(tarvo::Task::colorizeTitles());
    defaults->set("ColorizeTaskTitles", true);
    EXPECT_TRUE(tarvo::Task::colorizeTitles());
}

TEST_F(MainViewModelTest, DeselectingEverythingReappliesTheFilter) {
    tarvo::List* list = makeList("Inbox");
    tarvo::Task* task = makeTask("flagged", list, 0, std::nullopt, true);
    // Listing mode 2 shows only flagged tasks. Selecting row 1 records it as the previous
    // selection.
    model->listingModeFilter = MainViewModel::listingFilterForMode(2);
    model->updateFilter();
    model->selectionDidChange(1);
    EXPECT_EQ(model->previousSelection, 1);

    // Edited while selected: it stays until the selection goes away.
    task->setFlagged(false);
    EXPECT_EQ(rows(), QStringList({"[Inbox]", "flagged"}));
    // Clearing the selection reapplies the filter and drops the now unflagged task, and the table
    // receives a single reload.
    model->selectionDidChange(-1);
    EXPECT_EQ(model->previousSelection, -1);
    EXPECT_EQ(rows(), QStringList({"[Inbox]"}));
    EXPECT_EQ(table.log, QStringList({"reload"}));
}

} // namespace
