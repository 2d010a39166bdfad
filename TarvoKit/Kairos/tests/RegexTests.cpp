// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TextUtils.h"

#include <gtest/gtest.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

using namespace tarvo::kairos;

namespace {

// Whether ICU's own engine matches the one-character subject with the pattern.
bool icuMatches(const icu::RegexPattern& pattern, char16_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString subject(c);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(subject, status));
    return matcher->matches(status);
}

} // namespace

// The shorthand classes must give ICU's answer for every BMP character, since the patterns were
// written against ICU (PCRE2's own \w, for example, takes "²" and misses combining marks).
TEST(RegexTest, ShorthandClassesAgreeWithIcuOnEveryBmpCharacter) {
    for (const char16_t* shorthand : {u"\\w", u"\\W", u"\\s", u"\\S", u"\\d", u"[^\\w\\s]"}) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> icu(icu::RegexPattern::compile(
            icu::UnicodeString(shorthand), UREGEX_CASE_INSENSITIVE, parseError, status));
        ASSERT_TRUE(U_SUCCESS(status));
        const Regex ours(std::u16string(u"^") + shorthand + u"$");
        int mismatches = 0;
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const char16_t unit = static_cast<char16_t>(c);
            const bool expected = icuMatches(*icu, unit);
            if (ours.matches(std::u16string_view(&unit, 1)) != expected && ++mismatches <= 5)
                ADD_FAILURE() << toUtf8(shorthand) << " differs from ICU at U+" << std::hex
                              << static_cast<unsigned>(c);
        }
        EXPECT_EQ(mismatches, 0) << toUtf8(shorthand);
    }
}

TEST(RegexTest, IcuSemanticsThatMatterToDatePatterns) {
    struct Case {
        const char16_t* pattern;
        const char16_t* text;
        bool matches;
    };
    const Case cases[] = {
        // A combining mark is a word character: "e\u0301" is one word, not "e" then a boundary.
        {u"(\\W|^)now", u"cafe\u0301now", false},
        {u"(\\W|^)now", u"\u00B2now", true}, // superscript two is not a word character in ICU
        {u"(\\W|^)now", u"\u00BDnow", true},
        {u"(\\W|^)now", u"\u180Enow", true},
        {u"now(?=\\s)", u"now\u180E", false}, // U+180E is not white space in ICU
        {u"now(?=\\s)", u"now\u0085", true},
        // "$" also matches before a final line terminator of any kind.
        {u"now$", u"now\r", true},
        {u"now$", u"now\u2028", true},
        {u"now$", u"now\r\n", true},
        {u"now$", u"now\n\n", false},
        // Case-insensitive on non-ASCII letters.
        {u"^MÄRZ$", u"märz", true},
        {u"^été$", u"ÉTÉ", true},
        // ICU folds literal text fully: ligatures and sharp s.
        {u"^first$", u"\uFB01rst", true},
        {u"^past$", u"pa\uFB06", true},
        {u"^strasse$", u"straße", true},
        {u"^straße$", u"STRASSE", true},
    };
    for (const Case& c : cases) {
        const Regex::FullCaseFoldingScope scope(c.text);
        EXPECT_EQ(Regex(c.pattern).matches(c.text), c.matches)
            << toUtf8(c.pattern) << " on " << toUtf8(c.text);
    }
}

TEST(RegexTest, SearchFromAnOffsetTreatsItAsTheStartOfTheSubject) {
    const Regex prefixed(u"(\\W|^)(now)");
    const std::u16string text = u"xnow";
    // From 1, "^" holds at "now" and the "x" before it is not seen.
    const auto match = prefixed.firstMatch(text, 1);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start(), 1);
    EXPECT_EQ(match->length(1), 0);
    EXPECT_EQ(match->group(2), u"now");
    // From 0 the "x" is a word character before "now": no match.
    EXPECT_FALSE(prefixed.firstMatch(text, 0));

    const Regex lookbehind(u"(?<=x)now");
    EXPECT_TRUE(lookbehind.firstMatch(text, 0));
    EXPECT_FALSE(lookbehind.firstMatch(text, 1));
    EXPECT_FALSE(prefixed.firstMatch(text, 5));
}

TEST(RegexTest, UnmatchedAndEmptyGroupsAreDistinct) {
    const Regex regex(u"(a)?(b*)c");
    const auto match = regex.firstMatch(u"zc");
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->matched(1));
    EXPECT_EQ(match->start(1), -1);
    EXPECT_EQ(match->group(1), u"");
    EXPECT_TRUE(match->matched(2));
    EXPECT_EQ(match->start(2), 1);
    EXPECT_EQ(match->length(2), 0);
    EXPECT_FALSE(match->matched(3));
}

TEST(RegexTest, PositionsAreUtf16Units) {
    const Regex regex(u"(\\W|^)(tomorrow)");
    const auto plain = regex.firstMatch(u"\U0001F600 tomorrow");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->start(2), 3);
    // The ICU engine (full case folding) reports the same positions.
    const std::u16string text = u"\U0001F600 \uFB01 tomorrow";
    const Regex::FullCaseFoldingScope scope(text);
    const auto match = regex.firstMatch(text);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start(2), 5);
}

TEST(RegexTest, InvalidPatternIsAProgrammingError) {
    EXPECT_THROW(Regex(u"(unclosed"), std::logic_error);
    EXPECT_THROW(Regex(u"[\\W]"), std::logic_error);
}

TEST(RegexTest, PathologicalBacktrackingEndsWithoutAMatch) {
    // Nested quantifiers over a long run of blanks: exponential without a step limit.
    const Regex regex(u"(\\s*\\s*)*x");
    const std::u16string blanks(5000, u' ');
    EXPECT_FALSE(regex.firstMatch(blanks));
}
