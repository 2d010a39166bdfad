// SPDX-License-Identifier: GPL-3.0-or-later
#include "ENParserTestSupport.h"

#include "TarvoKit/Kairos/parsers/de/DECasualDateParser.h"
#include "TarvoKit/Kairos/parsers/de/DECasualTimeParser.h"
#include "TarvoKit/Kairos/parsers/de/DEDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DEMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/de/DEMorgenTimeParser.h"
#include "TarvoKit/Kairos/parsers/de/DESlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DETimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DETimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/de/DEWeekdayParser.h"

namespace tarvo::kairos::test {
namespace {

// Wednesday, 10 March 2027, 09:00 in Berlin.
const std::string wednesday = "2027-03-10 09:00";

using DEParsers = KairosTest;

// Each case lists the text, the reference time, the expected UTF-16 offset of the match, the
// matched text, the expected start, the components the reading marks certain, and an optional
// range end; a case with only text and reference expects no reading. "morgen" at 09:00 gives 11
// March, but at 01:30 it gives 10 March, the coming day. "letzte Nacht" at 20:00 gives the
// previous midnight, 9 March 00:00. Day words land at 12:00, while "jetzt" keeps 09:00. "Termin
// HEUTE" matches at 7, after "Termin ", in any letter case.
TEST_F(DEParsers, CasualDaysAndPartsOfTheDay) {
    expectReadings(
        DECasualDateParser(),
        {
            {"morgen", wednesday, 0, "morgen", "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
            {"Termin HEUTE", wednesday, 7, "HEUTE", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"gestern", wednesday, 0, "gestern", "2027-03-09 12:00:00", "year=2027 month=3 day=9"},
            {"jetzt", wednesday, 0, "jetzt", "2027-03-10 09:00:00", "year=2027 month=3 day=10"},
            {"morgen", "2027-03-10 01:30", 0, "morgen", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"letzte Nacht", "2027-03-10 20:00", 0, "letzte Nacht", "2027-03-09 00:00:00",
             "year=2027 month=3 day=9"},
            {"übermorgen", wednesday, 0, "übermorgen", "2027-03-12 12:00:00",
             "year=2027 month=3 day=12"},
            {"vorgestern", wednesday, 0, "vorgestern", "2027-03-08 12:00:00",
             "year=2027 month=3 day=8"},
            {"morgens", wednesday},
        });
    // No component is certain for these part-of-day words. "heute Abend" gives 18:00, "Nachmittag"
    // 15:00 and "Mittag" 12:00. The option morning=8 passed as the third argument sets "früh" to
    // 08:00. "am Nachmittag" matches at 3, so "am " stays outside the match.
    expectReadings(DECasualTimeParser(),
                   {
                       {"heute Abend", wednesday, 0, "heute Abend", "2027-03-10 18:00:00", ""},
                       {"am Nachmittag", wednesday, 3, "Nachmittag", "2027-03-10 15:00:00", ""},
                       {"Mittag", wednesday, 0, "Mittag", "2027-03-10 12:00:00", ""},
                       {"früh", wednesday, 0, "früh", "2027-03-10 08:00:00", ""},
                   },
                   {{OptionType::morning, 8}});
}

// "Morgen" is both "tomorrow" and "morning": the phrases that mean a morning.
TEST_F(DEParsers, MorningsOfADay) {
    // Each morning lands at 06:00. "heute Morgen" leaves everything implied, while "Morgen früh"
    // fixes tomorrow, 11 March. "Montag Morgen" goes back two days from Wednesday to Monday 8
    // March, with only the weekday certain. "Morgenrot" is one word, so it gives no reading.
    expectReadings(
        DEMorgenTimeParser(),
        {
            {"heute Morgen", wednesday, 0, "heute Morgen", "2027-03-10 06:00:00", ""},
            {"Morgen früh", wednesday, 0, "Morgen früh", "2027-03-11 06:00:00",
             "year=2027 month=3 day=11"},
            {"gestern Morgen", wednesday, 0, "gestern Morgen", "2027-03-09 06:00:00",
             "year=2027 month=3 day=9"},
            {"Montag Morgen", wednesday, 0, "Montag Morgen", "2027-03-08 06:00:00", "weekday=1"},
            {"Morgenrot", wednesday},
        });
}

TEST_F(DEParsers, Weekdays) {
    // A bare "am Freitag" gives the Friday two days ahead, 12 March, with only the weekday
    // certain. "nächsten Montag" (15 March), "letzten Freitag" (5 March), "Freitag nächste Woche"
    // (19 March, a week past the 12th) and "kommende Woche Dienstag" (16 March) fix the whole
    // date. "Do 14 Uhr" matches only "Do". "Termin Mo." matches "Mo" at offset 7 without the
    // period and goes back to Monday 8 March.
    expectReadings(
        DEWeekdayParser(),
        {
            {"am Freitag", wednesday, 0, "am Freitag", "2027-03-12 12:00:00", "weekday=5"},
            {"nächsten Montag", wednesday, 0, "nächsten Montag", "2027-03-15 12:00:00",
             "year=2027 month=3 day=15 weekday=1"},
            {"letzten Freitag", wednesday, 0, "letzten Freitag", "2027-03-05 12:00:00",
             "year=2027 month=3 day=5 weekday=5"},
            {"Freitag nächste Woche", wednesday, 0, "Freitag nächste Woche", "2027-03-19 12:00:00",
             "year=2027 month=3 day=19 weekday=5"},
            {"kommende Woche Dienstag", wednesday, 0, "kommende Woche Dienstag",
             "2027-03-16 12:00:00", "year=2027 month=3 day=16 weekday=2"},
            {"Montags", wednesday},
            // The short forms are everyday words unless written as a date would.
            {"am Do", wednesday, 0, "am Do", "2027-03-11 12:00:00", "weekday=4"},
            {"Do 14 Uhr", wednesday, 0, "Do", "2027-03-11 12:00:00", "weekday=4"},
            {"Termin Mo.", wednesday, 7, "Mo", "2027-03-08 12:00:00", "weekday=1"},
            {"Do laundry", wednesday},
            {"So tired", wednesday},
        });
}

TEST_F(DEParsers, WrittenDates) {
    // "3. Mai" leaves the year implied, and a written weekday and year make both certain. The
    // seventh field of the range case is the end, 5 May. For "dreißigste Dezember" the nearer
    // December wins: 30 December 2026 is 70 days before 10 March 2027, while 30 December 2027 is
    // 295 days after it. A two-digit "27" reads as 2027; a one-digit year gives no reading.
    expectReadings(
        DEMonthNameLittleEndianParser(),
        {
            {"3. Mai", wednesday, 0, "3. Mai", "2027-05-03 12:00:00", "month=5 day=3"},
            {"am Montag, den 3. Mai 2027", wednesday, 0, "am Montag, den 3. Mai 2027",
             "2027-05-03 12:00:00", "year=2027 month=5 day=3 weekday=1"},
            {"vom 3. bis 5. Mai", wednesday, 0, "vom 3. bis 5. Mai", "2027-05-03 12:00:00",
             "month=5 day=3", "2027-05-05 12:00:00"},
            {"dritte MÄRZ", wednesday, 0, "dritte MÄRZ", "2027-03-03 12:00:00", "month=3 day=3"},
            // Nearer last December than next.
            {"dreißigste Dezember", wednesday, 0, "dreißigste Dezember", "2026-12-30 12:00:00",
             "month=12 day=30"},
            {"1. Okt. 27", wednesday, 0, "1. Okt. 27", "2027-10-01 12:00:00",
             "year=2027 month=10 day=1"},
            {"5. Mai 9", wednesday},
        });
    // Dates are written day.month.year. "Geschenke am 24.12. kaufen" matches at 13, after
    // "Geschenke am ", and the match keeps the closing period. "24.12.27" reads as 2027, and the
    // leading "Freitag, den" joins the match with weekday=5 certain. The declines are a decimal, a
    // pair without the final period, a triple of single digits and month zero.
    expectReadings(DESlashDateFormatParser(),
                   {
                       {"24.12.2027", wednesday, 0, "24.12.2027", "2027-12-24 12:00:00",
                        "year=2027 month=12 day=24"},
                       {"Geschenke am 24.12. kaufen", wednesday, 13, "24.12.",
                        "2027-12-24 12:00:00", "month=12 day=24"},
                       {"Freitag, den 24.12.27", wednesday, 0, "Freitag, den 24.12.27",
                        "2027-12-24 12:00:00", "year=2027 month=12 day=24 weekday=5"},
                       // A German date without a year ends in a period; these are numbers.
                       {"3.5 kg", wednesday},
                       {"24.12", wednesday},
                       {"1.2.3", wednesday},
                       {"5.0.2027", wednesday},
                   });
}

TEST_F(DEParsers, DurationsAheadAndAgo) {
    // Day, week and year spans fix the date at 12:00: 3 days gives 13 March, two weeks (14 days)
    // gives 24 March, and a year gives 10 March 2028. Minute and hour spans fix the time instead:
    // half an hour gives 09:30, and "ein paar Minuten" counts 3 minutes, giving 09:03. "im Monat"
    // has no count and gives no reading.
    expectReadings(DEDeadlineFormatParser(),
                   {
                       {"in 3 Tagen", wednesday, 0, "in 3 Tagen", "2027-03-13 12:00:00",
                        "year=2027 month=3 day=13"},
                       {"innerhalb von zwei Wochen", wednesday, 0, "innerhalb von zwei Wochen",
                        "2027-03-24 12:00:00", "year=2027 month=3 day=24"},
                       {"in einer halben Stunde", wednesday, 0, "in einer halben Stunde",
                        "2027-03-10 09:30:00", "hour=9 minute=30 second=0"},
                       {"in ein paar Minuten", wednesday, 0, "in ein paar Minuten",
                        "2027-03-10 09:03:00", "hour=9 minute=3 second=0"},
                       {"in einem Jahr", wednesday, 0, "in einem Jahr", "2028-03-10 12:00:00",
                        "year=2028 month=3 day=10"},
                       {"im Monat", wednesday},
                   });
    // "vor 3 Tagen" fixes 7 March, but "vor einer Woche" (3 March) leaves every component implied.
    // Two hours back gives 07:00 with the time certain. In "zuvor 3 Tagen" the "vor" sits inside a
    // word, so there is no reading.
    expectReadings(
        DETimeAgoFormatParser(),
        {
            {"vor 3 Tagen", wednesday, 0, "vor 3 Tagen", "2027-03-07 12:00:00",
             "year=2027 month=3 day=7"},
            {"vor einer Woche", wednesday, 0, "vor einer Woche", "2027-03-03 12:00:00", ""},
            {"vor zwei Stunden", wednesday, 0, "vor zwei Stunden", "2027-03-10 07:00:00",
             "hour=7 minute=0 second=0"},
            {"zuvor 3 Tagen", wednesday},
        });
}

TEST_F(DEParsers, ClockTimes) {
    // "um 9 Uhr" leaves the half of the day implied, while an hour of 12 or more, as in "14:30",
    // "14.30" or "Mittag", makes meridiem=1 certain. In "22 bis 1 Uhr" the end hour 1 is below the
    // start 22, so the end moves to 11 March 01:00. "abends" turns 8 into 20, and "nachts" keeps 2
    // with meridiem=0. A bare "9", hour 25 and "13pm" give no reading.
    expectReadings(
        DETimeExpressionParser(),
        {
            {"um 9 Uhr", wednesday, 0, "um 9 Uhr", "2027-03-10 09:00:00", "hour=9 minute=0"},
            {"14:30", wednesday, 0, "14:30", "2027-03-10 14:30:00", "hour=14 minute=30 meridiem=1"},
            {"um 14.30 Uhr", wednesday, 0, "um 14.30 Uhr", "2027-03-10 14:30:00",
             "hour=14 minute=30 meridiem=1"},
            {"Mittag", wednesday, 0, "Mittag", "2027-03-10 12:00:00",
             "hour=12 minute=0 meridiem=1"},
            {"9 bis 11 Uhr", wednesday, 0, "9 bis 11 Uhr", "2027-03-10 09:00:00", "hour=9 minute=0",
             "2027-03-10 11:00:00"},
            {"22 bis 1 Uhr", wednesday, 0, "22 bis 1 Uhr", "2027-03-10 22:00:00",
             "hour=22 minute=0 meridiem=1", "2027-03-11 01:00:00"},
            // A part of the day after the time sets its half, also on a 24-hour time.
            {"um 8 Uhr abends", wednesday, 0, "um 8 Uhr abends", "2027-03-10 20:00:00",
             "hour=20 minute=0 meridiem=1"},
            {"um 20 Uhr abends", wednesday, 0, "um 20 Uhr abends", "2027-03-10 20:00:00",
             "hour=20 minute=0 meridiem=1"},
            {"2 Uhr nachts", wednesday, 0, "2 Uhr nachts", "2027-03-10 02:00:00",
             "hour=2 minute=0 meridiem=0"},
            {"9", wednesday},
            {"um 25 Uhr", wednesday},
            {"13pm", wednesday},
        });
}

} // namespace
} // namespace tarvo::kairos::test
