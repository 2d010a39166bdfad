// SPDX-License-Identifier: GPL-3.0-or-later
// The parsed reminder files the local store keeps in the user's cache between processes: a file
// another program changed is always read afresh, a damaged cache is ignored, and a read answers
// the same with or without the cache. The connections to one store share one cache.
#include "EventStoreTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

QByteArray todo(const QByteArray& uid, const QByteArray& title) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other tool//EN\r\nBEGIN:VTODO\r\nUID:" +
           uid + "\r\nSUMMARY:" + title + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

// EXPECT_EQ is used instead of ASSERT_EQ because gtest's ASSERT macros only work in functions
// returning void. If stat fails, the zeroed status makes this return a zero time.
struct timespec modifiedTime(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mtim;
}

// A rename over a path gives the path a new inode, while rewriting the file in place keeps it. The
// tests use that to tell the two kinds of change apart, and to see whether the cache file was
// replaced.
ino_t inodeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_ino;
}

// The first entry's UTIME_OMIT leaves the access time as it is. The second sets the modification
// time to the exact seconds and nanoseconds given. A failed ASSERT here returns only from this
// helper, so the calling test keeps running.
void setModifiedTime(const QString& path, struct timespec time) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Each test gets a new temporary directory whose Reminders root holds one list folder, inbox,
// titled Inbox. The cache file sits outside that directory and is named after the root path, so a
// new root also gives a new cache file name.
class LocalStoreCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops the test before any file is written if the temporary directory could not be made.
        ASSERT_TRUE(m_dir.isValid());
        makeListFolder(m_root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    }

    QString itemPath(const QString& name) const {
        return m_root + QStringLiteral("/inbox/") + name;
    }

    // Recomputes the cache path the store is expected to use. It takes the SHA-256 of the encoded
    // root path as hex, keeps the first 32 hex characters, and puts the result under tarvo/ in the
    // generic cache location with a .items suffix. If the store names its cache differently, every
    // exists and inode check here fails.
    QString cacheFile() const {
        const QByteArray hash =
            QCryptographicHash::hash(QFile::encodeName(m_root), QCryptographicHash::Sha256).toHex();
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
               QStringLiteral("/tarvo/") + QString::fromLatin1(hash.left(32)) +
               QStringLiteral(".items");
    }

    // What a store opened now (a new process, as far as the store knows) reads.
    QList<Reminder> readByNewStore() const {
        // The store is destroyed when this returns, so the next call starts with nothing in memory
        // from this one. Only the cache file carries over.
        auto store = openStore(m_root);
        return fetchAll(*store);
    }

    // Must stay declared before m_root, because members are initialised in declaration order and
    // m_root reads m_dir.path().
    QTemporaryDir m_dir;
    const QString m_root = m_dir.path() + QStringLiteral("/Reminders");
};

} // namespace

TEST_F(LocalStoreCacheTest, AReadAnswersTheSameWithTheCache) {
    // The list mixes plain files with unusual ones: a second to-do, no UID, a custom zone, text
    // that is not iCalendar. The cache has to reproduce what parsing makes of each of them.
    for (const char* name : {"todoman-task.ics", "zoned-due.ics", "all-day-completed.ics",
                             "floating-no-uid.ics", "custom-zone.ics", "bad-priority.ics",
                             "two-todos.ics", "not-icalendar.ics", "other-alarm.ics"}) {
        ASSERT_TRUE(
            QFile::copy(dataFile(QString::fromLatin1(name)), itemPath(QString::fromLatin1(name))));
    }
    // With no cache yet, this read parses every file and leaves the cache behind.
    const QList<Reminder> parsed = readByNewStore();
    ASSERT_TRUE(QFile::exists(cacheFile()));
    // A rewrite that replaces the cache file would give it a new inode. The check below expects
    // the same inode after a read that could use the cache.
    const ino_t written = inodeOf(cacheFile());
    const QList<Reminder> cached = readByNewStore();
    ASSERT_EQ(inodeOf(cacheFile()), written)
        << "a cache that was taken as it is is not written again";

    // Sizes are compared first, so that the lookup by title below cannot pass while the cached
    // read holds extra reminders.
    ASSERT_EQ(cached.size(), parsed.size());
    // QDateTime equality compares instants, so 10:00 UTC equals 11:00 in Berlin. The extra checks
    // also require the same spec, local date and time and zone, so a cache that kept only the
    // instant fails. Two empty optionals count as equal through a == b, and !a then skips the
    // field checks.
    const auto sameMoment = [](const std::optional<QDateTime>& a,
                               const std::optional<QDateTime>& b) {
        return a == b && (!a || (a->timeSpec() == b->timeSpec() && a->date() == b->date() &&
                                 a->time() == b->time() && a->timeZone() == b->timeZone()));
    };
    // SCOPED_TRACE comes after the null check, which names the title itself, so every later
    // mismatch is reported with that reminder's title.
    for (const Reminder& expected : parsed) {
        const Reminder actual = findByTitle(cached, expected.title());
        ASSERT_FALSE(actual.isNull()) << expected.title().toStdString();
        SCOPED_TRACE(expected.title().toStdString());
        EXPECT_EQ(actual.calendarItemIdentifier(), expected.calendarItemIdentifier());
        EXPECT_EQ(actual.calendarItemExternalIdentifier(),
                  expected.calendarItemExternalIdentifier());
        EXPECT_EQ(actual.notes(), expected.notes());
        EXPECT_EQ(actual.priority(), expected.priority());
        EXPECT_EQ(actual.dueDateComponents(), expected.dueDateComponents());
        EXPECT_EQ(actual.alarms(), expected.alarms());
        EXPECT_EQ(actual.dueRelativeAlarmOffsets(), expected.dueRelativeAlarmOffsets());
        EXPECT_EQ(actual.isCompleted(), expected.isCompleted());
        EXPECT_TRUE(sameMoment(actual.completionDate(), expected.completionDate()));
        EXPECT_TRUE(sameMoment(actual.creationDate(), expected.creationDate()));
        EXPECT_TRUE(sameMoment(actual.lastModifiedDate(), expected.lastModifiedDate()));
        EXPECT_EQ(actual.calendar().title(), expected.calendar().title());
        EXPECT_EQ(actual.storage().location, expected.storage().location);
        EXPECT_EQ(actual.storage().version, expected.storage().version);
        EXPECT_EQ(actual.storage().data, expected.storage().data)
            << "saving patches the text the file was read with";
    }
}

// The store is expected to see a changed file although a quick edit keeps its size and the second
// of its modification time.
TEST_F(LocalStoreCacheTest, AFileChangedByAnotherProgramIsReadAfresh) {
    // Both changes keep the size and the second of the modification time, as a quick edit by
    // another program does.
    struct Change {
        const char* how;
        bool renameOver;
    };
    for (const Change& change : {Change{"replaced by a rename, same nanosecond", true},
                                 Change{"rewritten in place, same second", false}}) {
        SCOPED_TRACE(change.how);
        const QString path = itemPath(QStringLiteral("task.ics"));
        // Reading once fills the cache with the Title AAA text and the file's current stat values.
        writeFile(path, todo("task", "Title AAA"));
        ASSERT_EQ(findByTitle(readByNewStore(), QStringLiteral("Title AAA")).title(),
                  QStringLiteral("Title AAA"));
        ASSERT_TRUE(QFile::exists(cacheFile()));

        const struct timespec before = modifiedTime(path);
        const ino_t inode = inodeOf(path);
        // Title BBB has the same length as Title AAA, so the size does not change. Copying the old
        // modification time to the nanosecond leaves the inode as the only difference among the
        // stat values checked here. The temporary file is in the same folder, so the rename stays
        // on one file system.
        if (change.renameOver) {
            const QString temporary = m_root + QStringLiteral("/inbox/.task.tmp");
            writeFile(temporary, todo("task", "Title BBB"));
            setModifiedTime(temporary, before);
            ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(),
                               QFile::encodeName(path).constData()),
                      0);
            ASSERT_NE(inodeOf(path), inode);
        } else {
            writeFile(path, todo("task", "Title BBB"));
            struct timespec sameSecond = before;
            // Only the nanoseconds move. For example, 999999999 wraps to 0 without carrying into
            // tv_sec, so the value always differs from before while the second stays the same.
            sameSecond.tv_nsec = (before.tv_nsec + 1) % 1000000000;
            setModifiedTime(path, sameSecond);
            ASSERT_EQ(inodeOf(path), inode);
        }
        ASSERT_EQ(modifiedTime(path).tv_sec, before.tv_sec);

        // A new store reads through the cache, which still records the old file.
        const QList<Reminder> after = readByNewStore();
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after.first().title(), QStringLiteral("Title BBB"));
        EXPECT_EQ(after.first().storage().data, todo("task", "Title BBB"));
        // Removing the file makes the next change start from a new file and a new first read.
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(LocalStoreCacheTest, ADamagedCacheIsIgnoredAndRebuilt) {
    writeFile(itemPath(QStringLiteral("a.ics")), todo("a", "Alpha"));
    writeFile(itemPath(QStringLiteral("b.ics")), todo("b", "Beta"));
    // Only the cache this read writes is needed, not its result.
    readByNewStore();
    const QByteArray good = readFile(cacheFile());
    ASSERT_FALSE(good.isEmpty());

    QByteArray flipped = good;
    // Inside the text of the second item, where a damaged byte would still read as text.
    flipped[flipped.lastIndexOf("Beta") + 1] = 'X';
    const std::pair<const char*, QByteArray> damages[] = {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() / 2)},
        {"one byte changed", flipped},
        {"not a cache", QByteArray("BEGIN:VCALENDAR\r\n")},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        // Each damage overwrites the cache the previous round rebuilt, so every round starts from
        // exactly these bytes.
        writeFile(cacheFile(), bytes);
        const QList<Reminder> read = readByNewStore();
        // Both files must still be read, and Beta's text must come from its file rather than from
        // the damaged entry.
        ASSERT_EQ(read.size(), 2);
        EXPECT_FALSE(findByTitle(read, QStringLiteral("Alpha")).isNull());
        EXPECT_EQ(QString::fromUtf8(findByTitle(read, QStringLiteral("Beta")).storage().data),
                  QString::fromUtf8(todo("b", "Beta")));
        EXPECT_EQ(readFile(cacheFile()).size(), good.size()) << "the cache is written again";
    }
}

TEST_F(LocalStoreCacheTest, FilesAddedOrRemovedBetweenReadsAreSeen) {
    // One name is not ASCII, so that it is looked up the slower way.
    const QString unicodeName = QStringLiteral("t\u00e2che-\u00fc.ics");
    writeFile(itemPath(QStringLiteral("a.ics")), todo("a", "Alpha"));
    writeFile(itemPath(unicodeName), todo("b", "Beta"));
    // This store stays open across the changes below, so its second fetch shows whether a store
    // already running notices files added and removed.
    auto store = openStore(m_root);
    ASSERT_EQ(fetchAll(*store).size(), 2);

    ASSERT_TRUE(QFile::remove(itemPath(QStringLiteral("a.ics"))));
    writeFile(itemPath(QStringLiteral("c.ics")), todo("c", "Gamma"));
    // Three reads: the open store, a new store, and one more new store after both have seen the
    // change. A cache that still listed a.ics or lacked c.ics would show up in the last of these.
    const QList<Reminder> sameStore = fetchAll(*store);
    const QList<Reminder> newStore = readByNewStore();
    const QList<Reminder> fromRewrittenCache = readByNewStore();
    for (const QList<Reminder>* read : {&sameStore, &newStore, &fromRewrittenCache}) {
        ASSERT_EQ(read->size(), 2);
        EXPECT_TRUE(findByTitle(*read, QStringLiteral("Alpha")).isNull());
        // The identifier is the file name, and it must come back unchanged for the non-ASCII name.
        EXPECT_EQ(findByTitle(*read, QStringLiteral("Beta")).calendarItemIdentifier(), unicodeName);
        EXPECT_EQ(findByTitle(*read, QStringLiteral("Gamma")).storage().location,
                  itemPath(QStringLiteral("c.ics")));
    }
}

TEST_F(LocalStoreCacheTest, ConnectionsShareWhatWasParsedAndReadAtTheSameTime) {
    // Each file is named after its UID and titled "Task " plus that UID, so every title is
    // distinct for findByTitle.
    const auto addFiles = [this](const QByteArray& prefix, int count) {
        for (int i = 0; i < count; ++i) {
            const QByteArray uid = prefix + QByteArray::number(i);
            writeFile(itemPath(QString::fromLatin1(uid + ".ics")), todo(uid, "Task " + uid));
        }
    };
    addFiles("task-", 100);
    const auto store = openStore(m_root);
    // The second connection comes from the first store and, per the file's opening comment, shares
    // its cache.
    const std::shared_ptr<EventStore> other = store->newConnection();
    // None of the written to-dos is completed, so every file is expected in each result.
    const ReminderPredicate open = EventStore::predicateForIncompleteReminders({}, {}, {});
    // Each round adds 100 files to the 100 written first, so round r expects 100 + 100 * r
    // reminders, e.g. 400 in round 3.
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        // New files make both reads grow the shared table; a longer title each round changes
        // the file's size, so that no read may keep the old one.
        addFiles("round-" + QByteArray::number(round) + "-", 100);
        const QByteArray title = "Changed" + QByteArray(round, '!');
        writeFile(itemPath(QStringLiteral("task-7.ics")), todo("task-7", title));
        // Both connections read on their own threads at once.
        auto first = std::make_shared<std::promise<std::optional<QList<Reminder>>>>();
        auto second = std::make_shared<std::promise<std::optional<QList<Reminder>>>>();
        store->fetchReminders(open, [first](const auto& read) { first->set_value(read); });
        other->fetchReminders(open, [second](const auto& read) { second->set_value(read); });
        for (auto* answer : {first.get(), second.get()}) {
            auto future = answer->get_future();
            // The ten-second wait turns a hang or a lost callback into a failure instead of a
            // blocked test.
            ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
            const std::optional<QList<Reminder>> read = future.get();
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->size(), 100 + 100 * round);
            EXPECT_FALSE(findByTitle(*read, QString::fromLatin1(title)).isNull());
        }
    }
}

TEST_F(LocalStoreCacheTest, AChangedReminderDoesNotChangeTheOthersReadFromTheSameFile) {
    writeFile(itemPath(QStringLiteral("a.ics")), todo("a", "Alpha"));
    const auto store = openStore(m_root);
    const QList<Reminder> first = fetchAll(*store);
    // Both fetches come from the same store, which may hand out data parsed once. The edits below
    // must not reach the second result.
    const QList<Reminder> second = fetchAll(*store);
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    Reminder changed = first.first();
    // The detached copy is taken before any edit, so it must keep the values as read.
    const Reminder detached = changed.detachedCopy();
    changed.setTitle(QStringLiteral("Changed"));
    changed.setCompleted(true);
    changed.addAlarm(Alarm::withAbsoluteDate(QDateTime(QDate(2030, 1, 2), QTime(9, 0), Qt::UTC)));
    // Copying a Reminder copies a handle, so the edit through changed shows through first.first()
    // as well.
    EXPECT_EQ(first.first().title(), QStringLiteral("Changed")) << "copies of a handle share it";
    // Nothing is saved, so a fetch made after the edits must still show the file's values, like
    // the second result and the detached copy.
    for (const Reminder& other : {second.first(), detached, fetchAll(*store).first()}) {
        EXPECT_EQ(other.title(), QStringLiteral("Alpha"));
        EXPECT_FALSE(other.isCompleted());
        EXPECT_EQ(other.status(), Reminder::Status::needsAction);
        EXPECT_TRUE(other.alarms().isEmpty());
    }
    // Marking the reminder completed also moves its status from needsAction to completed.
    EXPECT_EQ(changed.status(), Reminder::Status::completed);
}
