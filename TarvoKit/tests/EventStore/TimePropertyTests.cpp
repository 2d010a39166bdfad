// SPDX-License-Identifier: GPL-3.0-or-later
// What a save writes into dates, alarms, zones, statuses, tags, parents and notes another program
// wrote: byte for byte
// only the lines the change concerns, in a form todoman reads and a CalDAV server (Radicale)
// accepts.
#include "EventStoreTestSupport.h"

#include <RunProcess.h>

#include <RadicaleServer.h>

#include <TarvoKit/Reminders/ReminderPlanner.h>

#include <BraxCore/Clock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// A due or start value at a UTC moment, held in the UTC zone, so a save writes it with a Z suffix,
// e.g. utc(2027, 1, 6, 10) as 20270106T100000Z.
DateComponents utc(int year, int month, int day, int hour, int minute = 0) {
    return DateComponents::fromDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()),
        QTimeZone::utc());
}

QDateTime utcMoment(int year, int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

// A zone definition as short as other programs write them.
QByteArray zoneDefinition(const QByteArray& tzid) {
    // Standard time at +0100 from the last Sunday of October and daylight time at +0200 from the
    // last Sunday of March. The TZID is passed in, so the same rules can be given under an alias
    // or under the plain zone name.
    return "BEGIN:VTIMEZONE\r\nTZID:" + tzid +
           "\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\n"
           "TZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
           "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\n"
           "TZOFFSETTO:+0200\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
           "END:VTIMEZONE\r\n";
}

// Each case becomes one file built by fileText. The whole file text after the save is compared
// with the one built from the after fields, so any line the store adds, drops or reorders fails
// the case. Both category defaults are the same line, so cases that leave tags alone also check
// that the tags survive.
struct GoldenCase {
    const char* name;
    // The zone definitions and the to-do's own lines, before and after the change.
    QByteArray zonesBefore;
    QByteArray before;
    // Checks what was read and makes the change.
    std::function<void(Reminder&)> change;
    QByteArray zonesAfter;
    QByteArray after;
    // The to-do's tags before and after, where a case is about them.
    QByteArray categoriesBefore = "CATEGORIES:home,garden\r\n";
    QByteArray categoriesAfter = "CATEGORIES:home,garden\r\n";
};

// A TZID that is not a plain zone name. The zone case expects this spelling and its definition
// block to be written back rather than replaced by Europe/Berlin.
const QByteArray kBerlinAlias = "/freeassociation.sourceforge.net/Europe/Berlin";

const std::vector<GoldenCase>& goldenCases() {
    // Cases whose change is a single call still carry numbers. In "moved before the start", the 8
    // hours from start 09:00 to due 17:00 are kept, so a due at 12:00 on 4 January puts the start
    // at 04:00. In "after the start", a due at 09:30 is still after 09:00, so DTSTART stays. A
    // whole-day start set after a new due moves to the due's day.
    static const std::vector<GoldenCase> cases = {
        {"a start and a duration give the due date; a new due date replaces the duration",
         {},
         "DTSTART:20270105T090000Z\r\nDURATION:PT2H\r\n",
         [](Reminder& reminder) {
             ASSERT_TRUE(reminder.dueDateComponents());
             // 09:00Z plus PT2H gives a due of 11:00Z. Setting a due date then writes a DUE line
             // in place of DURATION.
             EXPECT_EQ(reminder.dueDateComponents()->date(), utcMoment(2027, 1, 5, 11));
             reminder.setDueDateComponents(utc(2027, 1, 6, 10));
         },
         {},
         "DTSTART:20270105T090000Z\r\nDUE:20270106T100000Z\r\n"},
        {"a whole-day start and a duration in days give a due day",
         {},
         "DTSTART;VALUE=DATE:20270105\r\nDURATION:P2D\r\n",
         [](Reminder& reminder) {
             // 5 January plus P2D gives a due day of 7 January.
             EXPECT_EQ(reminder.dueDateComponents(), DateComponents::fromDate(QDate(2027, 1, 7)));
             reminder.setDueDateComponents(DateComponents::fromDate(QDate(2027, 1, 9)));
         },
         {},
         "DTSTART;VALUE=DATE:20270105\r\nDUE;VALUE=DATE:20270109\r\n"},
        {"a due date moved before the start takes the start with it at the same distance",
         {},
         "DTSTART:20270105T090000Z\r\nDUE:20270105T170000Z\r\n",
         [](Reminder& reminder) { reminder.setDueDateComponents(utc(2027, 1, 4, 12)); },
         {},
         "DTSTART:20270104T040000Z\r\nDUE:20270104T120000Z\r\n"},
        {"a whole-day start moves to the day of a due date set before it",
         {},
         "DTSTART;VALUE=DATE:20270110\r\nDUE:20270112T150000Z\r\n",
         [](Reminder& reminder) { reminder.setDueDateComponents(utc(2027, 1, 8, 15)); },
         {},
         "DTSTART;VALUE=DATE:20270108\r\nDUE:20270108T150000Z\r\n"},
        {"a due date after the start leaves the start alone",
         {},
         "DTSTART:20270105T090000Z\r\nDUE:20270105T170000Z\r\n",
         [](Reminder& reminder) { reminder.setDueDateComponents(utc(2027, 1, 5, 9, 30)); },
         {},
         "DTSTART:20270105T090000Z\r\nDUE:20270105T093000Z\r\n"},
        {"a start at the due date, a repeating task's anchor, moves with it either way",
         {},
         "DTSTART:20270105T090000Z\r\nDUE:20270105T090000Z\r\nRRULE:FREQ=WEEKLY\r\n",
         [](Reminder& reminder) {
             // The start equals the due, so it moves to 4 January 12:00 with it, then to 8 January
             // with the later due. A start that did not match the due would have stayed at 8
             // January after the second call.
             reminder.setDueDateComponents(utc(2027, 1, 4, 12));
             reminder.setDueDateComponents(utc(2027, 1, 8, 12));
         },
         {},
         "DTSTART:20270108T120000Z\r\nDUE:20270108T120000Z\r\nRRULE:FREQ=WEEKLY\r\n"},
        {"Tarvo's alarm follows a due date another program moved",
         {},
         "DUE:20270105T100000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Case\r\n"
         "TRIGGER;VALUE=DATE-TIME:20270104T090000Z\r\nX-TARVO-ALARM:TRUE\r\nEND:VALARM\r\n"
         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Case\r\n"
         "TRIGGER;VALUE=DATE-TIME:20270104T091000Z\r\nX-TARVO-ALARM:TRUE\r\nEND:VALARM\r\n",
         [](Reminder& reminder) {
             // The due alarm is read at the due date; the snooze after it stays as it is.
             EXPECT_EQ(reminder.alarms(),
                       (QList<Alarm>{Alarm::withAbsoluteDate(utcMoment(2027, 1, 5, 10)),
                                     Alarm::withAbsoluteDate(utcMoment(2027, 1, 4, 9, 10))}));
             // Planned moments come sorted: the snooze at 09:10 on 4 January precedes the due
             // alarm at 10:00 on 5 January.
             const auto item = ReminderPlanner::item(reminder, 9);
             ASSERT_TRUE(item);
             EXPECT_EQ(item->moments,
                       (std::vector<qint64>{utcMoment(2027, 1, 4, 9, 10).toMSecsSinceEpoch(),
                                            utcMoment(2027, 1, 5, 10).toMSecsSinceEpoch()}));
             // Changing the priority forces a save. The first alarm's trigger is then written at
             // the due time it was read at, while the snooze line keeps its bytes.
             reminder.setPriority(1);
         },
         {},
         "DUE:20270105T100000Z\r\nPRIORITY:1\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
         "DESCRIPTION:Case\r\nTRIGGER;VALUE=DATE-TIME:20270105T100000Z\r\nX-TARVO-ALARM:TRUE\r\n"
         "END:VALARM\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Case\r\n"
         "TRIGGER;VALUE=DATE-TIME:20270104T091000Z\r\nX-TARVO-ALARM:TRUE\r\nEND:VALARM\r\n"},
        {"another program's alarm moves with the occurrence and keeps what it says",
         {},
         "DUE:20270105T100000Z\r\nRRULE:FREQ=DAILY\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
         "DESCRIPTION:Stretch first\r\nX-OTHER:kept\r\n"
         "TRIGGER;VALUE=DATE-TIME:20270105T094500Z\r\nEND:VALARM\r\n",
         [](Reminder& reminder) { ASSERT_TRUE(reminder.moveToNextOccurrence()); },
         {},
         "DUE:20270106T100000Z\r\nRRULE:FREQ=DAILY\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
         "DESCRIPTION:Stretch first\r\nX-OTHER:kept\r\n"
         "TRIGGER;VALUE=DATE-TIME:20270106T094500Z\r\nEND:VALARM\r\n"},
        {"a new timed due date uses the file's own definition of its zone",
         zoneDefinition(kBerlinAlias), "DUE;TZID=" + kBerlinAlias + ":20270105T090000\r\n",
         [](Reminder& reminder) {
             // The zone is given by its plain name, yet the file keeps its alias TZID and its own
             // definition block.
             const QTimeZone berlin("Europe/Berlin");
             reminder.setDueDateComponents(DateComponents::fromDateTime(
                 QDateTime(QDate(2027, 1, 6), QTime(9, 0), berlin), berlin));
         },
         zoneDefinition(kBerlinAlias), "DUE;TZID=" + kBerlinAlias + ":20270106T090000\r\n"},
        {"a zone definition no property uses any more goes; a due day stays a day",
         zoneDefinition("Europe/Berlin"),
         "DUE;TZID=Europe/Berlin:20270105T090000\r\n",
         [](Reminder& reminder) {
             // A whole-day due needs no zone, so its VALUE=DATE line is written and the now unused
             // zone definition is removed.
             reminder.setDueDateComponents(DateComponents::fromDate(QDate(2027, 1, 6)));
         },
         {},
         "DUE;VALUE=DATE:20270106\r\n"},
        {"a cancelled task is closed, not completed, and reopened needs action again",
         {},
         "STATUS:CANCELLED\r\n",
         [](Reminder& reminder) {
             // A cancelled task counts as closed without being completed or having a completion
             // date. Reopening writes NEEDS-ACTION.
             EXPECT_EQ(reminder.status(), Reminder::Status::cancelled);
             EXPECT_FALSE(reminder.isCompleted());
             EXPECT_TRUE(reminder.isClosed());
             EXPECT_FALSE(reminder.completionDate());
             reminder.setCompleted(false);
         },
         {},
         "STATUS:NEEDS-ACTION\r\n"},
        {"work in progress and its percentage stay through an edit",
         {},
         "STATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\n",
         [](Reminder& reminder) {
             // A priority change leaves the status and percentage lines as they were and appends
             // PRIORITY after them.
             EXPECT_EQ(reminder.status(), Reminder::Status::inProcess);
             EXPECT_EQ(reminder.percentComplete(), 40);
             EXPECT_FALSE(reminder.isClosed());
             reminder.setPriority(5);
         },
         {},
         "STATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\nPRIORITY:5\r\n"},
        {"completing work in progress sets completed and 100",
         {},
         "STATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\n",
         [](Reminder& reminder) { reminder.setCompleted(true); },
         {},
         "STATUS:COMPLETED\r\nPERCENT-COMPLETE:100\r\nCOMPLETED:20261201T100000Z\r\n"},
        {"reopening removes completed and 100",
         {},
         "STATUS:COMPLETED\r\nCOMPLETED:20261130T080000Z\r\nPERCENT-COMPLETE:100\r\n",
         [](Reminder& reminder) { reminder.setCompleted(false); },
         {},
         "STATUS:NEEDS-ACTION\r\n"},
        {"a new tag joins the file's comma list, whose tags keep their spelling",
         {},
         {},
         [](Reminder& reminder) {
             // Escaped commas are read back as part of the tag, and the new tag "Lake, side" is
             // written with its comma escaped.
             EXPECT_EQ(reminder.categories(), (QStringList{"Work, urgent", "ERRANDS"}));
             reminder.setCategories(reminder.categories() << QStringLiteral("Lake, side"));
         },
         {},
         {},
         "CATEGORIES:Work\\, urgent,ERRANDS\r\n",
         "CATEGORIES:Work\\, urgent,ERRANDS,Lake\\, side\r\n"},
        {"a tag taken out of the list leaves the others in their spelling and parameters",
         {},
         {},
         [](Reminder& reminder) {
             // Only ERRANDS goes. The LANGUAGE parameter and the escaped "Gift\,s" stay as the
             // file wrote them.
             QStringList tags = reminder.categories();
             tags.removeAll(QStringLiteral("ERRANDS"));
             reminder.setCategories(tags);
         },
         {},
         {},
         "CATEGORIES;LANGUAGE=de:Einkauf,ERRANDS,Gift\\,s\r\n",
         "CATEGORIES;LANGUAGE=de:Einkauf,Gift\\,s\r\n"},
        {"tags another program folded and escaped stay byte for byte through another edit",
         {},
         {},
         [](Reminder& reminder) {
             // The folded line unfolds to one,two and x\;y reads as x;y. The line is still written
             // back with its original folding and escapes.
             EXPECT_EQ(reminder.categories(), (QStringList{"one", "two", "x;y"}));
             reminder.setPriority(3);
         },
         {},
         "PRIORITY:3\r\n",
         "CATEGORIES:one,\r\n two,x\\;y\r\n",
         "CATEGORIES:one,\r\n two,x\\;y\r\n"},
        {"a task without tags has no CATEGORIES line",
         {},
         {},
         [](Reminder& reminder) { reminder.setCategories({}); },
         {},
         {},
         "CATEGORIES:home,garden\r\n",
         {}},
        {"a parent without RELTYPE is read; a new parent keeps the other relations",
         {},
         "RELATED-TO;RELTYPE=SIBLING:sib-1\r\nRELATED-TO:old-parent\r\n",
         [](Reminder& reminder) {
             // A RELATED-TO without RELTYPE is taken as the parent. The new parent is written with
             // an explicit RELTYPE=PARENT, and the sibling line stays.
             EXPECT_EQ(reminder.parentIdentifier(), QStringLiteral("old-parent"));
             reminder.setParentIdentifier(QStringLiteral("new-parent"));
         },
         {},
         "RELATED-TO;RELTYPE=SIBLING:sib-1\r\nRELATED-TO;RELTYPE=PARENT:new-parent\r\n"},
        {"a task made top-level loses only its parent relation",
         {},
         "RELATED-TO;RELTYPE=PARENT:p-1\r\nRELATED-TO;RELTYPE=CHILD:c-1\r\n",
         [](Reminder& reminder) {
             // Clearing the parent drops only the PARENT relation and keeps the CHILD line.
             EXPECT_EQ(reminder.parentIdentifier(), QStringLiteral("p-1"));
             reminder.setParentIdentifier({});
         },
         {},
         "RELATED-TO;RELTYPE=CHILD:c-1\r\n"},
        {"notes of several lines are read and written with their line feeds",
         {},
         "DESCRIPTION:first\\nsecond\\, with comma\r\n",
         [](Reminder& reminder) {
             // \n and \, in the text become a line feed and a comma when read, and are escaped
             // again when written.
             EXPECT_EQ(reminder.notes(), QStringLiteral("first\nsecond, with comma"));
             reminder.setNotes(QStringLiteral("first\nsecond, with comma\n\nthird"));
         },
         {},
         "DESCRIPTION:first\\nsecond\\, with comma\\n\\nthird\r\n"},
        {"a start date is added before the due date",
         {},
         "DUE:20270110T100000Z\r\n",
         [](Reminder& reminder) { reminder.setStartDateComponents(utc(2027, 1, 5, 9)); },
         {},
         "DUE:20270110T100000Z\r\nDTSTART:20270105T090000Z\r\n"},
    };
    return cases;
}

// DTSTAMP and LAST-MODIFIED both take the stamp. The expected text after a save uses the fixed
// clock's moment and SEQUENCE 2, so every save must set both stamps to now and raise the sequence
// by one. Categories come before the case's own lines, so lines a save appends follow them.
QByteArray fileText(const QByteArray& uid, const QByteArray& stamp, int sequence,
                    const QByteArray& zones, const QByteArray& lines,
                    const QByteArray& categories) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Tool//EN\r\n" + zones +
           "BEGIN:VTODO\r\nUID:" + uid + "\r\nDTSTAMP:" + stamp + "\r\nLAST-MODIFIED:" + stamp +
           "\r\nSEQUENCE:" + QByteArray::number(sequence) + "\r\nSUMMARY:Case " + uid + "\r\n" +
           categories + lines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

} // namespace

// All cases live in one list folder and are read by one store, then each is changed, saved and
// compared in turn.
TEST(TimePropertyTest, ASaveWritesOnlyTheLinesItChangesInAFormOthersRead) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/Reminders");
    makeListFolder(root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    const auto& cases = goldenCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The UID is also the file name and, after "Case ", the title the reminder is looked up
        // by.
        const QByteArray uid = "case-" + QByteArray::number(int(i));
        writeFile(root + QStringLiteral("/inbox/") + QString::fromUtf8(uid) +
                      QStringLiteral(".ics"),
                  fileText(uid, "20260101T000000Z", 1, cases[i].zonesBefore, cases[i].before,
                           cases[i].categoriesBefore));
    }
    // A fixed now makes DTSTAMP, LAST-MODIFIED and COMPLETED predictable, e.g.
    // COMPLETED:20261201T100000Z when work in progress is completed. The store is opened only
    // after this.
    brax::Clock::setNow(utcMoment(2026, 12, 1, 10));
    auto store = openStore(root);
    const QList<Reminder> reminders = fetchAll(*store);
    QList<QByteArray> results;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QByteArray uid = "case-" + QByteArray::number(int(i));
        Reminder reminder =
            findByTitle(reminders, QStringLiteral("Case ") + QString::fromUtf8(uid));
        ASSERT_FALSE(reminder.isNull());
        cases[i].change(reminder);
        store->saveReminder(reminder, true);
        const QByteArray written = readFile(reminder.storage().location);
        // Comparing as std::string makes gtest print both texts when they differ.
        EXPECT_EQ(written.toStdString(), fileText(uid, "20261201T100000Z", 2, cases[i].zonesAfter,
                                                  cases[i].after, cases[i].categoriesAfter)
                                             .toStdString());
        results << written;
    }
    brax::Clock::reset();

    // todoman reads every result.
    const QString todoman = QStandardPaths::findExecutable(QStringLiteral("todoman"));
    if (!todoman.isEmpty()) {
        writeFile(dir.path() + QStringLiteral("/config.py"),
                  QStringLiteral("path = \"%1/*\"\ncache_path = \"%2/todoman.sqlite3\"\n")
                      .arg(root, dir.path())
                      .toUtf8());
        // --status ANY lists completed and cancelled tasks as well, so every case must show up.
        const ProcessResult result = runProcess(
            todoman, {QStringLiteral("--config"), dir.path() + QStringLiteral("/config.py"),
                      QStringLiteral("--porcelain"), QStringLiteral("list"),
                      QStringLiteral("--status"), QStringLiteral("ANY")});
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        const QJsonArray listed = QJsonDocument::fromJson(result.outputBytes).array();
        QStringList summaries;
        for (const QJsonValue& task : listed) {
            summaries << task[QLatin1String("summary")].toString();
            if (task[QLatin1String("summary")].toString() == QLatin1String("Case case-0")) {
                EXPECT_EQ(task[QLatin1String("due")].toInteger(),
                          utcMoment(2027, 1, 6, 10).toSecsSinceEpoch());
            }
        }
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_TRUE(summaries.contains(QStringLiteral("Case case-%1").arg(i)))
                << "todoman did not read: " << cases[i].name;
    }

    // A CalDAV server takes every result.
    if (QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty())
        GTEST_SKIP() << "radicale is not installed";
    RadicaleServer server;
    ASSERT_TRUE(server.isReady()) << "Radicale did not start";
    // Radicale must create the tarvo/ collection with 201 before the calendar below can be made
    // inside it.
    ASSERT_EQ(server.curl({QStringLiteral("-X"), QStringLiteral("MKCOL"),
                           server.baseUrl() + QStringLiteral("tarvo/")}),
              201);
    ASSERT_TRUE(server.makeCalendar(QStringLiteral("/tarvo/tasks/"), QStringLiteral("Tasks")));
    // Each saved text is uploaded as its own file. 201 for a new resource and 204 for a replaced
    // one both mean the server took it.
    for (qsizetype i = 0; i < results.size(); ++i) {
        const int status =
            server.curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                         QStringLiteral("Content-Type: text/calendar"),
                         server.baseUrl() + QStringLiteral("tarvo/tasks/case-%1.ics").arg(i)},
                        results[i]);
        EXPECT_TRUE(status == 201 || status == 204)
            << cases[std::size_t(i)].name << ": Radicale answered " << status;
    }
}

TEST(TimePropertyTest, TagsOnSeveralLinesAreAllReadAndNewOnesJoinTheFirst) {
    // Some programs write a line per tag; todoman 4.1 reads only files with one line.
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/Reminders");
    makeListFolder(root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    // Home is on one CATEGORIES line, Garden and Tools on a second.
    const QByteArray lines = "CATEGORIES:Home\r\nCATEGORIES:Garden,Tools\r\n";
    writeFile(root + QStringLiteral("/inbox/lines.ics"),
              fileText("lines", "20260101T000000Z", 1, {}, {}, lines));
    auto store = openStore(root);
    Reminder reminder = findByTitle(fetchAll(*store), QStringLiteral("Case lines"));
    ASSERT_FALSE(reminder.isNull());
    // The tags of all lines are read in file order.
    EXPECT_EQ(reminder.categories(), (QStringList{"Home", "Garden", "Tools"}));
    // Garden is dropped and New is added. Tools stays on the second line, and New joins the first
    // line after Home.
    reminder.setCategories(
        {QStringLiteral("Home"), QStringLiteral("Tools"), QStringLiteral("New")});
    store->saveReminder(reminder, true);
    const QByteArray written = readFile(reminder.storage().location);
    EXPECT_TRUE(written.contains("CATEGORIES:Home,New\r\nCATEGORIES:Tools\r\n"))
        << written.toStdString();
}
