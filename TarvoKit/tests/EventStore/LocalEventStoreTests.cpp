// SPDX-License-Identifier: GPL-3.0-or-later
// The local folder store: access, reading the vdir layout, writing reminders and lists, and the
// change notification.
#include "EventStoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include <cstring>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::testing;
using namespace std::chrono_literals;

namespace {

// Each test gets a fresh temporary directory. The store root is a "Reminders" path inside it, and
// the fixture does not create that path, so tests decide whether it exists, is a folder or is a
// file.
class LocalEventStoreTest : public ::testing::Test {
protected:
    // If the temporary directory could not be made, the test stops here before any path below is
    // used.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A store over a folder with one list, "Inbox" (folder "inbox").
    std::unique_ptr<LocalEventStore> storeWithInbox() {
        // The folder is made before the store is opened, so the store finds the list on its first
        // look at the root.
        makeListFolder(m_root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
        return openStore(m_root);
    }

    // QFile::copy does not overwrite, so copying the same name twice into one list fails the
    // assertion. As with any gtest ASSERT in a helper, a failure ends this helper and not the
    // calling test.
    void copyData(const QString& name, const QString& list = QStringLiteral("inbox")) {
        ASSERT_TRUE(QFile::copy(dataFile(name), m_root + u'/' + list + u'/' + name))
            << name.toStdString();
    }

    // Only builds the reminder in memory. Nothing reaches the disk until saveReminder.
    Reminder newReminderIn(EventStore& store, const Calendar& list, const QString& title) {
        Reminder reminder = store.newReminder();
        reminder.setCalendar(list);
        reminder.setTitle(title);
        return reminder;
    }

    QTemporaryDir m_dir;
    // m_root is built from m_dir.path(), so m_dir must stay declared above it: members are
    // initialised in declaration order.
    const QString m_root = m_dir.path() + QStringLiteral("/Reminders");
};

// Turns the store's callback into a plain return value by blocking on a promise until the callback
// fires. The callback must be called exactly once: if it is never called, get() waits forever, and
// a second call makes set_value throw. The promise is captured by reference, which holds because
// this function does not return before the value is set.
std::pair<bool, std::exception_ptr> requestAccess(EventStore& store) {
    std::promise<std::pair<bool, std::exception_ptr>> answer;
    store.requestAccess([&answer](bool granted, std::exception_ptr error) {
        answer.set_value({granted, error});
    });
    return answer.get_future().get();
}

// The inotify watches this process holds.
int inotifyWatches() {
    int watches = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // readlink never writes a terminating NUL, so the buffer starts zeroed and at most 63
        // bytes are read, which keeps the last byte as the terminator for strcmp.
        char target[64] = {};
        const QByteArray link = QFile::encodeName(descriptors.filePath(name));
        // A failed readlink returns -1 and an empty target returns 0, and both are skipped. A
        // longer target is cut at 63 bytes and then fails the comparison.
        if (::readlink(link.constData(), target, sizeof target - 1) <= 0 ||
            std::strcmp(target, "anon_inode:inotify") != 0)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + name);
        if (info.open(QIODevice::ReadOnly))
            watches += int(info.readAll().count("inotify wd:"));
    }
    return watches;
}

} // namespace

TEST_F(LocalEventStoreTest, AStoreThatDoesNotWatchReadsOtherProgramsChangesWithoutWatches) {
    // Makes the inbox folder through a watching store and destroys that store at once, so its
    // watches are gone before the baseline below is counted.
    storeWithInbox().reset();
    copyData(QStringLiteral("todoman-task.ics"));
    const int watchesBefore = inotifyWatches();
    LocalEventStore store(m_root, LocalEventStore::Watching::none);
    // One copied file gives one reminder. The unchanged watch count shows that reading set up no
    // watches.
    ASSERT_EQ(fetchAll(store).size(), 1);
    EXPECT_EQ(inotifyWatches(), watchesBefore);

    // This file arrives after the first read, and without watches nothing notices it until asked.
    copyData(QStringLiteral("zoned-due.ics"));
    bool announced = false;
    // The explicit check finds the new file, returns true and runs the callback. The following
    // fetch then sees 1 + 1 = 2 reminders.
    EXPECT_TRUE(store.announcePendingChanges([&announced] { announced = true; }));
    EXPECT_EQ(fetchAll(store).size(), 2);
    EXPECT_TRUE(announced);
    // A second connection reads the same folder and also adds no watches.
    EXPECT_EQ(fetchAll(*store.newConnection()).size(), 2);
    EXPECT_EQ(inotifyWatches(), watchesBefore);
}

TEST_F(LocalEventStoreTest, AccessFollowsTheFolderAndRequestingItCreatesTheFirstList) {
    // The root folder does not exist yet.
    auto store = openStore(m_root);
    EXPECT_EQ(store->authorizationStatus(), AuthorizationStatus::notDetermined);
    // Before access is settled a fetch yields no answer at all (nullopt), which is different from
    // an empty list.
    EXPECT_EQ(fetch(*store, EventStore::predicateForIncompleteReminders({}, {}, {})), std::nullopt);

    // Granting access creates the root and a first list inside it.
    const auto [granted, error] = requestAccess(*store);
    EXPECT_TRUE(granted);
    EXPECT_FALSE(error);
    EXPECT_EQ(store->authorizationStatus(), AuthorizationStatus::authorized);
    const QList<Calendar> lists = store->calendars();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0].title(), QStringLiteral("Reminders"));
    EXPECT_TRUE(lists[0].color().has_value());
    EXPECT_EQ(lists[0].source().sourceType(), SourceType::local);
    EXPECT_EQ(lists[0].source(), store->sources().value(0));
    EXPECT_EQ(store->defaultCalendarForNewReminders(), lists[0]);
    // The list's identifier is its folder name under the root, and the title is stored in that
    // folder's displayname file.
    EXPECT_EQ(
        readFile(m_root + u'/' + lists[0].calendarIdentifier() + QStringLiteral("/displayname")),
        "Reminders");
    // The temporary directory holds only the root afterwards, so any staging folder used while
    // creating it has been removed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Reminders")})
        << "no temporary folder is left behind";

    // Asking again changes nothing.
    EXPECT_TRUE(requestAccess(*store).first);
    // The second request grants access again without adding a list.
    EXPECT_EQ(store->calendars().size(), 1);
}

TEST_F(LocalEventStoreTest, AFolderThatCannotBeUsedIsDenied) {
    // The root path is an ordinary file, so the store cannot use it as a folder.
    writeFile(m_root, "not a folder");
    auto store = openStore(m_root);
    EXPECT_EQ(store->authorizationStatus(), AuthorizationStatus::denied);
    EXPECT_FALSE(requestAccess(*store).first);
    // Denial leaves the file's bytes exactly as they were.
    EXPECT_EQ(readFile(m_root), "not a folder");
}

TEST_F(LocalEventStoreTest, ReadsTheFilesOfOtherTools) {
    auto store = storeWithInbox();
    for (const char* name : {"todoman-task.ics", "zoned-due.ics", "all-day-completed.ics",
                             "floating-no-uid.ics", "custom-zone.ics", "bad-priority.ics",
                             "two-todos.ics", "event-only.ics", "not-icalendar.ics"})
        copyData(QString::fromLatin1(name));
    // The files were copied after the store opened, so reset makes it read the folder again.
    store->reset();
    const QList<Reminder> all = fetchAll(*store);
    EXPECT_EQ(all.size(), 8)
        << "the file with only an event and the one that is no iCalendar are skipped";

    const QTimeZone berlin("Europe/Berlin");
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };

    const Reminder rent = findByTitle(all, QStringLiteral("Pay rent, water; and power"));
    ASSERT_FALSE(rent.isNull());
    EXPECT_EQ(rent.calendarItemExternalIdentifier(),
              QStringLiteral("d352831d26414fbd83e14191946cdb58@vm"));
    // The item identifier is the file name, while the external identifier above comes from the
    // file's UID.
    EXPECT_EQ(rent.calendarItemIdentifier(), QStringLiteral("todoman-task.ics"));
    EXPECT_EQ(rent.notes(),
              QStringLiteral("Line one\nLine two with a long text that goes on and on so "
                             "that the line is folded by the writer"));
    EXPECT_EQ(rent.priority(), 4);
    ASSERT_TRUE(rent.dueDateComponents());
    EXPECT_EQ(rent.dueDateComponents()->timeZone, QTimeZone::utc());
    EXPECT_EQ(rent.dueDateComponents()->date(), utc(2027, 1, 5, 8, 0));
    EXPECT_TRUE(rent.alarms().isEmpty())
        << "relative and audio alarms are not the reminder's alarms";
    EXPECT_FALSE(rent.isCompleted());
    EXPECT_EQ(rent.creationDate(), utc(2026, 12, 1, 8, 0));
    EXPECT_EQ(rent.calendar().title(), QStringLiteral("Inbox"));

    const Reminder dentist = findByTitle(all, QStringLiteral("Call the dentist"));
    ASSERT_TRUE(dentist.dueDateComponents());
    // Berlin is UTC+2 in June, so a 09:30 local due time is 07:30 UTC. The components keep hour 9
    // and the Berlin zone, while date() gives the instant.
    EXPECT_EQ(dentist.dueDateComponents()->timeZone, berlin);
    EXPECT_EQ(dentist.dueDateComponents()->hour, 9);
    EXPECT_EQ(dentist.dueDateComponents()->date(), utc(2027, 6, 15, 7, 30));
    EXPECT_EQ(dentist.priority(), 1);
    // The absolute alarm falls on the same instant as the due date.
    EXPECT_EQ(dentist.alarms(), QList<Alarm>{Alarm::withAbsoluteDate(utc(2027, 6, 15, 7, 30))});

    const Reminder plants = findByTitle(all, QStringLiteral("Water the plants"));
    ASSERT_TRUE(plants.dueDateComponents());
    // An all-day due date has a calendar date but no time of day.
    EXPECT_FALSE(plants.dueDateComponents()->hasTime());
    EXPECT_EQ(plants.dueDateComponents()->calendarDate(), QDate(2027, 1, 10));
    EXPECT_TRUE(plants.isCompleted());
    EXPECT_EQ(plants.completionDate(), utc(2027, 1, 9, 17, 45));

    const Reminder floating = findByTitle(all, QStringLiteral("Floating and without UID"));
    // With no UID in the file, the external identifier is the file name without ".ics":
    // floating-no-uid.ics gives floating-no-uid.
    EXPECT_EQ(floating.calendarItemExternalIdentifier(), QStringLiteral("floating-no-uid"));
    ASSERT_TRUE(floating.dueDateComponents());
    EXPECT_EQ(floating.dueDateComponents()->timeZone, std::nullopt);
    // A floating time has no zone and is read as local wall-clock time.
    EXPECT_EQ(floating.dueDateComponents()->date(),
              QDateTime(QDate(2027, 3, 1), QTime(14, 30), Qt::LocalTime));

    const Reminder custom = findByTitle(all, QStringLiteral("Zone only the file knows"));
    ASSERT_TRUE(custom.dueDateComponents());
    // A zone defined only inside the file still resolves to the same 07:30 UTC instant.
    EXPECT_EQ(custom.dueDateComponents()->date(), utc(2027, 6, 15, 7, 30));

    const Reminder words = findByTitle(all, QStringLiteral("Priority in words"));
    // A priority value the reader cannot use becomes 0, and this file yields no due date.
    EXPECT_EQ(words.priority(), 0);
    EXPECT_EQ(words.dueDateComponents(), std::nullopt);

    EXPECT_FALSE(findByTitle(all, QStringLiteral("First of two")).isNull());
    EXPECT_FALSE(findByTitle(all, QStringLiteral("Second of two")).isNull());
}

TEST_F(LocalEventStoreTest, ListsComeFromFoldersOrderedByTitle) {
    makeListFolder(m_root, QStringLiteral("b-folder"), QStringLiteral("beta"));
    makeListFolder(m_root, QStringLiteral("a-folder"), QStringLiteral("Gamma"));
    // An empty title, so the folder is expected to have no displayname.
    makeListFolder(m_root, QStringLiteral("Alpha"), QString());
    // A dot folder is not a list, and the stray file below is not one either, so three lists
    // remain.
    makeListFolder(m_root, QStringLiteral(".git"), QStringLiteral("hidden"));
    // Eight hex digits are accepted, and the result keeps only the first six as red, green and
    // blue: FF, 88, 00.
    writeFile(m_root + QStringLiteral("/a-folder/color"), "#FF8800CC\n");
    // A color that is not written in hex gives no color.
    writeFile(m_root + QStringLiteral("/b-folder/color"), "orange");
    writeFile(m_root + QStringLiteral("/stray-file"), "x");
    auto store = openStore(m_root);

    const QList<Calendar> lists = store->calendars();
    ASSERT_EQ(lists.size(), 3);
    // The expected order Alpha, beta, Gamma ignores case. A case-sensitive order would put "beta"
    // after "Gamma".
    EXPECT_EQ(lists[0].title(), QStringLiteral("Alpha"))
        << "a folder without displayname is titled by its name";
    EXPECT_EQ(lists[1].title(), QStringLiteral("beta"));
    EXPECT_EQ(lists[2].title(), QStringLiteral("Gamma"));
    EXPECT_EQ(lists[2].color(), (RgbColor{0xFF, 0x88, 0x00}));
    EXPECT_EQ(lists[1].color(), std::nullopt);
    // Lookups use the folder name, not the title.
    EXPECT_EQ(store->calendarWithIdentifier(QStringLiteral("a-folder")), lists[2]);
    EXPECT_TRUE(store->calendarWithIdentifier(QStringLiteral(".git")).isNull());
    EXPECT_FALSE(QFile::exists(m_root + QStringLiteral("/Alpha/displayname")))
        << "reading writes nothing";
}

TEST_F(LocalEventStoreTest, WritesEveryPropertyAndReadsItBack) {
    auto store = storeWithInbox();
    const Calendar inbox = store->calendars().value(0);
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime nine(QDate(2027, 1, 5), QTime(9, 0), berlin);

    Reminder reminder = newReminderIn(*store, inbox, QStringLiteral("Pay rent, now; really"));
    reminder.setNotes(QStringLiteral("First line\nSecond line"));
    reminder.setPriority(5);
    reminder.setDueDateComponents(DateComponents::fromDateTime(nine, berlin));
    reminder.addAlarm(Alarm::withAbsoluteDate(nine));
    // Passing true writes the change to disk at once.
    store->saveReminder(reminder, true);

    const QString path = m_root + QStringLiteral("/inbox/") +
                         reminder.calendarItemExternalIdentifier() + QStringLiteral(".ics");
    ASSERT_EQ(reminder.storage().location, path) << "a new file is named after the UID";
    const QStringList lines = unfoldedLines(readFile(path));
    // The expected lines show the escaping: comma and semicolon are escaped and the newline is
    // written as \n. The due time keeps its TZID, and a zone definition is written. Berlin is
    // UTC+1 in January, so the 09:00 alarm trigger becomes 08:00Z.
    for (const char* expected :
         {"SUMMARY:Pay rent\\, now\\; really", "DESCRIPTION:First line\\nSecond line", "PRIORITY:5",
          "DUE;TZID=Europe/Berlin:20270105T090000", "TZID:Europe/Berlin", "ACTION:DISPLAY",
          "TRIGGER;VALUE=DATE-TIME:20270105T080000Z"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(reminder.creationDate().has_value());

    // Drops what the store holds so that the values below come from the file just written.
    store->reset();
    const Reminder read = fetchAll(*store).value(0);
    EXPECT_EQ(read.calendarItemExternalIdentifier(), reminder.calendarItemExternalIdentifier());
    EXPECT_EQ(read.title(), reminder.title());
    EXPECT_EQ(read.notes(), reminder.notes());
    EXPECT_EQ(read.priority(), 5);
    EXPECT_EQ(read.dueDateComponents(), reminder.dueDateComponents());
    EXPECT_EQ(read.alarms(), reminder.alarms());
    EXPECT_EQ(read.creationDate(), reminder.creationDate());
    EXPECT_FALSE(read.isCompleted());

    // Completing and reopening.
    Reminder edited = read;
    // Completing writes three things checked below: a status, 100 percent and a single COMPLETED
    // property.
    edited.setCompleted(true);
    store->saveReminder(edited, true);
    QStringList completed = unfoldedLines(readFile(path));
    EXPECT_TRUE(completed.contains(QStringLiteral("STATUS:COMPLETED")));
    EXPECT_TRUE(completed.contains(QStringLiteral("PERCENT-COMPLETE:100")));
    // The anchored pattern matches the COMPLETED property only and not "STATUS:COMPLETED".
    EXPECT_EQ(completed.filter(QRegularExpression(QStringLiteral("^COMPLETED:"))).size(), 1)
        << completed.join(u'\n').toStdString();
    edited.setCompleted(false);
    store->saveReminder(edited, true);
    const QStringList reopened = unfoldedLines(readFile(path));
    EXPECT_TRUE(reopened.contains(QStringLiteral("STATUS:NEEDS-ACTION")));
    // After reopening, no line mentions COMPLETED at all, so both the status value and the
    // completion date are gone.
    EXPECT_TRUE(reopened.filter(QStringLiteral("COMPLETED")).isEmpty());
    EXPECT_TRUE(reopened.filter(QStringLiteral("PERCENT-COMPLETE")).isEmpty());
}

TEST_F(LocalEventStoreTest, WritesEachKindOfDueDate) {
    auto store = storeWithInbox();
    const Calendar inbox = store->calendars().value(0);
    const QDateTime moment(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC);
    // The floating case starts from Berlin local time, 08:00 UTC being 09:00 there, and then drops
    // the zone. It is therefore written with neither Z nor TZID.
    DateComponents floating = DateComponents::fromDateTime(moment, QTimeZone("Europe/Berlin"));
    floating.timeZone.reset();
    struct Case {
        const char* name;
        DateComponents due;
        const char* line;
    };
    const Case cases[] = {
        {"zone", DateComponents::fromDateTime(moment, QTimeZone("Asia/Tokyo")),
         "DUE;TZID=Asia/Tokyo:20270105T170000"},
        {"utc", DateComponents::fromDateTime(moment, QTimeZone::utc()), "DUE:20270105T080000Z"},
        {"day", DateComponents::fromDate(QDate(2027, 1, 10)), "DUE;VALUE=DATE:20270110"},
        {"floating", floating, "DUE:20270105T090000"},
    };
    for (const Case& c : cases) {
        Reminder reminder = newReminderIn(*store, inbox, QString::fromLatin1(c.name));
        reminder.setDueDateComponents(c.due);
        store->saveReminder(reminder, true);
        EXPECT_TRUE(unfoldedLines(readFile(reminder.storage().location))
                        .contains(QString::fromLatin1(c.line)))
            << c.name;
    }
    store->reset();
    const QList<Reminder> all = fetchAll(*store);
    // After rereading, each due date must come back equal to what was written.
    for (const Case& c : cases)
        EXPECT_EQ(findByTitle(all, QString::fromLatin1(c.name)).dueDateComponents(), c.due)
            << c.name;
}

TEST_F(LocalEventStoreTest, ASaveKeepsWhatTarvoDoesNotKnowAndWritesOnlyWhatChanged) {
    auto store = storeWithInbox();
    copyData(QStringLiteral("todoman-task.ics"));
    const QString path = m_root + QStringLiteral("/inbox/todoman-task.ics");
    const QByteArray original = readFile(path);
    store->reset();
    Reminder reminder = fetchAll(*store).value(0);

    // Saving without a change leaves the file as it is.
    store->saveReminder(reminder, true);
    // A save with no change leaves the file byte for byte as it was.
    EXPECT_EQ(readFile(path), original);

    reminder.setTitle(QStringLiteral("Pay the rent"));
    reminder.setCompleted(true);
    store->saveReminder(reminder, true);
    const QStringList lines = unfoldedLines(readFile(path));
    // These are the properties that editing the title and completion is expected to rewrite. Every
    // other unfolded line of the original must still be present unchanged.
    const QStringList rewritten = {QStringLiteral("SUMMARY"), QStringLiteral("DTSTAMP"),
                                   QStringLiteral("LAST-MODIFIED"), QStringLiteral("SEQUENCE"),
                                   QStringLiteral("STATUS")};
    for (const QString& line : unfoldedLines(original)) {
        // A property name ends at its first ';' or ':', so "TRIGGER;RELATED=END:-PT15M" gives
        // "TRIGGER".
        const QString name = line.section(QRegularExpression(QStringLiteral("[;:]")), 0, 0);
        if (!rewritten.contains(name)) {
            EXPECT_TRUE(lines.contains(line)) << "lost: " << line.toStdString();
        }
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Pay the rent")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SEQUENCE:4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("STATUS:COMPLETED")));

    // Replacing the reminder's alarms leaves the other alarms alone.
    const QDateTime alarm(QDate(2027, 1, 4), QTime(18, 0), Qt::UTC);
    reminder.setAlarms({Alarm::withAbsoluteDate(alarm)});
    store->saveReminder(reminder, true);
    const QStringList withAlarm = unfoldedLines(readFile(path));
    // The count of three includes the file's own relative and audio alarms, kept beside the one
    // new absolute alarm.
    EXPECT_EQ(withAlarm.count(QStringLiteral("BEGIN:VALARM")), 3);
    EXPECT_TRUE(withAlarm.contains(QStringLiteral("TRIGGER;RELATED=END:-PT15M")));
    EXPECT_TRUE(withAlarm.contains(QStringLiteral("TRIGGER;VALUE=DATE-TIME:20270104T180000Z")));
    store->reset();
    // Reading back shows only the absolute alarm as the reminder's alarm, even though the file
    // keeps the others.
    EXPECT_EQ(fetchAll(*store).value(0).alarms(), QList<Alarm>{Alarm::withAbsoluteDate(alarm)});
}

TEST_F(LocalEventStoreTest, ChangesWaitForTheCommitAndResetDropsThem) {
    auto store = storeWithInbox();
    const Calendar inbox = store->calendars().value(0);
    Reminder first = newReminderIn(*store, inbox, QStringLiteral("first"));
    Reminder second = newReminderIn(*store, inbox, QStringLiteral("second"));
    // With false the saves wait, and until commit a fetch still finds nothing.
    store->saveReminder(first, false);
    store->saveReminder(second, false);
    EXPECT_TRUE(fetchAll(*store).isEmpty());
    store->commit();
    EXPECT_EQ(fetchAll(*store).size(), 2);

    store->removeReminder(first, false);
    Reminder third = newReminderIn(*store, inbox, QStringLiteral("third"));
    store->saveReminder(third, false);
    // The pending removal and the pending addition are not visible yet, so two remain.
    EXPECT_EQ(fetchAll(*store).size(), 2);
    // Reset throws away the pending removal and addition, so the commit after it has nothing to
    // write and "first" survives.
    store->reset();
    store->commit();
    const QList<Reminder> kept = fetchAll(*store);
    EXPECT_EQ(kept.size(), 2);
    EXPECT_FALSE(findByTitle(kept, QStringLiteral("first")).isNull());

    store->removeReminder(findByTitle(kept, QStringLiteral("first")), true);
    EXPECT_EQ(fetchAll(*store).size(), 1);
    // The path recorded on "first" when it was first committed no longer exists after the removal
    // is committed.
    EXPECT_FALSE(QFile::exists(first.storage().location));
}

TEST_F(LocalEventStoreTest, ListsAreCreatedRenamedAndRemovedAndRemindersMoveBetweenThem) {
    auto store = storeWithInbox();
    const Calendar inbox = store->calendars().value(0);
    Calendar groceries = store->newCalendar();
    groceries.setTitle(QStringLiteral("Groceries"));
    groceries.setColor(RgbColor{0x12, 0x34, 0x56});
    // A new list is given the store's first source before it is saved.
    groceries.setSource(store->sources().value(0));
    store->saveCalendar(groceries, true);
    const QString folder = m_root + u'/' + groceries.calendarIdentifier();
    EXPECT_EQ(readFile(folder + QStringLiteral("/displayname")), "Groceries");
    // The color is written as six hex digits without a trailing newline.
    EXPECT_EQ(readFile(folder + QStringLiteral("/color")), "#123456");
    EXPECT_EQ(store->calendarWithIdentifier(groceries.calendarIdentifier()), groceries);
    EXPECT_EQ(store->calendars().size(), 2);

    groceries.setTitle(QStringLiteral("Food"));
    // Renaming rewrites displayname in the same folder, so the identifier and folder path stay the
    // same.
    store->saveCalendar(groceries, true);
    EXPECT_EQ(readFile(folder + QStringLiteral("/displayname")), "Food");
    store->reset();
    EXPECT_EQ(store->calendarWithIdentifier(groceries.calendarIdentifier()).title(),
              QStringLiteral("Food"));

    Reminder milk = newReminderIn(*store, inbox, QStringLiteral("Milk"));
    store->saveReminder(milk, true);
    const QString oldPath = milk.storage().location;
    milk.setCalendar(store->calendarWithIdentifier(groceries.calendarIdentifier()));
    // Moving a reminder to another list moves its file. The old path disappears and the file keeps
    // its name in the new folder.
    store->saveReminder(milk, true);
    EXPECT_FALSE(QFile::exists(oldPath));
    EXPECT_EQ(milk.storage().location, folder + u'/' + milk.calendarItemIdentifier());
    const auto inFood =
        fetch(*store, EventStore::predicateForIncompleteReminders(
                          {}, {}, {store->calendarWithIdentifier(groceries.calendarIdentifier())}));
    ASSERT_TRUE(inFood);
    ASSERT_EQ(inFood->size(), 1);
    EXPECT_EQ(inFood->value(0).title(), QStringLiteral("Milk"));
    EXPECT_TRUE(
        fetch(*store, EventStore::predicateForIncompleteReminders({}, {}, {inbox}))->isEmpty());

    // Removing a list deletes its folder together with the reminders in it, which leaves only the
    // inbox folder.
    store->removeCalendar(groceries, true);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(store->calendars().size(), 1);
    EXPECT_TRUE(fetchAll(*store).isEmpty());
    EXPECT_EQ(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("inbox")});
}

// The folders that changes are found against are pictured by the first read where it read
// them and scanned where it did not: own writes in either stay quiet, others' edits are found.
TEST_F(LocalEventStoreTest, AfterAFirstReadOfOneListChangesAreFoundInEveryList) {
    makeListFolder(m_root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    writeFile(m_root + QStringLiteral("/inbox/color"), "#FF0000");
    copyData(QStringLiteral("zoned-due.ics"));
    makeListFolder(m_root, QStringLiteral("work"), QStringLiteral("Work"));
    copyData(QStringLiteral("todoman-task.ics"), QStringLiteral("work"));
    // Built directly with the default watching mode, unlike the test that passes Watching::none.
    auto store = std::make_unique<LocalEventStore>(m_root);
    const QList<Calendar> lists = store->calendars();
    ASSERT_EQ(lists.size(), 2);
    const Calendar inbox = lists[0];
    const Calendar work = lists[1];
    // Only the inbox is read before the counter is attached, and the work list has not been
    // fetched yet.
    ASSERT_EQ(fetch(*store, EventStore::predicateForIncompleteReminders({}, {}, {inbox}))
                  .value_or(QList<Reminder>())
                  .size(),
              1);
    ChangeCounter changes(*store);

    store->saveReminder(newReminderIn(*store, inbox, QStringLiteral("own")), true);
    store->saveReminder(newReminderIn(*store, work, QStringLiteral("own")), true);
    // Within 800 ms neither own save, in the list read first or in the other one, may be
    // announced.
    EXPECT_FALSE(changes.waitFor(1, 800ms)) << "own writes were announced";

    int expected = 0;
    for (const QString& path : {m_root + QStringLiteral("/inbox/zoned-due.ics"),
                                m_root + QStringLiteral("/work/todoman-task.ics")}) {
        // The same size, within the same second.
        QByteArray text = readFile(path);
        // The character right after "SUMMARY:" (8 bytes) is switched to X, or to Y if it is
        // already X. The file keeps its size and is rewritten within the same second, so only its
        // content differs.
        const qsizetype at = text.indexOf("SUMMARY:") + 8;
        text[at] = text[at] == 'X' ? 'Y' : 'X';
        writeFile(path, text);
        // Each outside edit must raise the announcement count by exactly one.
        EXPECT_TRUE(changes.waitFor(++expected, 2000ms)) << path.toStdString();
    }
}

TEST_F(LocalEventStoreTest, ChangesByOtherProgramsAreAnnouncedOnceAndOwnWritesAreNot) {
    auto store = storeWithInbox();
    const Calendar inbox = store->calendars().value(0);
    ChangeCounter changes(*store);

    // The store's own writes.
    Reminder own = newReminderIn(*store, inbox, QStringLiteral("own"));
    store->saveReminder(own, true);
    own.setTitle(QStringLiteral("own, edited"));
    store->saveReminder(own, true);
    Calendar list = store->newCalendar();
    list.setTitle(QStringLiteral("Own list"));
    store->saveCalendar(list, true);
    list.setTitle(QStringLiteral("Own list, renamed"));
    store->saveCalendar(list, true);
    store->removeReminder(own, true);
    store->removeCalendar(list, true);
    // No create, edit, rename or removal done through the store may be announced within 800 ms.
    EXPECT_FALSE(changes.waitFor(1, 800ms)) << "own writes were announced";

    const QString item = m_root + QStringLiteral("/inbox/other.ics");
    // Each step is one outside change that must be announced exactly once.
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"new file", [&] { QFile::copy(dataFile(QStringLiteral("zoned-due.ics")), item); }},
        {"edited in place",
         [&] {
             // The file is opened read-write without truncation. "Call the doctor!" has the same
             // 16 characters as "Call the dentist", so overwriting in place leaves no stale tail.
             QFile file(item);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray text = file.readAll().replace("Call the dentist", "Call the doctor!");
             file.seek(0);
             file.write(text);
         }},
        {"removed file", [&] { QFile::remove(item); }},
        {"new list",
         [&] { makeListFolder(m_root, QStringLiteral("work"), QStringLiteral("Work")); }},
        {"renamed list", [&] { writeFile(m_root + QStringLiteral("/work/displayname"), "Job"); }},
        {"burst of twenty files",
         [&] {
             // Made aside first, so that the burst itself takes well under a millisecond.
             const QString staging = m_dir.path() + QStringLiteral("/staging");
             // The staging folder lies outside the root, so the copies made there are not seen as
             // changes.
             QDir().mkpath(staging);
             for (int i = 0; i < 20; ++i)
                 QFile::copy(dataFile(QStringLiteral("zoned-due.ics")),
                             staging + QStringLiteral("/%1.ics").arg(i));
             // The twenty renames land in the work list back to back and must produce a single
             // announcement.
             for (int i = 0; i < 20; ++i)
                 QFile::rename(staging + QStringLiteral("/%1.ics").arg(i),
                               m_root + QStringLiteral("/work/%1.ics").arg(i));
         }},
        {"removed list", [&] { QDir(m_root + QStringLiteral("/work")).removeRecursively(); }},
    };
    int expected = 0;
    // expected rises by one per step, and the wait allows a second for the step's announcement.
    for (const auto& step : steps) {
        step.change();
        ++expected;
        EXPECT_TRUE(changes.waitFor(expected, 1000ms)) << step.what;
        // A second announcement would come from the same change: nothing but time shows that
        // none follows.
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(changes.count(), expected) << step.what << " was announced more than once";
        // Taking the actual count as the new base keeps an extra announcement in one step from
        // failing the steps after it.
        expected = changes.count();
    }
}
