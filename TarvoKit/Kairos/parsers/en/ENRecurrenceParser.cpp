// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENRecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

// Sunday is 0 through Saturday 6, and abbreviations map to the same value. The same table builds
// the pattern's weekday alternatives and is passed to readRepeatTail to read listed days.
const WordTable& weekdays() {
    static const WordTable table{
        {u"sunday", 0},   {u"sun", 0},  {u"monday", 1},    {u"mon", 1},    {u"tuesday", 2},
        {u"tue", 2},      {u"tues", 2}, {u"wednesday", 3}, {u"wed", 3},    {u"thursday", 4},
        {u"thu", 4},      {u"thur", 4}, {u"thurs", 4},     {u"friday", 5}, {u"fri", 5},
        {u"saturday", 6}, {u"sat", 6},
    };
    return table;
}

// "other" and "second" both mean every 2 units. The guard in extract also uses this table to spot
// an interval word standing right before an adverb.
const WordTable& intervals() {
    static const WordTable table{
        {u"other", 2}, {u"second", 2}, {u"third", 3},   {u"two", 2},     {u"three", 3},
        {u"four", 4},  {u"five", 5},   {u"six", 6},     {u"seven", 7},   {u"eight", 8},
        {u"nine", 9},  {u"ten", 10},   {u"eleven", 11}, {u"twelve", 12},
    };
    return table;
}

} // namespace

std::u16string ENRecurrenceParser::pattern() const {
    const std::u16string day = weekdays().group() + u"s?";
    // A weekday list joins days, each optionally plural, with commas, "and", "&" or "+".
    const std::u16string list = day + uR"((?:\s*(?:,|and|&|\+)\s*)" + day + u")*";
    // Groups: 2 the interval (word or one- or two-digit number with an optional ordinal suffix), 3
    // the unit after every/each, 4 a weekday list after every/each, 5 a single adverb such as
    // "daily", 6 a day of the month after "on", and 7 a weekday list after "on".
    return uR"((\W|^)(?:(?:every|each)\s+(?:()" + intervals().group() +
           uR"(|\d{1,2}(?:st|nd|rd|th)?)\s+)?(?:(day|week|month|year|weekday|workday|business\s+day)s?|()" +
           list +
           uR"())|(daily|weekly|monthly|yearly|annually|fortnightly|bi-?weekly|weekdays))(?:\s+on\s+(?:the\s+)?(?:(\d{1,2})(?:st|nd|rd|th)?|()" +
           list + uR"()))?(?=\W|$))";
}

bool ENRecurrenceParser::mayMatch(std::u16string_view text) const {
    // The words mirror the pattern's openings. A text with none of them cannot match.
    return ENText::mayContainWord(text, {"every", "each", "daily", "weekly", "monthly", "yearly",
                                         "annually", "fortnight", "weekdays"});
}

std::optional<ParsedResult> ENRecurrenceParser::extract(std::u16string_view text, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    // The rest of a phrase that did not read ("every 2 weekdays") is not a phrase of its own.
    if (match.matched(5)) {
        // The word just before the adverb is found by skipping spaces and tabs, then walking back
        // to the previous space or tab. A number, "every", "each", "other" or an interval word
        // there ("every third weekly") rejects the match.
        std::size_t before = static_cast<std::size_t>(match.start(5));
        while (before > 0 && (text[before - 1] == u' ' || text[before - 1] == u'\t'))
            --before;
        std::size_t wordStart = before;
        while (wordStart > 0 && text[wordStart - 1] != u' ' && text[wordStart - 1] != u'\t')
            --wordStart;
        const std::u16string previous = ENText::fold(text.substr(wordStart, before - wordStart));
        if (ENText::hasDecimalDigit(previous) || previous == u"every" || previous == u"each" ||
            previous == u"other" || intervals().lookup(previous))
            return std::nullopt;
    }
    RepeatPhrase phrase;
    if (match.matched(2)) {
        // An interval that cannot be read rejects the whole phrase.
        phrase.interval = repeatInterval(match.group(2), intervals());
        if (!phrase.interval)
            return std::nullopt;
    }
    // With a weekday list ("every Monday") neither group 3 nor 5 matched, and the weekdays are
    // left to readRepeatTail.
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(5));
    // The weekday test must come before the "week" prefix test, since "weekday(s)" also starts
    // with "week".
    if (unit.starts_with(u"weekday") || unit.starts_with(u"workday") ||
        unit.starts_with(u"business"))
        phrase.workingDays = true;
    else if (unit.starts_with(u"day") || unit == u"daily")
        phrase.unit = Frequency::daily;
    else if (unit.starts_with(u"week"))
        phrase.unit = Frequency::weekly;
    else if (unit.starts_with(u"month"))
        phrase.unit = Frequency::monthly;
    else if (unit.starts_with(u"year") || unit == u"annually")
        phrase.unit = Frequency::yearly;
    else if (unit.starts_with(u"fortnight") || unit.starts_with(u"bi")) {
        // Fortnightly and bi-weekly mean every two weeks, replacing any interval read above.
        phrase.unit = Frequency::weekly;
        phrase.interval = 2;
    }
    return readRepeatTail(std::move(phrase), ref, match, weekdays(), TagUnit::enRecurrenceParser);
}

} // namespace tarvo::kairos
