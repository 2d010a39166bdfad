// SPDX-License-Identifier: GPL-3.0-or-later
// Subtasks under their parents, tags and start dates of task mirrors.
#include "EntityTestSupport.h"

#include <TarvoKit/Entities/TaskTree.h>
#include <TarvoKit/EventStore/EventStoreError.h>

#include <chrono>

using tarvo::Task;
using tarvo::TaskTree;

namespace {

using Nodes = std::vector<TaskTree::Node>;

// "index:depth" for each row, for short expectations.
std::vector<std::string> shape(const Nodes& nodes) {
    // Rows refer to nodes by their index in the input, so the uid printed is that of the node as
    // given.
    std::vector<std::string> out;
    for (const TaskTree::Row& row : TaskTree::ordered(TaskTree::parents(nodes)))
        out.push_back(nodes[row.index].uid.toStdString() + ":" + std::to_string(row.depth));
    return out;
}

// Each node is list, uid and parent uid; roots keep their input order, a then z, and b1 lands
// under a though it is given before its parent.
TEST(TaskTree, ChildrenFollowTheirParentInTheirOwnOrder) {
    const Nodes nodes{
        {"l", "b1", "a"}, {"l", "a", ""}, {"l", "c", "b2"}, {"l", "b2", "a"}, {"l", "z", ""}};
    EXPECT_EQ(shape(nodes), (std::vector<std::string>{"a:0", "b1:1", "b2:1", "c:2", "z:0"}));
}

// A parent holds a task only when it exists in the same list and is not the task itself; otherwise
// the task becomes a root.
TEST(TaskTree, ParentsThatCannotHoldTheTaskLeaveItAtTheTopLevel) {
    const struct {
        const char* name;
        Nodes nodes;
        std::vector<std::string> rows;
    } cases[] = {
        {"missing parent", {{"l", "a", "gone"}}, {"a:0"}},
        {"parent in another list", {{"l", "a", ""}, {"m", "b", "a"}}, {"a:0", "b:0"}},
        {"its own parent", {{"l", "a", "a"}}, {"a:0"}},
        {"two in a loop open at the first", {{"l", "a", "b"}, {"l", "b", "a"}}, {"a:0", "b:1"}},
        {"a loop of three under a chain",
         {{"l", "x", "c"}, {"l", "b", "a"}, {"l", "c", "b"}, {"l", "a", "c"}},
         {"b:0", "c:1", "x:2", "a:2"}},
        {"a duplicate UID: children hang under the first",
         {{"l", "p", ""}, {"l", "p", ""}, {"l", "c", "p"}},
         {"p:0", "c:1", "p:0"}},
    };
    // In the loop a, c, b the first member given is b, so the loop opens there: c hangs under b,
    // and c's children x and a follow at depth 2 in input order.
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.nodes), c.rows) << c.name;
}

TEST(TaskTree, LongChainsAndLoopsStayLinear) {
    // 50,000 tasks: a chain (each the parent of the next, given in reverse) closed into a loop.
    constexpr int kCount = 50000;
    Nodes nodes;
    nodes.reserve(kCount);
    // Pushed from the highest uid down, node i names i-1 as parent and uid 0 names 49999, closing
    // the loop; index 0 holds uid 49999 and the last index holds uid 0.
    for (int i = kCount - 1; i >= 0; --i)
        nodes.push_back({"l", QString::number(i), QString::number((i + kCount - 1) % kCount)});
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> parents = TaskTree::parents(nodes);
    const std::vector<TaskTree::Row> rows = TaskTree::ordered(parents);
    // The five-second bound for 50,000 nodes fails if the walk grows far faster than the count.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_EQ(rows.size(), nodes.size());
    // The loop opens at the first node given; everything hangs below it.
    EXPECT_EQ(parents[0], -1);
    // From the root at index 0 the chain runs through uid 0 up to uid 49998, so the last row sits
    // 49,999 levels deep.
    EXPECT_EQ(rows.back().depth, kCount - 1);
    // The second index is the ancestor: the last node lies under the root, and the root lies under
    // no one.
    EXPECT_TRUE(TaskTree::isWithin(parents, kCount - 1, 0));
    EXPECT_FALSE(TaskTree::isWithin(parents, 0, 1));
}

using TaskDetailsTest = EntityTest;

TEST_F(TaskDetailsTest, TagsAreToldApartIgnoringCaseAndKeepTheirSpelling) {
    Task* task = taskDue(std::nullopt);
    task->setCategories({"Home", "Garden"});
    // Tags compare ignoring case and blank tags are refused; an accepted tag is trimmed, so " Lake
    // " is stored as "Lake".
    EXPECT_FALSE(task->addCategory("home"));
    EXPECT_FALSE(task->addCategory("  "));
    EXPECT_TRUE(task->addCategory(" Lake "));
    EXPECT_EQ(task->reminder().categories(), (QStringList{"Home", "Garden", "Lake"}));
    // Removal also ignores case and answers false once the tag is gone.
    EXPECT_TRUE(task->removeCategory("GARDEN"));
    EXPECT_FALSE(task->removeCategory("garden"));
    EXPECT_EQ(task->categories(), (QStringList{"Home", "Lake"}));
    EXPECT_TRUE(Task::filterForCategory("lake")(task));

    // "tag:" words narrow the search; the other words search as before.
    task->setTitle("Mow the lawn");
    // Each tag: word must name one of the task's tags and the remaining words must match as in a
    // plain search; a bare "tag:" passes nothing.
    const struct {
        const char* search;
        bool passes;
    } searches[] = {{"tag:home", true},  {"tag:HOME lawn", true},     {"tag:home boat", false},
                    {"tag:work", false}, {"tag:home tag:lake", true}, {"tag:home tag:x", false},
                    {"tag:", false}};
    for (const auto& c : searches)
        EXPECT_EQ((*Task::filterForSearch(c.search))(task), c.passes) << c.search;
}

TEST_F(TaskDetailsTest, AStartInTheFutureIsNotStartedAndNeverAfterTheDueDate) {
    // Due in three days with no start set, so the task counts as started.
    Task* task = taskDue(now().addDays(3));
    EXPECT_FALSE(task->isNotStartedYet());
    task->setStartDate(now().addDays(1));
    EXPECT_TRUE(task->isNotStartedYet());
    EXPECT_FALSE(Task::filterForStartedTasks()(task));
    EXPECT_EQ(task->startDate(), now().addDays(1));
    // A start after the due date throws and leaves the earlier start in place.
    EXPECT_THROW(task->setStartDate(now().addDays(4)), tarvo::EventStoreError);
    EXPECT_EQ(task->startDate(), now().addDays(1));
    task->setStartDate(now().addSecs(-60));
    EXPECT_FALSE(task->isNotStartedYet());
    task->setStartDate(std::nullopt);
    EXPECT_FALSE(task->reminder().startDateComponents());
    // A repeating task's series starts at its due date: it can be worked on before then.
    task->setStartDate(now().addDays(3));
    EXPECT_FALSE(task->isNotStartedYet());
    EXPECT_TRUE(Task::filterForStartedTasks()(task));
}

} // namespace
