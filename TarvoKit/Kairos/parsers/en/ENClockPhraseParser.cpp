// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENClockPhraseParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockPhrase.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Hour words map to 1–12, "noon" to 12 and "midnight" to 0. The table's group() is spliced into
// both hour slots of the pattern.
const WordTable& hours() {
    static const WordTable table{
        {u"one", 1},     {u"two", 2},     {u"three", 3}, {u"four", 4},     {u"five", 5},
        {u"six", 6},     {u"seven", 7},   {u"eight", 8}, {u"nine", 9},     {u"ten", 10},
        {u"eleven", 11}, {u"twelve", 12}, {u"noon", 12}, {u"midnight", 0},
    };
    return table;
}

// "quarter" and "a quarter" both give 15, and the hyphenated and spaced "twenty-five" both give
// 25. Word minutes from eleven to nineteen are absent, so a phrase such as "eleven past" only
// reads with digits.
const WordTable& minutes() {
    static const WordTable table{
        {u"quarter", 15}, {u"a quarter", 15}, {u"half", 30},        {u"five", 5},
        {u"ten", 10},     {u"twenty", 20},    {u"twenty-five", 25}, {u"twenty five", 25},
        {u"one", 1},      {u"two", 2},        {u"three", 3},        {u"four", 4},
        {u"six", 6},      {u"seven", 7},      {u"eight", 8},        {u"nine", 9},
    };
    return table;
}

} // namespace

// The pattern has two branches. In the first, minutes, a direction and an hour fill groups 2–4. In
// the second, an hour before "o'clock" fills group 5. Group 6 (am/pm or a part of the day) is
// optional after either branch.
std::u16string ENClockPhraseParser::pattern() const {
    // Groups: 2 the minutes, 3 past/to, 4 the hour, 5 the hour before "o'clock", 6 the part of
    // the day.
    return uR"((\W|^)(?:at\s+)?(?:(a\s+quarter|twenty[\s-]five|)" + minutes().group() +
           uR"(|\d{1,2})(?:\s+minutes?)?\s+(past|after|to|before|till)\s+(\d{1,2}|)" +
           hours().group() + uR"()|()" + hours().group() +
           uR"()\s+o'?clock)(?:\s*(a\.m\.|p\.m\.|am|pm|in\s+the\s+(?:morning|afternoon|evening)|at\s+night))?(?=\W|$))";
}

// This is a cheap prefilter run before the regex. A false result skips the match, so it must
// accept every text the pattern can match.
bool ENClockPhraseParser::mayMatch(std::u16string_view text) const {
    // A direction word and an hour (digits or a word), or "o'clock".
    return ENText::mayContainWord(text, {"clock"}) ||
           (ENText::mayContainWord(text, {"past", "after", " to ", "before", "till"}) &&
            (ENText::hasDecimalDigit(text) ||
             ENText::mayContainWord(text,
                                    {"one", "two", "three", "four", "five", "six", "seven", "eight",
                                     "nine", "ten", "eleven", "twelve", "noon", "midnight"})));
}

std::optional<ParsedResult> ENClockPhraseParser::extract(std::u16string_view, Date ref,
                                                         const RegexMatch& match,
                                                         const Options&) const {
    // Hyphens and tabs become blanks, so "twenty-five" and "twenty\tfive" both look up as the
    // table key "twenty five".
    std::u16string minuteWord = ENText::fold(match.group(2));
    for (char16_t& c : minuteWord) {
        if (c == u'-' || c == u'\t')
            c = u' ';
    }
    // The hour comes from group 4 in the direction form and from group 5 in the o'clock form; it
    // may be digits or a word.
    const std::optional<int> hour =
        numberOrWord(ENText::fold(match.matched(4) ? match.group(4) : match.group(5)), hours());
    // Digit hours above 12 are rejected, so "quarter past 15" gives nothing. Hour 0 (from "0" or
    // "midnight") passes.
    if (!hour || *hour > 12)
        return std::nullopt;
    int minute = 0;
    int hourOfMinute = *hour;
    // Group 2 is set only in the direction branch; "seven o'clock" keeps minute 0.
    if (match.matched(2)) {
        const std::optional<int> amount = numberOrWord(minuteWord, minutes());
        // Amounts outside 1–30 are rejected, so "45 past 3" gives nothing.
        if (!amount || *amount < 1 || *amount > 30)
            return std::nullopt;
        const std::u16string direction = ENText::fold(match.group(3));
        if (direction == u"past" || direction == u"after") {
            minute = *amount;
        } else {
            // "5 to 6" and "ten to five" are ranges as often as times: before the hour only a
            // quarter, twenty or twenty-five, or a count of minutes, is a time.
            const bool saysMinutes =
                ENText::fold(match.group()).find(u"minute") != std::u16string::npos;
            if (!saysMinutes && *amount != 15 && *amount != 20 && *amount != 25)
                return std::nullopt;
            // For example, "quarter to 3" gives minute 60-15 = 45 and hour (3+11)%12 = 2, which is
            // 2:45.
            minute = 60 - *amount;
            // Twelve wraps without help: "quarter to 12" gives (12+11)%12 = 11.
            hourOfMinute = (*hour + 11) % 12;
            // One o'clock needs this case: "quarter to one" gives (1+11)%12 = 0, which becomes 12,
            // so the time is 12:45.
            if (hourOfMinute == 0 && *hour == 1)
                hourOfMinute = 12;
            // Midnight is hour 0: "quarter to midnight" would give (0+11)%12 = 11, so hour 23 is
            // set instead, giving 23:45.
            if (*hour == 0)
                hourOfMinute = 23;
        }
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enClockPhraseParser);
    // When group 6 did not match, an empty view goes in its place.
    return clockPhraseResult(std::move(result), hourOfMinute, minute,
                             match.matched(6) ? match.group(6) : std::u16string_view());
}

} // namespace tarvo::kairos
