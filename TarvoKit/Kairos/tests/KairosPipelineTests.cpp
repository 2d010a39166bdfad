// SPDX-License-Identifier: GPL-3.0-or-later
// The engine with the shared configurations: refiners over real parser results, positions,
// daylight-saving changes and hostile input.

#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/TextUtils.h"

#include <atomic>
#include <random>
#include <thread>

using namespace tarvo::kairos;
using tarvo::kairos::test::KairosTest;
using tarvo::kairos::test::localDate;
using tarvo::kairos::test::ScopedZone;
using enum tarvo::kairos::ComponentUnit;

namespace {

class PipelineTest : public KairosTest {
protected:
    // Runs the shared casual configuration against the member ref, so a test that reassigns ref
    // changes every later call in that test.
    std::vector<ParsedResult> parse(std::u16string_view text, const Options& opt = {}) const {
        return Kairos::casual().parse(text, ref, opt);
    }

    Date ref = localDate(2027, 3, 10, 9); // a Wednesday
};

} // namespace

// In either word order the date and the time merge into one result that covers the whole text from
// index 0. It carries the tags of both parsers plus the merge refiner's tag and falls on 11 March
// at 17:00.
TEST_F(PipelineTest, DateAndTimeMergeIntoOneResult) {
    for (const char16_t* text : {u"tomorrow at 5pm", u"5pm tomorrow"}) {
        const auto results = parse(text);
        ASSERT_EQ(results.size(), 1U) << toUtf8(text);
        EXPECT_EQ(results[0].index, 0);
        EXPECT_EQ(results[0].text, text);
        EXPECT_EQ(results[0].start.known(hour), 17);
        EXPECT_EQ(results[0].start.date(), localDate(2027, 3, 11, 17));
        EXPECT_EQ(results[0].tags,
                  (TagSet{TagUnit::enCasualDateParser, TagUnit::enTimeExpressionParser,
                          TagUnit::enMergeDateAndTimeRefiner}));
    }
}

TEST_F(PipelineTest, PositionsCountUtf16Units) {
    struct Case {
        const char16_t* text;
        int index;
        const char16_t* found;
    };
    const Case cases[] = {
        {u"Café tomorrow", 5, u"tomorrow"},
        {u"Cafe\u0301 tomorrow", 6, u"tomorrow"},
        {u"\U0001F382 party tomorrow", 9, u"tomorrow"},
        {u"Überweisung tomorrow 5pm", 12, u"tomorrow 5pm"},
        {u"\uFB01le taxes tomorrow", 10, u"tomorrow"},
    };
    for (const Case& c : cases) {
        const auto results = parse(c.text);
        ASSERT_EQ(results.size(), 1U) << toUtf8(c.text);
        EXPECT_EQ(results[0].index, c.index) << toUtf8(c.text);
        EXPECT_EQ(results[0].text, c.found);
    }
}

TEST_F(PipelineTest, RangesTimeZonesAndBareNumbers) {
    struct Case {
        const char16_t* text;
        const char16_t* found;
        Date start;
        std::optional<Date> end;
    };
    // "May 7 - May 5" is written backwards, but the start is the earlier day. "9pm-1am" ends at
    // 01:00 on the next day. The zone cases fit a local offset of UTC+1 on this date, as the CET
    // case shows by staying at 17:00: 17:00 EST (UTC−5) is 22:00 UTC, or 23:00 local; 9:00 +0530
    // is 03:30 UTC, or 04:30; and 9:00 UTC−3 is 12:00 UTC, or 13:00.
    const Case cases[] = {
        {u"May 7 - May 5", u"May 7 - May 5", localDate(2027, 5, 5, 12), localDate(2027, 5, 7, 12)},
        {u"tomorrow 9pm-1am", u"tomorrow 9pm-1am", localDate(2027, 3, 11, 21),
         localDate(2027, 3, 12, 1)},
        {u"call at 5pm EST", u"at 5pm EST", localDate(2027, 3, 10, 23), std::nullopt},
        {u"call at 17:00 (CET)", u"at 17:00 (CET)", localDate(2027, 3, 10, 17), std::nullopt},
        {u"call at 9:00 +0530", u"at 9:00 +0530", localDate(2027, 3, 10, 4, 30), std::nullopt},
        {u"call at 9:00 UTC-3:00", u"at 9:00 UTC-3:00", localDate(2027, 3, 10, 13), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto results = parse(c.text);
        ASSERT_EQ(results.size(), 1U) << toUtf8(c.text);
        EXPECT_EQ(results[0].text, c.found);
        EXPECT_EQ(results[0].start.date(), c.start) << toUtf8(c.text);
        ASSERT_EQ(results[0].end.has_value(), c.end.has_value()) << toUtf8(c.text);
        if (c.end) {
            EXPECT_EQ(results[0].end->date(), *c.end) << toUtf8(c.text);
        }
    }
    // No time-expression tag, no abbreviation; a bare number is no date.
    EXPECT_EQ(parse(u"tomorrow EST")[0].text, u"tomorrow");
    EXPECT_TRUE(parse(u"buy 12 eggs").empty());
}

// Results neither overlap nor cut a word: a written offset joins the time before it only as a
// whole word that stops short of the next result, and a clock time glued to Latin letters is
// none. Each line gives exactly these results.
TEST_F(PipelineTest, ResultsNeitherOverlapNorCutWords) {
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> found;
    };
    // Each line shows how the results fall. "+1419" joins the time, but "+1519" and "+0575" do
    // not. An offset glued to "/2" or to "x" is left out, and "9:30a" glued to a letter is no
    // time, so only the date after it is found. Digit runs such as "0900-1100", "2027-1100" and
    // "3/1/2028su" give nothing.
    const Case cases[] = {
        {u"3/6 17:3 UTC-3:00/6 17:30", {u"3/6 17:3 UTC", u"17:30"}},
        {u"9:30 +2019-03-05", {u"9:30", u"2019-03-05"}},
        {u"9:30 +1419", {u"9:30 +1419"}},
        {u"9:30 +1519", {u"9:30"}},
        {u"9:30 +0575", {u"9:30"}},
        {u"9:30 -0800/2", {u"9:30"}},
        {u"9:30 UTC+0100x", {u"9:30 UTC"}},
        {u"Call mom 2027-02-12 08:00 about the trip", {u"2027-02-12 08:00"}},
        {u"9:30a +2019-03-05", {u"2019-03-05"}},
        {u"明天9:30p", {u"明天9:30p"}},
        {u"Frühstück mit Anna", {}},
        {u"lawn by 2027-1100-T14:30", {}},
        {u"0900-1100", {}},
        {u"roadmap 3/1/2028su", {}},
        {u"Plan T3日", {}},
        {u"St 1月5am", {u"1月"}},
        {u"Mornings are hard", {}},
        {u"Abendessen morgen abends", {u"morgen abends"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> found;
        for (const ParsedResult& result : parse(c.text))
            found.push_back(result.text);
        EXPECT_EQ(found, c.found) << toUtf8(c.text);
    }
}

TEST_F(PipelineTest, ForwardDateOption) {
    // The reference moves to Thursday 10 June 2027. With forwardDate, the past "May 5" moves to
    // 2028; without it, the date stays in May 2027. "Monday" gives the coming 14 June.
    ref = localDate(2027, 6, 10, 9); // a Thursday
    const Options forward{{OptionType::forwardDate, 1}};
    EXPECT_EQ(parse(u"May 5", forward)[0].start.date(), localDate(2028, 5, 5, 12));
    EXPECT_EQ(parse(u"May 5")[0].start.date(), localDate(2027, 5, 5, 12));
    EXPECT_EQ(parse(u"Monday", forward)[0].start.date(), localDate(2027, 6, 14, 12));
}

TEST_F(PipelineTest, ImpossibleDatesGiveNoDate) {
    // A day the month does not have is never rolled over into the next month.
    for (const char16_t* line : {u"2/30", u"31/02", u"April 31", u"29.2.2027", u"el 31/4"}) {
        EXPECT_TRUE(Kairos::strict().parse(line, ref).empty()) << toUtf8(line);
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);
    }
    EXPECT_EQ(parse(u"29.2.2028")[0].start.date(), localDate(2028, 2, 29, 12));
    EXPECT_TRUE(parse(u"2/29").empty());
    EXPECT_EQ(parse(u"2/29", {{OptionType::forwardDate, 1}})[0].start.date(),
              localDate(2028, 2, 29, 12));
}

TEST_F(PipelineTest, DaylightSavingChanges) {
    struct Case {
        const char* zone;
        Date (*ref)();
        const char16_t* text;
        DateFields wall;
        int offsetMinutes;
    };
    auto fields = [](int y, int mo, int d, int h, int mi) {
        DateFields f;
        f.year = y, f.month = mo, f.day = d, f.hour = h, f.minute = mi;
        return f;
    };
    // ref is a function so that localDate runs only after ScopedZone has switched the zone. In
    // Berlin on 28 March 2027 the day has 23 hours: "in 24 hours" from 09:00 shows 10:00 on the
    // wall, and the skipped 2:30 becomes 3:00. When New York leaves summer time, 24 hours from
    // 09:00 reads 08:00. The offsets are in minutes east of UTC.
    const Case cases[] = {
        // The night Berlin moves to summer time: the day is 23 hours long.
        {"Europe/Berlin", [] { return localDate(2027, 3, 27, 9); }, u"tomorrow at 5pm",
         fields(2027, 3, 28, 17, 0), 120},
        {"Europe/Berlin", [] { return localDate(2027, 3, 27, 9); }, u"in 24 hours",
         fields(2027, 3, 28, 10, 0), 120},
        // A wall time the change skips becomes the next valid time.
        {"Europe/Berlin", [] { return localDate(2027, 3, 27, 9); }, u"tomorrow at 2:30am",
         fields(2027, 3, 28, 3, 0), 120},
        {"Europe/Berlin", [] { return localDate(2027, 10, 30, 9); }, u"tomorrow at 5pm",
         fields(2027, 10, 31, 17, 0), 60},
        // New York leaves summer time on 7 November 2027.
        {"America/New_York", [] { return localDate(2027, 11, 6, 9); }, u"tomorrow 9am",
         fields(2027, 11, 7, 9, 0), -300},
        {"America/New_York", [] { return localDate(2027, 11, 6, 9); }, u"in 24 hours",
         fields(2027, 11, 7, 8, 0), -300},
        {"America/New_York", [] { return localDate(2027, 3, 13, 9); }, u"next day",
         fields(2027, 3, 14, 12, 0), -240},
    };
    for (const Case& c : cases) {
        const ScopedZone zone(c.zone);
        const auto results = Kairos::casual().parse(c.text, c.ref());
        ASSERT_EQ(results.size(), 1U) << c.zone << " " << toUtf8(c.text);
        const Date date = results[0].start.date();
        const DateFields got = Calendar::fields(date);
        EXPECT_EQ((std::tuple{got.year, got.month, got.day, got.hour, got.minute}),
                  (std::tuple{c.wall.year, c.wall.month, c.wall.day, c.wall.hour, c.wall.minute}))
            << c.zone << " " << toUtf8(c.text);
        EXPECT_EQ(Calendar::zoneOffsetSeconds(date) / 60, c.offsetMinutes) << toUtf8(c.text);
    }
}

// The parser never fails, never throws and never hangs, whatever the text.
TEST_F(PipelineTest, HostileInput) {
    std::vector<std::u16string> inputs;
    inputs.emplace_back(u"");
    inputs.emplace_back(u"\xD800");
    inputs.emplace_back(u"\xDC00tomorrow\xD800 at 5pm\xDBFF");
    inputs.emplace_back(u"tomorrow\u0000at\u0001 5pm\u001B[0m\r\n\t\v\f\u0085\u2028");
    inputs.emplace_back(u"in " + std::u16string(1000, u'9') + u" days");
    inputs.emplace_back(std::u16string(1000, u'1') + u"/" + std::u16string(1000, u'2'));
    inputs.emplace_back(u"May " + std::u16string(1000, u'5') + u", " + std::u16string(1000, u'0'));
    inputs.emplace_back(std::u16string(1000, u'0') + u":" + std::u16string(1000, u'0') + u"pm");
    inputs.emplace_back(u"2019-" + std::u16string(1000, u'1') + u"-01T10:00:00+99:99");
    inputs.emplace_back(u"May" + std::u16string(5000, u' ') + u"5" + std::u16string(5000, u' ') +
                        u"to" + std::u16string(5000, u'\t') + u"7");
    // Runs of blanks make the chained "\s*" of some patterns backtrack polynomially.
    inputs.emplace_back(u"Jan 5" + std::u16string(100000, u' ') + u"x");
    inputs.emplace_back(u"\uFB01 Jan 5" + std::u16string(20000, u' ') + u"x");
    std::u16string scripts;
    // Samples code points every 61 from 0x20, skipping the surrogate range, and adds " 5pm " after
    // each multiple of 7. Above 0xFFFF a surrogate pair is built: for example, U+1F600 gives
    // 0xD7C0 + 0x7D = 0xD83D and 0xDC00 | 0x200 = 0xDE00.
    for (char32_t c = 0x20; c < 0x110000; c += 61) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (c >= 0x10000) {
            scripts += static_cast<char16_t>(0xD7C0 + (c >> 10));
            scripts += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        } else {
            scripts += static_cast<char16_t>(c);
        }
        if (c % 7 == 0)
            scripts += u" 5pm ";
    }
    inputs.push_back(scripts);
    const char16_t* words[] = {
        u"tomorrow",  u"at",         u"5pm",  u"May",   u"5th",    u"-",   u"to", u"12/24",
        u"in",        u"3",          u"days", u"next",  u"friday", u"ago", u" ",  u"  ",
        u"\uFB01rst", u"2019-03-05", u"EST",  u"+0530", u"\u00DF", u"é"};
    // The fixed seed makes the random word text the same on every run. A space follows each word
    // two times in three.
    std::mt19937 random(20270310);
    std::u16string longText;
    while (longText.size() < 100000) {
        longText += words[random() % std::size(words)];
        longText += random() % 3 ? u" " : u"";
    }
    inputs.push_back(longText);

    for (const std::u16string& input : inputs) {
        for (const Kairos* kairos : {&Kairos::casual(), &Kairos::strict()}) {
            std::vector<ParsedResult> results;
            // Both configurations run on every input with forwardDate. The checks are that nothing
            // throws, that indices never decrease, that each result ends within the input and that
            // its text equals that slice of the input. start.date() is evaluated only to make sure
            // that computing it does not fail.
            ASSERT_NO_THROW(results = kairos->parse(input, ref, {{OptionType::forwardDate, 1}}));
            int previousIndex = 0;
            for (const ParsedResult& result : results) {
                EXPECT_GE(result.index, previousIndex);
                previousIndex = result.index;
                ASSERT_LE(static_cast<std::size_t>(result.endIndex()), input.size());
                EXPECT_EQ(result.text,
                          input.substr(static_cast<std::size_t>(result.index), result.text.size()));
                (void)result.start.date();
            }
        }
    }
}

// The shared configurations are built once under concurrent first use and parse the same on
// every thread.
TEST_F(PipelineTest, ParsesConcurrently) {
    const std::vector<std::u16string> lines{u"tomorrow at 5pm",
                                            u"call mum friday",
                                            u"May 5 - May 7",
                                            u"in 3 days",
                                            u"2019-03-05T10:30:00+01:00",
                                            u"\uFB01rst of May 9am EST",
                                            u"next week",
                                            u"12/24/19",
                                            u"nothing to see"};
    using Parsed = std::vector<std::vector<ParsedResult>>;
    // Each of the four threads writes only its own element of perThread, which is never resized,
    // so the references the lambdas capture stay valid. Each round clears the element first, so
    // only the last of the 10 rounds is compared with the results parsed afterwards on the main
    // thread.
    std::vector<Parsed> perThread(4);
    std::vector<std::thread> threads;
    for (Parsed& parsed : perThread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 10; ++round) {
                parsed.clear();
                for (const std::u16string& line : lines) {
                    parsed.push_back(Kairos::casual().parse(line, ref));
                    parsed.push_back(Kairos::strict().parse(line, ref));
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    Parsed expected;
    for (const std::u16string& line : lines) {
        expected.push_back(Kairos::casual().parse(line, ref));
        expected.push_back(Kairos::strict().parse(line, ref));
    }
    for (const Parsed& parsed : perThread)
        EXPECT_EQ(parsed, expected);
}

TEST_F(PipelineTest, ToDoPhrasesReadAsOneDate) {
    struct Case {
        const char16_t* line;
        const char16_t* found;
        Date start;
        std::optional<Date> end;
    };
    // forwardDate is set for every line. "tmrw" stands for tomorrow. Counting from the reference,
    // five days gives 15 March, and 3 hours gives 12:00 on the same day. "between … and …" builds
    // a range, and a day before it carries the range onto that day.
    const Case cases[] = {
        {u"call mum tmrw", u"tmrw", localDate(2027, 3, 11, 12), std::nullopt},
        {u"tmrw 5pm", u"tmrw 5pm", localDate(2027, 3, 11, 17), std::nullopt},
        {u"pay the day after tomorrow", u"the day after tomorrow", localDate(2027, 3, 12, 12),
         std::nullopt},
        {u"day after tmrw at 3pm", u"day after tmrw at 3pm", localDate(2027, 3, 12, 15),
         std::nullopt},
        {u"dentist 2 weeks from now", u"2 weeks from now", localDate(2027, 3, 24, 12),
         std::nullopt},
        {u"five days from today", u"five days from today", localDate(2027, 3, 15, 12),
         std::nullopt},
        {u"check 3 hours from now", u"3 hours from now", localDate(2027, 3, 10, 12), std::nullopt},
        {u"lunch midday", u"midday", localDate(2027, 3, 10, 12), std::nullopt},
        {u"standup tomorrow @ 14:00", u"tomorrow @ 14:00", localDate(2027, 3, 11, 14),
         std::nullopt},
        {u"meeting between 1pm and 3pm", u"between 1pm and 3pm", localDate(2027, 3, 10, 13),
         localDate(2027, 3, 10, 15)},
        {u"tomorrow between 1pm and 3pm", u"tomorrow between 1pm and 3pm",
         localDate(2027, 3, 11, 13), localDate(2027, 3, 11, 15)},
    };
    for (const Case& c : cases) {
        const auto results = parse(c.line, {{OptionType::forwardDate, 1}});
        ASSERT_EQ(results.size(), 1U) << toUtf8(c.line);
        EXPECT_EQ(results[0].text, c.found) << toUtf8(c.line);
        EXPECT_EQ(results[0].start.date(), c.start) << toUtf8(c.line);
        EXPECT_EQ(results[0].end ? std::optional(results[0].end->date()) : std::nullopt, c.end)
            << toUtf8(c.line);
    }

    // "and" alone joins no range, and "now" alone is still the present moment.
    EXPECT_EQ(parse(u"Dinner jan 5 and jan 7").size(), 2U);
    const auto now = parse(u"send the report now");
    ASSERT_EQ(now.size(), 1U);
    // "now" reads as the reference instant itself, minutes and all, with no noon default.
    EXPECT_EQ(now[0].start.date(), ref);
}
