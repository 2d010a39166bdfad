// SPDX-License-Identifier: GPL-3.0-or-later
#include "ENParserTestSupport.h"

#include "TarvoKit/Kairos/parsers/en/ENCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/en/ENCasualTimeParser.h"
#include "TarvoKit/Kairos/parsers/en/ENDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENRelativeDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/en/ENWeekdayParser.h"

namespace tarvo::kairos::test {
namespace {

// Wednesday, 10 March 2027, 09:00 in Berlin (UTC+1).
const std::string wednesday = "2027-03-10 09:00";

using ENCasualParsers = KairosTest;

// "now" keeps the reference 09:00, "today" lands at 12:00 and "tonight" at 22:00. "today" matches
// at 9, after "Buy milk ", and matching ignores letter case. At 01:30 "tomorrow" still means 10
// March, while from 02:00 it means 11 March. "last night" at 05:00 is the midnight just passed (10
// March 00:00), but at 20:00 it is 9 March 00:00.
TEST_F(ENCasualParsers, CasualDateWords) {
    expectReadings(
        ENCasualDateParser(),
        {
            {"now", wednesday, 0, "now", "2027-03-10 09:00:00", "year=2027 month=3 day=10"},
            {"Buy milk today", wednesday, 9, "today", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"tonight", wednesday, 0, "tonight", "2027-03-10 22:00:00", "year=2027 month=3 day=10"},
            {"TOMORROW", wednesday, 0, "TOMORROW", "2027-03-11 12:00:00",
             "year=2027 month=3 day=11"},
            {"tmr", wednesday, 0, "tmr", "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
            {"yesterday", wednesday, 0, "yesterday", "2027-03-09 12:00:00",
             "year=2027 month=3 day=9"},
            // Just after midnight "tomorrow" is still the coming day.
            {"tomorrow", "2027-03-10 01:30", 0, "tomorrow", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"tomorrow", "2027-03-10 02:00", 0, "tomorrow", "2027-03-11 12:00:00",
             "year=2027 month=3 day=11"},
            {"last night", "2027-03-10 05:00", 0, "last night", "2027-03-10 00:00:00",
             "year=2027 month=3 day=10"},
            {"last night", "2027-03-10 20:00", 0, "last night", "2027-03-09 00:00:00",
             "year=2027 month=3 day=9"},
            {"tomorrowland", wednesday},
        });
}

// "Café " is 5 UTF-16 units because é is one unit here. "😀 " is 3 units because the emoji takes a
// surrogate pair. The superscript two is not a word character, so a word starts right after "x²"
// at offset 2.
TEST_F(ENCasualParsers, PositionsCountUtf16UnitsAndFollowIcuWordCharacters) {
    expectReadings(ENCasualDateParser(),
                   {
                       {"Café tomorrow", wednesday, 5, "tomorrow", "2027-03-11 12:00:00",
                        "year=2027 month=3 day=11"},
                       {"😀 tomorrow", wednesday, 3, "tomorrow", "2027-03-11 12:00:00",
                        "year=2027 month=3 day=11"},
                       // A combining mark is a word character, so no word starts here.
                       {"Cafe\u0301tomorrow", wednesday},
                       {"x\u00B2tomorrow", wednesday, 2, "tomorrow", "2027-03-11 12:00:00",
                        "year=2027 month=3 day=11"},
                   });
}

TEST_F(ENCasualParsers, CasualTimeWordsImplyTheHourOrTheOption) {
    // With no options, "this morning" gives 06:00, "afternoon" 15:00, "in the evening" 18:00 and
    // "noon" 12:00, with no component certain. "in the evening" matches at 9, after "Call Bob ",
    // and "tomorrow" is not a time word for this parser.
    const std::vector<ParserCase> defaults = {
        {"this morning", wednesday, 0, "this morning", "2027-03-10 06:00:00", ""},
        {"afternoon", wednesday, 0, "afternoon", "2027-03-10 15:00:00", ""},
        {"Call Bob in the evening", wednesday, 9, "in the evening", "2027-03-10 18:00:00", ""},
        {"noon", wednesday, 0, "noon", "2027-03-10 12:00:00", ""},
        {"tomorrow", wednesday},
    };
    expectReadings(ENCasualTimeParser(), defaults);
    // The option values replace the defaults: morning=8 moves "this morning" from 06:00 to 08:00,
    // and noon=13 moves "noon" from 12:00 to 13:00.
    expectReadings(ENCasualTimeParser(),
                   {
                       {"this morning", wednesday, 0, "this morning", "2027-03-10 08:00:00", ""},
                       {"noon", wednesday, 0, "noon", "2027-03-10 13:00:00", ""},
                   },
                   {{OptionType::morning, 8}, {OptionType::noon, 13}});
}

TEST_F(ENCasualParsers, ClockTimes) {
    // "12am" maps to hour 0, while "12pm" and "5pm" add the afternoon half, giving 12 and 17. "at
    // 1230" splits four digits into 12:30, and hour 12 makes meridiem certain. "at 10.30" and "at
    // 7" leave it implied. "p.m." turns 10:30:45 into 22:30:45, and fullwidth digits and colon
    // read like ASCII. "10:30 -0800" matches only "10:30".
    expectReadings(
        ENTimeExpressionParser(),
        {
            {"5pm", wednesday, 0, "5pm", "2027-03-10 17:00:00", "hour=17 minute=0 meridiem=1"},
            {"12am", wednesday, 0, "12am", "2027-03-10 00:00:00", "hour=0 minute=0 meridiem=0"},
            {"12pm", wednesday, 0, "12pm", "2027-03-10 12:00:00", "hour=12 minute=0 meridiem=1"},
            {"at 1230", wednesday, 0, "at 1230", "2027-03-10 12:30:00",
             "hour=12 minute=30 meridiem=1"},
            // The meridiem of a plain "7" is only implied.
            {"at 7", wednesday, 0, "at 7", "2027-03-10 07:00:00", "hour=7 minute=0"},
            {"at 10.30", wednesday, 0, "at 10.30", "2027-03-10 10:30:00", "hour=10 minute=30"},
            {"10:30:45 p.m.", wednesday, 0, "10:30:45 p.m.", "2027-03-10 22:30:45",
             "hour=22 minute=30 second=45 meridiem=1"},
            {"１０：３０", wednesday, 0, "１０：３０", "2027-03-10 10:30:00", "hour=10 minute=30"},
            {"noon", wednesday, 0, "noon", "2027-03-10 12:00:00", "hour=12 minute=0 meridiem=1"},
            {"Lunch at midnight", wednesday, 6, "at midnight", "2027-03-10 00:00:00",
             "hour=0 minute=0 meridiem=0"},
            // A time zone offset after a time is not a range.
            {"10:30 -0800", wednesday, 0, "10:30", "2027-03-10 10:30:00", "hour=10 minute=30"},
        });
}

TEST_F(ENCasualParsers, ClockTimeDeclines) {
    // Each text is rejected for one reason: a bare number with no "at" or suffix, hour 25 from
    // "2500", 13 with "pm", minute 75, second 61, or a time glued to the end of a word.
    expectReadings(ENTimeExpressionParser(), {
                                                 {"7", wednesday},       // a bare number
                                                 {"1230", wednesday},    // a bare number
                                                 {"at 2500", wednesday}, // hour 25
                                                 {"13pm", wednesday},
                                                 {"10:75", wednesday},
                                                 {"10:30:61", wednesday},
                                                 {"cat5pm", wednesday}, // inside a word
                                             });
}

TEST_F(ENCasualParsers, TimeRanges) {
    // In "5-7pm" the end's "pm" also moves the start to 17:00, though meridiem is not certain on
    // the start. An end hour below the start rolls to the next day: 10pm to 1 ends at 11 March
    // 01:00, 11pm to 12am at 00:00 the next day, and 3pm~5 at 11 March 05:00, so a bare end is not
    // moved to the afternoon. "9:00-10:75" shrinks the match to "9:00" and ends at the default
    // 12:00.
    expectReadings(ENTimeExpressionParser(),
                   {
                       {"5-7pm", wednesday, 0, "5-7pm", "2027-03-10 17:00:00", "hour=17 minute=0",
                        "2027-03-10 19:00:00"},
                       // An end before the start runs past midnight.
                       {"10pm-1", wednesday, 0, "10pm-1", "2027-03-10 22:00:00",
                        "hour=22 minute=0 meridiem=1", "2027-03-11 01:00:00"},
                       {"11pm - 12am", wednesday, 0, "11pm - 12am", "2027-03-10 23:00:00",
                        "hour=23 minute=0 meridiem=1", "2027-03-11 00:00:00"},
                       {"9:00 to 11:30", wednesday, 0, "9:00 to 11:30", "2027-03-10 09:00:00",
                        "hour=9 minute=0", "2027-03-10 11:30:00"},
                       {"from 8 to 10am", wednesday, 0, "from 8 to 10am", "2027-03-10 08:00:00",
                        "hour=8 minute=0", "2027-03-10 10:00:00"},
                       {"3pm~5", wednesday, 0, "3pm~5", "2027-03-10 15:00:00",
                        "hour=15 minute=0 meridiem=1", "2027-03-11 05:00:00"},
                       // A range end whose minutes are impossible keeps an end without a time.
                       {"9:00-10:75", wednesday, 0, "9:00", "2027-03-10 09:00:00",
                        "hour=9 minute=0", "2027-03-10 12:00:00"},
                   });
}

TEST_F(ENCasualParsers, Deadlines) {
    // Day counts fix the date at 12:00: "within 3 days" matches at 9, after "Pay rent ", and "a
    // few days" counts 3, both giving 13 March. Hours and minutes fix the time, such as 2 hours
    // giving 11:00. One month gives 10 April, and twelve years give 2039. Half of March's 31 days
    // is 15, and 10 + 15 gives 25 March. An eleven-digit count and "inside" give no reading.
    expectReadings(ENDeadlineFormatParser(),
                   {
                       {"in 3 days", wednesday, 0, "in 3 days", "2027-03-13 12:00:00",
                        "year=2027 month=3 day=13"},
                       {"Pay rent within 3 days", wednesday, 9, "within 3 days",
                        "2027-03-13 12:00:00", "year=2027 month=3 day=13"},
                       {"in half an hour", wednesday, 0, "in half an hour", "2027-03-10 09:30:00",
                        "hour=9 minute=30 second=0"},
                       {"in 2 hours", wednesday, 0, "in 2 hours", "2027-03-10 11:00:00",
                        "hour=11 minute=0 second=0"},
                       {"in 5 mins", wednesday, 0, "in 5 mins", "2027-03-10 09:05:00",
                        "hour=9 minute=5 second=0"},
                       {"in a week", wednesday, 0, "in a week", "2027-03-17 12:00:00",
                        "year=2027 month=3 day=17"},
                       {"in a few days", wednesday, 0, "in a few days", "2027-03-13 12:00:00",
                        "year=2027 month=3 day=13"},
                       {"in one month", wednesday, 0, "in one month", "2027-04-10 12:00:00",
                        "year=2027 month=4 day=10"},
                       {"in twelve years", wednesday, 0, "in twelve years", "2039-03-10 12:00:00",
                        "year=2039 month=3 day=10"},
                       // Half a month is half the days of the reference month: 15 of March's 31.
                       {"in half a month", wednesday, 0, "in half a month", "2027-03-25 12:00:00",
                        "year=2027 month=3 day=25"},
                       {"in 99999999999 days", wednesday},
                       {"inside 3 days", wednesday},
                   });
    // With the constructor argument true, "in 5 minutes" still matches, but the short unit "mins"
    // and the article count "a week" give no reading.
    expectReadings(ENDeadlineFormatParser(true),
                   {
                       {"in 5 minutes", wednesday, 0, "in 5 minutes", "2027-03-10 09:05:00",
                        "hour=9 minute=5 second=0"},
                       {"in 5 mins", wednesday},
                       {"in a week", wednesday},
                   });
}

TEST_F(ENCasualParsers, RelativeDates) {
    // "last month" fixes only year and month, on 10 February, and "next year" fixes only the year,
    // 2028. Hour and smaller units fix the date and the time down to that unit: "next hour" gives
    // 10:00 and "last 30 minutes" gives 08:30. "next few days" counts 3, giving 13 March. "last
    // half hour" goes back 30 minutes to 08:30, but minute stays implied.
    expectReadings(
        ENRelativeDateFormatParser(),
        {
            // A week ahead with the day only implied; a month ahead fixes month and year only.
            {"next week", wednesday, 0, "next week", "2027-03-17 12:00:00", ""},
            {"next 2 weeks", wednesday, 0, "next 2 weeks", "2027-03-24 12:00:00", ""},
            {"past 3 days", wednesday, 0, "past 3 days", "2027-03-07 12:00:00",
             "year=2027 month=3 day=7"},
            {"last month", wednesday, 0, "last month", "2027-02-10 12:00:00", "year=2027 month=2"},
            {"next year", wednesday, 0, "next year", "2028-03-10 12:00:00", "year=2028"},
            {"next hour", wednesday, 0, "next hour", "2027-03-10 10:00:00",
             "year=2027 month=3 day=10 hour=10"},
            {"last 30 minutes", wednesday, 0, "last 30 minutes", "2027-03-10 08:30:00",
             "year=2027 month=3 day=10 hour=8 minute=30"},
            {"next three seconds", wednesday, 0, "next three seconds", "2027-03-10 09:00:03",
             "year=2027 month=3 day=10 hour=9 minute=0 second=3"},
            {"next few days", wednesday, 0, "next few days", "2027-03-13 12:00:00",
             "year=2027 month=3 day=13"},
            // Half a unit backwards for "last" and "past".
            {"last half hour", wednesday, 0, "last half hour", "2027-03-10 08:30:00",
             "year=2027 month=3 day=10 hour=8"},
            {"next 99999999999 days", wednesday},
        });
}

TEST_F(ENCasualParsers, TimeAgo) {
    // "a week ago" (3 March) leaves every component implied, unlike "3 days ago". "earlier" and
    // "before" count back like "ago": half an hour gives 08:30 and 5 minutes gives 08:55. "one
    // year ago" gives 10 March 2026. The ligature case reads "five", giving 5 March.
    expectReadings(ENTimeAgoFormatParser(),
                   {
                       {"3 days ago", wednesday, 0, "3 days ago", "2027-03-07 12:00:00",
                        "year=2027 month=3 day=7"},
                       {"2 hours ago", wednesday, 0, "2 hours ago", "2027-03-10 07:00:00",
                        "hour=7 minute=0 second=0"},
                       {"a week ago", wednesday, 0, "a week ago", "2027-03-03 12:00:00", ""},
                       {"half an hour earlier", wednesday, 0, "half an hour earlier",
                        "2027-03-10 08:30:00", "hour=8 minute=30 second=0"},
                       {"5 minutes before", wednesday, 0, "5 minutes before", "2027-03-10 08:55:00",
                        "hour=8 minute=55 second=0"},
                       {"one year ago", wednesday, 0, "one year ago", "2026-03-10 12:00:00",
                        "year=2026 month=3 day=10"},
                       // Full case folding, as ICU matches it: the "ﬁ" ligature reads "fi".
                       {"ﬁve days ago", wednesday, 0, "ﬁve days ago", "2027-03-05 12:00:00",
                        "year=2027 month=3 day=5"},
                   });
    // With the argument true, "3 days ago" still matches, but the week unit and the word "earlier"
    // give no reading.
    expectReadings(ENTimeAgoFormatParser(true),
                   {
                       {"3 days ago", wednesday, 0, "3 days ago", "2027-03-07 12:00:00",
                        "year=2027 month=3 day=7"},
                       {"3 weeks ago", wednesday},
                       {"3 days earlier", wednesday},
                   });
}

TEST_F(ENCasualParsers, TimeAgoKeepsTheImpliedWeekday) {
    // The parser runs directly on UTF-16 text with empty options, without the case table.
    const std::vector<ParsedResult> results =
        ENTimeAgoFormatParser().execute(u"a week ago", at(wednesday), {});
    // Stopping here when the count differs keeps results[0] from being read on an empty vector.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].start.isCertain(ComponentUnit::weekday));
    // A week before Wednesday 10 March is Wednesday 3 March. With Sunday as 0, as the "ſunday"
    // case shows, the implied weekday is 3.
    EXPECT_EQ(results[0].start[ComponentUnit::weekday], 3);
}

TEST_F(ENCasualParsers, Weekdays) {
    // From Tuesday 9 March, Friday 12 is 3 days ahead. From Monday 8 March the coming Friday is 4
    // days off, so the reading falls back 3 days to 5 March. The week after the one holding 10
    // March starts on Sunday 14, so "next friday" is 19 March, and the week before it holds Monday
    // 1 March. "(Thu)" matches at 6 with its parentheses. "ſunday" folds to "sunday", which gives
    // 7 March.
    expectReadings(
        ENWeekdayParser(),
        {
            // Without a modifier: the nearest such day, at most three days away (implied).
            {"friday", wednesday, 0, "friday", "2027-03-12 12:00:00", "weekday=5"},
            {"friday", "2027-03-09 09:00", 0, "friday", "2027-03-12 12:00:00", "weekday=5"},
            {"friday", "2027-03-08 09:00", 0, "friday", "2027-03-05 12:00:00", "weekday=5"},
            {"Monday", "2027-03-08 09:00", 0, "Monday", "2027-03-08 12:00:00", "weekday=1"},
            // "next" is the following Sunday-to-Saturday week, fixed.
            {"next friday", wednesday, 0, "next friday", "2027-03-19 12:00:00",
             "year=2027 month=3 day=19 weekday=5"},
            {"last monday", wednesday, 0, "last monday", "2027-03-01 12:00:00",
             "year=2027 month=3 day=1 weekday=1"},
            {"this friday", wednesday, 0, "this friday", "2027-03-12 12:00:00", "weekday=5"},
            {"friday next week", wednesday, 0, "friday next week", "2027-03-19 12:00:00",
             "year=2027 month=3 day=19 weekday=5"},
            {"on Sat", wednesday, 0, "on Sat", "2027-03-13 12:00:00", "weekday=6"},
            {"Lunch (Thu)", wednesday, 6, "(Thu)", "2027-03-11 12:00:00", "weekday=4"},
            {"ſunday", wednesday, 0, "ſunday", "2027-03-07 12:00:00", "weekday=0"},
            {"sundays", wednesday},
        });
}

// Berlin springs forward overnight into 28 March, so 1 day from 27 March 12:00 keeps 12:00, but 24
// hours land at 13:00. New York does the same from 13 to 14 March.
TEST_F(ENCasualParsers, DurationsAcrossDaylightSavingChanges) {
    // Berlin moves to summer time on 28 March 2027, New York on 14 March 2027: a day keeps the
    // wall time, 24 hours do not.
    const ENDeadlineFormatParser parser;
    expectReadings(parser, {
                               {"in 1 day", "2027-03-27 12:00", 0, "in 1 day",
                                "2027-03-28 12:00:00", "year=2027 month=3 day=28"},
                               {"in 24 hours", "2027-03-27 12:00", 0, "in 24 hours",
                                "2027-03-28 13:00:00", "hour=13 minute=0 second=0"},
                           });
    // From here in this test the reference times and expected wall times are read in New York.
    ASSERT_TRUE(Calendar::setDefaultTimeZone("America/New_York"));
    expectReadings(parser, {
                               {"in 1 day", "2027-03-13 12:00", 0, "in 1 day",
                                "2027-03-14 12:00:00", "year=2027 month=3 day=14"},
                               {"in 24 hours", "2027-03-13 12:00", 0, "in 24 hours",
                                "2027-03-14 13:00:00", "hour=13 minute=0 second=0"},
                           });
}

} // namespace
} // namespace tarvo::kairos::test
