// SPDX-License-Identifier: GPL-3.0-or-later
#include <TarvoKit/EventStore/DateComponents.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/RecurrenceRule.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/RgbColor.h>

#include <gtest/gtest.h>

using namespace tarvo;

// Each case pairs an input with what fromHex must return, and nullopt means the text is refused.
// Surrounding whitespace and lowercase digits are accepted. An eight-digit form is accepted but
// its last pair is dropped: "#00FF00CC" gives 0, 255, 0. A missing '#', five digits, a sign,
// non-hex letters, a colour name and an empty string are all refused.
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
    // hexName writes uppercase digits, two per channel, so 0x0A keeps its leading zero.
    EXPECT_EQ(RgbColor({0x0A, 0xB0, 0xFF}).hexName(), QStringLiteral("#0AB0FF"));
}

TEST(DateComponentsTest, DescribesTheMomentInItsZoneOrLocally) {
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone tokyo("Asia/Tokyo");
    const QDateTime moment(QDate(2027, 6, 15), QTime(9, 30), berlin);

    // In June Berlin is at UTC+2 and Tokyo at UTC+9, so 9:30 in Berlin is 16:30 in Tokyo. The
    // components keep Tokyo as their zone, and date() turns them back into the same instant.
    DateComponents inTokyo = DateComponents::fromDateTime(moment, tokyo);
    EXPECT_EQ(inTokyo.hour, 16);
    EXPECT_EQ(inTokyo.timeZone, tokyo);
    EXPECT_EQ(inTokyo.date(), moment);

    DateComponents floating = DateComponents::fromDateTime(moment, berlin);
    // Without a zone the components float. The wall-clock 9:30 is then read in the machine's local
    // time, not in Berlin's.
    floating.timeZone.reset();
    EXPECT_EQ(floating.date(), QDateTime(QDate(2027, 6, 15), QTime(9, 30), Qt::LocalTime));

    // A date without a time reports no time part, and date() places it at local midnight.
    const DateComponents day = DateComponents::fromDate(QDate(2027, 1, 10));
    EXPECT_FALSE(day.hasTime());
    EXPECT_EQ(day.date(), QDateTime(QDate(2027, 1, 10), QTime(0, 0), Qt::LocalTime));

    DateComponents broken = day;
    // An impossible month makes date() return nullopt, as default-constructed components do.
    broken.month = 13;
    EXPECT_EQ(broken.date(), std::nullopt);
    EXPECT_EQ(DateComponents().date(), std::nullopt);
}

TEST(ReminderTest, IsAHandleWhoseCompletionKeepsItsDate) {
    Reminder reminder = Reminder::create(QStringLiteral("a.ics"), QStringLiteral("a"));
    // Copies share one item, so a title set through the copy shows through the original and the
    // two compare equal.
    Reminder copy = reminder;
    copy.setTitle(QStringLiteral("Shared"));
    EXPECT_EQ(reminder.title(), QStringLiteral("Shared"));
    EXPECT_EQ(reminder, copy);

    // detachedCopy breaks that sharing: its edits stay its own, and it no longer compares equal.
    Reminder detached = reminder.detachedCopy();
    detached.setTitle(QStringLiteral("Own"));
    EXPECT_EQ(reminder.title(), QStringLiteral("Shared"));
    EXPECT_FALSE(reminder == detached);

    // The first completion stamps a date. Completing again keeps that stamp instead of taking the
    // current time.
    reminder.setCompleted(true);
    ASSERT_TRUE(reminder.completionDate());
    const QDateTime completed = *reminder.completionDate();
    reminder.setCompleted(true);
    EXPECT_EQ(reminder.completionDate(), completed);
    // Reopening clears the date. Setting a date directly marks the reminder completed again.
    reminder.setCompleted(false);
    EXPECT_EQ(reminder.completionDate(), std::nullopt);
    reminder.setCompletionDate(completed);
    EXPECT_TRUE(reminder.isCompleted());

    // A default-constructed Reminder is a null handle: setters change nothing and getters return
    // empty values.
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

    // Empty bounds and an empty calendar list restrict nothing. Every open reminder matches, dated
    // or not, and any calendar is included. A completed reminder never matches this predicate.
    const auto all = EventStore::predicateForIncompleteReminders({}, {}, {});
    EXPECT_TRUE(all.matches(open));
    EXPECT_TRUE(all.matches(undated));
    EXPECT_FALSE(all.matches(done));
    EXPECT_TRUE(all.includesCalendar(home));

    // With bounds set, a reminder without a due date is left out. The calendar passed is created
    // separately but with the same identifier, and it still counts as home, so inclusion does not
    // depend on holding the very same object.
    const auto january = EventStore::predicateForIncompleteReminders(
        QDateTime(QDate(2027, 1, 1), QTime(0, 0)), QDateTime(QDate(2027, 2, 1), QTime(0, 0)),
        {Calendar::create(QStringLiteral("home"), {})});
    EXPECT_TRUE(january.matches(open));
    EXPECT_FALSE(january.matches(undated));
    EXPECT_TRUE(january.includesCalendar(home));
    EXPECT_FALSE(january.includesCalendar(work));

    // The end bound equals the completion time exactly and the reminder does not match, so the end
    // is exclusive.
    const auto completed = EventStore::predicateForCompletedReminders(
        {}, QDateTime(QDate(2027, 1, 9), QTime(12, 0), Qt::UTC), {});
    EXPECT_FALSE(completed.matches(done));
    EXPECT_TRUE(EventStore::predicateForCompletedReminders({}, {}, {}).matches(done));
}

// Valid cases must come back in one spelling: uppercase, without an "rrule:" prefix, and in a
// fixed order whatever the input order. FREQ comes first, then UNTIL or COUNT, then INTERVAL, and
// BYDAY precedes BYMONTHDAY, which precedes BYMONTH. Invalid cases need only contain the given
// piece of the error text. The INTERVAL case shows that the error quotes the value already
// uppercased ('X').
TEST(RecurrenceRuleTest, ReadsRulesStrictlyAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        // The rule in iCalendar's spelling, or a piece of the fault's words.
        const char* expected;
        bool valid;
    };
    const Case cases[] = {
        {"FREQ=WEEKLY;BYDAY=MO", "FREQ=WEEKLY;BYDAY=MO", true},
        {"rrule:byday=2tu;freq=monthly", "FREQ=MONTHLY;BYDAY=2TU", true},
        {"FREQ=MONTHLY;BYDAY=-1FR;INTERVAL=2;COUNT=3", "FREQ=MONTHLY;COUNT=3;INTERVAL=2;BYDAY=-1FR",
         true},
        {"FREQ=YEARLY;UNTIL=20271231;BYMONTH=1;BYMONTHDAY=5",
         "FREQ=YEARLY;UNTIL=20271231;BYMONTHDAY=5;BYMONTH=1", true},
        {"FREQ=DAILY;BYHOUR=9;WKST=SU", "FREQ=DAILY;BYHOUR=9;WKST=SU", true},
        {"", "empty", false},
        {"BYDAY=MO", "FREQ is missing", false},
        {"FREQ=FORTNIGHTLY", "FREQ takes", false},
        {"FREQ=DAILY;COUNT=2;UNTIL=20270101", "COUNT and UNTIL", false},
        {"FREQ=DAILY;COUNT=0", "COUNT takes 1", false},
        {"FREQ=DAILY;INTERVAL=x", "INTERVAL=X: 'X' is not a number", false},
        {"FREQ=WEEKLY;BYDAY=XX", "BYDAY: 'XX'", false},
        {"FREQ=WEEKLY;BYDAY=2MO", "only in a monthly or yearly rule", false},
        {"FREQ=MONTHLY;BYDAY=6MO", "at most 5", false},
        {"FREQ=MONTHLY;BYMONTHDAY=32", "BYMONTHDAY takes -31 to 31", false},
        {"FREQ=DAILY;UNTIL=20270231", "UNTIL takes a date", false},
        {"FREQ=DAILY;FREQ=WEEKLY", "FREQ is given twice", false},
        {"FREQ=DAILY;COLOR=red", "COLOR is not part", false},
        {"FREQ=DAILY;;", "is not NAME=VALUE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // parse returns a variant: the rule on success, or the error text on failure.
        const auto parsed = RecurrenceRule::parse(QString::fromUtf8(c.text));
        if (c.valid) {
            // If a valid case is refused, the parser's own message is printed.
            ASSERT_TRUE(std::holds_alternative<RecurrenceRule>(parsed))
                << std::get<QString>(parsed).toStdString();
            EXPECT_EQ(std::get<RecurrenceRule>(parsed).toString(), QString::fromUtf8(c.expected));
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(parsed));
            EXPECT_TRUE(std::get<QString>(parsed).contains(QString::fromUtf8(c.expected)))
                << std::get<QString>(parsed).toStdString();
        }
    }
}

TEST(ReminderStatusTest, CompletingAndReopeningSetStatusAndPercentage) {
    Reminder reminder = Reminder::create(QStringLiteral("a"), QStringLiteral("a"));
    reminder.setStatus(Reminder::Status::inProcess);
    reminder.setPercentComplete(40);
    EXPECT_FALSE(reminder.isClosed());
    // Completing overrides the earlier inProcess status and 40 percent, setting completed and 100.
    reminder.setCompleted(true);
    EXPECT_EQ(reminder.status(), Reminder::Status::completed);
    EXPECT_EQ(reminder.percentComplete(), 100);
    // Reopening sets needsAction and leaves no percentage at all.
    reminder.setCompleted(false);
    EXPECT_EQ(reminder.status(), Reminder::Status::needsAction);
    EXPECT_FALSE(reminder.percentComplete());
    // Cancelled counts as closed but not as completed, and it sets no completion date.
    reminder.setStatus(Reminder::Status::cancelled);
    EXPECT_TRUE(reminder.isClosed());
    EXPECT_FALSE(reminder.isCompleted());
    EXPECT_FALSE(reminder.completionDate());
}
