// SPDX-License-Identifier: GPL-3.0-or-later
// Due dates as the task rows show and take them: wall times across daylight-saving changes,
// the time-left wording, typed times and where a new due date starts. Berlin time.
#include <Tarvo/TaskList/TaskDueDate.h>
#include <Tarvo/TaskList/Translations.h>

#include <gtest/gtest.h>

using tarvo::app::DueDate;

namespace {

// A fixed noon keeps every expectation independent of the clock the tests run at.
const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0));

class TaskDueDateTest : public ::testing::Test {
protected:
    // Installed once for the suite, because the expected wording below is English.
    static void SetUpTestSuite() { tarvo::app::installTranslations(QLocale(QLocale::English)); }
};

TEST_F(TaskDueDateTest, WallTimesResolveAcrossDaylightSavingChanges) {
    struct Case {
        QDate day;
        QTime time;
        QString expectedUtc;
    };
    // Berlin is UTC+1 in winter and UTC+2 in summer. So 23:59 on 29 March gives 21:59Z, the first
    // 02:30 on 25 October is still summer time and gives 00:30Z, and 09:15 in December gives
    // 08:15Z.
    const Case cases[] = {
        // The clocks go from 02:00 to 03:00: 02:30 does not exist and becomes 03:00.
        {QDate(2026, 3, 29), QTime(2, 30), "2026-03-29T01:00:00Z"},
        {QDate(2026, 3, 29), QTime(23, 59), "2026-03-29T21:59:00Z"},
        // The clocks go from 03:00 back to 02:00: 02:30 happens twice; the first one counts.
        {QDate(2026, 10, 25), QTime(2, 30), "2026-10-25T00:30:00Z"},
        // Seconds are dropped.
        {QDate(2026, 12, 12), QTime(9, 15, 42), "2026-12-12T08:15:00Z"},
    };
    for (const Case& c : cases) {
        const QDateTime moment = tarvo::app::resolveLocalDateTime(c.day, c.time);
        // Comparing the UTC text pins down which offset was chosen, which a comparison of local
        // times would hide.
        EXPECT_EQ(moment.toUTC().toString(Qt::ISODate), c.expectedUtc)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.time.toString().toStdString();
    }
}

TEST_F(TaskDueDateTest, TimeLeftSaysWhatItMeans) {
    struct Case {
        DueDate due;
        QString text;
        bool urgent;
    };
    const QDate today = kNow.date();
    // Counted from noon, yesterday at 13:00 is only 23 hours past and reads "Overdue", while a
    // yesterday without a time reads "1 day overdue". Tomorrow at 03:00, fifteen hours ahead,
    // reads "Tomorrow" and is not urgent.
    const Case cases[] = {
        {{today, QTime(19, 0)}, "Today", true},
        // Twelve hours ago and seven hours ahead no longer read alike.
        {{today, QTime(0, 0)}, "Overdue", true},
        {{today.addDays(1), QTime(3, 0)}, "Tomorrow", false},
        {{today.addDays(3), QTime(9, 0)}, "in 3 days", false},
        {{today.addDays(-3), QTime(10, 0)}, "3 days overdue", true},
        {{today.addDays(-1), QTime(13, 0)}, "Overdue", true},
        // A whole day is due until it is over.
        {{today, std::nullopt}, "Today", true},
        {{today.addDays(-1), std::nullopt}, "1 day overdue", true},
    };
    for (const Case& c : cases) {
        const tarvo::app::RemainingText remaining = tarvo::app::remainingText(c.due, kNow);
        EXPECT_EQ(remaining.text, c.text) << c.due.moment().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(remaining.urgent, c.urgent) << c.text.toStdString();
    }
}

TEST_F(TaskDueDateTest, DueDatesShowTheirTimeOnlyWhenTheyHaveOne) {
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    // Today and tomorrow are named, and 20 December, eight days ahead, shows weekday and day. A
    // date in the next year falls back to the UK numeric form. The time appears only when the due
    // date has one.
    EXPECT_EQ(tarvo::app::dueDateText({kNow.date(), std::nullopt}, kNow, locale), "Today");
    EXPECT_EQ(tarvo::app::dueDateText({kNow.date().addDays(1), QTime(17, 30)}, kNow, locale),
              "Tomorrow 17:30");
    EXPECT_EQ(tarvo::app::dueDateText({QDate(2026, 12, 20), std::nullopt}, kNow, locale),
              "Sun 20 Dec");
    EXPECT_EQ(tarvo::app::dueDateText({QDate(2027, 1, 5), QTime(8, 0)}, kNow, locale),
              "05/01/2027 08:00");
}

TEST_F(TaskDueDateTest, TypedTimesRead) {
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    // Accepted forms are hour and minute with a colon or a dot, a bare hour and four digits. Also
    // accepted are am and pm in either case, with or without a space, single-letter suffixes, and
    // spaces around the text.
    const std::pair<QString, QTime> readable[] = {
        {"17:30", QTime(17, 30)}, {"9", QTime(9, 0)},       {"0930", QTime(9, 30)},
        {"21.15", QTime(21, 15)}, {"9pm", QTime(21, 0)},    {"12 am", QTime(0, 0)},
        {"9:05 AM", QTime(9, 5)}, {" 7:45 ", QTime(7, 45)}, {"930A", QTime(9, 30)},
        {"7p", QTime(19, 0)},
    };
    for (const auto& [text, time] : readable)
        EXPECT_EQ(tarvo::app::parseTimeText(text, locale), time) << text.toStdString();
    // Out-of-range hours or minutes, an hour above 12 with a pm suffix, words and five digits all
    // give no time.
    for (const QString text : {"", "25:00", "9:75", "13pm", "13p", "noon-ish", "12345"})
        EXPECT_EQ(tarvo::app::parseTimeText(text, locale), std::nullopt) << text.toStdString();
}

TEST_F(TaskDueDateTest, NewDueDatesStartAtTheNextFullHour) {
    // At noon the next full hour is 13:00. At 23:20 the next hour would be midnight, and the due
    // date is 09:00 the next day instead. With true, the time is 00:00 of the same day.
    EXPECT_EQ(tarvo::app::defaultDueDate(kNow, false), (DueDate{kNow.date(), QTime(13, 0)}));
    const QDateTime late(kNow.date(), QTime(23, 20));
    EXPECT_EQ(tarvo::app::defaultDueDate(late, false),
              (DueDate{kNow.date().addDays(1), QTime(9, 0)}));
    EXPECT_EQ(tarvo::app::defaultDueDate(kNow, true), (DueDate{kNow.date(), QTime(0, 0)}));
}

} // namespace
