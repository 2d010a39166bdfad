// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENPrioritizeSpecificDateRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneAbbrRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneOffsetRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ForwardDateRefiner.h"
#include "TarvoKit/Kairos/refiners/JPMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/OverlapRemovalRefiner.h"

using namespace tarvo::kairos;
using tarvo::kairos::test::KairosTest;
using tarvo::kairos::test::localDate;
using enum tarvo::kairos::ComponentUnit;

namespace {

// Results are built over one input text; each names the part of the text it covers.
class RefinerTest : public KairosTest {
protected:
    // A result over the first occurrence of `part` (after `from`) with known components.
    ParsedResult at(std::u16string_view part, const ComponentValues& known, TagSet tags = {},
                    std::size_t from = 0) const {
        // Indices are looked up in text, so a test sets text before building results, and ref as
        // well, since every result takes ref as its reference.
        const std::size_t index = text.find(part, from);
        // A part that is not in text is reported as a test failure.
        EXPECT_NE(index, std::u16string::npos) << toUtf8(part);
        ParsedResult result(ref, static_cast<int>(index), std::u16string(part), tags, known);
        return result;
    }

    // Takes the results by value and moves that copy in, so a caller's vector stays as it was and
    // can be compared with the output afterwards.
    std::vector<ParsedResult> run(const Refiner& refiner, std::vector<ParsedResult> results,
                                  const Options& opt = {}) const {
        return refiner.refine(text, std::move(results), opt);
    }

    // The input every result refers to; each test sets its own.
    std::u16string text;
    // 09:00 on Wednesday 10 March 2027 unless a test changes it before building results.
    Date ref = localDate(2027, 3, 10, 9);
};

// Parser tags given to the date and time results in the merge tests.
const TagSet dateTag{TagUnit::enCasualDateParser};
const TagSet timeTag{TagUnit::enTimeExpressionParser};

} // namespace

// The longer of two overlapping results is kept and a tie keeps the earlier. Results that only
// touch both stay: {0,3} covers units 0 to 2 and {3,2} covers 3 and 4.
TEST_F(RefinerTest, OverlapRemovalKeepsTheLongerResult) {
    struct Case {
        // Each pair is an index and a length in units of text.
        std::vector<std::pair<int, int>> given; // index, length
        std::vector<std::pair<int, int>> kept;
    };
    // In {0,3},{1,5},{4,1} the five-unit result at 1 outlasts the one at 0 and also covers index
    // 4, so it alone remains.
    const Case cases[] = {
        {{{0, 5}, {2, 3}}, {{0, 5}}},         {{{0, 3}, {2, 5}}, {{2, 5}}},
        {{{0, 3}, {1, 3}}, {{0, 3}}},         // a tie keeps the earlier
        {{{0, 3}, {3, 2}}, {{0, 3}, {3, 2}}}, // touching is no overlap
        {{{0, 3}, {1, 5}, {4, 1}}, {{1, 5}}}, {{{4, 1}}, {{4, 1}}},
    };
    text = u"0123456789";
    for (const Case& c : cases) {
        std::vector<ParsedResult> results;
        // Only index and length matter here: each result's text is that many 'x' characters, with
        // no known components.
        for (auto [index, length] : c.given)
            results.emplace_back(ref, index,
                                 std::u16string(static_cast<std::size_t>(length), u'x'));
        std::vector<std::pair<int, int>> kept;
        for (const ParsedResult& result : run(OverlapRemovalRefiner(), results))
            kept.emplace_back(result.index, static_cast<int>(result.text.size()));
        EXPECT_EQ(kept, c.kept);
    }
}

// "May 5" starts at index 5 of "from May 5 to 7th", and the merged text runs from there to the end
// of "7th". The end borrows month 5 from the start, and the tags are the union of both results
// plus the refiner's own.
TEST_F(RefinerTest, MergeDateRangeBorrowsComponentsAcrossTheRange) {
    text = u"from May 5 to 7th";
    const auto merged = run(ENMergeDateRangeRefiner(),
                            {at(u"May 5", {{month, 5}, {day, 5}}, {TagUnit::enMonthNameParser}),
                             at(u"7th", {{day, 7}}, {TagUnit::enMonthNameLittleEndianParser})});
    ASSERT_EQ(merged.size(), 1U);
    const ParsedResult& range = merged[0];
    EXPECT_EQ(range.index, 5);
    EXPECT_EQ(range.text, u"May 5 to 7th");
    EXPECT_EQ(range.start.knownValues(), (ComponentValues{{month, 5}, {day, 5}}));
    ASSERT_TRUE(range.end);
    EXPECT_EQ(range.end->knownValues(), (ComponentValues{{month, 5}, {day, 7}}));
    EXPECT_EQ(range.tags,
              (TagSet{TagUnit::enMonthNameParser, TagUnit::enMonthNameLittleEndianParser,
                      TagUnit::enMergeDateRangeRefiner}));
}

TEST_F(RefinerTest, MergeDateRangeOrdersTheEndsAndLeavesWeekdaysAlone) {
    // Ends given out of order are swapped, so May 7 - May 5 becomes 5 to 7, while the text still
    // spans the whole line.
    text = u"May 7 - May 5";
    auto merged = run(ENMergeDateRangeRefiner(),
                      {at(u"May 7", {{month, 5}, {day, 7}}), at(u"May 5", {{month, 5}, {day, 5}})});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].start.get(day), 5);
    EXPECT_EQ(merged[0].end->get(day), 7);
    EXPECT_EQ(merged[0].text, text);

    // Weekday-only results borrow nothing: the implied days 12 and 15 do not become known, so each
    // end keeps only its weekday.
    text = u"Friday - Monday";
    ParsedResult friday = at(u"Friday", {{weekday, 5}});
    friday.start.imply(day, 12);
    ParsedResult monday = at(u"Monday", {{weekday, 1}});
    monday.start.imply(day, 15);
    merged = run(ENMergeDateRangeRefiner(), {friday, monday});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].start.knownValues(), (ComponentValues{{weekday, 5}}));
    EXPECT_EQ(merged[0].end->knownValues(), (ComponentValues{{weekday, 1}}));
}

// Which separators join two dates depends on the language's refiner; JPMergeDateRangeRefiner marks
// its ranges with the English range tag.
TEST_F(RefinerTest, MergeDateRangeSeparators) {
    struct Case {
        std::shared_ptr<Refiner> refiner;
        const char16_t* between;
        bool merges;
        TagUnit tag;
    };
    const Case cases[] = {
        {std::make_shared<ENMergeDateRangeRefiner>(), u" to ", true,
         TagUnit::enMergeDateRangeRefiner},
        {std::make_shared<ENMergeDateRangeRefiner>(), u"-", true, TagUnit::enMergeDateRangeRefiner},
        {std::make_shared<ENMergeDateRangeRefiner>(), u" TO ", true,
         TagUnit::enMergeDateRangeRefiner},
        {std::make_shared<ENMergeDateRangeRefiner>(), u" until ", false, TagUnit::none},
        {std::make_shared<ENMergeDateRangeRefiner>(), u" and ", false, TagUnit::none},
        {std::make_shared<FRMergeDateRangeRefiner>(), u" à ", true,
         TagUnit::frMergeDateRangeRefiner},
        {std::make_shared<FRMergeDateRangeRefiner>(), u" a ", true,
         TagUnit::frMergeDateRangeRefiner},
        {std::make_shared<FRMergeDateRangeRefiner>(), u" to ", false, TagUnit::none},
        {std::make_shared<DEMergeDateRangeRefiner>(), u" bis ", true,
         TagUnit::deMergeDateRangeRefiner},
        {std::make_shared<DEMergeDateRangeRefiner>(), u" – ", false, TagUnit::none},
        {std::make_shared<JPMergeDateRangeRefiner>(), u"から", true,
         TagUnit::enMergeDateRangeRefiner},
        {std::make_shared<JPMergeDateRangeRefiner>(), u"ー", true,
         TagUnit::enMergeDateRangeRefiner},
    };
    for (const Case& c : cases) {
        // Each case puts its separator between "May 5" and "May 7".
        text = std::u16string(u"May 5") + c.between + u"May 7";
        const auto merged = c.refiner->refine(
            text, {at(u"May 5", {{month, 5}, {day, 5}}), at(u"May 7", {{month, 5}, {day, 7}})}, {});
        // Two results mean the separator was refused and both were kept apart.
        EXPECT_EQ(merged.size(), c.merges ? 1U : 2U) << toUtf8(text);
        if (c.merges) {
            EXPECT_TRUE(merged[0].tags.contains(c.tag)) << toUtf8(text);
        }
    }
}

// In a chain of three dates the first two merge and the third is left alone, so each result takes
// part in at most one merge.
TEST_F(RefinerTest, EachResultMergesOnceAndTheRestIsKept) {
    text = u"May 5 - May 6 - May 7";
    const auto merged = run(ENMergeDateRangeRefiner(), {at(u"May 5", {{month, 5}, {day, 5}}),
                                                        at(u"May 6", {{month, 5}, {day, 6}}),
                                                        at(u"May 7", {{month, 5}, {day, 7}})});
    ASSERT_EQ(merged.size(), 2U);
    EXPECT_EQ(merged[0].text, u"May 5 - May 6");
    EXPECT_EQ(merged[1].text, u"May 7");
    EXPECT_FALSE(merged[1].end);

    // A result that is already a range is not merged again.
    text = u"May 5 - 6 to May 7";
    // A result whose end is already set counts as a range.
    ParsedResult range = at(u"May 5 - 6", {{month, 5}, {day, 5}});
    range.end = ParsedComponents({{month, 5}, {day, 6}}, ref);
    EXPECT_EQ(run(ENMergeDateRangeRefiner(), {range, at(u"May 7", {{month, 5}, {day, 7}})}).size(),
              2U);
}

// Whichever comes first, the date or the time, the two become one result. It starts at index 0,
// spans the whole text, and sits at 17:00 on 11 March.
TEST_F(RefinerTest, MergeDateTimeJoinsADateAndATimeInEitherOrder) {
    const ComponentValues tomorrow{{year, 2027}, {month, 3}, {day, 11}};
    const ComponentValues fivePm{{hour, 17}, {minute, 0}, {meridiem, 1}};
    for (const char16_t* input : {u"tomorrow at 5pm", u"5pm tomorrow"}) {
        text = input;
        std::vector<ParsedResult> results{at(u"tomorrow", tomorrow, dateTag),
                                          at(u"5pm", fivePm, timeTag)};
        // Orders the results by index, as they appear in the text, so in "5pm tomorrow" the time
        // comes first.
        std::stable_sort(results.begin(), results.end(),
                         [](const auto& a, const auto& b) { return a.index < b.index; });
        // The tags expected below are the union of the date's and the time's tags plus the
        // refiner's own.
        const auto merged = run(ENMergeDateTimeRefiner(), results);
        ASSERT_EQ(merged.size(), 1U) << toUtf8(text);
        EXPECT_EQ(merged[0].index, 0);
        EXPECT_EQ(merged[0].text, text);
        EXPECT_EQ(merged[0].start.date(), localDate(2027, 3, 11, 17));
        EXPECT_EQ(merged[0].start.known(hour), 17);
        EXPECT_EQ(merged[0].start.known(meridiem), 1);
        EXPECT_EQ(merged[0].tags,
                  (TagSet{TagUnit::enCasualDateParser, TagUnit::enTimeExpressionParser,
                          TagUnit::enMergeDateAndTimeRefiner}));
    }
}

// An implied meridiem stays implied after the merge, and the known hour 5 is left as it is.
TEST_F(RefinerTest, MergeDateTimeMeridiem) {
    text = u"tomorrow at 5";
    ParsedResult time = at(u"5", {{hour, 5}}, timeTag);
    time.start.imply(meridiem, 0);
    auto merged =
        run(ENMergeDateTimeRefiner(), {at(u"tomorrow", {{day, 11}, {month, 3}}, dateTag), time});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].start.implied(meridiem), 0);
    EXPECT_EQ(merged[0].start.known(hour), 5);

    // A p.m. time whose hour is still on the 12-hour clock moves to the afternoon.
    time = at(u"5", {{hour, 5}, {meridiem, 1}}, timeTag);
    // A known meridiem of 1 with hour 5 gives hour 17, that is 5 + 12.
    merged =
        run(ENMergeDateTimeRefiner(), {at(u"tomorrow", {{day, 11}, {month, 3}}, dateTag), time});
    EXPECT_EQ(merged[0].start.known(hour), 17);
}

// "tomorrow 9pm-1am" ends at 1:00 on the day after tomorrow.
TEST_F(RefinerTest, MergeDateTimeOvernightRange) {
    // The time range ends at 1 after starting at 21, so its end moves to the next day, 12 March,
    // while the start stays on 11 March.
    text = u"tomorrow 9pm-1am";
    ParsedResult time = at(u"9pm-1am", {{hour, 21}, {minute, 0}, {meridiem, 1}}, timeTag);
    time.end = ParsedComponents({{hour, 1}, {minute, 0}, {meridiem, 0}}, ref);
    const auto merged =
        run(ENMergeDateTimeRefiner(),
            {at(u"tomorrow", {{year, 2027}, {month, 3}, {day, 11}}, dateTag), time});
    ASSERT_EQ(merged.size(), 1U);
    ASSERT_TRUE(merged[0].end);
    EXPECT_EQ(merged[0].start.date(), localDate(2027, 3, 11, 21));
    EXPECT_EQ(merged[0].end->date(), localDate(2027, 3, 12, 1));
    // The end's day becomes known, not just implied.
    EXPECT_EQ(merged[0].end->known(day), 12);
    EXPECT_EQ(merged[0].end->known(meridiem), 0);
}

// Each language's refiner accepts its own joining words: " in " stops the English merge, and the
// German and French refiners refuse the English " at ".
TEST_F(RefinerTest, MergeDateTimeNeedsADateAndATimeAndASeparator) {
    struct Case {
        std::shared_ptr<Refiner> refiner;
        const char16_t* between;
        bool merges;
    };
    const Case cases[] = {
        {std::make_shared<ENMergeDateTimeRefiner>(), u" at ", true},
        {std::make_shared<ENMergeDateTimeRefiner>(), u", ", true},
        {std::make_shared<ENMergeDateTimeRefiner>(), u"T", true},
        {std::make_shared<ENMergeDateTimeRefiner>(), u" ", true},
        {std::make_shared<ENMergeDateTimeRefiner>(), u" in ", false},
        {std::make_shared<DEMergeDateTimeRefiner>(), u" um ", true},
        {std::make_shared<DEMergeDateTimeRefiner>(), u" at ", false},
        {std::make_shared<FRMergeDateTimeRefiner>(), u" vers ", true},
        {std::make_shared<FRMergeDateTimeRefiner>(), u" at ", false},
    };
    for (const Case& c : cases) {
        // The separator sits between "tomorrow" and "5pm".
        text = std::u16string(u"tomorrow") + c.between + u"5pm";
        const auto merged = c.refiner->refine(
            text,
            {at(u"tomorrow", {{day, 11}, {month, 3}}, dateTag), at(u"5pm", {{hour, 17}}, timeTag)},
            {});
        EXPECT_EQ(merged.size(), c.merges ? 1U : 2U) << toUtf8(text);
    }
    // Two dates, or two times, stay apart.
    text = u"tomorrow at Friday";
    // Two dates are not merged, even with " at " between them.
    EXPECT_EQ(run(ENMergeDateTimeRefiner(),
                  {at(u"tomorrow", {{day, 11}, {month, 3}}), at(u"Friday", {{weekday, 5}})})
                  .size(),
              2U);
    // The same holds for two times.
    text = u"5pm at 6pm";
    EXPECT_EQ(
        run(ENMergeDateTimeRefiner(), {at(u"5pm", {{hour, 17}}), at(u"6pm", {{hour, 18}})}).size(),
        2U);
}

// A French casual date ("ce soir") counts as a date though it names an hour.
TEST_F(RefinerTest, FrenchMergeDateTimeTakesCasualDatesWithAnHour) {
    // "ce soir" carries a known hour of 20. The English refiner does not merge it with the time.
    // The French refiner does, and takes the hour 21 from "9h".
    text = u"ce soir à 9h";
    const ParsedResult evening =
        at(u"ce soir", {{hour, 20}, {day, 10}, {month, 3}}, {TagUnit::frCasualDateParser});
    const ParsedResult nine = at(u"9h", {{hour, 21}}, {TagUnit::frTimeExpressionParser});
    EXPECT_EQ(run(ENMergeDateTimeRefiner(), {evening, nine}).size(), 2U);
    const auto merged = run(FRMergeDateTimeRefiner(), {evening, nine});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].start.known(hour), 21);
    EXPECT_TRUE(merged[0].tags.contains(TagUnit::frMergeDateAndTimeRefiner));
}

// A relative result with no known values, followed by a specific date, merges with it. The merged
// result spans both, keeps the specific date's components and joins the tags of both, plus the
// refiner's tag.
TEST_F(RefinerTest, PrioritizeSpecificDateKeepsTheSpecificOne) {
    const TagSet relative{TagUnit::enRelativeDateFormatParser};
    text = u"next week on Monday 3 March";
    auto merged = run(
        ENPrioritizeSpecificDateRefiner(),
        {at(u"next week", {}, relative), at(u"Monday 3 March", {{weekday, 1}, {day, 3}, {month, 3}},
                                            {TagUnit::enMonthNameLittleEndianParser})});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].text, text);
    EXPECT_EQ(merged[0].start.knownValues(), (ComponentValues{{month, 3}, {day, 3}, {weekday, 1}}));
    EXPECT_EQ(merged[0].tags,
              (TagSet{TagUnit::enRelativeDateFormatParser, TagUnit::enMonthNameLittleEndianParser,
                      TagUnit::enPrioritizeSpecificDateRefiner}));

    // The earlier result wins when it is the more specific one of the same month.
    text = u"3 March 2027, next month";
    // "3 March 2027" and "next month" share month 3 and year 2027, so they merge and day 3 is
    // kept.
    merged = run(ENPrioritizeSpecificDateRefiner(),
                 {at(u"3 March 2027", {{day, 3}, {month, 3}, {year, 2027}}),
                  at(u"next month", {{month, 3}, {year, 2027}}, relative)});
    ASSERT_EQ(merged.size(), 1U);
    EXPECT_EQ(merged[0].start.known(day), 3);
    EXPECT_EQ(merged[0].text, text);

    // Different months, or no relative result: nothing merges.
    text = u"3 April 2027, next month";
    // Month 4 against month 3 keeps both results.
    EXPECT_EQ(run(ENPrioritizeSpecificDateRefiner(),
                  {at(u"3 April 2027", {{day, 3}, {month, 4}, {year, 2027}}),
                   at(u"next month", {{month, 3}, {year, 2027}}, relative)})
                  .size(),
              2U);
    text = u"next week on Monday";
    // Here "next week" has no relative-format tag, so nothing merges.
    EXPECT_EQ(run(ENPrioritizeSpecificDateRefiner(),
                  {at(u"next week", {}), at(u"Monday", {{weekday, 1}})})
                  .size(),
              2U);
}

TEST_F(RefinerTest, ForwardDateMovesPastDatesIntoTheFuture) {
    // Set before any at() call, because the results are built with it as their reference.
    ref = localDate(2027, 6, 9, 9); // a Wednesday
    const Options forward{{OptionType::forwardDate, 1}};
    text = u"May 5 - May 7, July 5, May 5 2027, Monday";
    ParsedResult may = at(u"May 5 - May 7", {{month, 5}, {day, 5}});
    may.end = ParsedComponents({{month, 5}, {day, 7}}, ref);
    ParsedResult monday = at(u"Monday", {{weekday, 1}});
    monday.start.imply(day, 7); // the nearest Monday, two days back
    monday.start.imply(month, 6);
    const std::vector<ParsedResult> results{may, at(u"July 5", {{month, 7}, {day, 5}}),
                                            at(u"May 5 2027", {{month, 5}, {day, 5}, {year, 2027}}),
                                            monday};

    // Without the forwardDate option, or with it set to 0, every result comes back equal to what
    // went in.
    EXPECT_EQ(run(ForwardDateRefiner(), results), results);
    // The option's value counts, not its presence.
    EXPECT_EQ(run(ForwardDateRefiner(), results, {{OptionType::forwardDate, 0}}), results);

    // May 5 to 7 has no year and lies before 9 June 2027, so both ends move to 2028 and the year
    // becomes an implied 2028.
    const auto forwarded = run(ForwardDateRefiner(), results, forward);
    EXPECT_EQ(forwarded[0].start.date(), localDate(2028, 5, 5, 12));
    EXPECT_EQ(forwarded[0].end->date(), localDate(2028, 5, 7, 12));
    EXPECT_EQ(forwarded[0].start.implied(year), 2028);
    EXPECT_TRUE(forwarded[0].tags.contains(TagUnit::forwardDateRefiner));
    EXPECT_EQ(forwarded[1], results[1]); // already ahead
    EXPECT_EQ(forwarded[2], results[2]); // the year is stated
    // The Monday implied as 7 June lies before the reference and moves forward one week, to 14
    // June.
    EXPECT_EQ(forwarded[3].start.date(), localDate(2027, 6, 14, 12));
    EXPECT_TRUE(forwarded[3].tags.contains(TagUnit::forwardDateRefiner));
}

// An offset is read from the text right after the time, as in "+0530", "UTC-3:00" or "gmt+01:00".
// +0530 gives 5×60+30 = 330 minutes. The two-digit "-08", the one-digit "+5" and an offset after "
// in " are not taken.
TEST_F(RefinerTest, ExtractTimezoneOffset) {
    struct Case {
        const char16_t* input;
        const char16_t* time;
        std::optional<int> offset;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"9:00 +0530 call", u"9:00", 330, u"9:00 +0530"},
        {u"9:00 UTC-3:00", u"9:00", -180, u"9:00 UTC-3:00"},
        {u"9:00 gmt+01:00", u"9:00", 60, u"9:00 gmt+01:00"},
        {u"9:00 -08", u"9:00", std::nullopt, u"9:00"},
        {u"9:00 +5", u"9:00", std::nullopt, u"9:00"},
        {u"9:00 in +0530", u"9:00", std::nullopt, u"9:00"},
    };
    for (const Case& c : cases) {
        text = c.input;
        ParsedResult time = at(c.time, {{hour, 9}}, timeTag);
        // The end is set so the test can check that the offset reaches both ends.
        time.end = ParsedComponents({{hour, 10}}, ref);
        const auto refined = run(ExtractTimezoneOffsetRefiner(), {time});
        EXPECT_EQ(refined[0].start.known(timeZoneOffset), c.offset) << toUtf8(text);
        EXPECT_EQ(refined[0].end->known(timeZoneOffset), c.offset) << toUtf8(text);
        // The matched offset joins the result's text, and the refiner's tag is added only when an
        // offset was found.
        EXPECT_EQ(refined[0].text, c.text);
        EXPECT_EQ(refined[0].tags.contains(TagUnit::extractTimezoneOffsetRefiner),
                  c.offset.has_value());
    }
    // A stated offset is kept.
    text = u"10:30Z +0100";
    // A result that already knows an offset keeps it, here 0, and its text is not extended over
    // "+0100".
    const auto refined =
        run(ExtractTimezoneOffsetRefiner(), {at(u"10:30Z", {{timeZoneOffset, 0}})});
    EXPECT_EQ(refined[0].start.known(timeZoneOffset), 0);
    EXPECT_EQ(refined[0].text, u"10:30Z");
}

// A known abbreviation after the time, in either case and optionally in parentheses, sets the
// offset for results tagged with the English or French time-expression parser. The German time tag
// and a date tag get none, nor do CHADT, "xyz" or the longer word ESTONIA.
TEST_F(RefinerTest, ExtractTimezoneAbbreviation) {
    struct Case {
        const char16_t* input;
        TagSet tags;
        std::optional<int> offset;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"5pm EST", timeTag, -300, u"5pm EST"},
        {u"5pm est", timeTag, -300, u"5pm est"},
        {u"5pm (CET) meeting", timeTag, 60, u"5pm (CET)"},
        {u"5pm ACDT", {TagUnit::frTimeExpressionParser}, 630, u"5pm ACDT"},
        {u"5pm CHADT", timeTag, std::nullopt, u"5pm"}, // five letters: no abbreviation
        {u"5pm xyz", timeTag, std::nullopt, u"5pm"},
        {u"5pm ESTONIA", timeTag, std::nullopt, u"5pm"},
        {u"5pm EST", dateTag, std::nullopt, u"5pm"},
        {u"5pm EST", {TagUnit::deTimeExpressionParser}, std::nullopt, u"5pm"},
    };
    for (const Case& c : cases) {
        text = c.input;
        const auto refined = run(ExtractTimezoneAbbrRefiner(), {at(u"5pm", {{hour, 17}}, c.tags)});
        // A case with no offset must leave the text at "5pm".
        EXPECT_EQ(refined[0].start.known(timeZoneOffset), c.offset) << toUtf8(text);
        EXPECT_EQ(refined[0].text, c.text);
    }
    // The lookup itself knows CHADT, 13×60+45 = 825 minutes, though the refiner does not take it
    // from the text. YEKT is 6×60 and ACDT is 10×60+30.
    EXPECT_EQ(ExtractTimezoneAbbrRefiner::offsetOfAbbreviation(u"CHADT"), 825);
    EXPECT_EQ(ExtractTimezoneAbbrRefiner::offsetOfAbbreviation(u"YEKT"), 360);
    EXPECT_EQ(ExtractTimezoneAbbrRefiner::offsetOfAbbreviation(u"ACDT"), 630);
}

// Texts made only of digits, dots and blanks are dropped, full-width digits and the empty text
// included, while "12pm", "12:30", "12.5." and "may" stay.
TEST_F(RefinerTest, UnlikelyFormatFilterDropsBareNumbers) {
    struct Case {
        const char16_t* text;
        bool kept;
    };
    const Case cases[] = {
        {u"12", false},   {u"3 . 5", false}, {u"3.5", false},  {u".5", false},   {u"", false},
        {u"１２", false}, {u"12pm", true},   {u"12:30", true}, {u"12.5.", true}, {u"may", true},
    };
    for (const Case& c : cases) {
        text = c.text;
        // The result has no components, so only its text is judged.
        const ParsedResult result(ref, 0, c.text);
        EXPECT_EQ(run(UnlikelyFormatFilter(), {result}).size(), c.kept ? 1U : 0U) << toUtf8(c.text);
    }
}
