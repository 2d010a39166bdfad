// SPDX-License-Identifier: GPL-3.0-or-later
// Interoperability with todoman, a task tool that reads and writes the same folder layout.
#include "EventStoreTestSupport.h"

#include <RunProcess.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::testing;
using namespace std::chrono_literals;

namespace {

class TodomanInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_todoman = QStandardPaths::findExecutable(QStringLiteral("todoman"));
        if (m_todoman.isEmpty())
            GTEST_SKIP() << "todoman is not installed";
        ASSERT_TRUE(m_dir.isValid());
        makeListFolder(m_root, QStringLiteral("work"), QStringLiteral("Work"));
        writeFile(m_dir.path() + QStringLiteral("/config.py"),
                  QStringLiteral("path = \"%1/*\"\n"
                                 "date_format = \"%Y-%m-%d\"\n"
                                 "time_format = \"%H:%M\"\n"
                                 "cache_path = \"%2/todoman-cache.sqlite3\"\n")
                      .arg(m_root, m_dir.path())
                      .toUtf8());
        // Opened last, after the list folder exists, so the store sees the list from the start.
        m_store = openStore(m_root);
    }

    // Runs todoman with the test's configuration; answers its standard output.
    QByteArray todoman(const QStringList& arguments) {
        // Every call passes the test's configuration ahead of the arguments and waits up to 30
        // seconds.
        const ProcessResult result = runProcess(
            m_todoman,
            QStringList{QStringLiteral("--config"), m_dir.path() + QStringLiteral("/config.py")} +
                arguments,
            RunOptions().timeoutMs(30000));
        EXPECT_EQ(result.status, 0) << result.errors.toStdString();
        return result.outputBytes;
    }

    // todoman's own view of its open tasks (or of all tasks).
    QJsonArray todomanList(bool all = false) {
        QStringList arguments{QStringLiteral("--porcelain"), QStringLiteral("list")};
        if (all)
            arguments << QStringLiteral("--status") << QStringLiteral("ANY");
        // Output that is not a JSON array parses to an empty array, so a failed listing shows up
        // as a task that is not found.
        return QJsonDocument::fromJson(todoman(arguments)).array();
    }

    // Returns the first task whose summary matches exactly, or an empty object when none does;
    // reading a field of that empty object gives an undefined value.
    static QJsonObject withSummary(const QJsonArray& tasks, const QString& summary) {
        for (const QJsonValue& task : tasks) {
            if (task[QLatin1String("summary")].toString() == summary)
                return task.toObject();
        }
        return {};
    }

    // Resets the store, then fetches every reminder and picks the one with this title, so the
    // result comes from the files as they now are.
    Reminder readBack(const QString& title) {
        m_store->reset();
        return findByTitle(fetchAll(*m_store), title);
    }

    QString m_todoman;
    QTemporaryDir m_dir;
    // Members initialize in declaration order, so this must stay below m_dir or it would read the
    // path of a directory not yet created.
    const QString m_root = m_dir.path() + QStringLiteral("/Reminders");
    std::unique_ptr<LocalEventStore> m_store;
};

} // namespace

TEST_F(TodomanInteropTest, ATaskWrittenByTheStoreShowsInTodoman) {
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime due(QDate(2027, 1, 5), QTime(9, 0), berlin);
    Reminder reminder = m_store->newReminder();
    reminder.setCalendar(m_store->calendars().value(0));
    reminder.setTitle(QStringLiteral("Pay rent"));
    reminder.setNotes(QStringLiteral("Before the 5th, please"));
    reminder.setPriority(1);
    reminder.setDueDateComponents(DateComponents::fromDateTime(due, berlin));
    reminder.addAlarm(Alarm::withAbsoluteDate(due));
    m_store->saveReminder(reminder, true);

    const QJsonObject task = withSummary(todomanList(), QStringLiteral("Pay rent"));
    ASSERT_FALSE(task.isEmpty());
    EXPECT_EQ(task[QLatin1String("due")].toInteger(), due.toSecsSinceEpoch());
    EXPECT_EQ(task[QLatin1String("priority")].toInt(), 1);
    EXPECT_EQ(task[QLatin1String("list")].toString(), QStringLiteral("Work"));
    EXPECT_EQ(task[QLatin1String("description")].toString(),
              QStringLiteral("Before the 5th, please"));
    EXPECT_FALSE(task[QLatin1String("completed")].toBool());

    reminder.setCompleted(true);
    m_store->saveReminder(reminder, true);
    const QJsonObject done = withSummary(todomanList(true), QStringLiteral("Pay rent"));
    EXPECT_TRUE(done[QLatin1String("completed")].toBool());
    EXPECT_EQ(done[QLatin1String("completed_at")].toInteger(),
              reminder.completionDate()->toSecsSinceEpoch());
}

TEST_F(TodomanInteropTest, ATaskAddedEditedAndCompletedByTodomanReachesTheStore) {
    // Counts the store's change announcements; each waitFor expects the running total to reach its
    // number within one second.
    ChangeCounter changes(*m_store);
    // Times are typed in the configured formats; the priority word and the location are checked
    // after the round trip, and the start date only needs to survive it.
    todoman({QStringLiteral("new"), QStringLiteral("--list"), QStringLiteral("Work"),
             QStringLiteral("--due"), QStringLiteral("2027-02-01 10:00"),
             QStringLiteral("--priority"), QStringLiteral("medium"), QStringLiteral("--location"),
             QStringLiteral("Corner shop"), QStringLiteral("--start"),
             QStringLiteral("2027-01-30 08:00"), QStringLiteral("Buy milk")});
    ASSERT_TRUE(changes.waitFor(1, 1000ms)) << "todoman's new task was not announced";
    Reminder milk = readBack(QStringLiteral("Buy milk"));
    ASSERT_FALSE(milk.isNull());
    EXPECT_EQ(milk.priority(), 5);
    ASSERT_TRUE(milk.dueDateComponents());
    // The typed due time carries no zone, so the expected value assumes the tests run in the
    // Berlin zone.
    EXPECT_EQ(milk.dueDateComponents()->date(),
              QDateTime(QDate(2027, 2, 1), QTime(10, 0), QTimeZone("Europe/Berlin")));
    EXPECT_FALSE(milk.isCompleted());

    const QString id = QString::number(
        withSummary(todomanList(), QStringLiteral("Buy milk"))[QLatin1String("id")].toInt());
    todoman({QStringLiteral("edit"), id, QStringLiteral("--due"),
             QStringLiteral("2027-02-02 11:00"), QStringLiteral("--priority"),
             QStringLiteral("high")});
    ASSERT_TRUE(changes.waitFor(2, 1000ms)) << "todoman's edit was not announced";
    milk = readBack(QStringLiteral("Buy milk"));
    EXPECT_EQ(milk.priority(), 4);
    EXPECT_EQ(milk.dueDateComponents()->date(),
              QDateTime(QDate(2027, 2, 2), QTime(11, 0), QTimeZone("Europe/Berlin")));

    // The store's save keeps every line of todoman's it does not change.
    const QString path = milk.storage().location;
    const QStringList before = unfoldedLines(readFile(path));
    milk.setTitle(QStringLiteral("Buy oat milk"));
    m_store->saveReminder(milk, true);
    const QStringList after = unfoldedLines(readFile(path));
    // Each line from before must still be present unless it is one of the four properties a title
    // change may rewrite; lines that only appear afterwards are not checked.
    for (const QString& line : before) {
        const bool rewritten = line.startsWith(QLatin1String("SUMMARY")) ||
                               line.startsWith(QLatin1String("SEQUENCE")) ||
                               line.startsWith(QLatin1String("DTSTAMP")) ||
                               line.startsWith(QLatin1String("LAST-MODIFIED"));
        EXPECT_TRUE(rewritten || after.contains(line)) << "lost: " << line.toStdString();
    }
    const QJsonObject renamed = withSummary(todomanList(), QStringLiteral("Buy oat milk"));
    EXPECT_EQ(renamed[QLatin1String("location")].toString(), QStringLiteral("Corner shop"));
    EXPECT_EQ(renamed[QLatin1String("priority")].toInt(), 4);

    const int announced = changes.count();
    todoman({QStringLiteral("done"), QString::number(renamed[QLatin1String("id")].toInt())});
    ASSERT_TRUE(changes.waitFor(announced + 1, 1000ms)) << "todoman's completion was not announced";
    m_store->reset();
    // Completed reminders are fetched with their own predicate; the fetch answers an optional that
    // is checked before use.
    const auto completed = fetch(*m_store, EventStore::predicateForCompletedReminders({}, {}, {}));
    ASSERT_TRUE(completed);
    const Reminder done = findByTitle(*completed, QStringLiteral("Buy oat milk"));
    ASSERT_FALSE(done.isNull());
    EXPECT_TRUE(done.isCompleted());
    ASSERT_TRUE(done.completionDate());
    // The completion time is set when done runs, so it is checked against the clock with 120
    // seconds of slack either way.
    EXPECT_LT(qAbs(done.completionDate()->secsTo(QDateTime::currentDateTimeUtc())), 120);
}

TEST_F(TodomanInteropTest, TagsParentsAndNotesOfSeveralLinesGoBothWays) {
    Reminder parent = m_store->newReminder();
    parent.setCalendar(m_store->calendars().value(0));
    parent.setTitle(QStringLiteral("Move house"));
    m_store->saveReminder(parent, true);
    Reminder child = m_store->newReminder();
    child.setCalendar(m_store->calendars().value(0));
    child.setTitle(QStringLiteral("Pack books"));
    child.setNotes(QStringLiteral("Boxes from the cellar\nTape, labels"));
    child.setCategories({QStringLiteral("home"), QStringLiteral("Weekend")});
    child.setParentIdentifier(parent.calendarItemExternalIdentifier());
    m_store->saveReminder(child, true);

    // todoman finds the task by its tag and reads the notes with their line feed.
    const QString byTag = QString::fromUtf8(
        todoman({QStringLiteral("list"), QStringLiteral("--category"), QStringLiteral("Weekend")}));
    EXPECT_TRUE(byTag.contains(QLatin1String("Pack books")));
    EXPECT_FALSE(byTag.contains(QLatin1String("Move house")));
    const QJsonObject listed = withSummary(todomanList(), QStringLiteral("Pack books"));
    EXPECT_EQ(listed[QLatin1String("description")].toString(),
              QStringLiteral("Boxes from the cellar\nTape, labels"));

    // todoman's own save keeps the parent and the notes for Tarvo. (todoman 4.1 drops the
    // CATEGORIES line whenever it saves a task; nothing Tarvo writes changes that.)
    todoman({QStringLiteral("edit"), QString::number(listed[QLatin1String("id")].toInt()),
             QStringLiteral("--priority"), QStringLiteral("high")});
    const Reminder read = readBack(QStringLiteral("Pack books"));
    EXPECT_EQ(read.priority(), 4);
    EXPECT_EQ(read.parentIdentifier(), parent.calendarItemExternalIdentifier());
    EXPECT_EQ(read.notes(), QStringLiteral("Boxes from the cellar\nTape, labels"));
}
