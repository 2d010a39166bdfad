// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaultVfs.h"
#include "TestModel.h"

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/PersistenceError.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brax;

namespace {

// Returns the whole file, or an empty array when the file cannot be opened, so before/after
// comparisons also work for a missing path.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one SQL statement on the file through a separate connection (as another program would).
void rawSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT inside a void helper only returns from the helper; the calling test carries on.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // On failure, SQLite's message is attached to the expectation. The message stays null when the
    // statement succeeds.
    EXPECT_EQ(code, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

QStringList titles(const std::vector<Note*>& notes) {
    QStringList result;
    for (const Note* note : notes)
        result << (note->value("title").isValid() ? note->title() : QStringLiteral("<none>"));
    return result;
}

// Each test gets its own temporary folder, removed afterwards, and the store file lives inside it.
class Persistence : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("Notes.sqlite"); }

    // Opens a new container on the fixture's file, using makeTestModel() when no model is given.
    // Errors from loading reach the caller as exceptions.
    std::unique_ptr<PersistentContainer>
    open(std::shared_ptr<const ManagedObjectModel> model = {}) {
        auto container = std::make_unique<PersistentContainer>(
            "Notes", model ? model : std::shared_ptr<const ManagedObjectModel>(makeTestModel()));
        container->setStoreFilePath(path());
        container->loadPersistentStores();
        return container;
    }

    // Creates and fills in a note in one step. weight and source default to having no value.
    static Note* note(ManagedObjectContext& context, const QVariant& title, int rank = 0,
                      bool done = false, const QVariant& weight = {}, const QVariant& source = {}) {
        return createObject<Note>(context, [&](Note& note) {
            note.setValue("title", title);
            note.setRank(rank);
            note.setDone(done);
            note.setValue("weight", weight);
            note.setValue("source", source);
        });
    }

    QTemporaryDir m_dir;
};

// Runs each predicate three times: against unsaved objects, against the same context after saving,
// and against a newly opened store. All three passes must give the same titles in the same order
// and the same count.
TEST_F(Persistence, PredicatesGiveTheSameAnswerFromMemoryAndFromTheDatabase) {
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1700000000);
    struct Case {
        const char* name;
        Predicate predicate;
        QStringList expected;
    };
    // Expected titles follow insertion order. For example, ">=" 2 matches ranks 3, 2 and 5, giving
    // Apple, Banana* and Ünïcode café. "!=" 1.5 excludes only Apple, because a missing weight
    // counts as unequal. The "*" in "Banana*" is a literal character, so "ap*" matches it in
    // neither case. Predicate() matches everything and its negation matches nothing.
    const std::vector<Case> cases = {
        {"equal", Predicate::equal("title", "Apple"), {"Apple"}},
        {"like, any case",
         Predicate::like("title", "ap*", Predicate::CaseInsensitive),
         {"Apple", "apricot"}},
        {"like, case-sensitive", Predicate::like("title", "ap*"), {"apricot"}},
        {"like, one character", Predicate::like("title", "?pple"), {"Apple"}},
        {"like, folded non-ASCII",
         Predicate::like("title", "ÜNÏCODE*", Predicate::CaseInsensitive),
         {"Ünïcode café"}},
        {">=",
         Predicate::compare("rank", Predicate::Operator::GreaterOrEqual, 2),
         {"Apple", "Banana*", "Ünïcode café"}},
        {"<", Predicate::compare("rank", Predicate::Operator::Less, 0), {"<none>"}},
        {"Boolean", Predicate::equal("done", true), {"Apple", "Ünïcode café"}},
        {"no value", Predicate::equal("weight", {}), {"apricot", "<none>", "Ünïcode café"}},
        {"!= counts no value",
         Predicate::compare("weight", Predicate::Operator::NotEqual, 1.5),
         {"apricot", "Banana*", "<none>", "Ünïcode café"}},
        {"!= on strings",
         Predicate::compare("source", Predicate::Operator::NotEqual, "x"),
         {"apricot", "Banana*", "<none>", "Ünïcode café"}},
        {"and/or",
         (Predicate::compare("rank", Predicate::Operator::Greater, 1) &&
          Predicate::equal("done", false)) ||
             Predicate::equal("title", "apricot"),
         {"apricot", "Banana*"}},
        {"not", !Predicate::equal("done", true), {"apricot", "Banana*", "<none>"}},
        {"string order by code point",
         Predicate::compare("title", Predicate::Operator::Less, "B"),
         {"Apple"}},
        {"date",
         Predicate::equal("created", created),
         {"Apple", "apricot", "Banana*", "<none>", "Ünïcode café"}},
        {"true", Predicate(), {"Apple", "apricot", "Banana*", "<none>", "Ünïcode café"}},
        {"false", !Predicate(), {}},
    };

    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    // The five notes have ranks 3, 1, 2, -1 and 5. Only Apple and Banana* have a weight and a
    // source, and the fourth note has no title.
    note(context, "Apple", 3, true, 1.5, "x");
    note(context, "apricot", 1);
    note(context, "Banana*", 2, false, 2.5, "y");
    note(context, QVariant(), -1);
    note(context, "Ünïcode café", 5, true);

    // Each case checks both fetch, for content and order, and count on the given context.
    const auto check = [&](ManagedObjectContext& fetched, const char* stage) {
        for (const Case& c : cases) {
            FetchRequest request("Note", c.predicate);
            EXPECT_EQ(titles(fetched.fetch<Note>(request)), c.expected)
                << stage << ": " << c.name << " " << c.predicate.description().toStdString();
            EXPECT_EQ(fetched.count(request), c.expected.size()) << stage << ": " << c.name;
        }
    };
    check(context, "unsaved");
    context.save();
    check(context, "saved");
    // The container is destroyed before reopening, so the third pass cannot be served by objects
    // from the first context.
    container.reset();
    container = open();
    check(container->viewContext(), "reopened");
}

TEST_F(Persistence, FetchSeesUnsavedChangesSortsAndLimits) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    Note* apple = note(context, "Apple", 3, true);
    Note* apricot = note(context, "apricot", 1);
    Note* banana = note(context, "Banana", 2);
    note(context, QVariant(), -1);
    createObject<Folder>(context, [](Folder& folder) { folder.setValue("name", "Inbox"); });
    context.save();

    FetchRequest byTitle("Note");
    // Sorting ascending by title puts a missing value first and then uses code-point order, so
    // lowercase "apricot" comes after "Banana".
    byTitle.sortDescriptors = {{"title", true}};
    EXPECT_EQ(titles(context.fetch<Note>(byTitle)),
              (QStringList{"<none>", "Apple", "Banana", "apricot"}));

    // Fetches must see unsaved edits: apricot now ranks 10, Banana is deleted, Fig is new, and no
    // note remains done.
    apricot->setRank(10);
    apple->setDone(false);
    context.deleteObject(banana);
    note(context, "Fig", 7);
    // After the edits, ranks of 2 or more are Apple at 3, apricot at 10 and Fig at 7, listed in
    // insertion order.
    FetchRequest ranked("Note", Predicate::compare("rank", Predicate::Operator::GreaterOrEqual, 2));
    EXPECT_EQ(titles(context.fetch<Note>(ranked)), (QStringList{"Apple", "apricot", "Fig"}));
    EXPECT_TRUE(context.fetch(FetchRequest("Note", Predicate::equal("done", true))).empty());
    ranked.sortDescriptors = {{"rank", false}};
    // Sorted by rank descending and limited to two, this gives apricot (10) and Fig (7). count
    // honours the limit too.
    ranked.fetchLimit = 2;
    EXPECT_EQ(titles(context.fetch<Note>(ranked)), (QStringList{"apricot", "Fig"}));
    EXPECT_EQ(context.count(ranked), 2);

    // The abstract parent answers for every sub-entity.
    EXPECT_EQ(context.count(FetchRequest("Entry")), 5);
    // The Entry count of five is the four remaining notes plus the folder. It must be the same
    // before and after the save.
    EXPECT_EQ(countAll<Folder>(context), 1);
    context.save();
    EXPECT_EQ(context.count(FetchRequest("Entry")), 5);
    EXPECT_EQ(titles(context.fetch<Note>(ranked)), (QStringList{"apricot", "Fig"}));

    // Lookups by an indexed value among unsaved objects follow renames, deletes and undone deletes.
    const auto withTitle = [&](const QString& title) {
        return titles(context.fetch<Note>(FetchRequest("Note", Predicate::equal("title", title))));
    };
    // Renames and deletes below are not saved, so these lookups have to follow the pending objects
    // rather than stored rows.
    apricot->setTitle("Apricot");
    Note* fig = context.fetch<Note>(FetchRequest("Note", Predicate::equal("title", "Fig"))).front();
    fig->setTitle("Figs");
    Note* plum = note(context, "Plum");
    context.deleteObject(plum);
    EXPECT_EQ(withTitle("apricot"), QStringList());
    EXPECT_EQ(withTitle("Apricot"), QStringList{"Apricot"});
    EXPECT_EQ(withTitle("Fig"), QStringList());
    EXPECT_EQ(withTitle("Figs"), QStringList{"Figs"});
    // Plum was inserted and deleted without a save, so it matches nothing.
    EXPECT_EQ(withTitle("Plum"), QStringList());
    // The undo manager is set only now, so the only action it records is the deletion of fig,
    // which is then undone.
    context.setUndoManager(std::make_unique<UndoManager>());
    context.deleteObject(fig);
    EXPECT_EQ(withTitle("Figs"), QStringList());
    context.undoManager()->undo();
    EXPECT_EQ(withTitle("Figs"), QStringList{"Figs"});

    // Each request is refused with PersistenceError: an unknown entity, an unknown attribute, and
    // a like pattern on a number attribute.
    EXPECT_THROW(context.fetch(FetchRequest("Nothing")), PersistenceError);
    EXPECT_THROW(context.fetch(FetchRequest("Note", Predicate::equal("colour", 1))),
                 PersistenceError);
    EXPECT_THROW(context.fetch(FetchRequest("Note", Predicate::like("rank", "1*"))),
                 PersistenceError);
}

TEST_F(Persistence, SavedValuesSurviveReopening) {
    // The moment has millisecond precision in UTC. It is stored after conversion to local time and
    // must read back equal.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1712345678901, Qt::UTC);
    qint64 id = 0;
    {
        auto container = open();
        ManagedObjectContext& context = container->viewContext();
        // rank 32767 is stored and read back, while 40000 later throws invalid_argument, even on a
        // saved object.
        Note* saved = note(context, "Über", 32767, true, 0.1);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so it only reads back
        // equal if the 64-bit integer is stored as such.
        saved->setValue("batch", Q_INT64_C(9007199254740993));
        saved->setValue("created", moment.toLocalTime());
        // The id is kept to check that the reopened row is the same object under the same id.
        id = saved->objectID();
        EXPECT_TRUE(context.hasChanges());
        EXPECT_TRUE(saved->isInserted());
        context.save();
        EXPECT_FALSE(context.hasChanges());
        EXPECT_FALSE(saved->hasChanges());
        EXPECT_THROW(saved->setRank(40000), std::invalid_argument);
    }
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    const auto notes = fetchAll<Note>(context);
    ASSERT_EQ(notes.size(), 1u);
    const Note* reopened = notes.front();
    EXPECT_EQ(reopened->objectID(), id);
    EXPECT_EQ(reopened->title(), "Über");
    EXPECT_EQ(reopened->rank(), 32767);
    EXPECT_TRUE(reopened->done());
    EXPECT_EQ(reopened->value("weight").toDouble(), 0.1);
    EXPECT_EQ(reopened->value("batch").toLongLong(), Q_INT64_C(9007199254740993));
    EXPECT_EQ(reopened->value("created").toDateTime(), moment);
    EXPECT_FALSE(reopened->value("source").isValid());
    // A new object never reuses an id.
    EXPECT_GT(createObject<Note>(context)->objectID(), id);
}

// Two connections to one file, each with an object not saved yet under the same id: the one
// that saves second takes an id from the database as it is then, whether it reads the other's
// row first or saves straight away. Neither takes the other's row for its own object.
TEST_F(Persistence, ConnectionsThatInsertAtOnceNeverShareAnId) {
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "reading the other's row first" : "saving straight away");
        auto first = open();
        auto second = open();
        ManagedObjectContext& a = first->viewContext();
        ManagedObjectContext& b = second->viewContext();
        Note* mine = note(a, readFirst ? "mine, read" : "mine, saved");
        Note* theirs = note(b, readFirst ? "theirs, read" : "theirs, saved");
        // Before either save, both contexts hand out the same provisional id.
        ASSERT_EQ(mine->objectID(), theirs->objectID());
        // b saves first and claims that id in the file, so a must pick another id when it saves.
        b.save();
        if (readFirst) {
            // When reading first, a already sees b's saved row next to its own unsaved note.
            QStringList seen = titles(fetchAll<Note>(a));
            seen.sort();
            EXPECT_EQ(seen, (QStringList{"mine, read", "theirs, read"}));
        }
        ASSERT_NO_THROW(a.save());
        EXPECT_NE(mine->objectID(), theirs->objectID());
    }
    // The second round reuses the file, so all four notes from both rounds must be stored.
    auto reopened = open();
    QStringList stored = titles(fetchAll<Note>(reopened->viewContext()));
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"mine, read", "mine, saved", "theirs, read", "theirs, saved"}));
}

// A second read of a whole table may come from memory, but never misses what was committed
// since: rows another connection added or removed, this context's own saves, and the saves of
// another context on the same connection.
TEST_F(Persistence, RepeatedWholeTableFetchesSeeEveryCommitInBetween) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    note(context, "a");
    note(context, "b");
    context.save();
    const auto sorted = [](std::vector<Note*> notes) {
        QStringList seen = titles(notes);
        seen.sort();
        return seen;
    };
    // The second identical fetch may be answered from memory, and it must still agree.
    ASSERT_EQ(sorted(fetchAll<Note>(context)), (QStringList{"a", "b"}));
    EXPECT_EQ(sorted(fetchAll<Note>(context)), (QStringList{"a", "b"}));

    // Another connection inserts a row with an explicit _pk and then deletes "a". Each following
    // fetch must reflect the change.
    rawSql(path(), "INSERT INTO \"Note\" (\"_pk\", \"title\", \"rank\", \"done\") "
                   "VALUES (100, 'other', 0, 0)");
    EXPECT_EQ(sorted(fetchAll<Note>(context)), (QStringList{"a", "b", "other"}));
    rawSql(path(), "DELETE FROM \"Note\" WHERE \"title\" = 'a'");
    EXPECT_EQ(sorted(fetchAll<Note>(context)), (QStringList{"b", "other"}));

    // Own saves: an insertion and a deletion, and ids stay in order after them.
    Note* c = note(context, "c");
    context.save();
    // Deletes whichever note fetchAll lists first. The check below requires "c" and "other" to
    // remain, with ids ascending and c last.
    context.deleteObject(fetchAll<Note>(context).front());
    context.save();
    const std::vector<Note*> afterSaves = fetchAll<Note>(context);
    EXPECT_EQ(sorted(afterSaves), (QStringList{"c", "other"}));
    EXPECT_TRUE(std::is_sorted(afterSaves.begin(), afterSaves.end(),
                               [](Note* x, Note* y) { return x->objectID() < y->objectID(); }));
    EXPECT_EQ(afterSaves.back(), c);

    // Another context on the very same connection: its commit leaves SQLite's data version
    // alone for this connection.
    auto store = std::make_shared<SqliteStore>(path(), makeTestModel());
    ManagedObjectContext first(store);
    ManagedObjectContext second(store);
    ASSERT_EQ(sorted(fetchAll<Note>(first)), (QStringList{"c", "other"}));
    note(second, "from the other context");
    second.save();
    EXPECT_EQ(sorted(fetchAll<Note>(first)), (QStringList{"c", "from the other context", "other"}));
}

// Rows written by another program: texts that repeat, that differ only beyond ASCII or are not
// valid UTF-8, empty and missing texts, and a value of another type than its column's.
TEST_F(Persistence, ValuesWrittenByAnotherProgramReadAsTheyAre) {
    open()->viewContext();
    // The rows are written by another connection. Row 4 holds a single byte stored as text, row 7
    // a NULL title, and row 8 text in the rank column.
    rawSql(path(), "INSERT INTO \"Note\" (\"_pk\", \"title\", \"rank\") VALUES "
                   "(1, 'same', 1), (2, 'same', 2), (3, 'é', 3), (4, CAST(X'E9' AS TEXT), 4), "
                   "(5, 'e', 5), (6, '', 6), (7, NULL, 7), (8, 'same', 'eight')");
    auto container = open();
    const std::vector<Note*> notes = fetchAll<Note>(container->viewContext());
    ASSERT_EQ(notes.size(), 8u);
    const struct {
        QVariant title;
        int rank;
    } expected[] = {
        {QStringLiteral("same"), 1},
        {QStringLiteral("same"), 2},
        {QStringLiteral("é"), 3},
        {QString(QChar::ReplacementCharacter), 4},
        {QStringLiteral("e"), 5},
        {QStringLiteral(""), 6},
        {QVariant(), 7},
        // Text in a number column reads as no number, as it always has.
        {QStringLiteral("same"), 0},
    };
    // The notes are compared by position, so they must come back in _pk order.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i]->value("title"), expected[i].title);
        EXPECT_EQ(notes[i]->rank(), expected[i].rank);
    }
}

// An attribute key used with entities that hold its attribute at different places, and with
// one that lacks it.
TEST(AttributeKey, FindsItsAttributeInEveryEntity) {
    QTemporaryDir dir;
    // Builds a one-entity model whose String attributes appear in the given order.
    const auto makeModel = [](const QStringList& attributes) {
        auto model = std::make_shared<ManagedObjectModel>("Keys", 1);
        auto& entity = model->addEntity("Thing");
        for (const QString& attribute : attributes)
            entity.addAttribute(attribute, AttributeType::String);
        model->finalize();
        return model;
    };
    // The two models place "a" at different positions, and only the second has "c".
    PersistentContainer first("Keys", makeModel({"a", "b"}));
    first.setStoreFilePath(dir.filePath("first.sqlite"));
    first.loadPersistentStores();
    PersistentContainer second("Keys", makeModel({"b", "c", "a"}));
    second.setStoreFilePath(dir.filePath("second.sqlite"));
    second.loadPersistentStores();
    ManagedObject* one = first.viewContext().insertNewObject("Thing");
    ManagedObject* other = second.viewContext().insertNewObject("Thing");
    // The same key objects are used with both entities over two rounds, so each lookup must find
    // the right attribute whichever entity was used before.
    const AttributeKey a(QStringLiteral("a"));
    const AttributeKey c(QStringLiteral("c"));
    for (int round = 0; round < 2; ++round) {
        one->setValue(a, QStringLiteral("one %1").arg(round));
        other->setValue(a, QStringLiteral("other %1").arg(round));
        EXPECT_EQ(one->value("a"), QStringLiteral("one %1").arg(round));
        EXPECT_EQ(other->value(a), QStringLiteral("other %1").arg(round));
        EXPECT_EQ(one->value(a), QStringLiteral("one %1").arg(round));
        other->setValue(c, QStringLiteral("c"));
        // The first model has no "c", so reading it throws invalid_argument on every round.
        EXPECT_THROW(one->value(c), std::invalid_argument);
    }
    EXPECT_EQ(other->value("c"), QStringLiteral("c"));
    // "b" was never set on the second object, so it reads as no value.
    EXPECT_FALSE(other->value("b").isValid());
}

TEST_F(Persistence, ObjectsDidChangeReportsEachEventWithOldValues) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    std::vector<ObjectsDidChange> events;
    std::vector<std::any> userInfos;
    QVariantHash oldValuesSeenByObserver;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // The guard removes the observer when the test ends, so later posts on the shared default
    // center do not reach these local variables.
    ObserverGuard guard(
        center, center.addObserver(
                    ManagedObjectContext::objectsDidChangeNotification,
                    [&](const Notification& notification) {
                        userInfos.push_back(notification.userInfo);
                        events.push_back(std::any_cast<ObjectsDidChange>(notification.userInfo));
                        // The handler reads changedValuesForCurrentEvent while the notification is
                        // being delivered. It must see the old values then, but the same call is
                        // empty once the event has ended.
                        if (!events.back().updated.empty())
                            oldValuesSeenByObserver =
                                events.back().updated.front()->changedValuesForCurrentEvent();
                    },
                    &context));

    Note* first = note(context, "one");
    Note* second = note(context, "two");
    auto* folder = createObject<Folder>(context);
    // processPendingChanges ends the event and posts a single notification listing all three
    // insertions in creation order.
    context.processPendingChanges();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].inserted, (std::vector<ManagedObject*>{first, second, folder}));
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Note>(userInfos[0]), 2);
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Folder>(userInfos[0]), 1);
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Label>(userInfos[0]), 0);
    context.save();

    first->setRank(7);
    // Two title changes within one event report the value from before the first change, "one",
    // together with rank's old value 0.
    first->setTitle("uno");
    first->setTitle("eins");
    context.deleteObject(folder);
    context.processPendingChanges();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].updated, (std::vector<ManagedObject*>{first}));
    EXPECT_EQ(events[1].deleted, (std::vector<ManagedObject*>{folder}));
    const QVariantHash expectedOld{{"rank", 0}, {"title", "one"}};
    EXPECT_EQ(events[1].oldValues.at(first), expectedOld);
    EXPECT_EQ(oldValuesSeenByObserver, expectedOld);
    EXPECT_TRUE(first->changedValuesForCurrentEvent().isEmpty());
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Note>(userInfos[1]), 0);
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Folder>(userInfos[1]), 1);
    EXPECT_EQ(countUpdateNotificationObjects<Note>(userInfos[1]), 1);
    EXPECT_EQ(countUpdateNotificationObjects<Folder>(userInfos[1]), 0);
    // An empty userInfo counts as zero objects.
    EXPECT_EQ(countInsertAndDeleteNotificationObjects<Note>(std::any()), 0);

    // A value set and set back, and an object inserted and deleted, within one event: nothing.
    second->setRank(5);
    // Setting rank back to 0 and deleting a fresh insert cancel out, so this event posts nothing
    // and the count stays at two.
    second->setRank(0);
    context.deleteObject(createObject<Note>(context));
    context.processPendingChanges();
    EXPECT_EQ(events.size(), 2u);

    // Without an explicit call the event ends with the event-loop turn.
    second->setDone(true);
    // Turning the event loop once closes the event without an explicit call.
    QCoreApplication::processEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].updated, (std::vector<ManagedObject*>{second}));
    EXPECT_EQ(events[2].oldValues.at(second), (QVariantHash{{"done", false}}));
}

TEST_F(Persistence, UndoAndRedoOfAttributeChangesInsertsAndDeletes) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    context.setUndoManager(std::make_unique<UndoManager>());
    UndoManager& undo = *context.undoManager();
    Note* draft = note(context, "Draft", 1);
    context.save();
    // Clearing the undo stack after the save leaves only the edits below to undo.
    undo.removeAllActions();

    draft->setTitle("Final");
    draft->setRank(4);
    // Both edits fall into one event and so into one undo group. Undoing them returns the context
    // to its saved state, so hasChanges becomes false again.
    context.processPendingChanges();
    EXPECT_TRUE(context.hasChanges());
    undo.undo();
    EXPECT_EQ(draft->title(), "Draft");
    EXPECT_EQ(draft->rank(), 1);
    EXPECT_FALSE(context.hasChanges());
    EXPECT_TRUE(undo.canRedo());
    undo.redo();
    EXPECT_EQ(draft->title(), "Final");
    EXPECT_EQ(draft->rank(), 4);
    EXPECT_TRUE(context.hasChanges());

    // An explicit group spans events.
    undo.beginUndoGrouping();
    draft->setTitle("A");
    context.processPendingChanges();
    draft->setTitle("B");
    undo.endUndoGrouping();
    context.processPendingChanges();
    // The explicit group holds both "A" and "B" across two events, so one undo goes back to
    // "Final".
    undo.undo();
    EXPECT_EQ(draft->title(), "Final");

    // Each event-loop turn is its own group.
    draft->setTitle("turn 1");
    QCoreApplication::processEvents();
    draft->setTitle("turn 2");
    QCoreApplication::processEvents();
    // Each event-loop turn closed its own group, so one undo takes back only "turn 2".
    undo.undo();
    EXPECT_EQ(draft->title(), "turn 1");

    context.deleteObject(draft);
    context.processPendingChanges();
    EXPECT_TRUE(draft->isDeleted());
    undo.undo();
    EXPECT_FALSE(draft->isDeleted());
    EXPECT_EQ(countAll<Note>(context), 1);
    undo.redo();
    EXPECT_EQ(countAll<Note>(context), 0);
    // This undo leaves the note restored after its deletion was redone.
    undo.undo();

    Note* added = note(context, "added");
    context.processPendingChanges();
    // Undoing an insertion detaches the object from its context completely.
    undo.undo();
    EXPECT_EQ(added->managedObjectContext(), nullptr);
    EXPECT_EQ(titles(fetchAll<Note>(context)), (QStringList{"turn 1"}));
    undo.redo();
    EXPECT_EQ(titles(fetchAll<Note>(context)), (QStringList{"turn 1", "added"}));
    // After the undo and redo, awakeCalls still reads 1 on the same object.
    EXPECT_EQ(added->awakeCalls, 1);
    context.save();
    container.reset();
    EXPECT_EQ(titles(fetchAll<Note>(open()->viewContext())), (QStringList{"turn 1", "added"}));
}

TEST_F(Persistence, RelationshipsAreSavedAndEmptiedWhenAnEndIsDeleted) {
    {
        auto container = open();
        ManagedObjectContext& context = container->viewContext();
        context.setUndoManager(std::make_unique<UndoManager>());
        Note* shopping = note(context, "shopping");
        auto* label = createObject<Label>(context, [](Label& l) { l.setValue("text", "home"); });
        // Adding from the note's side fills the inverse at once: the label's "notes" lists the
        // note.
        shopping->addRelatedObject("labels", label);
        EXPECT_EQ(label->relatedObjects("notes"), (std::vector<ManagedObject*>{shopping}));
        context.save();
    }
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    context.setUndoManager(std::make_unique<UndoManager>());
    Note* shopping = fetchAll<Note>(context).front();
    const auto labels = shopping->relatedObjects("labels");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->value("text").toString(), "home");

    // Deleting a label empties the note's relation straight away, before the event ends. Undo
    // restores it and redo deletes it again. The save must then store both the deletion and the
    // emptied relation.
    context.deleteObject(labels.front());
    EXPECT_TRUE(shopping->relatedObjects("labels").empty());
    context.processPendingChanges();
    context.undoManager()->undo();
    EXPECT_EQ(shopping->relatedObjects("labels"), labels);
    context.undoManager()->redo();
    context.save();
    container.reset();
    container = open();
    EXPECT_TRUE(fetchAll<Note>(container->viewContext()).front()->relatedObjects("labels").empty());
    EXPECT_EQ(countAll<Label>(container->viewContext()), 0);
}

TEST_F(Persistence, FailedSaveKeepsTheChangesForTheNextTry) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    note(context, "first");
    context.save();
    Note* second = note(context, "second");
    // Another connection makes the database refuse new rows for a moment.
    rawSql(path(), "CREATE TRIGGER \"Refuse\" BEFORE INSERT ON \"Note\" "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger, added through another connection, makes the save fail. The insertion stays
    // pending, so the save after the trigger is dropped stores it.
    EXPECT_THROW(context.save(), PersistenceError);
    EXPECT_TRUE(second->isInserted());
    EXPECT_TRUE(context.hasChanges());
    rawSql(path(), "DROP TRIGGER \"Refuse\"");
    context.save();
    EXPECT_FALSE(context.hasChanges());
    container.reset();
    EXPECT_EQ(titles(fetchAll<Note>(open()->viewContext())), (QStringList{"first", "second"}));
}

TEST_F(Persistence, UnusableFilesAreReportedAndLeftAlone) {
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    struct Case {
        const char* name;
        std::function<void(const QString& path)> prepare;
        std::shared_ptr<const ManagedObjectModel> model;
        QString reason;
    };
    const auto savedNote = [this](const QString&) {
        auto container = open();
        note(container->viewContext(), "keep me");
        container->viewContext().save();
    };
    // Each case gives the exact reason text. The file's bytes must be unchanged after the refused
    // open.
    const std::vector<Case> cases = {
        {"not a database",
         [&](const QString& path) { writeFile(path, QByteArray("Shopping list\n").repeated(400)); },
         makeTestModel(), "the file is not a database"},
        {"damaged",
         [&](const QString& path) {
             savedNote(path);
             QByteArray bytes = fileBytes(path);
             // Keeps the 100-byte SQLite header and overwrites the rest of the first 4096 bytes of
             // a database that held a saved note.
             for (int i = 100; i < 4096; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             writeFile(path, bytes);
         },
         makeTestModel(), "the database is damaged"},
        {"newer schema",
         [&](const QString& path) {
             savedNote(path);
             // Marks a saved file with user_version 5, above the model's version 1.
             rawSql(path, "PRAGMA user_version=5");
         },
         makeTestModel(),
         "it was written by a newer version of Notes (schema version 5; this version reads up "
         "to 1)"},
        {"another program's database",
         [&](const QString& path) { rawSql(path, "CREATE TABLE photos (id INTEGER)"); },
         makeTestModel(), "it is not a Notes database"},
        {"no migration", savedNote, makeTestModel(2, false),
         "there is no migration from schema version 1 to 2"},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, makeTestModel(),
         "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        // Removes both a file and a folder left by the previous case before the next one is
        // prepared.
        QFile::remove(path());
        QDir(path()).removeRecursively();
        c.prepare(path());
        // In the folder case both reads are empty, so the comparison below still holds.
        const QByteArray before = fileBytes(path());
        try {
            open(c.model);
            // open must throw; reaching this line means the file was accepted.
            ADD_FAILURE() << c.name << ": opened";
        } catch (const PersistentStoreOpenError& error) {
            EXPECT_EQ(error.filePath(), path()) << c.name;
            EXPECT_EQ(error.reason(), c.reason) << c.name;
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path())) << c.name;
        }
        EXPECT_EQ(fileBytes(path()), before) << c.name;
    }

    // A folder that cannot be made: its parent is a file.
    writeFile(m_dir.filePath("plain"), "x");
    // The store's parent "plain" is a file, so the folder cannot be created. Loading throws and
    // the container stays unloaded.
    PersistentContainer container("Notes", makeTestModel());
    container.setStoreFilePath(m_dir.filePath("plain/Notes.sqlite"));
    EXPECT_THROW(container.loadPersistentStores(), PersistentStoreOpenError);
    EXPECT_FALSE(container.isLoaded());
}

// A database the user may only read is refused before SQLite reads it: reading one in WAL mode
// would leave its journal files behind. Root may write every file, so as root the open is tried
// by a child process of another user.
TEST_F(Persistence, AReadOnlyDatabaseIsRefusedWithoutLeavingJournalFiles) {
    {
        auto container = open();
        note(container->viewContext(), "keep me");
        container->viewContext().save();
    }
    // No -wal file exists after the save, so any found later was created by the refused open.
    ASSERT_FALSE(QFile::exists(path() + "-wal"));
    const QByteArray before = fileBytes(path());
    const auto tryOpen = [this]() -> QString {
        try {
            open();
        } catch (const PersistentStoreOpenError& error) {
            return error.reason();
        }
        return QStringLiteral("opened");
    };
    // The permission check only refuses users other than root, so a non-root run just drops the
    // owner's write bit.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
        EXPECT_EQ(tryOpen(), "the file is read-only");
    } else {
        // The folder is made writable by everyone and the file readable by everyone. If the check
        // let the open through, the nobody user could then create journal files.
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child drops to the nobody group and user first. Its verdict reaches the parent only
        // through its exit status.
        if (child == 0) {
            const bool refused = ::setgid(nobody) == 0 && ::setuid(nobody) == 0 &&
                                 tryOpen() == QStringLiteral("the file is read-only");
            ::_exit(refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Neither journal file exists and the database bytes are unchanged after the refusal.
    EXPECT_FALSE(QFile::exists(path() + "-wal"));
    EXPECT_FALSE(QFile::exists(path() + "-shm"));
    EXPECT_EQ(fileBytes(path()), before);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

// A full disk is called a full disk, at open (where SQLite sees the journal's shared memory fail
// to grow, an I/O error) and when a save cannot write; the saved notes stay as they were.
TEST_F(Persistence, AFullDiskIsNamedAsSuch) {
    {
        auto container = open();
        note(container->viewContext(), "kept");
        container->viewContext().save();
    }
    // The fault layer is installed only from here on, so the setup above used the platform's file
    // system. It uninstalls itself when the test ends.
    FaultVfs vfs;
    // The open sees the shared-memory size error with ENOSPC behind it, and that must be reported
    // as a full disk.
    vfs.inject(FaultVfs::Fault::sharedMemoryFull);
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const PersistentStoreOpenError& error) {
        EXPECT_EQ(error.reason(), "the disk is full");
    }

    vfs.inject(FaultVfs::Fault::none);
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    note(context, "no room");
    // The fault is injected after the note is created, so only the save's writes fail.
    vfs.inject(FaultVfs::Fault::writesFull);
    try {
        context.save();
        ADD_FAILURE() << "saved";
    } catch (const PersistenceError& error) {
        // A save error ends with its reason after a colon.
        EXPECT_TRUE(QString::fromUtf8(error.what()).endsWith(": the disk is full")) << error.what();
    }
    vfs.inject(FaultVfs::Fault::none);
    container.reset();
    // The failed save left the stored notes as they were: only "kept".
    EXPECT_EQ(titles(fetchAll<Note>(open()->viewContext())), QStringList{"kept"});
}

TEST_F(Persistence, OlderSchemaIsMigratedInPlace) {
    {
        auto container = open();
        note(container->viewContext(), "old");
        container->viewContext().save();
    }
    // Opening with the version 2 model migrates the file in place. The old note reads "red" as its
    // color, and the Attachment entity can be used.
    auto container = open(makeTestModel(2));
    ManagedObjectContext& context = container->viewContext();
    Note* old = fetchAll<Note>(context).front();
    EXPECT_EQ(old->title(), "old");
    EXPECT_EQ(old->value("color").toString(), "red");
    context.insertNewObject("Attachment")->setValue("path", "/tmp/a");
    context.save();
    container.reset();
    EXPECT_EQ(countAll<Note>(open(makeTestModel(2))->viewContext()), 1);
    // After migration the file is at version 2, so the version 1 model refuses it.
    EXPECT_THROW(open(makeTestModel(1)), PersistentStoreOpenError);
}

TEST_F(Persistence, DefaultLocationIsTheApplicationDataFolder) {
    PersistentContainer container("Notes", makeTestModel());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data folder is expected under XDG_DATA_HOME, so this store is written wherever the test
    // environment points that variable.
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    EXPECT_EQ(container.storeFilePath(), folder + "/Notes.sqlite");
    container.loadPersistentStores();
    EXPECT_TRUE(QFile::exists(folder + "/Notes.sqlite"));
}

TEST_F(Persistence, PerformAndWaitRunsOnTheContextThreadFromAnyThread) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    note(context, "one");

    // On its own thread it runs at once, nested too.
    EXPECT_EQ(context.performAndWait([&] { return context.performAndWait([&] { return 7; }); }), 7);

    std::atomic<bool> finished = false;
    bool ranOnMainThread = false;
    int counted = -1;
    QString error;
    std::thread worker([&] {
        // From another thread, the block runs on the main thread while the worker waits for its
        // result.
        counted = context.performAndWait([&] {
            ranOnMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            return countAll<Note>(context);
        });
        try {
            // An exception thrown inside the block reaches the calling thread.
            context.performAndWait([] { throw std::runtime_error("boom"); });
        } catch (const std::runtime_error& e) {
            error = QString::fromUtf8(e.what());
        }
        finished = true;
    });
    // The main thread keeps processing events, because the worker's blocks run there. Short 10 ms
    // slices keep checking finished.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_TRUE(ranOnMainThread);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(error, "boom");
}

TEST_F(Persistence, SavingWaitsForEditorsToCommit) {
    auto container = open();
    ManagedObjectContext& context = container->viewContext();
    Note* edited = note(context, "typed");
    bool editorCommits = false;
    // The editor callback answers whether pending edits commit. While it returns false, both save
    // routes throw and the changes stay.
    const auto token = context.addEditor([&] { return editorCommits; });
    try {
        context.commitAndSave();
        ADD_FAILURE() << "saved";
    } catch (const ManagedObjectContextError& error) {
        EXPECT_EQ(error.code(), ManagedObjectContextError::Code::failedToCommit);
    }
    try {
        // Saving through an object reports the failure with its own error type and code.
        edited->save();
        ADD_FAILURE() << "saved";
    } catch (const ManagedContextError& error) {
        EXPECT_EQ(error.code(), ManagedContextError::Code::commitEdittingError);
        EXPECT_EQ(error.message(), "Unable to commit editing before saving");
    }
    EXPECT_TRUE(context.hasChanges());
    editorCommits = true;
    edited->save();
    EXPECT_FALSE(context.hasChanges());
    // With no editors left, commitAndSave goes through on the already saved context.
    context.removeEditor(token);
    context.commitAndSave();
}

TEST(ManagedObjectSupport, LocalClassNames) {
    // Keeps only the part after the last "." or "::".
    EXPECT_EQ(localClassName(u"TarvoKit.Task"), "Task");
    EXPECT_EQ(localClassName(u"Task"), "Task");
    EXPECT_EQ(localClassName(u"tarvo::Task"), "Task");
    EXPECT_EQ(localClassName(u"a.b::C"), "C");
    EXPECT_EQ(localClassName<Note>(), "Note");
    EXPECT_EQ(entityName<Note>(), "Note");
}

} // namespace
