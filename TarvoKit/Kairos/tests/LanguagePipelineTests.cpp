// SPDX-License-Identifier: GPL-3.0-or-later
// The other languages through the shared casual configuration, as quick entry runs it (English
// preferred): the second pass, merged dates and times, ranges, and hostile input.

#include "ENParserTestSupport.h"

#include <random>

namespace tarvo::kairos::test {
namespace {

// Runs the other languages through Kairos::casual() with English preferred, starting from
// KairosTest's Berlin zone and reset settings.
class LanguagePipeline : public KairosTest {
protected:
    void SetUp() override {
        // KairosTest::SetUp resets preferredLanguage to nullopt, so English has to be set after
        // it; tests that want every parser set it back to nullopt themselves.
        KairosTest::SetUp();
        Kairos::preferredLanguage = Language::english;
    }

    std::vector<ParsedResult> parse(std::u16string_view text) const {
        // Every parse uses the same reference and no options, which keeps the expected dates below
        // fixed.
        return Kairos::casual().parse(text, at("2027-03-10 09:00"), {});
    }
};

// One line's input, the UTF-16 offset and text of the one result expected in it, and its local
// start and end.
struct LineCase {
    std::u16string text;
    // Counts UTF-16 units: 9 for "Zahnarzt morgen Abend", because "Zahnarzt " is nine units long.
    int index;
    std::u16string found;
    std::string start;
    std::string end = {};
};

// One result per line, read as a native speaker reads it on Wednesday, 10 March 2027, 09:00.
TEST_F(LanguagePipeline, OneDatePerLine) {
    // Days count from Wednesday 10 March. "Montag Morgen" goes back two days to Monday 8 March,
    // and "hace 2 días" also lands on 8 March. "il y a 3 jours" lands on 7 March, "el viernes
    // pasado" on Friday 5 March, and "下星期三" on next week's Wednesday, 17 March. Phrases that name
    // no time take the default noon.
    const std::vector<LineCase> cases = {
        {u"morgen um 9 Uhr", 0, u"morgen um 9 Uhr", "2027-03-11 09:00:00"},
        {u"Zahnarzt morgen Abend", 9, u"morgen Abend", "2027-03-11 18:00:00"},
        {u"Montag Morgen", 0, u"Montag Morgen", "2027-03-08 06:00:00"},
        {u"Freitag um 14 Uhr", 0, u"Freitag um 14 Uhr", "2027-03-12 14:00:00"},
        {u"3. Mai bis 5. Mai", 0, u"3. Mai bis 5. Mai", "2027-05-03 12:00:00",
         "2027-05-05 12:00:00"},
        {u"el 3 de mayo", 3, u"3 de mayo", "2027-05-03 12:00:00"},
        {u"el 3 de mayo a las 10", 3, u"3 de mayo a las 10", "2027-05-03 10:00:00"},
        {u"hace 2 días", 0, u"hace 2 días", "2027-03-08 12:00:00"},
        {u"el viernes pasado", 3, u"viernes pasado", "2027-03-05 12:00:00"},
        {u"demain à 14h30", 0, u"demain à 14h30", "2027-03-11 14:30:00"},
        {u"il y a 3 jours", 0, u"il y a 3 jours", "2027-03-07 12:00:00"},
        {u"lundi à vendredi", 0, u"lundi à vendredi", "2027-03-08 12:00:00", "2027-03-12 12:00:00"},
        {u"明日", 0, u"明日", "2027-03-11 12:00:00"},
        {u"平成30年5月1日", 0, u"平成30年5月1日", "2018-05-01 12:00:00"},
        {u"5月1日から5月3日", 0, u"5月1日から5月3日", "2027-05-01 12:00:00", "2027-05-03 12:00:00"},
        {u"下星期三", 0, u"下星期三", "2027-03-17 12:00:00"},
        {u"明天下午3点", 0, u"明天下午3点", "2027-03-11 15:00:00"},
        {u"下星期三下午3点开会", 0, u"下星期三下午3点", "2027-03-17 15:00:00"},
        {u"Mañana a las 5 de la tarde sacar la basura", 0, u"Mañana a las 5 de la tarde",
         "2027-03-11 17:00:00"},
        {u"Laver la voiture après-demain", 17, u"après-demain", "2027-03-12 12:00:00"},
        {u"明日の午後5時に洗車", 0, u"明日の午後5時", "2027-03-11 17:00:00"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        const std::vector<ParsedResult> results = parse(c.text);
        // Exactly one result is required, so a second match anywhere in the line fails the case.
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].index, c.index);
        EXPECT_EQ(toUtf8(results[0].text), toUtf8(c.found));
        EXPECT_EQ(localText(results[0].start.date()), c.start);
        // A missing end compares as the empty string, so single dates match LineCase's default
        // end.
        EXPECT_EQ(results[0].end ? localText(results[0].end->date()) : std::string(), c.end);
    }
}

// With English preferred the other languages are read only when English finds nothing.
TEST_F(LanguagePipeline, OtherLanguagesRunOnlyWhenEnglishFindsNothing) {
    // English reads "tomorrow", so the German "morgen" after it is not read, and the only result
    // carries the English casual tag.
    std::vector<ParsedResult> results = parse(u"tomorrow morgen");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].text, u"tomorrow");
    EXPECT_TRUE(results[0].tags.contains(TagUnit::enCasualDateParser));

    // Lines without a date stay without one in every language.
    for (const char16_t* line : {u"Do laundry", u"Remind Sam about the rent", u"So tired"})
        EXPECT_TRUE(parse(line).empty()) << toUtf8(line);

    // English finds nothing in this line, so the German casual parser gets to read "morgen".
    results = parse(u"Milch kaufen morgen");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].tags.contains(TagUnit::deCasualDateParser));

    // Without a preferred language every parser runs; the longer German phrase wins.
    Kairos::preferredLanguage = std::nullopt;
    results = parse(u"heute Morgen");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].text, u"heute Morgen");
}

TEST_F(LanguagePipeline, ErasBeforeChrist) {
    // All parsers run, so each language's era marker is reached; a year before Christ comes out
    // negative, "44 v. Chr." giving -44.
    Kairos::preferredLanguage = std::nullopt;
    const std::vector<std::pair<std::u16string, int>> cases = {
        {u"15. März 44 v. Chr.", -44},     {u"15. März 44 n. Chr.", 44},
        {u"15 de marzo de 44 a. C.", -44}, {u"15 de marzo de 44 d. C.", 44},
        {u"15 mars 44 AC", -44},
    };
    for (const auto& [text, year] : cases) {
        const std::vector<ParsedResult> results = parse(text);
        ASSERT_EQ(results.size(), 1U) << toUtf8(text);
        // The era marker belongs to the match, so the result covers the whole line.
        EXPECT_EQ(results[0].text, text);
        EXPECT_EQ(results[0].start.known(ComponentUnit::year), year) << toUtf8(text);
    }
}

// Long runs of digits, numerals, blanks and the languages' words end quickly with valid results.
TEST_F(LanguagePipeline, HostileInput) {
    // With no preferred language every parser sees each input, not only English.
    Kairos::preferredLanguage = std::nullopt;
    std::vector<std::u16string> inputs;
    // Long runs of one numeral character, then full-width digits on both sides of 月.
    inputs.emplace_back(std::u16string(100000, u'一'));
    inputs.emplace_back(std::u16string(100000, u'十'));
    inputs.emplace_back(std::u16string(50000, u'５') + u"月" + std::u16string(50000, u'１'));
    std::u16string clock;
    while (clock.size() < 100000)
        clock += u"二十点半到";
    inputs.push_back(clock);
    // Long gaps of blanks between a relative word and the word that follows it.
    inputs.emplace_back(u"in" + std::u16string(100000, u' ') + u"Tagen");
    inputs.emplace_back(u"hace" + std::u16string(100000, u' ') + u"x");
    // Unpaired high surrogates separate 下 from 星期三; the U+DC00 entry in words adds lone low
    // surrogates to the mixed input as well.
    inputs.emplace_back(u"下" + std::u16string(100000, u'\xD800') + u"星期三");
    inputs.emplace_back(std::u16string(100000, u'9') + u"点");
    const char16_t* words[] = {
        u"morgen", u"um", u"9",      u"Uhr",    u"bis",  u"3.",     u"Mai", u"el",  u"de", u"mayo",
        u"a las",  u"à",  u"14h",    u"demain", u"明天", u"下午",   u"3点", u"半",  u"到", u"年",
        u"月",     u"日", u"星期三", u"平成",   u" ",    u"\xDC00", u"ß",   u"二十"};
    // A fixed seed produces the same mixed input on every run, so a failure can be repeated.
    std::mt19937 random(20270310);
    std::u16string mixed;
    while (mixed.size() < 100000) {
        mixed += words[random() % std::size(words)];
        // Two words in three are followed by a space; the rest run together.
        mixed += random() % 3 ? u" " : u"";
    }
    inputs.push_back(mixed);

    for (const std::u16string& input : inputs) {
        // Both configurations run with forwardDate set, so the forward refiner handles every
        // result too.
        for (const Kairos* kairos : {&Kairos::casual(), &Kairos::strict()}) {
            const std::vector<ParsedResult> results =
                kairos->parse(input, at("2027-03-10 09:00"), {{OptionType::forwardDate, 1}});
            int previousIndex = 0;
            for (const ParsedResult& result : results) {
                // Results must come in non-decreasing order of index.
                EXPECT_GE(result.index, previousIndex);
                previousIndex = result.index;
                // ASSERT stops at the first result that runs past the input, which keeps the
                // substr below in range; substr throws when its start lies past the end.
                ASSERT_LE(static_cast<std::size_t>(result.endIndex()), input.size());
                // The reported text must be the input found at its index; date() is then called so
                // that every result's components are also turned into an instant.
                EXPECT_EQ(result.text,
                          input.substr(static_cast<std::size_t>(result.index), result.text.size()));
                (void)result.start.date();
            }
        }
    }
}

} // namespace
} // namespace tarvo::kairos::test
