// SPDX-License-Identifier: GPL-3.0-or-later
// The Evolution Data Server backend against a real EDS, started on the test's own session bus.
#include "EdsTestSupport.h"
#include "EventStoreTestSupport.h"

#include <TarvoKit/EventStore/Eds/EdsEventStore.h>

#include <WaitUntil.h>

#include <BraxCore/NotificationCenter.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// Fixture holding one store and one list per test, on an EDS session shared by the whole suite.
class EdsEventStoreTest : public ::testing::Test {
protected:
    // Starting the session once for the suite keeps every test on the same session bus.
    static void SetUpTestSuite() { EdsSession::shared(); }

    // A store that is not authorised stops the test here with its reachability error; the list is
    // named after the test, so tests do not see each other's reminders.
    void SetUp() override {
        m_store = std::make_shared<EdsEventStore>();
        ASSERT_EQ(m_store->authorizationStatus(), AuthorizationStatus::authorized)
            << m_store->reachabilityError().toStdString();
        const QString name =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_list = makeEdsList(*m_store, name);
        ASSERT_FALSE(m_list.isNull());
    }

    // Saves with the commit flag set, so the reminder is written before it is returned.
    Reminder saveNew(EventStore& store, const Calendar& list, const QString& title) {
        Reminder reminder = store.newReminder();
        reminder.setCalendar(list);
        reminder.setTitle(title);
        store.saveReminder(reminder, true);
        return reminder;
    }

    // Every reminder of `list`, open and completed, read through a new connection.
    QList<Reminder> readBack(const Calendar& list) {
        const std::shared_ptr<EventStore> other = m_store->newConnection();
        const Calendar same = other->calendarWithIdentifier(list.calendarIdentifier());
        const auto open =
            fetch(*other,
                  EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {same}));
        const auto done = fetch(
            *other, EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {same}));
        // Each predicate covers only open or only completed reminders, so both are fetched; a
        // fetch that yields nothing counts as an empty list.
        return open.value_or(QList<Reminder>()) + done.value_or(QList<Reminder>());
    }

    std::shared_ptr<EdsEventStore> m_store;
    Calendar m_list;
};

} // namespace

TEST_F(EdsEventStoreTest, RoundTripsAReminderThroughCreateEditCompleteMoveAndDelete) {
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime due(QDate(2027, 3, 4), QTime(17, 30), berlin);
    Reminder reminder = m_store->newReminder();
    reminder.setCalendar(m_list);
    reminder.setTitle(QStringLiteral("Buy milk, eggs; bread"));
    reminder.setNotes(QStringLiteral("two lines\nof notes"));
    reminder.setPriority(5);
    // The due components keep the Berlin zone and must be read back as the same moment.
    reminder.setDueDateComponents(DateComponents::fromDateTime(due, berlin));
    reminder.addAlarm(Alarm::withAbsoluteDate(due));
    m_store->saveReminder(reminder, true);
    // Saving fills in the creation date on the very object that was saved.
    EXPECT_TRUE(reminder.creationDate().has_value());

    Reminder read = findByTitle(readBack(m_list), reminder.title());
    ASSERT_FALSE(read.isNull());
    // The external identifier matches across connections, so it names the same stored task.
    EXPECT_EQ(read.calendarItemExternalIdentifier(), reminder.calendarItemExternalIdentifier());
    EXPECT_EQ(read.notes(), reminder.notes());
    EXPECT_EQ(read.priority(), 5);
    ASSERT_TRUE(read.dueDateComponents().has_value());
    EXPECT_EQ(read.dueDateComponents()->date(), due);
    EXPECT_EQ(read.alarms(), QList<Alarm>{Alarm::withAbsoluteDate(due)});
    EXPECT_EQ(read.calendar().calendarIdentifier(), m_list.calendarIdentifier());

    // Edited and completed through the object that was read.
    read.setTitle(QStringLiteral("Buy oat milk"));
    read.setCompleted(true);
    // Saved through a connection other than the one that read it.
    m_store->newConnection()->saveReminder(read, true);
    Reminder completed = findByTitle(readBack(m_list), QStringLiteral("Buy oat milk"));
    ASSERT_FALSE(completed.isNull());
    EXPECT_TRUE(completed.isCompleted());
    EXPECT_TRUE(completed.completionDate().has_value());

    // Moved, then removed.
    const Calendar other = makeEdsList(*m_store, QStringLiteral("Other list"));
    completed.setCalendar(other);
    // Changing the list and saving moves the task: the old list is then empty and the new one
    // holds just this task.
    m_store->saveReminder(completed, true);
    EXPECT_TRUE(readBack(m_list).isEmpty());
    ASSERT_EQ(readBack(other).size(), 1);
    m_store->removeReminder(completed, true);
    EXPECT_TRUE(readBack(other).isEmpty());
}

// With the commit flag off, nothing reaches EDS until commit().
TEST_F(EdsEventStoreTest, BatchedChangesWaitForTheCommit) {
    Reminder first = m_store->newReminder();
    first.setCalendar(m_list);
    first.setTitle(QStringLiteral("first"));
    m_store->saveReminder(first, false);
    EXPECT_TRUE(readBack(m_list).isEmpty());
    m_store->commit();
    EXPECT_EQ(readBack(m_list).size(), 1);

    m_store->removeReminder(first, false);
    // reset drops the pending removal, so the commit after it writes nothing and the reminder
    // stays.
    m_store->reset();
    m_store->commit();
    EXPECT_EQ(readBack(m_list).size(), 1) << "a reset drops what was not committed";
}

TEST_F(EdsEventStoreTest, KeepsWhatOtherProgramsWroteAndTheyReadTarvosChanges) {
    // The task as another client might store it, with a rule, a parent link, a sort order, tags
    // and an alarm.
    const QByteArray todo = "BEGIN:VTODO\r\n"
                            "UID:shared-with-another-client\r\n"
                            "SUMMARY:Water the plants\r\n"
                            "RRULE:FREQ=WEEKLY;BYDAY=MO\r\n"
                            "RELATED-TO:parent-task\r\n"
                            "X-APPLE-SORT-ORDER:42\r\n"
                            "CATEGORIES:home,garden\r\n"
                            "BEGIN:VALARM\r\n"
                            "ACTION:DISPLAY\r\n"
                            "DESCRIPTION:Plants\r\n"
                            "TRIGGER:-PT15M\r\n"
                            "END:VALARM\r\n"
                            "END:VTODO\r\n";
    const QString list = m_list.calendarIdentifier();
    EdsSession::shared().runClient({QStringLiteral("put"), list}, todo);

    const QStringList before = unfoldedLines(EdsSession::shared().runClient(
        {QStringLiteral("get"), list, QStringLiteral("shared-with-another-client")}));
    // Makes sure the helper client stored the rule before Tarvo touches the task.
    ASSERT_TRUE(before.contains(QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO")));

    Reminder read = findByTitle(readBack(m_list), QStringLiteral("Water the plants"));
    ASSERT_FALSE(read.isNull());
    read.setTitle(QStringLiteral("Water the plants and the herbs"));
    read.setPriority(1);
    m_store->saveReminder(read, true);

    const QStringList after = unfoldedLines(EdsSession::shared().runClient(
        {QStringLiteral("get"), list, QStringLiteral("shared-with-another-client")}));
    EXPECT_TRUE(after.contains(QStringLiteral("SUMMARY:Water the plants and the herbs")));
    EXPECT_TRUE(after.contains(QStringLiteral("PRIORITY:1")));
    // Every other line the other client stored is still there, its alarm included.
    for (const QString& line : before) {
        // Skips the edited title and the lines that change on every save.
        if (line.startsWith(QLatin1String("SUMMARY:")) ||
            line.startsWith(QLatin1String("DTSTAMP:")) ||
            line.startsWith(QLatin1String("LAST-MODIFIED:")) ||
            line.startsWith(QLatin1String("SEQUENCE:")))
            continue;
        EXPECT_TRUE(after.contains(line)) << line.toStdString() << " lost in:\n"
                                          << after.join(u'\n').toStdString();
    }

    // Tags, the parent, notes of several lines and a start go both ways.
    EXPECT_EQ(read.categories(), (QStringList{"home", "garden"}));
    EXPECT_EQ(read.parentIdentifier(), QStringLiteral("parent-task"));
    // (EDS splits a tag with a comma in it into two, whatever the escape; Tarvo makes none.)
    read.setCategories({QStringLiteral("garden"), QStringLiteral("Dried herbs")});
    read.setParentIdentifier(QStringLiteral("another-parent"));
    read.setNotes(QStringLiteral("Water\nthen feed"));
    read.setStartDateComponents(DateComponents::fromDate(QDate(2027, 5, 1)));
    m_store->saveReminder(read, true);
    const QByteArray edited = EdsSession::shared().runClient(
        {QStringLiteral("get"), list, QStringLiteral("shared-with-another-client")});
    const QStringList editedLines = unfoldedLines(edited);
    // The parent is written with an explicit parent relation type.
    EXPECT_TRUE(editedLines.contains(QStringLiteral("RELATED-TO;RELTYPE=PARENT:another-parent")))
        << edited.toStdString();
    // The line break in the notes is stored as the escaped \n of the text format.
    EXPECT_TRUE(editedLines.contains(QStringLiteral("DESCRIPTION:Water\\nthen feed")));
    EXPECT_TRUE(editedLines.contains(QStringLiteral("DTSTART;VALUE=DATE:20270501")));
    // Once the tags are replaced, "home" appears nowhere in the stored text.
    EXPECT_FALSE(edited.contains("home"));
    const Reminder again =
        findByTitle(readBack(m_list), QStringLiteral("Water the plants and the herbs"));
    QStringList tags = again.categories();
    // Sorted first, so the order in which EDS returns tags does not matter.
    tags.sort();
    EXPECT_EQ(tags, (QStringList{"Dried herbs", "garden"}));
    EXPECT_EQ(again.parentIdentifier(), QStringLiteral("another-parent"));
    EXPECT_EQ(again.notes(), QStringLiteral("Water\nthen feed"));

    // A task Tarvo makes is there for the other client.
    saveNew(*m_store, m_list, QStringLiteral("Made in Tarvo"));
    // The "titles" command lists the titles as the helper client reads them.
    EXPECT_TRUE(
        EdsSession::shared().runClient({QStringLiteral("titles"), list}).contains("Made in Tarvo"));
}

TEST_F(EdsEventStoreTest, AnnouncesOtherClientsChangesButNotItsOwn) {
    // Counts the change notices this store sends from here on.
    ChangeCounter changes(*m_store);
    Reminder own = saveNew(*m_store, m_list, QStringLiteral("own"));
    own.setTitle(QStringLiteral("own, edited"));
    m_store->saveReminder(own, true);
    // The store's own two saves must bring no notice within 800 ms.
    EXPECT_FALSE(changes.waitFor(1, std::chrono::milliseconds(800)));

    // A new connection counts as another client, so its save has to be announced.
    const std::shared_ptr<EventStore> other = m_store->newConnection();
    const Reminder elsewhere =
        saveNew(*other, other->calendarWithIdentifier(m_list.calendarIdentifier()),
                QStringLiteral("from another client"));
    ASSERT_TRUE(changes.waitFor(1, std::chrono::seconds(10)));
    // It names the reminder, and only that one (the store's own were reported before it).
    EXPECT_EQ(changes.named().value(0), m_list.calendarIdentifier() + QStringLiteral(": ") +
                                            elsewhere.calendarItemIdentifier());

    // A list made or renamed elsewhere is a change too, which names no reminders.
    const int before = changes.count();
    // A new list is a change as well; its entry is "unnamed" since it names no reminder.
    makeEdsList(*other, QStringLiteral("Another client's list"));
    EXPECT_TRUE(changes.waitFor(before + 1, std::chrono::seconds(10)));
    EXPECT_EQ(changes.named().value(before), QStringLiteral("unnamed"));
}

TEST_F(EdsEventStoreTest, FetchesFollowOtherClientsChangesAndTheStoresOwnWrites) {
    const Calendar list = m_list;
    const QString listId = list.calendarIdentifier();
    // Sorted titles of the open or the completed tasks of the list, as this store fetches them.
    const auto titles = [&](bool completed) {
        const auto predicate =
            completed
                ? EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {list})
                : EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {list});
        QStringList result;
        for (const Reminder& reminder : fetch(*m_store, predicate).value_or(QList<Reminder>()))
            result << reminder.title();
        result.sort();
        return result;
    };
    // Writes a raw task with the given UID through the helper client, past the store.
    const auto putElsewhere = [&](const QString& uid, const QByteArray& more) {
        EdsSession::shared().runClient({QStringLiteral("put"), listId},
                                       "BEGIN:VTODO\r\nUID:" + uid.toUtf8() + "\r\n" + more +
                                           "END:VTODO\r\n");
    };
    const Reminder edited = saveNew(*m_store, list, QStringLiteral("edited elsewhere"));
    const Reminder removed = saveNew(*m_store, list, QStringLiteral("removed elsewhere"));
    const Reminder completed = saveNew(*m_store, list, QStringLiteral("completed elsewhere"));
    // All three tasks saved by the store itself are open before any other client acts.
    EXPECT_EQ(titles(false).size(), 3);
    // Once the store hears of another client's change, its view of the list runs.
    ChangeCounter changes(*m_store);
    // The test waits for this notice before fetching, so the fetch that follows already sees the
    // outside task.
    putElsewhere(QStringLiteral("first-elsewhere"), "SUMMARY:first elsewhere\r\n");
    ASSERT_TRUE(changes.waitFor(1, std::chrono::seconds(10)));
    EXPECT_EQ(titles(false).size(), 4);
    EXPECT_TRUE(titles(true).isEmpty());

    // Reusing their external identifiers makes these writes edit, remove and complete the store's
    // own three tasks.
    putElsewhere(edited.calendarItemExternalIdentifier(), "SUMMARY:edited elsewhere, changed\r\n");
    EdsSession::shared().runClient(
        {QStringLiteral("remove"), listId, removed.calendarItemExternalIdentifier()});
    putElsewhere(completed.calendarItemExternalIdentifier(),
                 "SUMMARY:completed elsewhere\r\nSTATUS:COMPLETED\r\n"
                 "COMPLETED:20270101T100000Z\r\nPERCENT-COMPLETE:100\r\n");
    putElsewhere(QStringLiteral("added-elsewhere"), "SUMMARY:added elsewhere\r\n");
    const QStringList open{QStringLiteral("added elsewhere"),
                           QStringLiteral("edited elsewhere, changed"),
                           QStringLiteral("first elsewhere")};
    // Polls, since the outside changes arrive after the helper client returns.
    EXPECT_TRUE(waitUntil([&] { return titles(false) == open; }))
        << titles(false).join(u',').toStdString();
    EXPECT_EQ(titles(true), QStringList{QStringLiteral("completed elsewhere")});
    // A fetch of the reminders a change named answers those of them that pass.
    const QSet<QString> named{edited.calendarItemIdentifier(), removed.calendarItemIdentifier(),
                              completed.calendarItemIdentifier()};
    for (const auto& [predicate, expected] :
         {std::pair{EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {list}),
                    QStringList{QStringLiteral("edited elsewhere, changed")}},
          std::pair{EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {list}),
                    QStringList{QStringLiteral("completed elsewhere")}}}) {
        QStringList answered;
        for (const Reminder& reminder :
             fetch(*m_store, predicate, named).value_or(QList<Reminder>()))
            answered << reminder.title();
        EXPECT_EQ(answered, expected);
    }

    // What another client changed is saved over without a conflict, and the store's own writes
    // are in the next fetch at once.
    const QList<Reminder> fetched =
        fetch(*m_store,
              EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {list}))
            .value_or(QList<Reminder>());
    // Fetched after the outside edit, so saving it raises no conflict.
    Reminder mine = findByTitle(fetched, QStringLiteral("edited elsewhere, changed"));
    ASSERT_FALSE(mine.isNull());
    mine.setTitle(QStringLiteral("edited here"));
    m_store->saveReminder(mine, true);
    m_store->removeReminder(findByTitle(fetched, QStringLiteral("added elsewhere")), true);
    // Both writes show in the very next fetch, without any wait.
    EXPECT_EQ(titles(false),
              (QStringList{QStringLiteral("edited here"), QStringLiteral("first elsewhere")}));
}

TEST_F(EdsEventStoreTest, RefusesToOverwriteWhatAnotherClientChangedOrRemoved) {
    // Two objects read the same stored task; theirs is saved first through another connection,
    // which leaves mine stale.
    saveNew(*m_store, m_list, QStringLiteral("contested"));
    Reminder mine = findByTitle(readBack(m_list), QStringLiteral("contested"));
    Reminder theirs = findByTitle(readBack(m_list), QStringLiteral("contested"));
    theirs.setNotes(QStringLiteral("their change"));
    m_store->newConnection()->saveReminder(theirs, true);

    mine.setTitle(QStringLiteral("my change"));
    try {
        // The stale save must throw a conflict, and the other save's notes must remain.
        m_store->saveReminder(mine, true);
        FAIL() << "a stale save went through";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::conflict);
        EXPECT_TRUE(error.message().contains(QStringLiteral("changed by another program")));
    }
    EXPECT_EQ(findByTitle(readBack(m_list), QStringLiteral("contested")).notes(),
              QStringLiteral("their change"));

    // Read fresh here and then removed elsewhere, so removing this copy must be refused too.
    Reminder stale = findByTitle(readBack(m_list), QStringLiteral("contested"));
    m_store->newConnection()->removeReminder(theirs, true);
    try {
        m_store->removeReminder(stale, true);
        FAIL() << "removing a removed reminder went through";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::conflict);
        EXPECT_TRUE(error.message().contains(QStringLiteral("removed by another program")));
    }
}

TEST_F(EdsEventStoreTest, ManagesListsThroughTheRegistry) {
    // The first source is local; a fresh list has a colour and accepts content.
    EXPECT_EQ(m_store->sources().value(0).sourceType(), SourceType::local);
    EXPECT_TRUE(m_list.color().has_value()) << "a new list gets a colour";
    EXPECT_TRUE(m_list.allowsContentModifications());

    m_list.setTitle(QStringLiteral("Renamed"));
    m_list.setColor(RgbColor{0x12, 0x34, 0x56});
    // Read back through another connection to show the new title and colour reached EDS.
    m_store->saveCalendar(m_list, true);
    const Calendar seen =
        m_store->newConnection()->calendarWithIdentifier(m_list.calendarIdentifier());
    EXPECT_EQ(seen.title(), QStringLiteral("Renamed"));
    EXPECT_EQ(seen.color(), (RgbColor{0x12, 0x34, 0x56}));

    saveNew(*m_store, m_list, QStringLiteral("goes with its list"));
    // Removing a list that still holds a task succeeds, and afterwards neither a new connection
    // nor this store finds it.
    m_store->removeCalendar(m_list, true);
    EXPECT_TRUE(
        m_store->newConnection()->calendarWithIdentifier(m_list.calendarIdentifier()).isNull());
    EXPECT_TRUE(m_store->calendarWithIdentifier(m_list.calendarIdentifier()).isNull());
}

TEST_F(EdsEventStoreTest, ReconnectsWhenEdsStopsAndLosesNothing) {
    auto& center = brax::NotificationCenter::defaultCenter();
    std::atomic<int> lostNotices{0};
    // The observer listens only for notices sent by this store.
    const auto token = center.addObserver(
        QString::fromLatin1(EdsEventStore::connectionLostNotification),
        [&](const brax::Notification&) { ++lostNotices; }, m_store.get());
    saveNew(*m_store, m_list, QStringLiteral("before the crash"));

    // The calendar factory serves the tasks, the source registry the lists; either may crash.
    const std::pair<const char*, int (EdsSession::*)() const> crashes[] = {
        {"calendar factory", &EdsSession::killCalendarFactory},
        {"source registry", &EdsSession::killSourceRegistry},
    };
    for (const auto& [process, kill] : crashes) {
        SCOPED_TRACE(process);
        m_store->reset();
        ChangeCounter changes(*m_store);
        ASSERT_GT((EdsSession::shared().*kill)(), 0);
        // The lost connection has to reach observers as a change.
        EXPECT_TRUE(changes.waitFor(1, std::chrono::seconds(10)))
            << "the lost connection was not announced";

        // After a reset the list must be listed again and take a new task, and the task saved
        // before the crash must still be there.
        m_store->reset();
        Calendar list = m_store->calendarWithIdentifier(m_list.calendarIdentifier());
        ASSERT_FALSE(list.isNull()) << "the list is not listed after the restart";
        const QString title = QStringLiteral("after the %1 crashed").arg(QLatin1String(process));
        saveNew(*m_store, list, title);
        const QList<Reminder> all = readBack(list);
        EXPECT_FALSE(findByTitle(all, QStringLiteral("before the crash")).isNull());
        EXPECT_FALSE(findByTitle(all, title).isNull());

        // The lists themselves can be written again, and other programs' changes are seen.
        list.setTitle(title);
        m_store->saveCalendar(list, true);
        EXPECT_EQ(
            m_store->newConnection()->calendarWithIdentifier(list.calendarIdentifier()).title(),
            title);
        // A save from another connection after the restart must be announced, so change notices
        // resume.
        ChangeCounter theirs(*m_store);
        saveNew(*m_store->newConnection(), list, QStringLiteral("theirs"));
        EXPECT_TRUE(theirs.waitFor(1, std::chrono::seconds(10)))
            << "another program's change after the restart was not announced";
    }
    center.removeObserver(token);
    // Two crashes, yet exactly one connection-lost notice.
    EXPECT_EQ(lostNotices.load(), 1) << "the user is told of a lost connection once";
}

TEST_F(EdsEventStoreTest, RefusesWritesToARemovedOrReadOnlyList) {
    // Removed by another client while Tarvo still shows it.
    const Calendar shown = makeEdsList(*m_store, QStringLiteral("About to go"));
    // Removed through another connection, so this store still holds the list it showed.
    m_store->newConnection()->removeCalendar(shown, true);
    // The registry tells this connection of the removal a moment later.
    ASSERT_TRUE(waitUntil([&] {
        m_store->reset();
        return m_store->calendarWithIdentifier(shown.calendarIdentifier()).isNull();
    }));
    Reminder orphan = m_store->newReminder();
    orphan.setCalendar(shown);
    orphan.setTitle(QStringLiteral("nowhere to go"));
    try {
        // A save into that list must throw a conflict rather than bring the list back.
        m_store->saveReminder(orphan, true);
        FAIL() << "a save into a removed list went through";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::conflict);
        EXPECT_TRUE(error.message().contains(QStringLiteral("was removed by another program")));
    }

    // A web list that EDS only reads.
    const QString readOnlyId =
        QString::fromUtf8(EdsSession::shared()
                              .runClient({QStringLiteral("webcal"), QStringLiteral("Holidays"),
                                          QStringLiteral("http://127.0.0.1:9/holidays.ics")})
                              .trimmed());
    Calendar readOnly;
    // Polls until the registry has told this store of the new list.
    ASSERT_TRUE(waitUntil([&] {
        m_store->reset();
        readOnly = m_store->calendarWithIdentifier(readOnlyId);
        return !readOnly.isNull();
    }));
    EXPECT_FALSE(readOnly.allowsContentModifications());
    // A read-only list is not offered as the default for new reminders.
    EXPECT_NE(m_store->defaultCalendarForNewReminders(), readOnly);
    Reminder refused = m_store->newReminder();
    refused.setCalendar(readOnly);
    refused.setTitle(QStringLiteral("cannot go here"));
    try {
        m_store->saveReminder(refused, true);
        FAIL() << "a save into a read-only list went through";
    } catch (const EventStoreError& error) {
        // Saving into a read-only list fails as an invalid object, not as a conflict.
        EXPECT_EQ(error.code(), EventStoreError::Code::invalidObject);
        EXPECT_TRUE(error.message().contains(QStringLiteral("is read-only")));
    }
}

TEST_F(EdsEventStoreTest, ARepeatingTaskMovesOnForOtherClientsAndMovesBack) {
    // Two weekly occurrences from 4 January 2027, carrying a sort order Tarvo must keep.
    const QByteArray todo = "BEGIN:VTODO\r\n"
                            "UID:weekly-review\r\n"
                            "SUMMARY:Weekly review\r\n"
                            "DTSTART;VALUE=DATE:20270104\r\n"
                            "DUE;VALUE=DATE:20270104\r\n"
                            "RRULE:FREQ=WEEKLY;COUNT=2\r\n"
                            "X-APPLE-SORT-ORDER:7\r\n"
                            "END:VTODO\r\n";
    const QString list = m_list.calendarIdentifier();
    EdsSession::shared().runClient({QStringLiteral("put"), list}, todo);
    const auto stored = [&] {
        return unfoldedLines(EdsSession::shared().runClient(
            {QStringLiteral("get"), list, QStringLiteral("weekly-review")}));
    };
    const QStringList before = stored();

    Reminder read = findByTitle(readBack(m_list), QStringLiteral("Weekly review"));
    ASSERT_TRUE(read.hasRecurrenceRules());
    // Copied before the move so the undo below can restore start, due date and rule.
    const Reminder previous = read.detachedCopy();
    // Moving on shifts start and due date one week, from 4 to 11 January, and uses up one of the
    // two occurrences.
    ASSERT_TRUE(read.moveToNextOccurrence());
    m_store->saveReminder(read, true);
    const QStringList moved = stored();
    for (const char* line :
         {"DTSTART;VALUE=DATE:20270111", "DUE;VALUE=DATE:20270111", "X-APPLE-SORT-ORDER:7"})
        EXPECT_TRUE(moved.contains(QLatin1String(line))) << line << " not in:\n"
                                                         << moved.join(u'\n').toStdString();
    // EDS notes the series' end date in a parameter of its own.
    EXPECT_EQ(
        moved.filter(QRegularExpression(QStringLiteral("^RRULE[;:].*FREQ=WEEKLY;COUNT=1$"))).size(),
        1);
    // With only one occurrence left there is no further one to move to.
    EXPECT_FALSE(read.moveToNextOccurrence()) << "the second occurrence is the last";

    // Back to the first occurrence, as an undo does.
    read.setStartDateComponents(previous.startDateComponents());
    read.setDueDateComponents(previous.dueDateComponents());
    read.setRecurrenceRule(previous.recurrenceRule());
    m_store->saveReminder(read, true);
    const QStringList back = stored();
    for (const QString& line : before) {
        const bool stamp = line.startsWith(QLatin1String("DTSTAMP:")) ||
                           line.startsWith(QLatin1String("LAST-MODIFIED:")) ||
                           line.startsWith(QLatin1String("SEQUENCE:"));
        EXPECT_TRUE(stamp || back.contains(line)) << line.toStdString();
    }
}

TEST_F(EdsEventStoreTest, StatusesDurationsAndStartsAreReadAndWrittenAsTheLocalStoreDoes) {
    const QString list = m_list.calendarIdentifier();
    // Starts at 09:00 UTC with a two-hour duration and no DUE line, in process at 40 percent.
    EdsSession::shared().runClient({QStringLiteral("put"), list},
                                   "BEGIN:VTODO\r\nUID:paint-fence\r\nSUMMARY:Paint the fence\r\n"
                                   "DTSTART:20270105T090000Z\r\nDURATION:PT2H\r\n"
                                   "STATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\nEND:VTODO\r\n");
    // Cancelled, with no completion recorded.
    EdsSession::shared().runClient({QStringLiteral("put"), list},
                                   "BEGIN:VTODO\r\nUID:gala\r\nSUMMARY:Plan the gala\r\n"
                                   "STATUS:CANCELLED\r\nEND:VTODO\r\n");
    const std::shared_ptr<EventStore> other = m_store->newConnection();
    const Calendar same = other->calendarWithIdentifier(list);
    const auto open = fetch(
        *other, EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {same}));
    const auto closed = fetch(
        *other, EventStore::predicateForCompletedReminders(std::nullopt, std::nullopt, {same}));
    ASSERT_TRUE(open && closed);
    const Reminder gala = findByTitle(*closed, QStringLiteral("Plan the gala"));
    // A cancelled task comes back with the completed fetch, yet it is not completed.
    ASSERT_FALSE(gala.isNull()) << "a cancelled task is closed";
    EXPECT_TRUE(gala.isCancelled());
    EXPECT_FALSE(gala.isCompleted());

    Reminder paint = findByTitle(*open, QStringLiteral("Paint the fence"));
    ASSERT_FALSE(paint.isNull());
    EXPECT_EQ(paint.status(), Reminder::Status::inProcess);
    EXPECT_EQ(paint.percentComplete(), 40);
    ASSERT_TRUE(paint.dueDateComponents());
    // With no DUE line, the due date is start plus duration: 09:00 + 2 h = 11:00 UTC.
    EXPECT_EQ(paint.dueDateComponents()->date(),
              QDateTime(QDate(2027, 1, 5), QTime(11, 0), QTimeZone::utc()));
    // A due date before the start takes the start with it; the duration gives way to DUE.
    paint.setDueDateComponents(DateComponents::fromDateTime(
        QDateTime(QDate(2027, 1, 4), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc()));
    // The new due date, 12:00 on 4 January, is 23 hours before 11:00 on 5 January; the start moves
    // the same 23 hours, from 09:00 on the 5th to 10:00 on the 4th, still two hours before the due
    // date.
    other->saveReminder(paint, true);
    const QStringList lines = unfoldedLines(EdsSession::shared().runClient(
        {QStringLiteral("get"), list, QStringLiteral("paint-fence")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("DUE:20270104T120000Z")))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART:20270104T100000Z")))
        << lines.join(u'\n').toStdString();
    // The DURATION line is gone entirely, and DUE carries the end instead.
    EXPECT_FALSE(lines.join(u'\n').contains(QLatin1String("DURATION")));
    // Status and progress come through the save unchanged.
    EXPECT_TRUE(lines.contains(QStringLiteral("STATUS:IN-PROCESS")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PERCENT-COMPLETE:40")));
}
