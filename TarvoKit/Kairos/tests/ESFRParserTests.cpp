// SPDX-License-Identifier: GPL-3.0-or-later
#include "ENParserTestSupport.h"

#include "TarvoKit/Kairos/parsers/es/ESCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/es/ESDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/es/ESSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/es/ESWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRWeekdayParser.h"

namespace tarvo::kairos::test {
namespace {

// Wednesday, 10 March 2027, 09:00 in Berlin.
const std::string wednesday = "2027-03-10 09:00";

using ESParsers = KairosTest;
using FRParsers = KairosTest;

// Each expectReadings call runs one parser by itself against `wednesday`, and every case must give
// exactly one result or, when only text and ref are given, none. For weekdays the index skips the
// leading "el " (3 units), which stays out of the found text. A bare weekday or "este sábado"
// knows only the weekday and lands on the coming day (Friday 12, Saturday 13 March). "pasado" and
// "próximo", placed before or after the weekday, fix year, month and day: the past Friday, 5
// March, or the next Monday, 15 March.
TEST_F(ESParsers, CasualDaysAndWeekdays) {
    // Casual words know year, month and day, with 12:00 as the default hour. A part of the day
    // moves the hour without adding it to the known components: "tarde" gives 18:00, "noche" 22:00
    // and "por la mañana" 06:00. The reference hour matters: "anoche" read at 20:00 gives
    // 2027-03-09 00:00, and "mañana" read at 01:00 stays on 2027-03-10 rather than moving to the
    // 11th. The extra spaces in "mañana  por   la noche" stay in the found text.
    expectReadings(
        ESCasualDateParser(),
        {
            {"mañana", wednesday, 0, "mañana", "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
            {"ayer", wednesday, 0, "ayer", "2027-03-09 12:00:00", "year=2027 month=3 day=9"},
            {"hoy", wednesday, 0, "hoy", "2027-03-10 12:00:00", "year=2027 month=3 day=10"},
            {"esta tarde", wednesday, 0, "esta tarde", "2027-03-10 18:00:00",
             "year=2027 month=3 day=10"},
            {"mañana  por   la noche", wednesday, 0, "mañana  por   la noche",
             "2027-03-11 22:00:00", "year=2027 month=3 day=11"},
            {"ayer por la mañana", wednesday, 0, "ayer por la mañana", "2027-03-09 06:00:00",
             "year=2027 month=3 day=9"},
            {"anoche", "2027-03-10 20:00", 0, "anoche", "2027-03-09 00:00:00",
             "year=2027 month=3 day=9"},
            {"mañana", "2027-03-10 01:00", 0, "mañana", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"pasado mañana", wednesday, 0, "pasado mañana", "2027-03-12 12:00:00",
             "year=2027 month=3 day=12"},
            {"anteayer", wednesday, 0, "anteayer", "2027-03-08 12:00:00",
             "year=2027 month=3 day=8"},
        });
    // The modifier may follow the weekday, as Spanish usually puts it.
    expectReadings(
        ESWeekdayParser(),
        {
            {"el viernes", wednesday, 3, "viernes", "2027-03-12 12:00:00", "weekday=5"},
            {"el viernes pasado", wednesday, 3, "viernes pasado", "2027-03-05 12:00:00",
             "year=2027 month=3 day=5 weekday=5"},
            {"el próximo lunes", wednesday, 3, "próximo lunes", "2027-03-15 12:00:00",
             "year=2027 month=3 day=15 weekday=1"},
            {"el lunes próximo", wednesday, 3, "lunes próximo", "2027-03-15 12:00:00",
             "year=2027 month=3 day=15 weekday=1"},
            {"este sábado", wednesday, 0, "este sábado", "2027-03-13 12:00:00", "weekday=6"},
            {"mar azul", wednesday},
        });
}

// Without a year the year is left out of the known components and is taken from the reference. "3
// de mayo" falls in May 2027, after the reference, while "1º de Dic." gives 2026-12-01, about
// three months before it rather than nine months after. A leading weekday ("lunes") and an
// explicit year both join the known components. In "del 3 al 5 de mayo" the index 4 skips "del ",
// and the end is 5 May at noon.
TEST_F(ESParsers, WrittenDates) {
    // Slash dates put the day first, so "3/5/2027" is 3 May and "12/3" is 12 March. Unlike the
    // month-name "Dic." case above, "24/12" lands in December 2027, not 2026. "viernes 12/3"
    // starts at index 0 with the weekday included and adds weekday=5. Four slash-joined numbers
    // and a dotted pair "3.5" give nothing.
    expectReadings(
        ESMonthNameLittleEndianParser(),
        {
            {"el 3 de mayo", wednesday, 3, "3 de mayo", "2027-05-03 12:00:00", "month=5 day=3"},
            {"lunes 3 de mayo de 2027", wednesday, 0, "lunes 3 de mayo de 2027",
             "2027-05-03 12:00:00", "year=2027 month=5 day=3 weekday=1"},
            {"del 3 al 5 de mayo", wednesday, 4, "3 al 5 de mayo", "2027-05-03 12:00:00",
             "month=5 day=3", "2027-05-05 12:00:00"},
            {"1º de Dic.", wednesday, 0, "1º de Dic.", "2026-12-01 12:00:00", "month=12 day=1"},
        });
    // Spanish writes the day first.
    expectReadings(
        ESSlashDateFormatParser(),
        {
            {"3/5/2027", wednesday, 0, "3/5/2027", "2027-05-03 12:00:00",
             "year=2027 month=5 day=3"},
            {"el 24/12", wednesday, 3, "24/12", "2027-12-24 12:00:00", "month=12 day=24"},
            {"viernes 12/3", wednesday, 0, "viernes 12/3", "2027-03-12 12:00:00",
             "month=3 day=12 weekday=5"},
            {"1/2/3/4", wednesday},
            {"3.5", wednesday},
        });
}

// Day-scale amounts know year, month and day and keep the noon default: 10 + 3 days = 13, and 2
// weeks = 14 days gives the 24th. Hour-scale amounts keep the reference day and know hour, minute
// and second instead: 09:00 + 1 hour = 10:00, and "media hora" adds 30 minutes, giving 09:30.
TEST_F(ESParsers, DurationsAndClockTimes) {
    expectReadings(ESDeadlineFormatParser(),
                   {
                       {"en 3 días", wednesday, 0, "en 3 días", "2027-03-13 12:00:00",
                        "year=2027 month=3 day=13"},
                       {"dentro de una hora", wednesday, 0, "dentro de una hora",
                        "2027-03-10 10:00:00", "hour=10 minute=0 second=0"},
                       {"en media hora", wednesday, 0, "en media hora", "2027-03-10 09:30:00",
                        "hour=9 minute=30 second=0"},
                       {"en 2 semanas", wednesday, 0, "en 2 semanas", "2027-03-24 12:00:00",
                        "year=2027 month=3 day=24"},
                   });
    // A past amount counts back from the reference day: 10 − 2 = 8 March. "un mes" keeps the day
    // of the month, giving 10 February.
    expectReadings(ESTimeAgoFormatParser(), {
                                                {"hace 2 días", wednesday, 0, "hace 2 días",
                                                 "2027-03-08 12:00:00", "year=2027 month=3 day=8"},
                                                {"hace un mes", wednesday, 0, "hace un mes",
                                                 "2027-02-10 12:00:00", "year=2027 month=2 day=10"},
                                            });
    // A bare "a las 5" is 05:00 and knows no meridiem. "5pm" and "de la tarde" both give 17:00 and
    // add meridiem=1, as "mediodía" does at 12:00. "de 9 a 11" is a range whose end, 11:00, falls
    // on the same day.
    expectReadings(
        ESTimeExpressionParser(),
        {
            {"a las 5", wednesday, 0, "a las 5", "2027-03-10 05:00:00", "hour=5 minute=0"},
            {"a las 5pm", wednesday, 0, "a las 5pm", "2027-03-10 17:00:00",
             "hour=17 minute=0 meridiem=1"},
            {"a las 5 de la tarde", wednesday, 0, "a las 5 de la tarde", "2027-03-10 17:00:00",
             "hour=17 minute=0 meridiem=1"},
            {"mediodía", wednesday, 0, "mediodía", "2027-03-10 12:00:00",
             "hour=12 minute=0 meridiem=1"},
            {"de 9 a 11", wednesday, 0, "de 9 a 11", "2027-03-10 09:00:00", "hour=9 minute=0",
             "2027-03-10 11:00:00"},
        });
}

// The French parts of the day give different hours from the Spanish ones: "matin" 08:00, "soir"
// 18:00, "après-midi" 14:00 and "nuit" 22:00. The date is known in full in every case.
// "après-demain" and "avant-hier" move the date by two days.
TEST_F(FRParsers, CasualDaysAndWeekdays) {
    expectReadings(FRCasualDateParser(), {
                                             {"demain", wednesday, 0, "demain",
                                              "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
                                             {"demain matin", wednesday, 0, "demain matin",
                                              "2027-03-11 08:00:00", "year=2027 month=3 day=11"},
                                             {"hier soir", wednesday, 0, "hier soir",
                                              "2027-03-09 18:00:00", "year=2027 month=3 day=9"},
                                             {"cet après-midi", wednesday, 0, "cet après-midi",
                                              "2027-03-10 14:00:00", "year=2027 month=3 day=10"},
                                             {"cette nuit", wednesday, 0, "cette nuit",
                                              "2027-03-10 22:00:00", "year=2027 month=3 day=10"},
                                             {"aujourd'hui", wednesday, 0, "aujourd'hui",
                                              "2027-03-10 12:00:00", "year=2027 month=3 day=10"},
                                             {"après-demain", wednesday, 0, "après-demain",
                                              "2027-03-12 12:00:00", "year=2027 month=3 day=12"},
                                             {"avant-hier", wednesday, 0, "avant-hier",
                                              "2027-03-08 12:00:00", "year=2027 month=3 day=8"},
                                         });
    // Unlike the Spanish cases, the modifier ("prochain", "dernier", "ce") is part of the found
    // text at index 0. "sam. 3" matches only "sam", without the dot or the number, and reads as
    // Saturday 13 March knowing just the weekday. "Email Sam" must give no result.
    expectReadings(FRWeekdayParser(),
                   {
                       {"lundi prochain", wednesday, 0, "lundi prochain", "2027-03-15 12:00:00",
                        "year=2027 month=3 day=15 weekday=1"},
                       {"vendredi dernier", wednesday, 0, "vendredi dernier", "2027-03-05 12:00:00",
                        "year=2027 month=3 day=5 weekday=5"},
                       {"ce jeudi", wednesday, 0, "ce jeudi", "2027-03-11 12:00:00", "weekday=4"},
                       {"sam. 3", wednesday, 0, "sam", "2027-03-13 12:00:00", "weekday=6"},
                       {"Email Sam", wednesday},
                   });
}

// "1er janvier 2028" knows its year because it is written out. "du 3 au 5 mai" starts at index 3,
// after "du ". The abbreviated "déc." and the unaccented "decembre" both give 2026-12-03, while
// "14 juil." gives 2027-07-14, so months without a year fall on different sides of the reference.
// "mardi 2 février 2027" stays in the past because the year is given, and it adds weekday=2.
TEST_F(FRParsers, WrittenDates) {
    expectReadings(
        FRMonthNameLittleEndianParser(),
        {
            {"1er janvier 2028", wednesday, 0, "1er janvier 2028", "2028-01-01 12:00:00",
             "year=2028 month=1 day=1"},
            {"du 3 au 5 mai", wednesday, 3, "3 au 5 mai", "2027-05-03 12:00:00", "month=5 day=3",
             "2027-05-05 12:00:00"},
            // Abbreviations the pattern accepts are all in the month table.
            {"3 déc.", wednesday, 0, "3 déc.", "2026-12-03 12:00:00", "month=12 day=3"},
            {"14 juil.", wednesday, 0, "14 juil.", "2027-07-14 12:00:00", "month=7 day=14"},
            {"3 decembre", wednesday, 0, "3 decembre", "2026-12-03 12:00:00", "month=12 day=3"},
            {"mardi 2 février 2027", wednesday, 0, "mardi 2 février 2027", "2027-02-02 12:00:00",
             "year=2027 month=2 day=2 weekday=2"},
        });
    // The article "le" is part of the found text at index 0, whereas the Spanish "el 24/12" starts
    // at index 3. "3/5" reads day first, giving 3 May, and "3.14" gives nothing.
    expectReadings(FRSlashDateFormatParser(),
                   {
                       {"le 24/12/2027", wednesday, 0, "le 24/12/2027", "2027-12-24 12:00:00",
                        "year=2027 month=12 day=24"},
                       {"3/5", wednesday, 0, "3/5", "2027-05-03 12:00:00", "month=5 day=3"},
                       {"3.14", wednesday},
                   });
}

// Written numbers count like digits: "deux semaines" gives the 24th. "demi-heure" adds 30 minutes,
// giving 09:30, and "quelques minutes" adds 3, giving 09:03; both know only hour, minute and
// second. "dans jours" has no amount and gives nothing.
TEST_F(FRParsers, DurationsAndClockTimes) {
    expectReadings(FRDeadlineFormatParser(),
                   {
                       {"dans 3 jours", wednesday, 0, "dans 3 jours", "2027-03-13 12:00:00",
                        "year=2027 month=3 day=13"},
                       {"en deux semaines", wednesday, 0, "en deux semaines", "2027-03-24 12:00:00",
                        "year=2027 month=3 day=24"},
                       {"dans une demi-heure", wednesday, 0, "dans une demi-heure",
                        "2027-03-10 09:30:00", "hour=9 minute=30 second=0"},
                       {"dans quelques minutes", wednesday, 0, "dans quelques minutes",
                        "2027-03-10 09:03:00", "hour=9 minute=3 second=0"},
                       {"dans jours", wednesday},
                   });
    // 10 − 3 days gives 7 March, and "un an" keeps month and day, giving 2026-03-10.
    expectReadings(FRTimeAgoFormatParser(), {
                                                {"il y a 3 jours", wednesday, 0, "il y a 3 jours",
                                                 "2027-03-07 12:00:00", "year=2027 month=3 day=7"},
                                                {"il y a un an", wednesday, 0, "il y a un an",
                                                 "2026-03-10 12:00:00", "year=2026 month=3 day=10"},
                                            });
    // A 24-hour value such as 14h30 also knows meridiem=1, while "9h" knows none. Seconds are read
    // from the "m…s" suffix in "14h30m15s". "8h du soir" moves 8 to 20:00. A bare "14" without "h"
    // is no time.
    expectReadings(
        FRTimeExpressionParser(),
        {
            {"à 14h30", wednesday, 0, "à 14h30", "2027-03-10 14:30:00",
             "hour=14 minute=30 meridiem=1"},
            {"9h", wednesday, 0, "9h", "2027-03-10 09:00:00", "hour=9 minute=0"},
            {"midi", wednesday, 0, "midi", "2027-03-10 12:00:00", "hour=12 minute=0 meridiem=1"},
            {"9h à 11h", wednesday, 0, "9h à 11h", "2027-03-10 09:00:00", "hour=9 minute=0",
             "2027-03-10 11:00:00"},
            {"14h30m15s", wednesday, 0, "14h30m15s", "2027-03-10 14:30:15",
             "hour=14 minute=30 second=15 meridiem=1"},
            {"8h du soir", wednesday, 0, "8h du soir", "2027-03-10 20:00:00",
             "hour=20 minute=0 meridiem=1"},
            {"14", wednesday},
        });
}

} // namespace
} // namespace tarvo::kairos::test
