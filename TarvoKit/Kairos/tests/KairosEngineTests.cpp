// SPDX-License-Identifier: GPL-3.0-or-later
#include "KairosTestSupport.h"

#include "TarvoKit/Kairos/Kairos.h"
#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"

#include <atomic>
#include <functional>

using namespace tarvo::kairos;
using tarvo::kairos::test::KairosTest;
using tarvo::kairos::test::localDate;
using enum tarvo::kairos::ComponentUnit;

namespace {

using Extractor = std::function<std::optional<ParsedResult>(Date, const RegexMatch&)>;

// A parser made of a pattern and an extract function, counting its runs.
class FakeParser : public Parser {
public:
    // The pattern and the extractor are supplied by each test. The strict flag goes to the Parser
    // base, whose strictMode() the engine uses to drop impossible dates.
    FakeParser(std::u16string pattern, Extractor extractor, Language language = Language::english,
               bool strictMode = false)
        : Parser(strictMode)
        , m_pattern(std::move(pattern))
        , m_extractor(std::move(extractor))
        , m_language(language) {}

    std::u16string pattern() const override { return m_pattern; }
    Language language() const override { return m_language; }
    // Ignores the text and the options. Each call to extract counts one match that the scan loop
    // passed on, declined ones included, and then hands only the reference and the match to the
    // extractor.
    std::optional<ParsedResult> extract(std::u16string_view, Date ref, const RegexMatch& match,
                                        const Options&) const override {
        ++runs;
        return m_extractor(ref, match);
    }

    // The counter is mutable because extract is const, and atomic so that it can be bumped from a
    // const parser.
    mutable std::atomic<int> runs = 0;

private:
    std::u16string m_pattern;
    Extractor m_extractor;
    Language m_language;
};

// Accepts every match with the usual conventions and the given tag.
Extractor accept(TagUnit tag = TagUnit::none) {
    // Treats group 1 as a prefix to leave out of the result. The index is the match start plus the
    // length of group 1, and the text is the match without it. For example, " ab" matched at 3 in
    // "xab ab" with a one-unit group 1 gives index 4 and text "ab".
    return [tag](Date ref, const RegexMatch& match) {
        ParsedResult result(ref, match.start() + match.length(1),
                            std::u16string(match.group().substr(match.length(1))));
        result.tags.insert(tag);
        return result;
    };
}

// Collect the text, or the index, of each result in result order so that a whole run can be
// compared against one vector.
std::vector<std::u16string> texts(const std::vector<ParsedResult>& results) {
    std::vector<std::u16string> out;
    for (const ParsedResult& result : results)
        out.push_back(result.text);
    return out;
}

std::vector<int> indices(const std::vector<ParsedResult>& results) {
    std::vector<int> out;
    for (const ParsedResult& result : results)
        out.push_back(result.index);
    return out;
}

} // namespace

class ScanLoopTest : public KairosTest {
protected:
    const Date ref = localDate(2027, 3, 10, 9);
};

// The search restarts at the end of each result as if the text began there, so "^" matches
// again: "abab" yields two results although the second "ab" follows a word character.
TEST_F(ScanLoopTest, ContinuesAfterAResultAsIfTheTextBeganThere) {
    // In "abab" the first match is at 0; the search then restarts at 2, where "^" matches again,
    // giving indices 0 and 2. In "xab ab" the first "ab" follows the word character "x" and is not
    // at a restart point, so only the "ab" after the space is found.
    const FakeParser parser(u"(\\W|^)(ab)", accept());
    const auto results = parser.execute(u"abab", ref, {});
    EXPECT_EQ(indices(results), (std::vector<int>{0, 2}));
    EXPECT_EQ(texts(parser.execute(u"xab ab", ref, {})), (std::vector<std::u16string>{u"ab"}));
}

TEST_F(ScanLoopTest, ADeclinedMatchMovesOnByOneCharacter) {
    // Declines "12" at 0; the search from 1 finds "2" then "34".
    const FakeParser parser(u"(^|\\s)(\\d+)", [](Date at, const RegexMatch& match) {
        // The whole number "12" is declined. The next search starts at index 1, where "^" anchors
        // before "2", so "2" is accepted as a result of its own.
        return match.group(2) == u"12" ? std::nullopt : accept()(at, match);
    });
    EXPECT_EQ(texts(parser.execute(u"12 34", ref, {})), (std::vector<std::u16string>{u"2", u"34"}));

    // A surrogate pair is one character: declining the match that starts with the emoji moves
    // past the whole pair, and "^" then anchors at "x".
    const FakeParser prefixed(u"(\\W|^)x", [](Date at, const RegexMatch& match) {
        // The emoji occupies units 0–1 and is the \W of group 1 in a match at 0, which is
        // declined. The scan moves to unit 2, not 1, where "^" matches with an empty group 1, so
        // the result index is 2.
        return match.length(1) > 0 ? std::nullopt : accept()(at, match);
    });
    EXPECT_EQ(indices(prefixed.execute(u"\U0001F600x", ref, {})), (std::vector<int>{2}));
}

TEST_F(ScanLoopTest, AMoveIndexMarkerSkipsWithoutAResult) {
    // A run of more than two numbers ("1/2/3/4") is skipped as a block.
    const FakeParser parser(u"(\\W|^)(\\d(?:/\\d)+)",
                            [](Date at, const RegexMatch& match) -> std::optional<ParsedResult> {
                                // "1/2/3/4" has a group 2 of 7 units, so
                                // moveIndexMarker(match.end()) resumes the scan after the whole
                                // block and adds no result. "5/6" has 3 units and is accepted.
                                if (match.group(2).size() > 3)
                                    return ParsedResult::moveIndexMarker(match.end());
                                return accept()(at, match);
                            });
    EXPECT_EQ(texts(parser.execute(u"1/2/3/4 5/6", ref, {})),
              (std::vector<std::u16string>{u"5/6"}));
}

TEST_F(ScanLoopTest, AResultThatDoesNotAdvanceCannotStallTheLoop) {
    // An empty result at the text start would restart the search at the same place forever.
    const FakeParser parser(u"a",
                            [](Date at, const RegexMatch&) { return ParsedResult(at, 0, u""); });
    // Every result lies at 0 with empty text. The loop still moves forward, so "aaaa" gives one
    // result and one extractor run for each of its four characters.
    const auto results = parser.execute(u"aaaa", ref, {});
    EXPECT_EQ(results.size(), 4U);
    EXPECT_EQ(parser.runs, 4);
}

// february(d) builds an extractor that forces year 2027, month 2 and the given day on every
// result. Outside strict mode, 30 February is kept; in strict mode it is dropped. 28 February
// survives both modes.
TEST_F(ScanLoopTest, StrictModeDropsImpossibleDates) {
    auto february = [](int dayOfMonth) {
        return [dayOfMonth](Date at, const RegexMatch& match) {
            std::optional<ParsedResult> result = accept()(at, match);
            result->start.assign(month, 2);
            result->start.assign(day, dayOfMonth);
            result->start.assign(year, 2027);
            return result;
        };
    };
    for (const bool strict : {false, true}) {
        EXPECT_EQ(
            FakeParser(u"x", february(30), Language::english, strict).execute(u"x", ref, {}).size(),
            strict ? 0U : 1U);
        EXPECT_EQ(
            FakeParser(u"x", february(28), Language::english, strict).execute(u"x", ref, {}).size(),
            1U);
    }
    // An impossible end drops the result too.
    const FakeParser ranged(
        u"x",
        [](Date at, const RegexMatch& match) {
            std::optional<ParsedResult> result = accept()(at, match);
            // The start stays valid, but an end of 31 February makes strict mode drop the whole
            // result.
            result->end = ParsedComponents({{month, 2}, {day, 31}}, at);
            return result;
        },
        Language::english, true);
    EXPECT_TRUE(ranged.execute(u"x", ref, {}).empty());
}

TEST_F(ScanLoopTest, ResultsQuoteLoneSurrogatesAsGiven) {
    const FakeParser parser(u"(\\W|^)(a.b)", accept());
    // The lone high surrogate 0xD800 is one unit that "." matches between "a" and "b". The result
    // starts at 2, and its text equals the input from there, surrogate included.
    const std::u16string text = u"x a\xD800"
                                u"b";
    const auto results = parser.execute(text, ref, {});
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].index, 2);
    EXPECT_EQ(results[0].text, text.substr(2));
}

class KairosParseTest : public KairosTest {
protected:
    const Date ref = localDate(2027, 3, 10, 9);
};

// An empty pattern would match anywhere, yet empty text yields no run at all (runs stays 0). The
// one-character text shows that the same parser does produce a result otherwise.
TEST_F(KairosParseTest, EmptyTextRunsNoParser) {
    auto parser = std::make_shared<FakeParser>(u"", accept());
    const Kairos kairos(ModeOption{{parser}, {}});
    EXPECT_TRUE(kairos.parse(u"", ref).empty());
    EXPECT_EQ(parser->runs, 0);
    EXPECT_EQ(kairos.parse(u"a", ref).size(), 1U);
}

// "late" is listed first, but its "b" at index 2 sorts after the two "a" results at 0. The tie
// between first and second keeps their order in the parser list.
TEST_F(KairosParseTest, SortsByIndexKeepingParserOrderOnTies) {
    auto late = std::make_shared<FakeParser>(u"(b)", accept(TagUnit::enWeekdayParser));
    auto first = std::make_shared<FakeParser>(u"(a)", accept(TagUnit::enCasualDateParser));
    auto second = std::make_shared<FakeParser>(u"(a)", accept(TagUnit::enCasualTimeParser));
    const Kairos kairos(ModeOption{{late, first, second}, {}});
    const auto results = kairos.parse(u"a b", ref);
    ASSERT_EQ(results.size(), 3U);
    EXPECT_TRUE(results[0].tags.contains(TagUnit::enCasualDateParser));
    EXPECT_TRUE(results[1].tags.contains(TagUnit::enCasualTimeParser));
    EXPECT_TRUE(results[2].tags.contains(TagUnit::enWeekdayParser));
}

TEST_F(KairosParseTest, RefinersRunInOrderOnTheSortedResults) {
    class Recorder : public Refiner {
    public:
        explicit Recorder(std::vector<int>* seen)
            : m_seen(seen) {}
        // Logs how many results it received and passes on all but the last. On three digits the
        // first refiner sees 3 and passes 2, and the second sees 2 and passes 1, which shows that
        // refiners run in list order and each one is fed the previous output.
        std::vector<ParsedResult> refine(std::u16string_view, std::vector<ParsedResult> results,
                                         const Options&) const override {
            m_seen->push_back(static_cast<int>(results.size()));
            results.pop_back();
            return results;
        }

    private:
        std::vector<int>* m_seen;
    };
    std::vector<int> seen;
    auto parser = std::make_shared<FakeParser>(u"\\d", accept());
    const Kairos kairos(ModeOption{
        {parser}, {std::make_shared<Recorder>(&seen), std::make_shared<Recorder>(&seen)}});
    EXPECT_EQ(kairos.parse(u"1 2 3", ref).size(), 1U);
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
}

// With a preferred language, the other languages only run when the first pass finds nothing or
// times only.
TEST_F(KairosParseTest, PreferredLanguageTwoPassRule) {
    // day(tag) assigns day 11, so its results count as dates. englishTime leaves the day
    // unassigned, so its results count as times only.
    auto day = [](TagUnit tag) {
        return [tag](Date at, const RegexMatch& match) {
            std::optional<ParsedResult> result = accept(tag)(at, match);
            result->start.assign(ComponentUnit::day, 11);
            return result;
        };
    };
    auto english =
        std::make_shared<FakeParser>(u"(\\W|^)(tomorrow)", day(TagUnit::enCasualDateParser));
    auto englishTime = std::make_shared<FakeParser>(u"(\\W|^)(\\d\\d:\\d\\d)",
                                                    accept(TagUnit::enTimeExpressionParser));
    auto german = std::make_shared<FakeParser>(u"(\\W|^)(heute)", day(TagUnit::deCasualDateParser),
                                               Language::german);
    auto spanish = std::make_shared<FakeParser>(u"(\\W|^)(hoy)", day(TagUnit::esCasualDateParser),
                                                Language::spanish);
    const Kairos kairos(ModeOption{{german, spanish, english, englishTime}, {}});
    struct Case {
        std::optional<Language> preferred;
        const char16_t* text;
        std::vector<std::u16string> found;
    };
    // With no preference, every language runs. With English preferred, "tomorrow" in the first
    // pass keeps German and Spanish out; when English finds nothing, or only "17:00", the other
    // languages run and their results join in index order. With German preferred, English still
    // runs in the first pass alongside German, while Spanish "hoy" is left out.
    const Case cases[] = {
        {std::nullopt, u"tomorrow heute hoy", {u"tomorrow", u"heute", u"hoy"}},
        {Language::english, u"tomorrow heute hoy", {u"tomorrow"}},
        {Language::english, u"heute hoy", {u"heute", u"hoy"}},
        {Language::german, u"tomorrow heute hoy", {u"tomorrow", u"heute"}},
        {Language::german, u"hoy", {u"hoy"}},
        {Language::english, u"nothing", {}},
        {Language::english, u"hoy 17:00", {u"hoy", u"17:00"}},
        {Language::english, u"tomorrow 17:00 hoy", {u"tomorrow", u"17:00"}},
    };
    for (const Case& c : cases) {
        // preferredLanguage is a static member of Kairos, so each case sets it before parsing, and
        // the value stays set after the loop.
        Kairos::preferredLanguage = c.preferred;
        EXPECT_EQ(texts(kairos.parse(c.text, ref)), c.found) << toUtf8(c.text);
    }
}

// A Kairos with no parsers or refiners still reads "tomorrow" through parseDate, giving 2027-03-11
// 12:00, and returns nullopt when the text holds no date.
TEST_F(KairosParseTest, ParseDateUsesTheSharedCasualParser) {
    const Kairos empty(ModeOption{});
    EXPECT_EQ(empty.parseDate(u"call mum tomorrow", ref), localDate(2027, 3, 11, 12));
    EXPECT_EQ(empty.parseDate(u"call mum", ref), std::nullopt);
}

TEST_F(KairosParseTest, SharedConfigurationsHoldTheirParsersAndRefinersInOrder) {
    const ModeOption casual = casualModeOption();
    const ModeOption strict = baseModeOption(true);
    // The parsers in running order, by language: the casual ones first, then those of both
    // configurations.
    const auto languages = [](const ModeOption& mode) {
        // Takes the first two letters of each parser's language name. The base string holds ten
        // "en", one "ja", then five each of "sp", "fr", "ge" and "ch", and any change to the
        // shared parser lists must update these strings.
        std::string out;
        for (const auto& parser : mode.parsers)
            out += toString(parser->language()).substr(0, 2);
        return out;
    };
    const std::string base = "enenenenenenenenenenjaspspspspspfrfrfrfrfrgegegegegechchchchch";
    EXPECT_EQ(languages(strict), base);
    // Repeat phrases, spoken clock times, period days, weekdays of a month, the Japanese and
    // Chinese calendar words and holidays come first, then the casual parsers of the six languages.
    EXPECT_EQ(languages(casual), std::string("engespfrjach") + "engespfr" + "engespfrjach" +
                                     "engespfrjach" + "jajach" + "engespfrjach" +
                                     "enenenenenenjaspspfrfrgegegege" + base);
    // Both configurations hold 16 refiners. Strict mode is set on every strict parser and on none
    // of the casual ones, and the last casual refiner is the UnlikelyFormatFilter.
    EXPECT_EQ(casual.refiners.size(), 16U);
    EXPECT_EQ(strict.refiners.size(), 16U);
    for (const auto& parser : strict.parsers)
        EXPECT_TRUE(parser->strictMode());
    for (const auto& parser : casual.parsers)
        EXPECT_FALSE(parser->strictMode());
    EXPECT_TRUE(dynamic_cast<const UnlikelyFormatFilter*>(casual.refiners.back().get()));
    // casual() returns the same object on every call.
    EXPECT_EQ(&Kairos::casual(), &Kairos::casual());
}
