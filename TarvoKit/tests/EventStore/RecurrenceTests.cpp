// SPDX-License-Identifier: GPL-3.0-or-later
// Repeating reminders in the local store: an occurrence done moves the reminder on along its
// rule, and what the file says afterwards.
#include "EventStoreTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace tarvo;
using namespace tarvo::testing;

namespace {

// One repeating to-do and what its file must hold after each move to the next occurrence.
struct SeriesCase {
    const char* name;
    // The to-do's date, rule and alarm lines, as other programs write them.
    QByteArray lines;
    // After each move to the next occurrence: lines the file holds. After the last step the
    // series has no further occurrence.
    std::vector<QByteArrayList> steps;
};

// Example from the first case: 4 January 2027 is a Monday with COUNT=3. The first move goes to 11
// January with COUNT=2, the second to 18 January with COUNT=1, and there is no third. In the skip
// case, the 4 occurrences from 1 January include the excluded 2 January, so moving to the 3rd
// already leaves COUNT=2. In the summer-time case, 08:20Z is 09:20 at +0100 and 07:20Z is 09:20 at
// +0200, so the alarm keeps its wall time.
const SeriesCase kSeries[] = {
    {"a count goes down in the rule's own spelling; whole days stay whole days",
     "DTSTART;VALUE=DATE:20270104\r\nDUE;VALUE=DATE:20270104\r\n"
     "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=3\r\n",
     {{"DTSTART;VALUE=DATE:20270111", "DUE;VALUE=DATE:20270111",
       "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2"},
      {"DUE;VALUE=DATE:20270118", "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=1"}}},
    {"an end date ends the series on its last occurrence",
     "DUE:20270330T070000Z\r\nRRULE:FREQ=DAILY;UNTIL=20270401T070000Z\r\n",
     {{"DUE:20270331T070000Z", "RRULE:FREQ=DAILY;UNTIL=20270401T070000Z"},
      {"DUE:20270401T070000Z"}}},
    {"an end given as a day includes that day's occurrence",
     "DUE;TZID=Europe/Berlin:20270105T180000\r\nRRULE:FREQ=DAILY;UNTIL=20270106\r\n",
     {{"DUE;TZID=Europe/Berlin:20270106T180000"}}},
    {"across the change to summer time the wall time stays and the alarm follows",
     "DTSTART;TZID=Europe/Berlin:20270327T090000\r\nDUE;TZID=Europe/Berlin:20270327T093000\r\n"
     "RRULE:FREQ=DAILY;COUNT=2\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Stretch\r\n"
     "TRIGGER;VALUE=DATE-TIME:20270327T082000Z\r\nEND:VALARM\r\n",
     {{"DTSTART;TZID=Europe/Berlin:20270328T090000", "DUE;TZID=Europe/Berlin:20270328T093000",
       "TRIGGER;VALUE=DATE-TIME:20270328T072000Z", "RRULE:FREQ=DAILY;COUNT=1"}}},
    {"dates left out are skipped and still count",
     "DUE;VALUE=DATE:20270101\r\nRRULE:FREQ=DAILY;COUNT=4\r\nEXDATE;VALUE=DATE:20270102\r\n",
     {{"DUE;VALUE=DATE:20270103", "RRULE:FREQ=DAILY;COUNT=2"},
      {"DUE;VALUE=DATE:20270104", "RRULE:FREQ=DAILY;COUNT=1"}}},
    {"a start off the rule counts as the first occurrence",
     "DTSTART;VALUE=DATE:20270103\r\nRRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2\r\n",
     {{"DTSTART;VALUE=DATE:20270104", "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=1"}}},
};

// The list folder is made in the test body rather than in SetUp. m_dir must stay declared before
// m_root, which reads its path.
class RecurrenceTest : public ::testing::TestWithParam<SeriesCase> {
protected:
    QTemporaryDir m_dir;
    const QString m_root = m_dir.path() + QStringLiteral("/Reminders");
};

} // namespace

TEST_P(RecurrenceTest, EachOccurrenceDoneMovesTheReminderOnUntilTheSeriesEnds) {
    const SeriesCase& series = GetParam();
    makeListFolder(m_root, QStringLiteral("inbox"), QStringLiteral("Inbox"));
    const QString path = m_root + QStringLiteral("/inbox/chore.ics");
    // A property and a tag list the store does not change must survive every save unchanged.
    const QByteArray kept = "CATEGORIES:home,garden\r\nX-MOZ-LASTACK:20261201T080000Z\r\n";
    writeFile(path, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Tool//EN\r\n"
                    "BEGIN:VTODO\r\nUID:chore\r\nSUMMARY:Chore\r\n" +
                        kept + series.lines + "END:VTODO\r\nEND:VCALENDAR\r\n");
    auto store = openStore(m_root);
    Reminder reminder = findByTitle(fetchAll(*store), QStringLiteral("Chore"));
    ASSERT_FALSE(reminder.isNull());
    ASSERT_TRUE(reminder.hasRecurrenceRules());

    for (std::size_t step = 0; step < series.steps.size(); ++step) {
        SCOPED_TRACE(step + 1);
        // Each listed step must find a further occurrence. The check after the loop expects the
        // series to end at the last one.
        ASSERT_TRUE(reminder.moveToNextOccurrence());
        store->saveReminder(reminder, true);
        const QByteArray text = readFile(path);
        for (const QByteArray& line : series.steps[step])
            EXPECT_TRUE(text.contains("\r\n" + line + "\r\n")) << line.data() << "\n"
                                                               << text.data();
        EXPECT_TRUE(text.contains(kept));
        // Moving to the next occurrence is not completing the to-do, so the file never says it is
        // completed.
        EXPECT_FALSE(text.contains("STATUS:COMPLETED"));

        // What was written reads back as the reminder holds it.
        auto fresh = openStore(m_root);
        const Reminder reread = findByTitle(fetchAll(*fresh), QStringLiteral("Chore"));
        EXPECT_EQ(reread.dueDateComponents(), reminder.dueDateComponents());
        EXPECT_EQ(reread.startDateComponents(), reminder.startDateComponents());
        EXPECT_EQ(reread.recurrenceRule(), reminder.recurrenceRule());
        EXPECT_EQ(reread.alarms(), reminder.alarms());
    }
    // After the last step there is no further occurrence. The move must fail and leave the due
    // date where it was.
    const auto due = reminder.dueDateComponents();
    EXPECT_FALSE(reminder.moveToNextOccurrence()) << "the series goes on";
    EXPECT_EQ(reminder.dueDateComponents(), due);
}

// The case names contain spaces, which gtest does not allow in parameter names, so tests are named
// by index: Case0, Case1 and so on.
INSTANTIATE_TEST_SUITE_P(Series, RecurrenceTest, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });
