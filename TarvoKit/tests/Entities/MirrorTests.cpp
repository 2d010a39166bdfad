// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntityTestSupport.h"

#include <TarvoKit/Entities/Tag.h>

#include <BraxCore/NotificationCenter.h>

#include <QFile>
#include <QStandardPaths>

using tarvo::List;
using tarvo::Tag;
using tarvo::Task;

namespace {

using MirrorTest = EntityTest;

// Two mirrors of one reminder, one stored under the source's identifier and one (younger) under
// its title, plus look-alikes of another source and another reminder: the lookup keeps the oldest
// match, attaches the reminder to it and deletes the younger one, whether or not they were saved.
TEST_F(MirrorTest, TaskLookupKeepsTheOldestMirrorAndDeletesDuplicates) {
    // The check runs once with the mirrors only pending and once after saving them, so the lookup
    // must handle both.
    for (bool saved : {false, true}) {
        // The fixture's reminder belongs to source "local-1", titled "On My Computer", in calendar
        // "list-1".
        const tarvo::Reminder r = reminder("UID-1");
        // The clock is moved before each create, so the offset in minutes sets the mirror's age.
        // The clock stays at the last offset afterwards.
        const auto mirror = [&](const QString& uid, const QString& sourceId, int minutes) {
            brax::Clock::setNow(now().addSecs(60 * minutes));
            return brax::createObject<Task>(context(), [&](Task& task) {
                task.setReminderId(uid);
                task.setSourceId(sourceId);
            });
        };
        // At -10 this is the oldest UID-1 mirror, but its source id matches neither the source's
        // identifier nor its title, so it is not a candidate.
        Task* otherSource = mirror("UID-1", "elsewhere", -10);
        // byIdentifier (minute 0) is older than byTitle (minute 5), so it is the one kept.
        Task* byIdentifier = mirror("UID-1", "local-1", 0);
        Task* byTitle = mirror("UID-1", "On My Computer", 5);
        // Older still, but it mirrors a different reminder id, so it never competes.
        Task* otherReminder = mirror("UID-2", "local-1", -20);
        if (saved)
            context().save();

        EXPECT_EQ(Task::fetch(r, context()), byIdentifier) << saved;
        EXPECT_EQ(byIdentifier->reminder(), r);
        // A deleted unsaved object may already have left the context, so either state counts as
        // deleted.
        EXPECT_TRUE(byTitle->isDeleted() || !byTitle->managedObjectContext()) << saved;
        EXPECT_FALSE(otherSource->isDeleted());
        EXPECT_FALSE(otherReminder->isDeleted());
        // A second lookup after the duplicate is gone returns the same mirror.
        EXPECT_EQ(Task::fetch(r, context()), byIdentifier);
        EXPECT_EQ(Task::fetch(reminder("UID-3"), context()), nullptr);
        context().save();
        // Three remain: byIdentifier, otherSource and otherReminder.
        EXPECT_EQ(brax::countAll<Task>(context()), 3);
        // Everything is deleted so the next pass starts from an empty store.
        for (Task* task : brax::fetchAll<Task>(context()))
            context().deleteObject(task);
        context().save();
    }
}

// The lookup of many reminders at once finds what one lookup each finds: the oldest mirror of
// each under the reminder's source (whatever the order the mirrors were made in), none for a
// mirror of another source alone, and the younger duplicates deleted.
TEST_F(MirrorTest, LookupOfManyRemindersKeepsTheOldestMirrorOfEach) {
    for (bool saved : {false, true}) {
        const auto mirror = [&](const QString& uid, const QString& sourceId, int minutes) {
            brax::Clock::setNow(now().addSecs(60 * minutes));
            return brax::createObject<Task>(context(), [&](Task& task) {
                task.setReminderId(uid);
                task.setSourceId(sourceId);
            });
        };
        // The mirrors are made youngest first, so the result has to come from their timestamps and
        // not from creation order.
        Task* byTitle = mirror("UID-1", "On My Computer", 5);
        Task* byIdentifier = mirror("UID-1", "local-1", 0);
        Task* otherSource = mirror("UID-1", "elsewhere", -10);
        Task* alone = mirror("UID-2", "local-1", -20);
        // The only UID-4 mirror is under another source, so UID-4 gets no match, yet that mirror
        // must not be deleted.
        Task* aloneElsewhere = mirror("UID-4", "elsewhere", 0);
        if (saved)
            context().save();

        // Results follow the order of this list. UID-3 has no mirror at all and gets nullptr.
        const QList<tarvo::Reminder> reminders{reminder("UID-1"), reminder("UID-3"),
                                               reminder("UID-2"), reminder("UID-4")};
        EXPECT_EQ(Task::fetch(reminders, context()),
                  (std::vector<Task*>{byIdentifier, nullptr, alone, nullptr}))
            << saved;
        EXPECT_EQ(byIdentifier->reminder(), reminders[0]);
        EXPECT_EQ(alone->reminder(), reminders[2]);
        EXPECT_TRUE(byTitle->isDeleted() || !byTitle->managedObjectContext()) << saved;
        for (const Task* kept : {otherSource, alone, aloneElsewhere})
            EXPECT_FALSE(kept->isDeleted());
        for (Task* task : brax::fetchAll<Task>(context()))
            context().deleteObject(task);
        context().save();
    }
}

// The younger list is made at now() and given a source id. The older one is made 60 seconds
// earlier.
TEST_F(MirrorTest, ListLookupKeepsTheOldestMirrorAndDeletesDuplicates) {
    const tarvo::Calendar home = calendar("home");
    List* younger = List::create(home, context());
    younger->setSourceId("local-1");
    brax::Clock::setNow(now().addSecs(-60));
    const qint64 older = List::create(home, context())->objectID();
    context().save();
    // Reopening loads from the file, so the lookup works on stored rows. Pointers taken before the
    // reopen are not used afterwards.
    reopen();

    List* found = List::fetch(home, context());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectID(), older);
    EXPECT_EQ(found->calendar(), home);
    // A mirror found this way has order -1 and is visible.
    EXPECT_EQ(found->order(), -1);
    EXPECT_TRUE(found->visible());
    context().save();
    EXPECT_EQ(brax::countAll<List>(context()), 1);
    EXPECT_EQ(List::fetch(calendar("work"), context()), nullptr);
}

// The task's source id is the source's title "On My Computer", not its identifier "local-1". Its
// timestamp is the clock's now().
TEST_F(MirrorTest, CreatedMirrorsCarryTheirCounterpartsIdentifiers) {
    tarvo::Reminder r = reminder("UID-7");
    r.setCompleted(true);
    Task* task = Task::create(r, context());
    EXPECT_EQ(task->reminderId(), "UID-7");
    EXPECT_EQ(task->sourceId(), "On My Computer");
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->reminder(), r);
    EXPECT_EQ(task->calendarId(), "list-1");
    EXPECT_EQ(task->timestamp(), now());

    // A new list takes the label color. Setting a color writes it through to the calendar as RGB,
    // as list.color() shows.
    tarvo::Calendar list = calendar("groceries");
    list.setTitle("Groceries");
    List* mirror = List::create(list, context());
    EXPECT_EQ(mirror->calendarId(), "groceries");
    EXPECT_EQ(mirror->title(), "Groceries");
    EXPECT_EQ(mirror->color(), tarvo::Color::label());
    mirror->setColor(tarvo::Color::fromRgb({255, 128, 0}));
    EXPECT_EQ(list.color(), (tarvo::RgbColor{255, 128, 0}));
    EXPECT_EQ(mirror->color(), tarvo::Color::fromRgb({255, 128, 0}));
    // The filtered count's title is the count as text.
    mirror->setFilteredCount(3);
    EXPECT_EQ(mirror->filteredCountTitle(), "3");

    // A list made without a calendar has an empty title that ignores setTitle, the label color and
    // no filtered count.
    List* detached = brax::createObject<List>(context());
    EXPECT_EQ(detached->title(), "");
    detached->setTitle("ignored");
    EXPECT_EQ(detached->title(), "");
    EXPECT_EQ(detached->color(), tarvo::Color::label());
    EXPECT_EQ(detached->filteredCount(), std::nullopt);
}

// A tag's timestamp is the clock's now(). fetchBy ignores case and also matches the pattern "h*".
// fetchOrCreate returns the existing tag for "Home".
TEST_F(MirrorTest, TagsAreFoundIgnoringCase) {
    Tag* home = Tag::fetchOrCreate("home", context());
    EXPECT_EQ(home->title(), "home");
    EXPECT_EQ(home->timestamp(), now());
    context().save();
    EXPECT_EQ(Tag::fetchBy("HOME", context()), home);
    EXPECT_EQ(Tag::fetchBy("h*", context()), home);
    EXPECT_EQ(Tag::fetchBy("work", context()), nullptr);
    EXPECT_EQ(Tag::fetchOrCreate("Home", context()), home);
    Tag* work = Tag::fetchOrCreate("work", context());
    EXPECT_NE(work, home);

    // The task-tag link is checked from both sides, then again after a reopen to show that it is
    // stored.
    Task* task = taskDue(std::nullopt);
    task->addTag(work);
    EXPECT_EQ(work->tasks(), (std::vector<Task*>{task}));
    context().save();
    reopen();
    EXPECT_EQ(brax::fetchAll<Task>(context()).front()->tags().front()->title(), "work");
}

// The guard removes the observer when the test ends. Each processPendingChanges call here yields
// one notification, and the save between them adds none.
TEST_F(MirrorTest, ChangeNotificationCountsTasksAndLists) {
    List* list = List::create(calendar(), context());
    context().save();
    std::vector<std::any> userInfos;
    brax::NotificationCenter& center = brax::NotificationCenter::defaultCenter();
    brax::ObserverGuard guard(
        center,
        center.addObserver(brax::ManagedObjectContext::objectsDidChangeNotification,
                           [&](const brax::Notification& n) { userInfos.push_back(n.userInfo); }));

    Task* first = taskDue(std::nullopt, "one");
    taskDue(std::nullopt, "two");
    context().deleteObject(list);
    context().processPendingChanges();
    context().save();
    first->setFlagged(true);
    context().processPendingChanges();

    ASSERT_EQ(userInfos.size(), 2u);
    // The first notification holds two inserted tasks and one deleted list. Item counts 3, so both
    // tasks and lists are counted as Items.
    EXPECT_EQ(brax::countInsertAndDeleteNotificationObjects<Task>(userInfos[0]), 2);
    EXPECT_EQ(brax::countInsertAndDeleteNotificationObjects<List>(userInfos[0]), 1);
    EXPECT_EQ(brax::countInsertAndDeleteNotificationObjects<tarvo::Item>(userInfos[0]), 3);
    EXPECT_EQ(brax::countInsertAndDeleteNotificationObjects<Task>(userInfos[1]), 0);
    EXPECT_EQ(brax::countInsertAndDeleteNotificationObjects<List>(userInfos[1]), 0);
    EXPECT_EQ(brax::countUpdateNotificationObjects<Task>(userInfos[1]), 1);
    // oldValues holds only the attribute that changed, with its value before the change.
    EXPECT_EQ(std::any_cast<brax::ObjectsDidChange>(userInfos[1]).oldValues.at(first),
              (QVariantHash{{"flagged", false}}));
}

// With no store path set, the container uses Tarvo.sqlite in the application's data folder.
// Replacing m_container drops the fixture's temporary store first.
TEST_F(MirrorTest, MirrorIsSavedInTheDataFolderAndReopened) {
    // The default location: Tarvo.sqlite in the application's data folder.
    m_container = std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Tarvo.sqlite";
    ASSERT_EQ(m_container->storeFilePath(), path);
    m_container->loadPersistentStores();
    Task* task = taskDue(now().addDays(1), "Pay rent");
    task->setFlagged(true);
    task->setHexColor("#FF8000");
    task->setOrder(12);
    List::create(calendar(), context());
    context().save();
    m_container.reset();
    ASSERT_TRUE(QFile::exists(path));

    m_container = std::make_unique<brax::PersistentContainer>("Tarvo", tarvo::TarvoModel::shared());
    m_container->loadPersistentStores();
    const auto tasks = brax::fetchAll<Task>(context());
    ASSERT_EQ(tasks.size(), 1u);
    // taskDue uses the title as the reminder's uid, so the stored reminder id is "Pay rent". The
    // reminder object itself is not stored, so it comes back null.
    EXPECT_EQ(tasks[0]->reminderId(), "Pay rent");
    EXPECT_TRUE(tasks[0]->flagged());
    EXPECT_EQ(tasks[0]->hexColor(), "#FF8000");
    EXPECT_EQ(tasks[0]->order(), 12);
    EXPECT_EQ(tasks[0]->timestamp(), now());
    EXPECT_TRUE(tasks[0]->reminder().isNull());
    EXPECT_EQ(brax::fetchAll<List>(context()).front()->calendarId(), "list-1");
    // Two Items: the one task and the one list.
    EXPECT_EQ(brax::countAll<tarvo::Item>(context()), 2);
}

TEST_F(MirrorTest, UndoAndRedoOfTaskAttributes) {
    context().setUndoManager(std::make_unique<brax::UndoManager>());
    Task* task = taskDue(std::nullopt);
    // Saving and then processing pending changes keeps task creation out of the undo group, so the
    // undo below reverts only the flag and the color.
    context().save();
    context().processPendingChanges();
    task->setFlagged(true);
    task->setHexColor("#112233");
    context().processPendingChanges();
    context().undoManager()->undo();
    EXPECT_FALSE(task->flagged());
    EXPECT_EQ(task->hexColor(), "");
    // After undo the objects match their saved state, so the context reports no changes.
    EXPECT_FALSE(context().hasChanges());
    context().undoManager()->redo();
    EXPECT_TRUE(task->flagged());
    EXPECT_EQ(task->hexColor(), "#112233");
}

} // namespace
