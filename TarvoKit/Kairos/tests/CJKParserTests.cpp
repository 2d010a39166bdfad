// SPDX-License-Identifier: GPL-3.0-or-later
#include "ENParserTestSupport.h"

#include "TarvoKit/Kairos/parsers/ja/JPCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPStandardParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHDateParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"
#include "TarvoKit/Kairos/parsers/zh/ZHTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHWeekdayParser.h"

namespace tarvo::kairos::test {
namespace {

// Wednesday, 10 March 2027, 09:00 in Berlin.
const std::string wednesday = "2027-03-10 09:00";

using JPParsers = KairosTest;
using ZHParsers = KairosTest;

// Against Wednesday the 10th, 明日 is the 11th at 12:00 and 昨日 the 9th. 今夜 and 今朝 keep today's date
// at 22:00 and 06:00, with no hour in the listed components. The third field is where the match
// starts: 4, after 買い物は.
TEST_F(JPParsers, CasualDays) {
    expectReadings(
        JPCasualDateParser(),
        {
            {"明日", wednesday, 0, "明日", "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
            {"買い物は明日", wednesday, 4, "明日", "2027-03-11 12:00:00",
             "year=2027 month=3 day=11"},
            // Until 04:00 明日 is still the coming day.
            {"明日", "2027-03-10 03:00", 0, "明日", "2027-03-10 12:00:00",
             "year=2027 month=3 day=10"},
            {"昨日", wednesday, 0, "昨日", "2027-03-09 12:00:00", "year=2027 month=3 day=9"},
            {"今夜", wednesday, 0, "今夜", "2027-03-10 22:00:00", "year=2027 month=3 day=10"},
            {"今朝", wednesday, 0, "今朝", "2027-03-10 06:00:00", "year=2027 month=3 day=10"},
        });
}

// The year, with or without an era, is part of the date: the result starts at the match.
TEST_F(JPParsers, WrittenDatesWithEras) {
    // Era years count from 1: 平成30 is 2018, 令和9 is 2027, and 元年 is the first year, so 昭和元年 is
    // 1926. Fullwidth digits read like ASCII ones. Without a year, and with 同年, only month and day
    // are listed and the year matches the reference. Month 13 gives no reading.
    expectReadings(
        JPStandardParser(),
        {
            {"平成30年5月1日", wednesday, 0, "平成30年5月1日", "2018-05-01 12:00:00",
             "year=2018 month=5 day=1"},
            {"締切は令和9年5月1日", wednesday, 3, "令和9年5月1日", "2027-05-01 12:00:00",
             "year=2027 month=5 day=1"},
            {"昭和元年12月25日", wednesday, 0, "昭和元年12月25日", "1926-12-25 12:00:00",
             "year=1926 month=12 day=25"},
            {"２０２７年１２月２４日", wednesday, 0, "２０２７年１２月２４日",
             "2027-12-24 12:00:00", "year=2027 month=12 day=24"},
            {"5月1日", wednesday, 0, "5月1日", "2027-05-01 12:00:00", "month=5 day=1"},
            {"同年5月1日", wednesday, 0, "同年5月1日", "2027-05-01 12:00:00", "month=5 day=1"},
            {"13月1日", wednesday},
        });
}

TEST_F(ZHParsers, ChineseNumbers) {
    // Ten counts once: 十五 is 10+5, 二十三 is 2×10+3, and a bare 十 is 10. 廿 and 卅 give 20 and 30, and
    // a digit run such as 二〇二七 reads place by place. A repeated ten, two digits before ten, empty
    // text and eleven nines (past the range of int) give no value.
    const std::vector<std::pair<std::u16string_view, std::optional<int>>> cases = {
        {u"十五", 15},
        {u"二十三", 23},
        {u"十", 10},
        {u"廿一", 21},
        {u"卅", 30},
        {u"二〇二七", 2027},
        {u"兩", 2},
        {u"１２", 12},
        {u"十十", std::nullopt},
        {u"二三十", std::nullopt},
        {u"", std::nullopt},
        {u"九九九九九九九九九九九", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ZHNumber::value(text), value) << toUtf8(text);
}

TEST_F(ZHParsers, CasualDaysAndPartsOfTheDay) {
    // 聽日朝早 is tomorrow at 06:00 and 昨天下午 is yesterday at 15:00. 中午, 凌晨 and 立即 list no components
    // and keep the reference day; 立即 also keeps the reference time, 09:00.
    expectReadings(
        ZHCasualDateParser(),
        {
            {"明天", wednesday, 0, "明天", "2027-03-11 12:00:00", "year=2027 month=3 day=11"},
            {"今晚", wednesday, 0, "今晚", "2027-03-10 22:00:00", "year=2027 month=3 day=10"},
            {"聽日朝早", wednesday, 0, "聽日朝早", "2027-03-11 06:00:00",
             "year=2027 month=3 day=11"},
            {"昨天下午", wednesday, 0, "昨天下午", "2027-03-09 15:00:00",
             "year=2027 month=3 day=9"},
            {"中午", wednesday, 0, "中午", "2027-03-10 12:00:00", ""},
            {"凌晨", wednesday, 0, "凌晨", "2027-03-10 00:00:00", ""},
            {"立即", wednesday, 0, "立即", "2027-03-10 09:00:00", ""},
        });
}

// Weeks here begin on Sunday: from Wednesday the 10th, next week runs from the 14th to the 20th,
// so 下星期三 is the 17th and 下周日 the 14th, while last week's Friday is the 5th. A bare 星期五 is the
// coming Friday, the 12th, with only the weekday listed. 星期八 gives no reading.
TEST_F(ZHParsers, WrittenDatesAndWeekdays) {
    // Chinese numerals read as in ChineseNumbers, so 二〇二七年十二月二十五號 is 25 December 2027; a month
    // without a year takes the reference year, and month 十三 gives no reading.
    expectReadings(
        ZHDateParser(),
        {
            {"2027年5月1日", wednesday, 0, "2027年5月1日", "2027-05-01 12:00:00",
             "year=2027 month=5 day=1"},
            {"二〇二七年十二月二十五號", wednesday, 0, "二〇二七年十二月二十五號",
             "2027-12-25 12:00:00", "year=2027 month=12 day=25"},
            {"五月一日", wednesday, 0, "五月一日", "2027-05-01 12:00:00", "month=5 day=1"},
            {"十三月一日", wednesday},
        });
    // The modifier is part of the weekday: the result starts at the match.
    expectReadings(ZHWeekdayParser(),
                   {
                       {"下星期三", wednesday, 0, "下星期三", "2027-03-17 12:00:00",
                        "year=2027 month=3 day=17 weekday=3"},
                       {"上個禮拜五", wednesday, 0, "上個禮拜五", "2027-03-05 12:00:00",
                        "year=2027 month=3 day=5 weekday=5"},
                       {"开会星期五", wednesday, 2, "星期五", "2027-03-12 12:00:00", "weekday=5"},
                       {"下周日", wednesday, 0, "下周日", "2027-03-14 12:00:00",
                        "year=2027 month=3 day=14 weekday=0"},
                       {"星期八", wednesday},
                   });
}

TEST_F(ZHParsers, DurationsAhead) {
    // Spans of days or more land at noon: 3天後 is the 13th, two weeks the 24th, and three months 10
    // June. Shorter spans keep the clock: half an hour is 09:30, and 几分钟 is read as 3 minutes,
    // 09:03, with hour, minute and second listed.
    expectReadings(
        ZHDeadlineFormatParser(),
        {
            {"3天後", wednesday, 0, "3天後", "2027-03-13 12:00:00", "year=2027 month=3 day=13"},
            {"两个星期内", wednesday, 0, "两个星期内", "2027-03-24 12:00:00",
             "year=2027 month=3 day=24"},
            {"半小时后", wednesday, 0, "半小时后", "2027-03-10 09:30:00",
             "hour=9 minute=30 second=0"},
            {"三個月之後", wednesday, 0, "三個月之後", "2027-06-10 12:00:00",
             "year=2027 month=6 day=10"},
            {"几分钟以内", wednesday, 0, "几分钟以内", "2027-03-10 09:03:00",
             "hour=9 minute=3 second=0"},
        });
}

TEST_F(ZHParsers, ClockTimes) {
    // 下午, 晚上 and 中午 mark p.m., so 3, 十 and 一 become 15, 22 and 13; 早上 marks a.m., and 半 adds 30
    // minutes. 15:45 gets meridiem 1 from its hour. In 晚上10点到1点, the end 01:00 falls before 22:00
    // and moves to the 11th. Hour 25 and minute 60 give no reading.
    expectReadings(
        ZHTimeExpressionParser(),
        {
            {"明天下午3点", wednesday, 0, "明天下午3点", "2027-03-11 15:00:00",
             "year=2027 month=3 day=11 hour=15 minute=0 meridiem=1"},
            {"早上8點半", wednesday, 0, "早上8點半", "2027-03-10 08:30:00",
             "hour=8 minute=30 meridiem=0"},
            {"晚上十点", wednesday, 0, "晚上十点", "2027-03-10 22:00:00",
             "hour=22 minute=0 meridiem=1"},
            {"中午一点", wednesday, 0, "中午一点", "2027-03-10 13:00:00",
             "hour=13 minute=0 meridiem=1"},
            {"3点20分15秒", wednesday, 0, "3点20分15秒", "2027-03-10 03:20:15",
             "hour=3 minute=20 second=15"},
            {"15:45", wednesday, 0, "15:45", "2027-03-10 15:45:00", "hour=15 minute=45 meridiem=1"},
            // The part of the day carries over to the end of a range.
            {"下午3点到5点", wednesday, 0, "下午3点到5点", "2027-03-10 15:00:00",
             "hour=15 minute=0 meridiem=1", "2027-03-10 17:00:00"},
            {"晚上10点到1点", wednesday, 0, "晚上10点到1点", "2027-03-10 22:00:00",
             "hour=22 minute=0 meridiem=1", "2027-03-11 01:00:00"},
            // Japanese joins the day and the part of the day with の; 午前 and 午後 are a.m. and
            // p.m.
            {"明日の午後5時", wednesday, 0, "明日の午後5時", "2027-03-11 17:00:00",
             "year=2027 month=3 day=11 hour=17 minute=0 meridiem=1"},
            {"午前9時", wednesday, 0, "午前9時", "2027-03-10 09:00:00",
             "hour=9 minute=0 meridiem=0"},
            {"25点", wednesday},
            {"3点60分", wednesday},
        });
}

} // namespace
} // namespace tarvo::kairos::test
