// SPDX-License-Identifier: GPL-3.0-or-later
#include "ENParserTestSupport.h"

#include "TarvoKit/Kairos/ModeOption.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/parsers/en/ENISOFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameMiddleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatStartWithYearParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashMonthFormatParser.h"

namespace tarvo::kairos::test {
namespace {

// Wednesday, 10 March 2027, 09:00 in Berlin (UTC+1).
const std::string wednesday = "2027-03-10 09:00";

using ENDateParsers = KairosTest;

// The expected starts are Berlin wall times, which are UTC+1 in March and UTC+2 in July. 10:30 in
// UTC shows as 11:30. 10:30+05:30 is 05:00 UTC, which shows as 06:00. 10:30-00:30 is 11:00 UTC,
// which shows as 13:00 in July. A lone date keeps the offset implied, and month 13 or day 32 gives
// no reading.
TEST_F(ENDateParsers, IsoDatesAndTimeZoneOffsets) {
    expectReadings(
        ENISOFormatParser(),
        {
            {"2019-03-05T10:30:00+01:00", wednesday, 0, "2019-03-05T10:30:00+01:00",
             "2019-03-05 10:30:00",
             "year=2019 month=3 day=5 hour=10 minute=30 second=0 timeZoneOffset=60"},
            // A time without an offset is UTC.
            {"2019-03-05T10:30", wednesday, 0, "2019-03-05T10:30", "2019-03-05 11:30:00",
             "year=2019 month=3 day=5 hour=10 minute=30 timeZoneOffset=0"},
            {"2019-03-05T10:30:00.250Z", wednesday, 0, "2019-03-05T10:30:00.250Z",
             "2019-03-05 11:30:00",
             "year=2019 month=3 day=5 hour=10 minute=30 second=0 millisecond=250 "
             "timeZoneOffset=0"},
            {"2019-03-05T10:30+0530", wednesday, 0, "2019-03-05T10:30+0530", "2019-03-05 06:00:00",
             "year=2019 month=3 day=5 hour=10 minute=30 timeZoneOffset=330"},
            // The sign covers the minutes too, also when the hours are zero.
            {"2019-07-05T10:30-00:30", wednesday, 0, "2019-07-05T10:30-00:30",
             "2019-07-05 13:00:00", "year=2019 month=7 day=5 hour=10 minute=30 timeZoneOffset=-30"},
            // A date alone has no offset and the default time.
            {"due 2019-03-05", wednesday, 4, "2019-03-05", "2019-03-05 12:00:00",
             "year=2019 month=3 day=5"},
            {"2019-13-05", wednesday},
            {"2019-02-32", wednesday},
        });
}

TEST_F(ENDateParsers, SlashDates) {
    // "12/24/19" reads as 2019 but "12/24/60" as 1960. "Due 12/24, ok" matches at 4, leaving the
    // comma out. "on Tue 3/9" joins the weekday and "on" into the match with weekday=2 certain.
    // "2/30" runs 2 days past the 28 days of February 2027, giving 2 March.
    expectReadings(
        ENSlashDateFormatParser(),
        {
            // A first number above 12 is the day; without a written year the year is implied.
            {"24/12", wednesday, 0, "24/12", "2027-12-24 12:00:00", "month=12 day=24"},
            {"12/24/19", wednesday, 0, "12/24/19", "2019-12-24 12:00:00",
             "year=2019 month=12 day=24"},
            {"12/24/60", wednesday, 0, "12/24/60", "1960-12-24 12:00:00",
             "year=1960 month=12 day=24"},
            {"12.24.2019", wednesday, 0, "12.24.2019", "2019-12-24 12:00:00",
             "year=2019 month=12 day=24"},
            {"Due 12/24, ok", wednesday, 4, "12/24", "2027-12-24 12:00:00", "month=12 day=24"},
            {"on Tue 3/9", wednesday, 0, "on Tue 3/9", "2027-03-09 12:00:00",
             "month=3 day=9 weekday=2"},
            // The parser reads an impossible day as written; the pipeline drops it.
            {"2/30", wednesday, 0, "2/30", "2027-03-02 12:00:00", "month=2 day=30"},
            // A fraction before a unit is not a date.
            {"in 3/4 h", wednesday},
            {"1/2 cup sugar", wednesday},
        });
}

TEST_F(ENDateParsers, SlashDateDeclines) {
    // The declines are more than three parts, a decimal, three single digits, a dotted pair, a day
    // and month both above 12, day 32 and day zero.
    expectReadings(ENSlashDateFormatParser(),
                   {
                       {"1/2/3/4", wednesday}, // skipped as a block, its tail included
                       {"3.14", wednesday},
                       {"1.2.3", wednesday},
                       {"12.24", wednesday}, // no year and no slash
                       {"13/13", wednesday}, // and not "3/13" either
                       {"32/12/2020", wednesday},
                       {"12/0", wednesday},
                   });
    // With the argument true, the impossible "2/30" gives no reading at all.
    expectReadings(ENSlashDateFormatParser(true), {{"2/30", wednesday}});
}

TEST_F(ENDateParsers, YearFirstAndMonthYearDates) {
    // Year-first dates with any separator fix all three parts; month 13 gives no reading.
    expectReadings(ENSlashDateFormatStartWithYearParser(),
                   {
                       {"2019/12/24", wednesday, 0, "2019/12/24", "2019-12-24 12:00:00",
                        "year=2019 month=12 day=24"},
                       {"2019.13.01", wednesday},
                   });
    // A month and year alone land on day 1 with the day implied. "due 12/2025." matches at 4 and
    // leaves out the final period; month 13 gives no reading.
    expectReadings(
        ENSlashMonthFormatParser(),
        {
            {"5/2025", wednesday, 0, "5/2025", "2025-05-01 12:00:00", "year=2025 month=5"},
            {"due 12/2025.", wednesday, 4, "12/2025", "2025-12-01 12:00:00", "year=2025 month=12"},
            {"13/2025", wednesday},
        });
}

TEST_F(ENDateParsers, MonthNames) {
    // A month alone lands on day 1 of the nearest such month. From 10 January 2027, December 2026
    // is 40 days back, while December 2027 is 325 days ahead. "BE" subtracts 543: 2020 − 543 =
    // 1477. "May." matches at 3 with its period, and "Mayday" gives no reading.
    expectReadings(
        ENMonthNameParser(),
        {
            {"March", wednesday, 0, "March", "2027-03-01 12:00:00", "month=3"},
            {"Jan 2020", wednesday, 0, "Jan 2020", "2020-01-01 12:00:00", "year=2020 month=1"},
            {"March 2020 BE", wednesday, 0, "March 2020 BE", "1477-03-01 12:00:00",
             "year=1477 month=3"},
            // "May." is May, as "Jan." is January.
            {"in May.", wednesday, 3, "May.", "2027-05-01 12:00:00", "month=5"},
            // Without a year, the nearest: last December is nearer in January.
            {"December", "2027-01-10 09:00", 0, "December", "2026-12-01 12:00:00", "month=12"},
            {"Mayday", wednesday},
        });
}

TEST_F(ENDateParsers, DayBeforeMonthName) {
    // Without a year, 24 December from 10 November 2027 is 2027, but from 10 January 2027 it is
    // 2026. Ranges give an end on the same month, as in 5 May 2020 and 12 August 2027. "19" reads
    // as 2019. Spelled ordinals, a leading weekday and the "ﬁ" ligature are read too.
    expectReadings(
        ENMonthNameLittleEndianParser(),
        {
            {"24 December", "2027-11-10 09:00", 0, "24 December", "2027-12-24 12:00:00",
             "month=12 day=24"},
            {"24th of December", "2027-01-10 09:00", 0, "24th of December", "2026-12-24 12:00:00",
             "month=12 day=24"},
            {"3rd-5th of May 2020", wednesday, 0, "3rd-5th of May 2020", "2020-05-03 12:00:00",
             "year=2020 month=5 day=3", "2020-05-05 12:00:00"},
            {"10 - 12 August", wednesday, 0, "10 - 12 August", "2027-08-10 12:00:00",
             "month=8 day=10", "2027-08-12 12:00:00"},
            {"5 May 19", wednesday, 0, "5 May 19", "2019-05-05 12:00:00",
             "year=2019 month=5 day=5"},
            {"Sunday, twenty-first of March 2027", wednesday, 0,
             "Sunday, twenty-first of March 2027", "2027-03-21 12:00:00",
             "year=2027 month=3 day=21 weekday=0"},
            {"ﬁfth of May", wednesday, 0, "ﬁfth of May", "2027-05-05 12:00:00", "month=5 day=5"},
            // A one-digit year needs an era.
            {"5 May 9", wednesday},
        });
}

TEST_F(ENDateParsers, MonthNameBeforeDay) {
    // From 10 March 2027, 24 December 2026 is 76 days back, against 289 days ahead. "Jan 5 44 BC"
    // gives year −44. In "Jan 10:30" the number after the month is a clock time, so there is no
    // reading.
    expectReadings(ENMonthNameMiddleEndianParser(),
                   {
                       {"December 24th, 2019", wednesday, 0, "December 24th, 2019",
                        "2019-12-24 12:00:00", "year=2019 month=12 day=24"},
                       // Last December is nearer to March than the next one.
                       {"December 24th - 26th", wednesday, 0, "December 24th - 26th",
                        "2026-12-24 12:00:00", "month=12 day=24", "2026-12-26 12:00:00"},
                       {"May 5 to twelfth", wednesday, 0, "May 5 to twelfth", "2027-05-05 12:00:00",
                        "month=5 day=5", "2027-05-12 12:00:00"},
                       {"Wednesday, Jan 3rd", wednesday, 0, "Wednesday, Jan 3rd",
                        "2027-01-03 12:00:00", "month=1 day=3 weekday=3"},
                       {"Jan 5 44 BC", wednesday, 0, "Jan 5 44 BC", "-044-01-05 12:00:00",
                        "year=-44 month=1 day=5"},
                       // Not a day: the time "10:30".
                       {"Jan 10:30", wednesday},
                   });
}

// The cheap pre-checks that skip a parser's regex must never skip a line it would match.
TEST_F(ENDateParsers, PreChecksNeverHideAMatch) {
    // The pieces mix letter cases and characters that fold to ASCII under case folding, such as
    // the long s, the Kelvin sign and the "ﬁ" and "ﬆ" ligatures. They also hold fullwidth digits,
    // bare punctuation and whitespace, so that joined pairs build many edge texts.
    const std::vector<std::u16string> pieces = {
        u"tomorrow", u"TONIGHT",  u"last  night", u"ſunday",     u"\u212Amorning",
        u"\uFB01ve", u"pa\uFB06", u"NOON",        u"in",         u"a few",
        u"half an",  u"ago",      u"earlier",     u"next",       u"days",
        u"MINS",     u"Sept.",    u"may.",        u"3rd",        u"twenty-first",
        u"of",       u"BC",       u"５",          u"１０：３０", u"12",
        u"2019",     u"/",        u"-",           u".",          u"T",
        u"10:30",    u"pm",       u"(",           u"Thu",        u" ",
        u"é",
    };
    // Every ordered pair of the 36 pieces is joined both directly and with a space between, giving
    // 36 × 36 × 2 = 2592 texts.
    std::vector<std::u16string> texts;
    for (const std::u16string& a : pieces) {
        for (const std::u16string& b : pieces) {
            texts.push_back(a + b);
            texts.push_back(a + u" " + b);
        }
    }
    // Both the strict base mode and the casual mode are checked, since each builds its own parser
    // list.
    for (const bool strict : {false, true}) {
        const ModeOption mode = strict ? baseModeOption(true) : casualModeOption();
        for (const auto& parser : mode.parsers) {
            // Only English parsers are checked here.
            if (parser->language() != Language::english)
                continue;
            const Regex& regex = Regex::shared(parser->pattern());
            for (const std::u16string& text : texts) {
                // Only texts that the pre-check rejects are checked: a pre-check may accept text
                // the regex then fails, but any rejection must mean the full pattern matches
                // nowhere in the text.
                if (parser->mayMatch(text))
                    continue;
                // On failure, the message names the pattern and the text in UTF-8.
                EXPECT_FALSE(regex.firstMatch(text).has_value())
                    << toUtf8(parser->pattern()) << " matches " << toUtf8(text);
            }
        }
    }
}

} // namespace
} // namespace tarvo::kairos::test
