// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/ParsedComponents.h"
#include "TarvoKit/Kairos/ParsedResult.h"

using namespace tarvo::kairos;
using tarvo::kairos::test::KairosTest;
using tarvo::kairos::test::localDate;
using tarvo::kairos::test::ScopedZone;
using enum tarvo::kairos::ComponentUnit;

using ParsedComponentsTest = KairosTest;

TEST_F(ParsedComponentsTest, ImpliesTheReferenceDayAndTheDefaultTime) {
    // Only the hour is known, with a reference of 09:30 on 10 March 2027. The year, month and day
    // come from the reference, and minute, second and millisecond come from the defaults. Hour is
    // not implied because it is known.
    const ParsedComponents components({{hour, 17}}, localDate(2027, 3, 10, 9, 30));
    EXPECT_EQ(components.knownValues(), (ComponentValues{{hour, 17}}));
    EXPECT_EQ(
        components.impliedValues(),
        (ComponentValues{
            {year, 2027}, {month, 3}, {day, 10}, {minute, 0}, {second, 0}, {millisecond, 0}}));
    // Without a reference date only the time is implied.
    EXPECT_EQ(ParsedComponents().impliedValues(),
              (ComponentValues{{hour, 12}, {minute, 0}, {second, 0}, {millisecond, 0}}));
}

// The defaults are copied when the components are built: setting defaultImpliedHour back to 12
// afterwards leaves the components at 9:30.
TEST_F(ParsedComponentsTest, DefaultsAreReadWhenComponentsAreBuilt) {
    Kairos::defaultImpliedHour = 9;
    Kairos::defaultImpliedMinute = 30;
    const ParsedComponents components({}, localDate(2027, 3, 10));
    Kairos::defaultImpliedHour = 12;
    EXPECT_EQ(components.get(hour), 9);
    EXPECT_EQ(components.get(minute), 30);
    EXPECT_EQ(components.date(), localDate(2027, 3, 10, 9, 30));
}

TEST_F(ParsedComponentsTest, AComponentIsNeverBothKnownAndImplied) {
    ParsedComponents components({}, localDate(2027, 3, 10));
    // assign makes day known and certain, and no implied day remains next to it.
    components.assign(day, 12);
    EXPECT_TRUE(components.isCertain(day));
    EXPECT_EQ(components.implied(day), std::nullopt);
    components.imply(day, 20); // implying never overrides a known value
    EXPECT_EQ(components[day], 12);
    EXPECT_EQ(components.implied(day), std::nullopt);

    components.imply(weekday, 3);
    components.imply(weekday, 4); // an implied value is replaced
    EXPECT_EQ(components[weekday], 4);
    components.assign(weekday, std::nullopt); // absent values change nothing
    components.imply(meridiem, std::nullopt);
    EXPECT_EQ(components[weekday], 4);
    EXPECT_EQ(components[meridiem], std::nullopt);
    EXPECT_FALSE(components.isCertain(weekday));

    // clone gives an independent copy: assigning month 1 to the original leaves the copy with
    // month 3, implied from the reference.
    const ParsedComponents copy = components.clone();
    components.assign(month, 1);
    EXPECT_EQ(copy[month], 3);
}

// With the defaults, "tomorrow" is noon of the next day in local time.
TEST_F(ParsedComponentsTest, MomentIsLocalWallTime) {
    // Only the date is known, so moment() takes the hour 12 that was implied at construction.
    const ParsedComponents tomorrow({{year, 2027}, {month, 3}, {day, 11}}, localDate(2027, 3, 10));
    EXPECT_EQ(tomorrow.moment(), localDate(2027, 3, 11, 12));
    // weekday and meridiem take no part.
    ParsedComponents withExtras = tomorrow;
    withExtras.assign(weekday, 0);
    withExtras.assign(meridiem, 0);
    EXPECT_EQ(withExtras.moment(), tomorrow.moment());
}

// Offsets count minutes east of UTC: 60 is +01:00 and -300 is -05:00.
TEST_F(ParsedComponentsTest, AKnownOffsetMovesTheMoment) {
    const ComponentValues noon{{year, 2027}, {month, 1}, {day, 15}, {hour, 12}};
    {
        // Local zone at UTC+0: 12:00+01:00 is one hour earlier than local noon.
        const ScopedZone zone("UTC");
        ComponentValues values = noon;
        values[timeZoneOffset] = 60;
        // 12:00 at +60 is 11:00 UTC, which is also local time while UTC is the default zone.
        EXPECT_EQ(ParsedComponents(values).moment(), localDate(2027, 1, 15, 11));
    }
    // The scope has ended, so the zone is Berlin again, UTC+1 in January: 12:00 at -300 is 17:00
    // UTC, which is 18:00 local.
    ComponentValues eastern = noon;
    eastern[timeZoneOffset] = -300;
    EXPECT_EQ(ParsedComponents(eastern).moment(), localDate(2027, 1, 15, 18)); // in Berlin
}

// The flag is read when moment() is called, not at construction. After it is set, the same 1850
// components give a moment 360000 ms (six minutes) later. June 1900 is not before 1900, so it
// stays unchanged.
TEST_F(ParsedComponentsTest, SixMinutesFixBefore1900) {
    const ParsedComponents in1850({{year, 1850}, {month, 6}, {day, 1}});
    const ParsedComponents in1900({{year, 1900}, {month, 6}, {day, 1}});
    const Date before1850 = in1850.moment();
    const Date before1900 = in1900.moment();
    Kairos::sixMinutesFixBefore1900 = true;
    EXPECT_EQ(in1850.moment().unixMilliseconds() - before1850.unixMilliseconds(), 6 * 60000.0);
    EXPECT_EQ(in1900.moment(), before1900);
}

TEST_F(ParsedComponentsTest, IsPossibleDate) {
    struct Case {
        ComponentValues values;
        bool possible;
    };
    // Without a reference nothing but the time is implied, so a case without a year is impossible.
    // 2027 is not a leap year but 2028 is. At 02:00 on Sunday 28 March 2027 Berlin clocks jump to
    // 03:00, so 02:30 does not exist.
    const Case cases[] = {
        {{{year, 2027}, {month, 2}, {day, 28}}, true},
        {{{year, 2027}, {month, 2}, {day, 29}}, false},
        {{{year, 2028}, {month, 2}, {day, 29}}, true},
        {{{year, 2027}, {month, 2}, {day, 31}}, false},
        {{{year, 2027}, {month, 13}, {day, 1}}, false},
        {{{year, 2027}, {month, 3}, {day, 10}, {hour, 24}}, false},
        {{{year, 2027}, {month, 3}, {day, 10}, {minute, 60}}, false},
        {{{month, 3}, {day, 10}}, false}, // a missing component counts as unequal
        // Skipped by the change to summer time in Berlin.
        {{{year, 2027}, {month, 3}, {day, 28}, {hour, 2}, {minute, 30}}, false},
        // A stated offset is read at that offset, not in the local zone.
        {{{year, 2019}, {month, 3}, {day, 5}, {hour, 10}, {minute, 30}, {timeZoneOffset, 60}},
         true},
        {{{year, 2019}, {month, 3}, {day, 5}, {hour, 23}, {minute, 30}, {timeZoneOffset, -300}},
         true},
        {{{year, 2019}, {month, 3}, {day, 5}, {hour, 10}, {minute, 30}, {timeZoneOffset, 0}}, true},
    };
    for (const Case& c : cases) {
        // Each case's values are printed when it fails.
        EXPECT_EQ(ParsedComponents(c.values).isPossibleDate(), c.possible)
            << ::testing::PrintToString(c.values);
    }
}

// A plain TEST does not go through KairosTest's SetUp, so the zone is pinned here with ScopedZone.
TEST(ParsedResultTest, BuildsComponentsFromValues) {
    const ScopedZone zone("Europe/Berlin");
    const Date ref = localDate(2027, 3, 10, 9);
    const ParsedResult result(ref, 4, u"May 5 - 7", {TagUnit::enMonthNameParser},
                              ComponentValues{{month, 5}, {day, 5}},
                              ComponentValues{{month, 5}, {day, 7}});
    // endIndex is index plus text length: 4 + 9 units of "May 5 - 7" gives 13.
    EXPECT_EQ(result.endIndex(), 13);
    // The year is only implied, from the reference date.
    EXPECT_EQ(result.start.get(year), 2027);
    EXPECT_EQ(result.start.known(day), 5);
    ASSERT_TRUE(result.end);
    EXPECT_EQ(result.end->known(day), 7);
    EXPECT_TRUE(result.tags.contains(TagUnit::enMonthNameParser));
    EXPECT_FALSE(result.isMoveIndexMode);

    // A move-index marker carries only its index: no text and no tags.
    const ParsedResult marker = ParsedResult::moveIndexMarker(7);
    EXPECT_TRUE(marker.isMoveIndexMode);
    EXPECT_EQ(marker.index, 7);
    EXPECT_TRUE(marker.text.empty());
    EXPECT_TRUE(marker.tags.empty());
}
