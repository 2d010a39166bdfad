// SPDX-License-Identifier: GPL-3.0-or-later
// Whole to-do lines through the shared casual configuration as quick entry runs it (forward
// dating on, English preferred unless a case says otherwise), read on Sunday 13 December 2026
// at noon: numbers that are not dates, forward reading of times and numeric dates, the
// language of numeric dates, weekday modifiers, repeat phrases and spoken clock times.

#include "ENParserTestSupport.h"

namespace tarvo::kairos::test {
namespace {

class TaskLine : public KairosTest {
protected:
    void SetUp() override {
        KairosTest::SetUp();
        Kairos::preferredLanguage = Language::english;
    }

    std::vector<ParsedResult> parse(std::u16string_view text, int forward = 1) const {
        return Kairos::casual().parse(text, at("2026-12-13 12:00"),
                                      {{OptionType::forwardDate, forward}});
    }

    struct Reading {
        std::u16string line;
        std::u16string found;
        std::string start;
    };

    // Each line gives one result with this text and start.
    void expectReadings(const std::vector<Reading>& cases) const {
        for (const Reading& c : cases) {
            SCOPED_TRACE(toUtf8(c.line));
            const std::vector<ParsedResult> results = parse(c.line);
            ASSERT_EQ(results.size(), 1U);
            EXPECT_EQ(toUtf8(results[0].text), toUtf8(c.found));
            EXPECT_EQ(localText(results[0].start.date()), c.start);
        }
    }
};

// Digits that belong to a paper size, a phone, version, order or room number, a price or a
// fraction are never a time or a date; neither is a day the month does not have.
TEST_F(TaskLine, NumbersThatAreNotDates) {
    for (const char16_t* line :
         {u"Print A4 handouts", u"4a", u"Flat 4a needs a key",
          u"Call 650-650-6500 about the invoice", u"Install v2.3.1", u"Update to 2.3.1",
          u"Pay $15.30 fee", u"Costs 15.30 € in total", u"Add 1/2 cup sugar", u"Order #12-14",
          u"31/02", u"Dentista el 31/4"}) {
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
    }
    // The paper size stays in the title; the date is found.
    const auto results = parse(u"buy A4 paper tomorrow");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].text, u"tomorrow");
}

// Forward dating: a clock time that has passed today is tomorrow's; a bare hour is the next of
// h:00 and (h+12):00; a numeric date without a year is the next such day.
TEST_F(TaskLine, ForwardReading) {
    expectReadings({
        {u"Standup 9:30", u"9:30", "2026-12-14 09:30:00"},
        {u"Standup 14:30", u"14:30", "2026-12-13 14:30:00"},
        {u"Gym at 7", u"at 7", "2026-12-13 19:00:00"},
        {u"Call at 11", u"at 11", "2026-12-13 23:00:00"},
        {u"Wake up 7am", u"7am", "2026-12-14 07:00:00"},
        {u"Submit taxes 4/15", u"4/15", "2027-04-15 12:00:00"},
        {u"Renew 12/24", u"12/24", "2026-12-24 12:00:00"},
        {u"tomorrow at 7", u"tomorrow at 7", "2026-12-14 07:00:00"},
    });
    // Off means off, whatever the option's presence.
    const auto results = parse(u"Standup 9:30", 0);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(localText(results[0].start.date()), "2026-12-13 09:30:00");
    EXPECT_EQ(localText(parse(u"Submit taxes 4/15", 0)[0].start.date()), "2026-04-15 12:00:00");
}

// Numeric dates are day first in a German, Spanish or French line, or on such a desktop unless
// the line reads as English; dotted German dates end in a period.
TEST_F(TaskLine, NumericDatesFollowTheLanguage) {
    expectReadings({
        {u"Dentista el 4/7", u"4/7", "2027-07-04 12:00:00"},
        {u"le 4/7", u"4/7", "2027-07-04 12:00:00"},
        {u"Termin am 4/7/2013", u"4/7/2013", "2013-07-04 12:00:00"},
        {u"am 15.2.", u"15.2.", "2027-02-15 12:00:00"},
        {u"15.2.", u"15.2.", "2027-02-15 12:00:00"},
        {u"Pay rent on 4/7", u"4/7", "2027-04-07 12:00:00"},
    });
    Kairos::preferredLanguage = Language::german;
    expectReadings({
        {u"Steuer 4/7", u"4/7", "2027-07-04 12:00:00"},
        {u"Pay rent on 4/7", u"4/7", "2027-04-07 12:00:00"},
        {u"Steuer 4/15", u"4/15", "2027-04-15 12:00:00"},
    });
}

// Weekday modifiers in every position and language; "next" is the week after this one
// (weeks start on Sunday), "after next" the week after that.
TEST_F(TaskLine, WeekdayModifiers) {
    expectReadings({
        {u"Review budget next week Wednesday", u"next week Wednesday", "2026-12-23 12:00:00"},
        {u"wednesday of next week", u"wednesday of next week", "2026-12-23 12:00:00"},
        {u"next Wednesday", u"next Wednesday", "2026-12-23 12:00:00"},
        {u"friday after next", u"friday after next", "2027-01-01 12:00:00"},
        {u"übernächsten Freitag", u"übernächsten Freitag", "2027-01-01 12:00:00"},
        {u"Mittwoch in der nächsten Woche", u"Mittwoch in der nächsten Woche",
         "2026-12-23 12:00:00"},
        {u"mardi suivant", u"mardi suivant", "2026-12-22 12:00:00"},
        {u"mardi de la semaine prochaine", u"mardi de la semaine prochaine", "2026-12-22 12:00:00"},
        {u"miércoles que viene", u"miércoles que viene", "2026-12-23 12:00:00"},
    });
}

// A part of the day after a time sets its half; spoken clock times in four languages.
TEST_F(TaskLine, ClockPhrases) {
    expectReadings({
        {u"3 uhr am nachmittag", u"3 uhr am nachmittag", "2026-12-13 15:00:00"},
        {u"at 730 in the evening", u"at 730 in the evening", "2026-12-13 19:30:00"},
        {u"quarter past 3", u"quarter past 3", "2026-12-13 15:15:00"},
        {u"half past four", u"half past four", "2026-12-13 16:30:00"},
        {u"quarter to 5 in the morning", u"quarter to 5 in the morning", "2026-12-14 04:45:00"},
        {u"halb vier", u"halb vier", "2026-12-13 15:30:00"},
        {u"zwanzig nach 3", u"zwanzig nach 3", "2026-12-13 15:20:00"},
        {u"fünf vor halb neun abends", u"fünf vor halb neun abends", "2026-12-13 20:25:00"},
        {u"las doce menos cuarto", u"las doce menos cuarto", "2026-12-13 23:45:00"},
        {u"a las tres y media de la tarde", u"a las tres y media de la tarde",
         "2026-12-13 15:30:00"},
        {u"trois heures et quart", u"trois heures et quart", "2026-12-13 15:15:00"},
        {u"à huit heures du soir", u"à huit heures du soir", "2026-12-13 20:00:00"},
    });
    // Ranges and durations stay what they are.
    for (const char16_t* line :
         {u"Work 5 to 6 on the report", u"pendant trois heures", u"las tres hermanas"}) {
        for (const ParsedResult& result : parse(line))
            EXPECT_FALSE(result.tags.contains(TagUnit::enClockPhraseParser) ||
                         result.tags.contains(TagUnit::frClockPhraseParser) ||
                         result.tags.contains(TagUnit::esClockPhraseParser))
                << toUtf8(line);
    }
}

// The days periods name, and a day of the month alone, in the six languages. The end of the
// week is its Friday, the weekend its Saturday.
TEST_F(TaskLine, PeriodDays) {
    expectReadings({
        {u"Pay rent on the 1st", u"the 1st", "2027-01-01 12:00:00"},
        {u"the 15th at 9am", u"the 15th at 9am", "2026-12-15 09:00:00"},
        {u"end of the month", u"end of the month", "2026-12-31 12:00:00"},
        {u"end of next week", u"end of next week", "2026-12-25 12:00:00"},
        {u"Clean garage this weekend", u"this weekend", "2026-12-19 12:00:00"},
        {u"Report EOQ", u"EOQ", "2026-12-31 12:00:00"},
        {u"Ende des Monats", u"Ende des Monats", "2026-12-31 12:00:00"},
        {u"Ende nächster Woche", u"Ende nächster Woche", "2026-12-25 12:00:00"},
        {u"Miete am 3.", u"am 3.", "2027-01-03 12:00:00"},
        {u"fin de mes", u"fin de mes", "2026-12-31 12:00:00"},
        {u"este fin de semana", u"este fin de semana", "2026-12-19 12:00:00"},
        {u"Pagar el 16", u"el 16", "2026-12-16 12:00:00"},
        {u"fin du mois prochain", u"fin du mois prochain", "2027-01-31 12:00:00"},
        {u"Loyer le 1er", u"le 1er", "2027-01-01 12:00:00"},
        {u"来月末", u"来月末", "2027-01-31 12:00:00"},
        {u"15日に支払い", u"15日", "2026-12-15 12:00:00"},
        {u"下个月底", u"下个月底", "2027-01-31 12:00:00"},
        {u"15号交房租", u"15号", "2026-12-15 12:00:00"},
    });
    // An ordinal that names a thing, not a day.
    for (const char16_t* line : {u"Submit the 2nd draft", u"3日間の旅行", u"Meet on the 3rd floor",
                                 u"Plan weekend trip", u"viaje de fin de semana"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
}

// Quarters by number are their first day (the one under way is today), this year's unless
// they have ended; next and last quarter are the same day three months away.
TEST_F(TaskLine, Quarters) {
    expectReadings({
        {u"Report due Q1", u"Q1", "2027-01-01 12:00:00"},
        {u"Q4", u"Q4", "2026-12-13 12:00:00"},
        {u"Budget Q3 2027", u"Q3 2027", "2027-07-01 12:00:00"},
        {u"Review next quarter", u"next quarter", "2027-03-13 12:00:00"},
        {u"nächstes Quartal", u"nächstes Quartal", "2027-03-13 12:00:00"},
        {u"Planung im 2. Quartal", u"im 2. Quartal", "2027-04-01 12:00:00"},
        {u"el próximo trimestre", u"el próximo trimestre", "2027-03-13 12:00:00"},
        {u"el tercer trimestre", u"el tercer trimestre", "2027-07-01 12:00:00"},
        {u"le trimestre prochain", u"le trimestre prochain", "2027-03-13 12:00:00"},
        {u"au premier trimestre", u"au premier trimestre", "2027-01-01 12:00:00"},
        {u"来四半期", u"来四半期", "2027-03-13 12:00:00"},
        {u"第2四半期", u"第2四半期", "2027-04-01 12:00:00"},
        {u"下季度", u"下季度", "2027-03-13 12:00:00"},
        {u"第三季度", u"第三季度", "2027-07-01 12:00:00"},
    });
    for (const char16_t* line : {u"Quartalszahlen prüfen", u"Q5 planning", u"HQ3 visit"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
}

// A weekday counted in a month (first to fifth, or last): a named month's next such day, this
// month's unless it has passed when the month is said without "this", or next month's.
TEST_F(TaskLine, WeekdaysOfAMonth) {
    expectReadings({
        {u"Board meeting the first Monday of March", u"the first Monday of March",
         "2027-03-01 12:00:00"},
        {u"last Friday of the month", u"last Friday of the month", "2026-12-25 12:00:00"},
        {u"first Monday of the month", u"first Monday of the month", "2027-01-04 12:00:00"},
        {u"the 2nd Sunday of this month", u"the 2nd Sunday of this month", "2026-12-13 12:00:00"},
        {u"the second Tuesday in May", u"the second Tuesday in May", "2027-05-11 12:00:00"},
        {u"the third Wednesday of next month", u"the third Wednesday of next month",
         "2027-01-20 12:00:00"},
        {u"first Monday of December", u"first Monday of December", "2027-12-06 12:00:00"},
        {u"the first Monday of March 2028", u"the first Monday of March 2028",
         "2028-03-06 12:00:00"},
        {u"am ersten Montag im März", u"am ersten Montag im März", "2027-03-01 12:00:00"},
        {u"letzten Freitag im Monat", u"letzten Freitag im Monat", "2026-12-25 12:00:00"},
        {u"Zahnarzt am 2. Dienstag im Mai", u"am 2. Dienstag im Mai", "2027-05-11 12:00:00"},
        {u"dritter Mittwoch des nächsten Monats", u"dritter Mittwoch des nächsten Monats",
         "2027-01-20 12:00:00"},
        {u"el primer lunes de marzo", u"el primer lunes de marzo", "2027-03-01 12:00:00"},
        {u"el último viernes del mes", u"el último viernes del mes", "2026-12-25 12:00:00"},
        {u"el segundo martes del mes que viene", u"el segundo martes del mes que viene",
         "2027-01-12 12:00:00"},
        {u"le premier lundi de mars", u"le premier lundi de mars", "2027-03-01 12:00:00"},
        {u"le dernier vendredi du mois", u"le dernier vendredi du mois", "2026-12-25 12:00:00"},
        {u"le deuxième mardi d'avril", u"le deuxième mardi d'avril", "2027-04-13 12:00:00"},
        {u"3月の第1月曜日", u"3月の第1月曜日", "2027-03-01 12:00:00"},
        {u"今月の最終金曜日", u"今月の最終金曜日", "2026-12-25 12:00:00"},
        {u"来月第2火曜に提出", u"来月第2火曜", "2027-01-12 12:00:00"},
        {u"三月的第一个星期一", u"三月的第一个星期一", "2027-03-01 12:00:00"},
        {u"本月最后一个星期五", u"本月最后一个星期五", "2026-12-25 12:00:00"},
        {u"下个月的第三个周三开会", u"下个月的第三个周三", "2027-01-20 12:00:00"},
    });
    // A month without that day (February 2027 has four Mondays) gives no date at all, not the
    // month or the weekday alone.
    for (const char16_t* line :
         {u"the fifth Monday of February", u"el quinto lunes de febrero", u"2月の第5月曜日"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
}

// A part of the day after a date sets its time; a day in another language joins a time; parts
// of an hour are minutes. English is preferred, so the other languages run on a second pass.
TEST_F(TaskLine, PartsOfTheDayAndOfTheHour) {
    expectReadings({
        {u"Call Bob tomorrow in the evening", u"tomorrow in the evening", "2026-12-14 18:00:00"},
        {u"Friday in the afternoon", u"Friday in the afternoon", "2026-12-18 15:00:00"},
        {u"Anna anrufen morgen abend", u"morgen abend", "2026-12-14 18:00:00"},
        {u"Abendessen morgen abends", u"morgen abends", "2026-12-14 18:00:00"},
        {u"mañana por la tarde", u"mañana por la tarde", "2026-12-14 18:00:00"},
        {u"Appeler demain soir", u"demain soir", "2026-12-14 18:00:00"},
        {u"明日の夜", u"明日の夜", "2026-12-14 22:00:00"},
        {u"明天晚上", u"明天晚上", "2026-12-14 22:00:00"},
        {u"Llamar a Juan mañana 17:00", u"mañana 17:00", "2026-12-14 17:00:00"},
        {u"Dentista el viernes 17:00", u"viernes 17:00", "2026-12-18 17:00:00"},
        {u"demain 17:00", u"demain 17:00", "2026-12-14 17:00:00"},
        {u"Tee in 3/4 h", u"in 3/4 h", "2026-12-13 12:45:00"},
        {u"Call back in 1/2 hour", u"in 1/2 hour", "2026-12-13 12:30:00"},
        {u"Tee in einer Dreiviertelstunde", u"in einer Dreiviertelstunde", "2026-12-13 12:45:00"},
        {u"in einer Viertelstunde", u"in einer Viertelstunde", "2026-12-13 12:15:00"},
    });
    // A part of the day inside a longer word is no time.
    for (const char16_t* line : {u"Mornings are hard", u"Frühstück mit Anna"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
}

// Japanese and Chinese weekdays, day, week, month and year words, months alone, and a year
// word before a date.
TEST_F(TaskLine, JapaneseAndChineseWords) {
    expectReadings({
        {u"金曜日に会議", u"金曜日", "2026-12-18 12:00:00"},
        {u"来週の火曜", u"来週の火曜", "2026-12-22 12:00:00"},
        {u"きんようび", u"きんようび", "2026-12-18 12:00:00"},
        {u"あすの午後", u"あす", "2026-12-14 12:00:00"},
        {u"本日", u"本日", "2026-12-13 12:00:00"},
        {u"来月", u"来月", "2027-01-13 12:00:00"},
        {u"3月に引っ越し", u"3月", "2027-03-01 12:00:00"},
        {u"去年8月19日", u"去年8月19日", "2025-08-19 12:00:00"},
        {u"后天开会", u"后天", "2026-12-15 12:00:00"},
        {u"下个月", u"下个月", "2027-01-13 12:00:00"},
        {u"三月份", u"三月份", "2027-03-01 12:00:00"},
        {u"去年8月19日的账单", u"去年8月19日", "2025-08-19 12:00:00"},
        {u"明年5月1日", u"明年5月1日", "2027-05-01 12:00:00"},
    });
    // Durations are not months or days: 3ヶ月, 三个月.
    for (const char16_t* line : {u"3ヶ月かかる", u"三个月"}) {
        for (const ParsedResult& result : parse(line))
            EXPECT_FALSE(result.tags.contains(TagUnit::jpCalendarWordParser) ||
                         result.tags.contains(TagUnit::zhHantCalendarWordParser))
                << toUtf8(line);
    }
}

// Holidays of each language's countries, fixed and computed, on their next day.
TEST_F(TaskLine, Holidays) {
    expectReadings({
        {u"Buy presents for Christmas", u"Christmas", "2026-12-25 12:00:00"},
        {u"Call grandma on Thanksgiving", u"Thanksgiving", "2027-11-25 12:00:00"},
        {u"Good Friday", u"Good Friday", "2027-03-26 12:00:00"},
        {u"flowers for mother's day", u"mother's day", "2027-05-09 12:00:00"},
        {u"Party New Year's Eve at 8pm", u"New Year's Eve at 8pm", "2026-12-31 20:00:00"},
        {u"Heiligabend", u"Heiligabend", "2026-12-24 12:00:00"},
        {u"Pfingsten", u"Pfingsten", "2027-05-16 12:00:00"},
        {u"Cena en Nochevieja", u"Nochevieja", "2026-12-31 12:00:00"},
        {u"Réveillon pour la Saint-Sylvestre", u"Saint-Sylvestre", "2026-12-31 12:00:00"},
        {u"fête des mères", u"fête des mères", "2027-05-30 12:00:00"},
        {u"元日", u"元日", "2027-01-01 12:00:00"},
        {u"大晦日", u"大晦日", "2026-12-31 12:00:00"},
    });
    // The Chinese calendar's days, through ICU's Chinese calendar.
    const Date june = at("2027-06-01 12:00");
    for (const auto& [line, day] : std::vector<std::pair<std::u16string, std::string>>{
             {u"春节回家", "2028-01-26 12:00:00"},
             {u"除夕", "2028-01-25 12:00:00"},
             {u"中秋节", "2027-09-15 12:00:00"},
             {u"Chinese New Year", "2028-01-26 12:00:00"}}) {
        const auto results = Kairos::casual().parse(line, june);
        ASSERT_EQ(results.size(), 1U) << toUtf8(line);
        EXPECT_EQ(localText(results[0].start.date()), day) << toUtf8(line);
    }
    // A holiday name that qualifies a thing is not a date.
    for (const char16_t* line :
         {u"Christmas shopping list", u"Comprar regalos de Navidad", u"Acheter le sapin de Noël"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
}

struct RepeatCase {
    std::u16string line;
    std::u16string found;
    std::string rrule;
    std::string start;
};

// Repeat phrases in the six languages: the rule, and the first occurrence as the start.
TEST_F(TaskLine, RepeatPhrases) {
    const std::vector<RepeatCase> cases = {
        {u"Team sync every Monday", u"every Monday", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"every 2 weeks on Friday", u"every 2 weeks on Friday", "FREQ=WEEKLY;INTERVAL=2;BYDAY=FR",
         "2026-12-18 12:00:00"},
        {u"every other day", u"every other day", "FREQ=DAILY;INTERVAL=2", "2026-12-13 12:00:00"},
        {u"Water plants daily", u"daily", "FREQ=DAILY", "2026-12-13 12:00:00"},
        {u"every weekday", u"every weekday", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
         "2026-12-14 12:00:00"},
        {u"Pay rent monthly on the 1st", u"monthly on the 1st", "FREQ=MONTHLY;BYMONTHDAY=1",
         "2027-01-01 12:00:00"},
        {u"each year", u"each year", "FREQ=YEARLY", "2026-12-13 12:00:00"},
        {u"every Tuesday and Thursday at 9am", u"every Tuesday and Thursday at 9am",
         "FREQ=WEEKLY;BYDAY=TU,TH", "2026-12-15 09:00:00"},
        // Today's occurrence has passed by its time: the next one.
        {u"every Sunday at 9am", u"every Sunday at 9am", "FREQ=WEEKLY;BYDAY=SU",
         "2026-12-20 09:00:00"},
        {u"daily at 8", u"daily at 8", "FREQ=DAILY", "2026-12-14 08:00:00"},
        {u"jeden Montag", u"jeden Montag", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"alle 2 Wochen am Freitag", u"alle 2 Wochen am Freitag",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=FR", "2026-12-18 12:00:00"},
        {u"Müll rausbringen dienstags", u"dienstags", "FREQ=WEEKLY;BYDAY=TU",
         "2026-12-15 12:00:00"},
        {u"jeden Monat am 15.", u"jeden Monat am 15.", "FREQ=MONTHLY;BYMONTHDAY=15",
         "2026-12-15 12:00:00"},
        {u"cada lunes", u"cada lunes", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"todos los días", u"todos los días", "FREQ=DAILY", "2026-12-13 12:00:00"},
        {u"cada dos semanas", u"cada dos semanas", "FREQ=WEEKLY;INTERVAL=2", "2026-12-13 12:00:00"},
        {u"tous les lundis", u"tous les lundis", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"tous les mois le 1er", u"tous les mois le 1er", "FREQ=MONTHLY;BYMONTHDAY=1",
         "2027-01-01 12:00:00"},
        {u"毎週月曜日", u"毎週月曜日", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"毎月15日", u"毎月15日", "FREQ=MONTHLY;BYMONTHDAY=15", "2026-12-15 12:00:00"},
        {u"隔週金曜日", u"隔週金曜日", "FREQ=WEEKLY;INTERVAL=2;BYDAY=FR", "2026-12-18 12:00:00"},
        {u"每周一", u"每周一", "FREQ=WEEKLY;BYDAY=MO", "2026-12-14 12:00:00"},
        {u"每两周", u"每两周", "FREQ=WEEKLY;INTERVAL=2", "2026-12-13 12:00:00"},
        {u"每月1号", u"每月1号", "FREQ=MONTHLY;BYMONTHDAY=1", "2027-01-01 12:00:00"},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(toUtf8(c.line));
        const std::vector<ParsedResult> results = parse(c.line);
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(toUtf8(results[0].text), toUtf8(c.found));
        ASSERT_TRUE(results[0].recurrence);
        EXPECT_EQ(results[0].recurrence->rrule(), c.rrule);
        EXPECT_EQ(localText(results[0].start.date()), c.start);
    }
    // Parts that do not fit together give no rule.
    for (const char16_t* line :
         {u"every month on Friday", u"every 2 weekdays", u"every Monday on the 3rd"}) {
        for (const ParsedResult& result : parse(line))
            EXPECT_FALSE(result.recurrence) << toUtf8(line);
    }
}

} // namespace
} // namespace tarvo::kairos::test
