// SPDX-License-Identifier: GPL-3.0-or-later
// Which reminders are due and when the next one is; the alarms other programs write; the words a
// notification uses; the delivery record in the mirror.
#include "../EventStore/EventStoreTestSupport.h"

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/Reminders/ReminderLog.h>
#include <TarvoKit/Reminders/ReminderPlanner.h>
#include <TarvoKit/Reminders/ReminderText.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UndoManager.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// Saturday 12 December 2026 in Berlin (the tests' zone).
QDateTime at(int day, int hour, int minute = 0) {
    // Year and month are fixed; the moment is in the local zone.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

qint64 ms(const QDateTime& moment) {
    return moment.toMSecsSinceEpoch();
}

// File name and identifier come from the title; alarms are absolute, dueOffsets are seconds
// relative to the due date, and completion is only set when asked for.
Reminder reminder(const QString& title, std::optional<DateComponents> due, QList<Alarm> alarms = {},
                  QList<qint64> dueOffsets = {}, bool completed = false) {
    Reminder reminder = Reminder::create(title + ".ics", title);
    reminder.setTitle(title);
    reminder.setDueDateComponents(due);
    reminder.setAlarms(alarms);
    reminder.setDueRelativeAlarmOffsets(dueOffsets);
    if (completed)
        reminder.setCompleted(true);
    return reminder;
}

// A wall-clock moment in the system zone, as opposed to a date-only value from
// DateComponents::fromDate.
DateComponents timed(const QDateTime& moment) {
    return DateComponents::fromDateTime(moment, QTimeZone::systemTimeZone());
}

// Worked rows: a date-only due date reminds at the morning hour; an alarm equal to the due time,
// though given in UTC, yields one moment; an offset of -900 seconds from 09:00 gives 08:45; for a
// whole day the offset of -7200 counts from its midnight, giving 22:00 the evening before; a
// relative offset with no due date reminds never.
TEST(ReminderPlanner, WorksOutTheMomentsOfEachKindOfReminder) {
    struct Case {
        const char* name;
        Reminder reminder;
        int morningHour;
        std::vector<QDateTime> moments; // empty: the reminder never reminds
    } cases[] = {
        {"due time", reminder("a", timed(at(14, 9, 30))), 9, {at(14, 9, 30)}},
        {"date only: the morning",
         reminder("b", DateComponents::fromDate(QDate(2026, 12, 14))),
         9,
         {at(14, 9)}},
        {"date only, another morning hour",
         reminder("c", DateComponents::fromDate(QDate(2026, 12, 14))),
         7,
         {at(14, 7)}},
        {"own alarm before the due time, and the due time",
         reminder("d", timed(at(14, 9)), {Alarm::withAbsoluteDate(at(14, 8, 30))}),
         9,
         {at(14, 8, 30), at(14, 9)}},
        {"alarm at the due time counts once",
         reminder("e", timed(at(14, 9)), {Alarm::withAbsoluteDate(at(14, 9).toUTC())}),
         9,
         {at(14, 9)}},
        {"alarm relative to the due time",
         reminder("f", timed(at(14, 9)), {}, {-15 * 60}),
         9,
         {at(14, 8, 45), at(14, 9)}},
        {"relative alarm of a whole day counts from its midnight",
         reminder("g", DateComponents::fromDate(QDate(2026, 12, 14)), {}, {-2 * 3600}),
         9,
         {at(13, 22), at(14, 9)}},
        {"snoozed, without a due date",
         reminder("h", std::nullopt, {Alarm::withAbsoluteDate(at(12, 12, 10))}),
         9,
         {at(12, 12, 10)}},
        {"completed", reminder("i", timed(at(14, 9)), {}, {}, true), 9, {}},
        {"no due date, no alarm", reminder("j", std::nullopt), 9, {}},
        {"relative alarm without a due date", reminder("k", std::nullopt, {}, {-600}), 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers nothing when the reminder never reminds, so the empty rows only check that.
        const std::optional<ReminderItem> item = ReminderPlanner::item(c.reminder, c.morningHour);
        if (c.moments.empty()) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        std::vector<qint64> expected;
        for (const QDateTime& moment : c.moments)
            expected.push_back(ms(moment));
        // Moments are compared as epoch milliseconds, in ascending order and without duplicates.
        EXPECT_EQ(item->moments, expected);
    }
}

TEST(ReminderPlanner, PlansWhatFellDueSinceTheLastDeliveryAndTheNextMoment) {
    std::vector<ReminderItem> items;
    for (const Reminder& r :
         {reminder("delivered before", timed(at(12, 8))), reminder("due at nine", timed(at(12, 9))),
          reminder("alarm and due both in the window", timed(at(12, 10)),
                   {Alarm::withAbsoluteDate(at(12, 9, 50))}),
          reminder("tomorrow", timed(at(13, 9))),
          reminder("alarm in ten minutes", timed(at(13, 18)),
                   {Alarm::withAbsoluteDate(at(12, 12, 10))})}) {
        // Dereferenced unchecked: every reminder here has a due time, so an item is expected for
        // each.
        items.push_back(*ReminderPlanner::item(r, 9));
    }

    // Window from 08:30, the last delivery, up to 12:00, now: the 08:00 task is already delivered,
    // the third task's alarm at 09:50 and due time at 10:00 both fall inside yet it is due once,
    // at 10:00, and the next moment after now is the alarm at 12:10.
    const ReminderPlanner::Plan plan =
        ReminderPlanner::plan(items, ms(at(12, 8, 30)), ms(at(12, 12)));
    ASSERT_EQ(plan.due.size(), 2u);
    EXPECT_EQ(items[plan.due[0].item].title, "due at nine");
    EXPECT_EQ(plan.due[0].moment, ms(at(12, 9)));
    EXPECT_EQ(items[plan.due[1].item].title, "alarm and due both in the window");
    EXPECT_EQ(plan.due[1].moment, ms(at(12, 10)));
    EXPECT_EQ(plan.next, ms(at(12, 12, 10)));

    // A moment exactly now is due now; nothing after the last moment.
    const auto atNine = ReminderPlanner::plan(items, ms(at(12, 8, 30)), ms(at(12, 9)));
    ASSERT_EQ(atNine.due.size(), 1u);
    // The next moment is then the alarm at 09:50, the first one after now.
    EXPECT_EQ(atNine.next, ms(at(12, 9, 50)));
    // Seen from midnight of the 14th every moment lies behind, so there is no next.
    EXPECT_FALSE(ReminderPlanner::plan(items, ms(at(14, 0)), ms(at(14, 0))).next);
}

// Worked rows with now at 12:00: thirty seconds past still reads "due now"; an earlier time today
// says "was due", a later one "due at"; a date-only value reads by day; dates further off are
// named by day and month, with "was" when past.
TEST(ReminderText, SaysWhenTheTaskWasDueSeenFromNow) {
    const QDateTime now = at(12, 12);
    struct Case {
        QDateTime due;
        bool hasTime;
        const char* text;
    } cases[] = {
        {at(12, 12), true, "due now"},
        {at(12, 12).addSecs(-30), true, "due now"},
        {at(12, 9), true, "was due at 09:00"},
        {at(12, 17, 30), true, "due at 17:30"},
        {at(12, 0), false, "due today"},
        {at(11, 9), true, "due yesterday at 09:00"},
        {at(11, 0), false, "due yesterday"},
        {at(13, 8), true, "due tomorrow at 08:00"},
        {at(13, 0), false, "due tomorrow"},
        {at(3, 9), true, "was due on 3 December"},
        {at(20, 0), false, "due on 20 December"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReminderText::dueText(c.due, c.hasTime, now), QString::fromUtf8(c.text))
            << c.due.toString(Qt::ISODate).toStdString();
}

TEST(ReminderAlarms, ReadsTheDisplayAlarmsOtherProgramsWriteAndKeepsTheRest) {
    QTemporaryDir dir;
    const QString root = dir.path();
    makeListFolder(root, "inbox", "Inbox");
    // Another program's file: a display alarm relative to the due time, an absolute display alarm,
    // an audio alarm and a display alarm whose trigger is not a duration.
    writeFile(root + "/inbox/alarms.ics",
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
              "BEGIN:VTODO\r\nUID:alarms\r\nSUMMARY:Alarms\r\n"
              "DUE:20261214T090000Z\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT15M\r\nEND:VALARM\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20261214T070000Z\r\n"
              "END:VALARM\r\n"
              "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:sometime\r\nEND:VALARM\r\n"
              "END:VTODO\r\nEND:VCALENDAR\r\n");
    // Its trigger has no RELATED parameter, so it counts from the start date rather than the due
    // date.
    writeFile(root + "/inbox/started.ics",
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
              "BEGIN:VTODO\r\nUID:started\r\nSUMMARY:Started\r\n"
              "DTSTART:20261213T090000Z\r\nDUE:20261214T090000Z\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n"
              "END:VTODO\r\nEND:VCALENDAR\r\n");
    auto store = openStore(root);
    const QList<Reminder> all = fetchAll(*store);

    const Reminder alarms = findByTitle(all, "Alarms");
    // Only the display alarm related to the due time becomes an offset; the absolute one becomes
    // an alarm marked as another program's; the audio alarm and the bad trigger appear in neither
    // list.
    EXPECT_EQ(alarms.dueRelativeAlarmOffsets(), QList<qint64>{-15 * 60});
    EXPECT_EQ(alarms.alarms(), QList<Alarm>{Alarm::withAbsoluteDate(
                                   QDateTime(QDate(2026, 12, 14), QTime(7, 0), Qt::UTC),
                                   Alarm::Origin::otherProgram)});
    // Relative to a start date: not a reminder of the due date.
    EXPECT_TRUE(findByTitle(all, "Started").dueRelativeAlarmOffsets().isEmpty());

    // A snooze adds an absolute alarm; the others stay as they were.
    Reminder snoozed = alarms;
    snoozed.addAlarm(
        Alarm::withAbsoluteDate(QDateTime(QDate(2026, 12, 12), QTime(11, 10), Qt::UTC)));
    store->saveReminder(snoozed, true);
    // Unfolded, so lines the writer folded compare whole.
    const QStringList lines = unfoldedLines(readFile(root + "/inbox/alarms.ics"));
    EXPECT_TRUE(lines.contains("TRIGGER;RELATED=END:-PT15M"));
    EXPECT_TRUE(lines.contains("TRIGGER;VALUE=DATE-TIME:20261212T111000Z"));
    EXPECT_TRUE(lines.contains("TRIGGER;VALUE=DATE-TIME:20261214T070000Z"));
    // The audio alarm is not exposed by the reminder, yet it stays in the file.
    EXPECT_TRUE(lines.contains("ACTION:AUDIO"));
    store->reset();
    const Reminder reread = findByTitle(fetchAll(*store), "Alarms");
    // Two absolute alarms after rereading: the other program's and the snooze, with the offset
    // unchanged.
    EXPECT_EQ(reread.alarms().size(), 2);
    EXPECT_EQ(reread.dueRelativeAlarmOffsets(), QList<qint64>{-15 * 60});
}

TEST(ReminderAlarms, CompletingOrRedatingATaskKeepsTheAlarmsOfOtherPrograms) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/Reminders";
    makeListFolder(root, "inbox", "Inbox");
    // An alarm another program set the day before, one Tarvo wrote at the due date before it
    // marked its alarms, and a relative one.
    const QByteArray otherAlarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Pack the bag\r\n"
                                  "TRIGGER;VALUE=DATE-TIME:20261213T180000Z\r\n"
                                  "X-OTHER-TOOL:kept\r\nEND:VALARM\r\n";
    const QByteArray relativeAlarm =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT15M\r\nEND:VALARM\r\n";
    // Three alarms: the other program's with a property of its own, an unmarked one at the due
    // time, and a relative one.
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
                            "BEGIN:VTODO\r\nUID:trip\r\nSUMMARY:Trip\r\n"
                            "DUE:20261214T090000Z\r\n" +
                            otherAlarm +
                            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Trip\r\n"
                            "TRIGGER;VALUE=DATE-TIME:20261214T090000Z\r\nEND:VALARM\r\n" +
                            relativeAlarm + "END:VTODO\r\nEND:VCALENDAR\r\n";
    const QString path = root + "/inbox/trip.ics";
    // A mirror database in the temporary directory, because Task objects are created in its view
    // context.
    brax::PersistentContainer container("Tarvo", TarvoModel::shared());
    container.setStoreFilePath(dir.filePath("Tarvo.sqlite"));
    container.loadPersistentStores();
    auto store = openStore(root);

    // Rewrites the file each time so each scenario starts from the same text, then rereads and
    // wraps the reminder in a new Task.
    const auto taskOfFile = [&] {
        writeFile(path, text);
        store->reset();
        return Task::create(findByTitle(fetchAll(*store), "Trip"), container.viewContext());
    };
    const QDateTime otherMoment(QDate(2026, 12, 13), QTime(18, 0), Qt::UTC);
    const Alarm other = Alarm::withAbsoluteDate(otherMoment, Alarm::Origin::otherProgram);

    Task* task = taskOfFile();
    // The relative alarm is read as an offset, so only the two absolute alarms are counted here.
    EXPECT_EQ(task->reminder().alarms().size(), 2);
    EXPECT_TRUE(task->reminder().alarms().contains(other));
    task->setIsCompleted(true);
    store->saveReminder(task->reminder(), true);
    QByteArray written = readFile(path);
    EXPECT_TRUE(written.contains(otherAlarm)) << written.toStdString();
    EXPECT_TRUE(written.contains(relativeAlarm));
    // The unmarked alarm at the old due time goes, while the other two are written back byte for
    // byte.
    EXPECT_FALSE(written.contains("20261214T090000Z\r\nEND:VALARM")) << "Tarvo's own alarm goes";

    task = taskOfFile();
    const QDateTime later(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
    // Moving the due date replaces the alarm at the old due time with one at the new, so three
    // VALARM blocks remain.
    task->setDueDate(later);
    store->saveReminder(task->reminder(), true);
    written = readFile(path);
    EXPECT_TRUE(written.contains(otherAlarm)) << written.toStdString();
    EXPECT_TRUE(written.contains(relativeAlarm));
    EXPECT_EQ(written.count("BEGIN:VALARM"), 3);
    store->reset();
    const QList<Alarm> reread = findByTitle(fetchAll(*store), "Trip").alarms();
    // The other program's alarm keeps its origin; the new one reads back with the default origin.
    EXPECT_EQ(reread, (QList<Alarm>{other, Alarm::withAbsoluteDate(later)}));

    // Marked as Tarvo's, its alarm goes with the next change of the due date as well.
    task = Task::create(findByTitle(fetchAll(*store), "Trip"), container.viewContext());
    task->setDueDate(std::nullopt);
    store->saveReminder(task->reminder(), true);
    written = readFile(path);
    // Clearing the due date removes that marked alarm, leaving two blocks, one of them the other
    // program's.
    EXPECT_EQ(written.count("BEGIN:VALARM"), 2);
    EXPECT_TRUE(written.contains(otherAlarm));
}

TEST(ReminderLog, IsAddedToAnOlderMirrorAndIsNoUndoableChange) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Tarvo.sqlite";
    {
        // A mirror of the first schema version: tasks and lists only.
        auto older = std::make_shared<brax::ManagedObjectModel>("Tarvo", 1);
        older->addEntity("Item")
            .setAbstract(true)
            .addAttribute("timestamp", brax::AttributeType::Date)
            .addAttribute("sourceId", brax::AttributeType::String);
        older->addEntity("Task", "Item")
            .addAttribute("reminderId", brax::AttributeType::String, {}, true)
            .addAttribute("completed", brax::AttributeType::Boolean, false)
            .addAttribute("flagged", brax::AttributeType::Boolean, false)
            .addAttribute("important", brax::AttributeType::Boolean, false)
            .addAttribute("order", brax::AttributeType::Integer16, 0)
            .addAttribute("hexColor", brax::AttributeType::String)
            .addToManyRelationship("tags", "Tag", "tasks");
        older->addEntity("List", "Item")
            .addAttribute("calendarId", brax::AttributeType::String, {}, true)
            .addAttribute("visible", brax::AttributeType::Boolean, true)
            .addAttribute("collapsed", brax::AttributeType::Boolean, false)
            .addAttribute("order", brax::AttributeType::Integer16, -1)
            .addAttribute("filteredCount", brax::AttributeType::Integer64);
        older->addEntity("Tag")
            .addAttribute("timestamp", brax::AttributeType::Date)
            .addAttribute("title", brax::AttributeType::String)
            .addToManyRelationship("tasks", "Task", "tags");
        older->finalize();
        brax::PersistentContainer container("Tarvo", older);
        container.setStoreFilePath(path);
        container.loadPersistentStores();
        // One task is saved so the upgrade can be shown to keep existing rows.
        auto* task = container.viewContext().insertNewObject("Task");
        task->setValue("reminderId", "kept");
        container.viewContext().save();
    }

    const QDateTime delivered = at(12, 9);
    {
        // Opening the older file with the current model upgrades it; the count of one below shows
        // the old row survived.
        brax::PersistentContainer container("Tarvo", TarvoModel::shared());
        container.setStoreFilePath(path);
        container.loadPersistentStores();
        brax::ManagedObjectContext& context = container.viewContext();
        // An undo manager is attached before the log is written, so the canUndo check can show the
        // write was not recorded.
        context.setUndoManager(std::make_unique<brax::UndoManager>());
        EXPECT_EQ(context.count(brax::FetchRequest("Task")), 1);
        ReminderLog log(context);
        // A mirror that never delivered has no delivery time.
        EXPECT_FALSE(log.deliveredUntil());
        log.setDeliveredUntil(delivered);
        // Pending changes are processed first, so any undo registration would have happened before
        // canUndo is asked.
        context.processPendingChanges();
        EXPECT_FALSE(context.undoManager()->canUndo());
        context.save();
    }
    brax::PersistentContainer container("Tarvo", TarvoModel::shared());
    container.setStoreFilePath(path);
    container.loadPersistentStores();
    // A third container reads the saved value back from the file.
    EXPECT_EQ(ReminderLog(container.viewContext()).deliveredUntil(), delivered);
}

} // namespace
