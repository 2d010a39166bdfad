// SPDX-License-Identifier: GPL-3.0-or-later
// The local folder store under bad input and faults: broken files, files changed by another
// program, file-system errors, and a process killed while it writes.
#include "EventStoreTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// Each test gets a fresh temporary directory whose Reminders root holds one list folder, "inbox",
// shown as "Inbox".
class LocalEventStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test writes outside a
        // temporary directory.
        ASSERT_TRUE(m_dir.isValid());
        makeListFolder(m_root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    }

    QString inboxFile(const QString& name) const {
        return m_root + QStringLiteral("/inbox/") + name;
    }

    QTemporaryDir m_dir;
    // m_root is built from m_dir, and members are initialised in declaration order, so m_dir must
    // stay declared above it.
    const QString m_root = m_dir.path() + QStringLiteral("/Reminders");
};

// The bytes of a file that is no valid UTF-8 (a Latin-1 "é" in the title).
QByteArray latin1Item() {
    // The byte 0xE9 alone is not valid UTF-8. The test expects it to be read as U+FFFD rather than
    // the file being refused.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:latin1\r\n"
           "SUMMARY:Caf\xe9\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

} // namespace

TEST_F(LocalEventStoreFaultTest, BrokenFilesAreSkippedOrReadLenientlyAndNeverRewritten) {
    // Every file in this map must still hold exactly these bytes after the store has read the
    // folder and saved into it.
    QHash<QString, QByteArray> untouchable;
    for (const char* name :
         {"two-todos.ics", "event-only.ics", "not-icalendar.ics", "bad-priority.ics"}) {
        const QString file = QString::fromLatin1(name);
        ASSERT_TRUE(QFile::copy(dataFile(file), inboxFile(file)));
        untouchable.insert(file, readFile(inboxFile(file)));
    }
    untouchable.insert(QStringLiteral("latin1.ics"), latin1Item());
    // zoned-due.ics gets an 11 MiB padding line. "Huge" is missing from the expected titles, so a
    // file this large is skipped.
    QByteArray huge = readFile(dataFile(QStringLiteral("zoned-due.ics")));
    huge.replace("SUMMARY:Call the dentist",
                 "SUMMARY:Huge\r\nX-PADDING:" + QByteArray(11 * 1024 * 1024, 'x'));
    untouchable.insert(QStringLiteral("huge.ics"), huge);
    // Every entry is written, copied ones included, so the bytes on disk are exactly the ones
    // compared later.
    for (auto it = untouchable.begin(); it != untouchable.end(); ++it)
        writeFile(inboxFile(it.key()), it.value());
    // The link points at a file that never exists, so opening it fails.
    ASSERT_TRUE(QFile::link(inboxFile(QStringLiteral("gone.ics")),
                            inboxFile(QStringLiteral("dangling.ics"))));
    ASSERT_TRUE(QFile::copy(dataFile(QStringLiteral("all-day-completed.ics")),
                            inboxFile(QStringLiteral("good.ics"))));
    auto store = openStore(m_root);

    const QList<Reminder> all = fetchAll(*store);
    QStringList titles;
    for (const Reminder& reminder : all)
        titles << reminder.title();
    titles.sort();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Caf\uFFFD"), QStringLiteral("First of two"),
                           QStringLiteral("Priority in words"), QStringLiteral("Second of two"),
                           QStringLiteral("Water the plants")}));

    // An edit of another reminder in the same list, and a second read, leave them all alone.
    Reminder good = findByTitle(all, QStringLiteral("Water the plants"));
    // The save touches only good.ics. The reset that follows makes the next fetch read the disk
    // again, where all five must still be found.
    good.setTitle(QStringLiteral("Water the plants twice"));
    store->saveReminder(good, true);
    store->reset();
    EXPECT_EQ(fetchAll(*store).size(), 5);
    for (auto it = untouchable.cbegin(); it != untouchable.cend(); ++it)
        EXPECT_EQ(readFile(inboxFile(it.key())), it.value()) << it.key().toStdString();

    // Editing a leniently read reminder rewrites only that file, keeping what could be kept.
    Reminder words = findByTitle(all, QStringLiteral("Priority in words"));
    // Saving the leniently read reminder rewrites its file: the new priority is there, the unknown
    // X-KEEP property is carried over and no X-LIC-ERROR line appears.
    words.setPriority(1);
    store->saveReminder(words, true);
    // unfoldedLines joins folded lines, so a long property still compares as one whole line.
    const QStringList lines =
        unfoldedLines(readFile(inboxFile(QStringLiteral("bad-priority.ics"))));
    EXPECT_TRUE(lines.contains(QStringLiteral("PRIORITY:1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("X-KEEP:yes")));
    EXPECT_TRUE(lines.filter(QStringLiteral("X-LIC-ERROR")).isEmpty());
}

TEST_F(LocalEventStoreFaultTest, AFileChangedByAnotherProgramIsNotOverwritten) {
    auto store = openStore(m_root);
    const Calendar inbox = store->calendars().value(0);
    Reminder a = store->newReminder();
    a.setCalendar(inbox);
    a.setTitle(QStringLiteral("a"));
    Reminder b = a.detachedCopy();
    b = store->newReminder();
    b.setCalendar(inbox);
    b.setTitle(QStringLiteral("b"));
    // Both saves wait with commit false, and one commit writes them as a batch. Afterwards
    // storage().location holds each file's path.
    store->saveReminder(a, false);
    store->saveReminder(b, false);
    store->commit();
    const QString pathA = a.storage().location;
    const QString pathB = b.storage().location;

    // Touched only: same content, new version; no conflict.
    const struct utimbuf old { 1000000000, 1000000000 };
    // Only the timestamps move, to a fixed second in the past. The save below must still succeed,
    // so a changed modification time alone is no conflict.
    ASSERT_EQ(::utime(QFile::encodeName(pathA).constData(), &old), 0);
    a.setTitle(QStringLiteral("a, edited"));
    EXPECT_NO_THROW(store->saveReminder(a, true));

    // Rewritten by someone else: the save is refused, and the batch goes on with the others.
    QByteArray theirs = readFile(pathA);
    // The stored title escapes its comma as "\," the iCalendar way, so the replacement searches
    // for that spelling.
    theirs.replace("SUMMARY:a\\, edited", "SUMMARY:theirs");
    writeFile(pathA, theirs);
    a.setTitle(QStringLiteral("ours"));
    b.setTitle(QStringLiteral("b, edited"));
    store->saveReminder(a, false);
    store->saveReminder(b, false);
    try {
        // The commit throws a conflict that names pathA. b's change is still written (checked
        // below), so one refused item does not stop the rest of the batch.
        store->commit();
        ADD_FAILURE() << "the save over another program's change was not refused";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::conflict);
        EXPECT_EQ(error.path(), pathA);
        EXPECT_TRUE(error.message().contains(pathA));
    }
    EXPECT_EQ(readFile(pathA), theirs);
    EXPECT_TRUE(unfoldedLines(readFile(pathB)).contains(QStringLiteral("SUMMARY:b\\, edited")));

    // Removing it is refused too; after a fresh read both work.
    EXPECT_THROW(store->removeReminder(a, true), EventStoreError);
    EXPECT_TRUE(QFile::exists(pathA));
    // reset drops what the store had read. The refetched reminder carries the current file and
    // saves without conflict.
    store->reset();
    Reminder fresh = findByTitle(fetchAll(*store), QStringLiteral("theirs"));
    ASSERT_FALSE(fresh.isNull());
    fresh.setTitle(QStringLiteral("ours after all"));
    EXPECT_NO_THROW(store->saveReminder(fresh, true));

    // Removed by someone else: a save does not bring it back.
    QFile::remove(pathB);
    b.setTitle(QStringLiteral("b, again"));
    try {
        store->saveReminder(b, true);
        ADD_FAILURE() << "the save of a removed file was not refused";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::conflict);
    }
    EXPECT_FALSE(QFile::exists(pathB));
    EXPECT_NO_THROW(store->removeReminder(b, true)) << "removing what is gone is no error";
}

TEST_F(LocalEventStoreFaultTest, FileSystemErrorsReachTheCallerWithPathAndReason) {
    auto store = openStore(m_root);
    const Calendar inbox = store->calendars().value(0);
    Reminder reminder = store->newReminder();
    reminder.setCalendar(inbox);
    reminder.setTitle(QStringLiteral("small"));
    store->saveReminder(reminder, true);
    const QString path = reminder.storage().location;
    const QByteArray before = readFile(path);

    // A file-size limit stands in for a full disk: the write fails half-way.
    struct rlimit saved {};
    // A soft RLIMIT_FSIZE of 4096 bytes makes writes past that size fail with EFBIG. SIGXFSZ,
    // whose default action ends the process, is ignored so that the write returns an error
    // instead.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 20000 characters of notes push the file far past the 4096-byte limit.
    reminder.setNotes(QString(20000, u'n'));
    try {
        store->saveReminder(reminder, true);
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.code(), EventStoreError::Code::fileSystem);
        EXPECT_EQ(error.path(), path);
        EXPECT_TRUE(error.message().contains(QStringLiteral("File too large"))) << error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // The old file is byte for byte intact, so the failed write never replaced it.
    EXPECT_EQ(readFile(path), before);
    // Hidden entries are listed as well, so a leftover dot-named temporary file would push the
    // count above two.
    EXPECT_EQ(QDir(m_root + QStringLiteral("/inbox")).entryList(QDir::Files | QDir::Hidden).size(),
              2)
        << "the temporary file is removed";

    // The list's folder was replaced by a file.
    QDir(m_root + QStringLiteral("/inbox")).removeRecursively();
    // A plain file now stands where the list folder was, and the error must name that path.
    writeFile(m_root + QStringLiteral("/inbox"), "x");
    Reminder another = store->newReminder();
    another.setCalendar(inbox);
    try {
        store->saveReminder(another, true);
        ADD_FAILURE() << "saving into a missing folder was not reported";
    } catch (const EventStoreError& error) {
        EXPECT_EQ(error.path(), m_root + QStringLiteral("/inbox"));
    }
}

// Run only as the child of KilledWhileSavingLeavesEveryFileOldOrNew: saves every reminder of
// the store at TARVO_KILL_TEST_ROOT in rounds, each round one batch, until it is killed.
TEST(LocalEventStoreKillChild, DISABLED_SaveRoundsUntilKilled) {
    // The parent passes the root through this variable. If it is empty the test was started
    // directly, and the assertion stops it.
    const QString root = qEnvironmentVariable("TARVO_KILL_TEST_ROOT");
    ASSERT_FALSE(root.isEmpty());
    auto store = openStore(root);
    for (int round = 1;; ++round) {
        const QList<Reminder> reminders = fetchAll(*store);
        for (Reminder reminder : reminders) {
            // Titles read "task N round R", so section 1 is N.
            const QString number = reminder.title().section(u' ', 1, 1);
            reminder.setTitle(QStringLiteral("task %1 round %2").arg(number).arg(round));
            // "round-R|" is 8 characters for rounds under ten, so 2000 repeats give about 16000
            // bytes per file. That leaves a kill room to land in the middle of a write.
            reminder.setNotes(QStringLiteral("round-%1|").arg(round).repeated(2000));
            store->saveReminder(reminder, false);
        }
        // std::endl flushes the line, so the parent sees "saving" just before each commit starts.
        std::cout << "saving" << std::endl;
        store->commit();
    }
}

TEST_F(LocalEventStoreFaultTest, KilledWhileSavingLeavesEveryFileOldOrNew) {
    // Forty reminders at round 0 are saved as one batch and the store is closed before any child
    // runs.
    constexpr int kTasks = 40;
    {
        auto store = openStore(m_root);
        const Calendar inbox = store->calendars().value(0);
        for (int i = 0; i < kTasks; ++i) {
            Reminder reminder = store->newReminder();
            reminder.setCalendar(inbox);
            reminder.setTitle(QStringLiteral("task %1 round 0").arg(i));
            reminder.setNotes(QStringLiteral("round-0|").repeated(2000));
            store->saveReminder(reminder, false);
        }
        store->commit();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_KILL_TEST_ROOT"), m_root);
    for (int attempt = 0; attempt < 6; ++attempt) {
        QProcess child;
        child.setProcessEnvironment(environment);
        // The test binary starts itself, with disabled tests allowed and the filter limited to the
        // child test.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=LocalEventStoreKillChild.*")});
        ASSERT_TRUE(child.waitForStarted());
        // Kill it at some point while it writes its first or a later batch.
        while (!child.readAllStandardOutput().contains("saving"))
            ASSERT_TRUE(child.waitForReadyRead(20000))
                << child.readAllStandardError().toStdString();
        // bounded(1, 60) picks 1 to 59 ms, so the kill lands at varying points of the batch.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished());

        auto store = openStore(m_root);
        const QList<Reminder> all = fetchAll(*store);
        // All forty files must still be found and readable after each kill.
        ASSERT_EQ(all.size(), kTasks)
            << "a file was lost or cannot be read after attempt " << attempt;
        for (const Reminder& reminder : all) {
            // Section 3 of the title is the round. The notes must repeat that same round, so title
            // and notes of one file come from a single write.
            const QString round = reminder.title().section(u' ', 3, 3);
            EXPECT_EQ(reminder.notes(), QStringLiteral("round-%1|").arg(round).repeated(2000))
                << "a file mixes two states: " << reminder.title().toStdString();
        }
    }
    // After six kills there are still exactly forty ".ics" files. Dot-named temporary files are
    // neither hidden-listed here nor matched by the pattern.
    const QStringList items =
        QDir(m_root + QStringLiteral("/inbox")).entryList({QStringLiteral("*.ics")}, QDir::Files);
    EXPECT_EQ(items.size(), kTasks);
}

// Files that used to crash every start (deep nesting), block every read (a FIFO under a
// metadata name) or take seconds per read (one very long line).
TEST_F(LocalEventStoreFaultTest, HostileFilesAreSkippedWithoutCrashOrHang) {
    QByteArray nested = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:deep\r\n"
                        "SUMMARY:Deep\r\n";
    // 40000 nested X components inside the to-do. "Deep" is missing from the expected titles, so
    // the file is skipped.
    for (int i = 0; i < 40000; ++i)
        nested += "BEGIN:X\r\n";
    for (int i = 0; i < 40000; ++i)
        nested += "END:X\r\n";
    nested += "END:VTODO\r\nEND:VCALENDAR\r\n";
    writeFile(inboxFile(QStringLiteral("deep.ics")), nested);

    // A multi-byte character sits across every place where a long line could be folded.
    const QString longNotes = QString(3 * 1024 * 1024 / 3, QChar(0x20AC)) + QStringLiteral("end");
    writeFile(inboxFile(QStringLiteral("long.ics")),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:long\r\n"
              "SUMMARY:Long\r\nDESCRIPTION:" +
                  longNotes.toUtf8() + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");

    // Opening a FIFO for reading blocks until a writer appears, so a store that opened these
    // metadata files would hang at open.
    makeListFolder(m_root, QStringLiteral("pipes"), QStringLiteral("unused"));
    for (const char* name : {"displayname", "color"}) {
        const QByteArray path = QFile::encodeName(m_root + QStringLiteral("/pipes/") + name);
        ::unlink(path.constData());
        ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    }

    auto store = openStore(m_root);
    QStringList titles;
    for (const Calendar& calendar : store->calendars())
        titles << calendar.title();
    // The FIFO list still shows up, titled by its folder name "pipes" because its display name
    // cannot be read.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Inbox"), QStringLiteral("pipes")}));
    const QList<Reminder> all = fetchAll(*store);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].title(), QStringLiteral("Long"));
    // Equal notes show that every multi-byte character survives the very long line.
    EXPECT_EQ(all[0].notes(), longNotes);
}

TEST_F(LocalEventStoreFaultTest, SavesWriteThroughLinksAndNewFilesAreTheUsers) {
    const QString target = m_dir.path() + QStringLiteral("/elsewhere.ics");
    ASSERT_TRUE(QFile::copy(dataFile(QStringLiteral("all-day-completed.ics")), target));
    // A known mode is set on the target so the save can be shown to keep it.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(target, inboxFile(QStringLiteral("linked.ics"))));
    auto store = openStore(m_root);
    Reminder linked = findByTitle(fetchAll(*store), QStringLiteral("Water the plants"));
    linked.setTitle(QStringLiteral("Water the ferns"));
    store->saveReminder(linked, true);

    // After the save the entry is still a link, and the new title is in the target, so the write
    // went through the link.
    EXPECT_TRUE(QFileInfo(inboxFile(QStringLiteral("linked.ics"))).isSymLink());
    EXPECT_TRUE(readFile(target).contains("SUMMARY:Water the ferns"));
    // A file another tool made keeps its mode.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);

    Reminder fresh = store->newReminder();
    fresh.setTitle(QStringLiteral("New"));
    fresh.setCalendar(store->calendarWithIdentifier(QStringLiteral("inbox")));
    store->saveReminder(fresh, true);
    ASSERT_EQ(::stat(QFile::encodeName(fresh.storage().location).constData(), &status), 0);
    // A file the store creates itself gets mode 0600.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(LocalEventStoreFaultTest, StaleLeftoversOfKilledWritersAreRemovedAtOpen) {
    // Creates a file or folder and moves its timestamps back by age seconds.
    const auto make = [&](const QString& path, bool folder, qint64 age) {
        if (folder)
            ASSERT_TRUE(QDir().mkpath(path));
        else
            writeFile(path, "partial");
        const qint64 when = QDateTime::currentSecsSinceEpoch() - age;
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    };
    const QString staleFile = inboxFile(QStringLiteral(".a.ics.1f2e3d.tmp"));
    const QString staleList = m_root + QStringLiteral("/.0a1b-c2.9f.tmp");
    const QString staleDeleted = m_root + QStringLiteral("/.deleted-old.77ab");
    const QString youngFile = inboxFile(QStringLiteral(".b.ics.4c5d.tmp"));
    const QString othersFile = inboxFile(QStringLiteral(".kept-by-another-tool"));
    // Temporary entries 120 s old and an hour-old deleted-folder entry are expected to go. A
    // temporary file of age zero and an hour-old dot file in another naming form are expected to
    // stay, so removal depends on both name and age.
    make(staleFile, false, 120);
    make(staleList, true, 120);
    make(staleDeleted, true, 3600);
    make(youngFile, false, 0);
    make(othersFile, false, 3600);

    auto store = openStore(m_root);
    EXPECT_FALSE(QFileInfo::exists(staleFile));
    EXPECT_FALSE(QFileInfo::exists(staleList));
    EXPECT_FALSE(QFileInfo::exists(staleDeleted));
    EXPECT_TRUE(QFileInfo::exists(youngFile));
    EXPECT_TRUE(QFileInfo::exists(othersFile));
}

// A file of another program holding two to-dos: both are shown; a change of one rewrites only
// its component, and removing or moving it leaves the other byte for byte.
TEST_F(LocalEventStoreFaultTest, EachToDoOfASharedFileIsShownAndChangedOnItsOwn) {
    const QByteArray original = readFile(dataFile(QStringLiteral("two-todos.ics")));
    // The search starts one byte past the first BEGIN:VTODO, so it finds the second.
    const auto secondStart = [](const QByteArray& text) {
        return text.indexOf("BEGIN:VTODO", text.indexOf("BEGIN:VTODO") + 1);
    };
    const qsizetype second = secondStart(original);
    // The data file must hold two to-dos for the byte offsets below to mean anything.
    ASSERT_GT(second, 0);
    const QString shared = inboxFile(QStringLiteral("shared.ics"));
    writeFile(shared, original);
    auto store = openStore(m_root);
    const QList<Reminder> read = fetchAll(*store);
    ASSERT_EQ(read.size(), 2);
    Reminder first = findByTitle(read, QStringLiteral("First of two"));
    Reminder other = findByTitle(read, QStringLiteral("Second of two"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(other.isNull());

    // The second changes; the calendar's lines and the first to-do stay as they were.
    other.setTitle(QStringLiteral("Second edited"));
    store->saveReminder(other, true);
    const QByteArray afterSecond = readFile(shared);
    // Everything before the second to-do, the calendar header and the first to-do, is unchanged.
    EXPECT_EQ(afterSecond.left(second), original.left(second));
    EXPECT_TRUE(afterSecond.mid(second).contains("SUMMARY:Second edited"));

    // The first was read before that save: the file changed, its own to-do did not.
    first.setPriority(1);
    // first was read before the file changed, yet its save succeeds because its own component did
    // not change. The second block written a moment ago stays at the end.
    store->saveReminder(first, true);
    const QByteArray afterFirst = readFile(shared);
    const QByteArray secondBlock = afterSecond.mid(secondStart(afterSecond));
    EXPECT_TRUE(afterFirst.endsWith(secondBlock));
    EXPECT_TRUE(afterFirst.left(secondStart(afterFirst)).contains("PRIORITY:1"));
    store->reset();
    EXPECT_EQ(fetchAll(*store).size(), 2);

    // Removing the first leaves the second to-do byte for byte; brought back, the first comes
    // alone into a file of its own.
    const QByteArray readText = first.storage().data;
    store->removeReminder(first, true);
    const QByteArray afterRemoval = readFile(shared);
    // Removal cuts out exactly the first component: the header followed by the second block.
    EXPECT_EQ(afterRemoval, original.left(original.indexOf("BEGIN:VTODO")) + secondBlock);
    store->reset();
    const QList<Reminder> left = fetchAll(*store);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].title(), QStringLiteral("Second edited"));
    Reminder restored = first.detachedCopy();
    // An empty location makes the save create a new file, and the shared file stays as it was
    // after removal.
    restored.setStorage({QString(), QByteArray(), readText});
    store->saveReminder(restored, true);
    EXPECT_EQ(readFile(shared), afterRemoval);
    const QByteArray restoredText = readFile(restored.storage().location);
    EXPECT_TRUE(restoredText.contains("UID:first-of-two"));
    EXPECT_FALSE(restoredText.contains("second-of-two"));
    // The copy is deleted so the later fetch finds only one "First of two".
    ASSERT_TRUE(QFile::remove(restored.storage().location));

    // Moving one to another list takes only its component along.
    ASSERT_TRUE(QFile::remove(shared));
    makeListFolder(m_root, QStringLiteral("other"), QStringLiteral("Other"));
    // The shared file is written again from the original, so the move starts from both to-dos.
    writeFile(shared, original);
    store->reset();
    Reminder moving = findByTitle(fetchAll(*store), QStringLiteral("First of two"));
    moving.setCalendar(store->calendarWithIdentifier(QStringLiteral("other")));
    store->saveReminder(moving, true);
    // The shared file loses only the first component, and the other list gets one new file holding
    // just that to-do.
    EXPECT_EQ(readFile(shared),
              original.left(original.indexOf("BEGIN:VTODO")) + original.mid(second));
    const QStringList movedFiles = QDir(m_root + QStringLiteral("/other")).entryList({"*.ics"});
    ASSERT_EQ(movedFiles.size(), 1);
    const QByteArray moved = readFile(m_root + QStringLiteral("/other/") + movedFiles[0]);
    EXPECT_TRUE(moved.contains("UID:first-of-two"));
    EXPECT_FALSE(moved.contains("second-of-two"));
}
