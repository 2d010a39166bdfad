// SPDX-License-Identifier: GPL-3.0-or-later
#include <TarvoKit/EventStore/DateComponents.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/RgbColor.h>

#include <gtest/gtest.h>

using namespace tarvo;

TEST(RgbColorTest, ParsesHexWithOptionalAlphaAndRejectsEverythingElse) {
    struct Case {
        const char* text;
        std::optional<RgbColor> expected;
    };
    const Case cases[] = {
        {"#1E88E5", RgbColor{0x1E, 0x88, 0xE5}},
        {"#1e88e5", RgbColor{0x1E, 0x88, 0xE5}},
        {"  #FF0000\n", RgbColor{0xFF, 0, 0}},
        {"#00FF00CC", RgbColor{0, 0xFF, 0}},
        {"1E88E5", std::nullopt},
        {"#1E88E", std::nullopt},
        {"#+1E88E", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"red", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RgbColor::fromHex(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(RgbColor({0x0A, 0xB0, 0xFF}).hexName(), QStringLiteral("#0AB0FF"));
}

TEST(DateComponentsTest, DescribesTheMomentInItsZoneOrLocally) {
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone tokyo("Asia/Tokyo");
    const QDateTime moment(QDate(2027, 6, 15), QTime(9, 30), berlin);

    DateComponents inTokyo = DateComponents::fromDateTime(moment, tokyo);
    EXPECT_EQ(inTokyo.hour, 16);
    EXPECT_EQ(inTokyo.timeZone, tokyo);
    EXPECT_EQ(inTokyo.date(), moment);

    DateComponents floating = DateComponents::fromDateTime(moment, berlin);
    floating.timeZone.reset();
    EXPECT_EQ(floating.date(), QDateTime(QDate(2027, 6, 15), QTime(9, 30), Qt::LocalTime));

    const DateComponents day = DateComponents::fromDate(QDate(2027, 1, 10));
    EXPECT_FALSE(day.hasTime());
    EXPECT_EQ(day.date(), QDateTime(QDate(2027, 1, 10), QTime(0, 0), Qt::LocalTime));

    DateComponents broken = day;
    broken.month = 13;
    EXPECT_EQ(broken.date(), std::nullopt);
    EXPECT_EQ(DateComponents().date(), std::nullopt);
}

TEST(ReminderTest, IsAHandleWhoseCompletionKeepsItsDate) {
    Reminder reminder = Reminder::create(QStringLiteral("a.ics"), QStringLiteral("a"));
    Reminder copy = reminder;
    copy.setTitle(QStringLiteral("Shared"));
    EXPECT_EQ(reminder.title(), QStringLiteral("Shared"));
    EXPECT_EQ(reminder, copy);

    Reminder detached = reminder.detachedCopy();
    detached.setTitle(QStringLiteral("Own"));
    EXPECT_EQ(reminder.title(), QStringLiteral("Shared"));
    EXPECT_FALSE(reminder == detached);

    reminder.setCompleted(true);
    ASSERT_TRUE(reminder.completionDate());
    const QDateTime completed = *reminder.completionDate();
    reminder.setCompleted(true);
    EXPECT_EQ(reminder.completionDate(), completed);
    reminder.setCompleted(false);
    EXPECT_EQ(reminder.completionDate(), std::nullopt);
    reminder.setCompletionDate(completed);
    EXPECT_TRUE(reminder.isCompleted());

    Reminder null;
    null.setTitle(QStringLiteral("ignored"));
    EXPECT_TRUE(null.title().isEmpty());
    EXPECT_TRUE(null.calendar().isNull());
}

TEST(ReminderPredicateTest, SelectsByStateBoundsAndList) {
    const Calendar home = Calendar::create(QStringLiteral("home"), {});
    const Calendar work = Calendar::create(QStringLiteral("work"), {});
    Reminder open = Reminder::create(QStringLiteral("o.ics"), QStringLiteral("o"));
    open.setDueDateComponents(DateComponents::fromDate(QDate(2027, 1, 10)));
    Reminder undated = Reminder::create(QStringLiteral("u.ics"), QStringLiteral("u"));
    Reminder done = Reminder::create(QStringLiteral("d.ics"), QStringLiteral("d"));
    done.setCompletionDate(QDateTime(QDate(2027, 1, 9), QTime(12, 0), Qt::UTC));

    const auto all = EventStore::predicateForIncompleteReminders({}, {}, {});
    EXPECT_TRUE(all.matches(open));
    EXPECT_TRUE(all.matches(undated));
    EXPECT_FALSE(all.matches(done));
    EXPECT_TRUE(all.includesCalendar(home));

    const auto january = EventStore::predicateForIncompleteReminders(
        QDateTime(QDate(2027, 1, 1), QTime(0, 0)), QDateTime(QDate(2027, 2, 1), QTime(0, 0)),
        {Calendar::create(QStringLiteral("home"), {})});
    EXPECT_TRUE(january.matches(open));
    EXPECT_FALSE(january.matches(undated));
    EXPECT_TRUE(january.includesCalendar(home));
    EXPECT_FALSE(january.includesCalendar(work));

    const auto completed = EventStore::predicateForCompletedReminders(
        {}, QDateTime(QDate(2027, 1, 9), QTime(12, 0), Qt::UTC), {});
    EXPECT_FALSE(completed.matches(done));
    EXPECT_TRUE(EventStore::predicateForCompletedReminders({}, {}, {}).matches(done));
}
