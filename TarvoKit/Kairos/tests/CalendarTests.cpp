// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/Calendar.h"

using namespace tarvo::kairos;
using tarvo::kairos::test::KairosTest;
using tarvo::kairos::test::localDate;
using tarvo::kairos::test::ScopedZone;

namespace {

// Milliseconds in an hour, for comparing unixMilliseconds differences.
constexpr double hour = 3600000.0;

// Reads the wall time as UTC while `zone` lives, so expected instants do not depend on the test's
// zone.
Date utc(int year, int month, int day, int h, int minute = 0) {
    const ScopedZone zone("UTC");
    return localDate(year, month, day, h, minute);
}

// Seconds and the remaining fields keep their defaults.
DateFields wall(int year, int month, int day, int h = 0, int minute = 0) {
    DateFields fields;
    fields.year = year;
    fields.month = month;
    fields.day = day;
    fields.hour = h;
    fields.minute = minute;
    return fields;
}

} // namespace

using CalendarTest = KairosTest;

TEST_F(CalendarTest, LenientFieldsRollOver) {
    struct Case {
        DateFields given;
        DateFields expected;
    };
    // Example: February 2027 has 28 days, so day 30 is two days past its end, giving 2 March.
    // February 2028 has 29 days, giving 1 March.
    const Case cases[] = {
        {wall(2027, 4, 31), wall(2027, 5, 1)},      // day 31 of a 30-day month
        {wall(2027, 2, 30), wall(2027, 3, 2)},      // 2/30 outside a leap year
        {wall(2028, 2, 30), wall(2028, 3, 1)},      // and in one
        {wall(2027, 0, 15), wall(2026, 12, 15)},    // month 0 is December before
        {wall(2027, 13, 1), wall(2028, 1, 1)},      // month 13 is January after
        {wall(2027, 3, 10, 24), wall(2027, 3, 11)}, // hour 24 is midnight after
    };
    for (const Case& c : cases) {
        // Only year, month, day and hour are compared.
        const DateFields got = Calendar::fields(Calendar::date(c.given).value());
        EXPECT_EQ(got.year, c.expected.year);
        EXPECT_EQ(got.month, c.expected.month);
        EXPECT_EQ(got.day, c.expected.day);
        EXPECT_EQ(got.hour, c.expected.hour);
    }
}

// Wall times a daylight-saving change skips resolve to the next valid time; repeated ones to
// their first occurrence.
TEST_F(CalendarTest, DaylightSavingWallTimes) {
    struct Case {
        const char* zone;
        DateFields wallTime;
        Date expected;
    };
    // Berlin skips from 02:00 to 03:00 on 28 March, so 02:30 becomes 03:00 CEST, which is 01:00
    // UTC. On 31 October, 02:30 occurs twice; the first, in CEST at UTC+2, is 00:30 UTC. New York
    // behaves likewise: 03:00 EDT is 07:00 UTC, and the first 01:30 on 7 November, in EDT at
    // UTC−4, is 05:30 UTC.
    const Case cases[] = {
        {"Europe/Berlin", wall(2027, 3, 28, 2, 30), utc(2027, 3, 28, 1)},        // 03:00 CEST
        {"Europe/Berlin", wall(2027, 10, 31, 2, 30), utc(2027, 10, 31, 0, 30)},  // CEST
        {"America/New_York", wall(2027, 3, 14, 2, 30), utc(2027, 3, 14, 7)},     // 03:00 EDT
        {"America/New_York", wall(2027, 11, 7, 1, 30), utc(2027, 11, 7, 5, 30)}, // EDT
    };
    for (const Case& c : cases) {
        const ScopedZone zone(c.zone);
        EXPECT_EQ(Calendar::date(c.wallTime), c.expected) << c.zone;
    }
}

TEST_F(CalendarTest, AddingDaysKeepsTheWallTimeAcrossDaylightSaving) {
    // The tests run in Berlin: 12:00 on 27 March is CET and 12:00 on the 28th is CEST. One
    // calendar day therefore spans 23 hours, while adding 24 hours lands at 13:00.
    const Date before = localDate(2027, 3, 27, 12);
    const Date after = Calendar::add(before, CalendarUnit::day, 1).value();
    EXPECT_EQ(after, localDate(2027, 3, 28, 12));
    EXPECT_EQ(after.unixMilliseconds() - before.unixMilliseconds(), 23 * hour);
    // Hours are absolute time.
    EXPECT_EQ(Calendar::add(before, CalendarUnit::hour, 24).value(), localDate(2027, 3, 28, 13));
}

TEST_F(CalendarTest, AddingMonthsPinsTheDayToTheMonthsEnd) {
    // There is no 31 February, so 31 January plus a month pins to the 28th. Likewise, 29 February
    // 2028 minus a year lands on 28 February 2027.
    EXPECT_EQ(Calendar::add(localDate(2027, 1, 31, 12), CalendarUnit::month, 1).value(),
              localDate(2027, 2, 28, 12));
    EXPECT_EQ(Calendar::add(localDate(2028, 2, 29, 12), CalendarUnit::year, -1).value(),
              localDate(2027, 2, 28, 12));
}

TEST_F(CalendarTest, OutOfRangeArithmeticGivesNothing) {
    const Date ref = localDate(2027, 3, 10, 9);
    // Two billion years or 2^40 days leave the range and give no date, as does year two billion in
    // fields. Two billion seconds, about 63 years, fit.
    EXPECT_FALSE(Calendar::add(ref, CalendarUnit::year, 2000000000LL));
    EXPECT_FALSE(Calendar::add(ref, CalendarUnit::day, 1LL << 40));
    EXPECT_FALSE(Calendar::date(wall(2000000000, 1, 1)));
    EXPECT_TRUE(Calendar::add(ref, CalendarUnit::second, 2000000000LL));
}

TEST_F(CalendarTest, FieldsAndWeekday) {
    const DateFields fields = Calendar::fields(localDate(2027, 3, 10, 9, 15, 30));
    // Weekday 3 is Wednesday, and 0 is Sunday (14 March 2027). July in Berlin is UTC+2, 7200
    // seconds. At offset 90, 23:30 UTC becomes 01:00 on the 11th.
    EXPECT_EQ(fields, (DateFields{2027, 3, 10, 9, 15, 30, 0, 0, 3}));
    EXPECT_EQ(Calendar::weekday(localDate(2027, 3, 14)), 0);
    EXPECT_EQ(Calendar::daysInMonth(localDate(2028, 2, 10)), 29);
    EXPECT_EQ(Calendar::zoneOffsetSeconds(localDate(2027, 7, 1)), 7200);
    EXPECT_EQ(Calendar::fieldsAtOffset(utc(2027, 3, 10, 23, 30), 90).day, 11);
}

TEST_F(CalendarTest, FollowsChangesOfTheDefaultZone) {
    const Date instant = utc(2027, 1, 15, 12);
    // In January Berlin is UTC+1, so 12:00 UTC reads as hour 13, and Tokyo at UTC+9 gives 21. A
    // zone that cannot be set returns false and leaves Tokyo in place.
    EXPECT_EQ(Calendar::fields(instant).hour, 13);
    ASSERT_TRUE(Calendar::setDefaultTimeZone("Asia/Tokyo"));
    EXPECT_EQ(Calendar::fields(instant).hour, 21);
    EXPECT_FALSE(Calendar::setDefaultTimeZone("Nowhere/Special"));
    EXPECT_EQ(Calendar::fields(instant).hour, 21);
}
