// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DERecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

const WordTable& intervals() {
    // Holds the ordinal forms "zweite" and "dritte" beside the cardinals, so "jede zweite Woche"
    // and "alle drei Wochen" both set an interval.
    static const WordTable table{
        {u"zweite", 2}, {u"zweiten", 2}, {u"dritte", 3}, {u"dritten", 3}, {u"zwei", 2},
        {u"drei", 3},   {u"vier", 4},    {u"fünf", 5},   {u"sechs", 6},   {u"sieben", 7},
        {u"acht", 8},   {u"neun", 9},    {u"zehn", 10},  {u"elf", 11},    {u"zwölf", 12},
    };
    return table;
}

} // namespace

Language DERecurrenceParser::language() const {
    return Language::german;
}

std::u16string DERecurrenceParser::pattern() const {
    const std::u16string& day = DEConstants::weekdays().group();
    const std::u16string list = day + uR"((?:\s*(?:,|und|&|\+)\s*)" + day + u")*";
    const std::u16string plural =
        uR"((?:sonntag|montag|dienstag|mittwoch|donnerstag|freitag|samstag|sonnabend)s)";
    const std::u16string plurals = plural + uR"((?:\s*(?:,|und|&|\+)\s*)" + plural + u")*";
    // Group 2 is the interval, 3 the unit word, 4 a weekday list after "jede" or "alle", 5 an
    // adverb or plural weekdays, and 6 and 7 the optional day number or weekday list after "am" or
    // "den".
    return uR"((\W|^)(?:(?:jede[nrs]?|alle)\s+(?:()" + intervals().group() +
           uR"(|\d{1,2}\.?)\s+)?(?:(tag|woche|monat|jahr|werktag|arbeitstag)(?:es|en|e|n|s)?|()" +
           list +
           uR"())|(täglich|wöchentlich|monatlich|jährlich|werktags|zweiwöchentlich|vierzehntägig|)" +
           plurals + uR"())(?:\s+(?:jeweils\s+)?(?:am|den)\s+(?:(\d{1,2})\.?|()" + list +
           uR"()))?(?=\W|$))";
}

bool DERecurrenceParser::mayMatch(std::u16string_view text) const {
    // Besides "jede" and "alle", the stems include ASCII endings of the adverbs, such as "glich"
    // of "täglich", "hrlich" of "jährlich" and "gig" of "vierzehntägig".
    return ENText::mayContainWord(
        text, {"jede", "alle", "glich", "ntlich", "atlich", "hrlich", "tags", "gig"});
}

std::optional<ParsedResult> DERecurrenceParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    RepeatPhrase phrase;
    if (match.matched(2)) {
        phrase.interval = repeatInterval(match.group(2), intervals());
        if (!phrase.interval)
            return std::nullopt;
    }
    // Groups 3 and 5 lie in different alternatives, so at most one of them holds the word that
    // names the frequency.
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(5));
    // Prefix tests cover the inflected forms the pattern allows, such as "wochen" or "tages".
    // "monatlich" also starts with "monat", so it needs no test of its own.
    if (unit.starts_with(u"werktag") || unit.starts_with(u"arbeitstag"))
        phrase.workingDays = true;
    else if (unit.starts_with(u"tag") || unit == u"täglich")
        phrase.unit = Frequency::daily;
    else if (unit.starts_with(u"woche") || unit == u"wöchentlich")
        phrase.unit = Frequency::weekly;
    else if (unit.starts_with(u"monat"))
        phrase.unit = Frequency::monthly;
    else if (unit.starts_with(u"jahr") || unit == u"jährlich")
        phrase.unit = Frequency::yearly;
    else if (unit == u"zweiwöchentlich" || unit == u"vierzehntägig") {
        phrase.unit = Frequency::weekly;
        // These two adverbs set the interval themselves. They sit in group 5, so no group-2
        // interval can compete with them.
        phrase.interval = 2;
    } else if (match.matched(5)) {
        phrase.weekdays = weekdaysIn(match.group(5), DEConstants::weekdays());
        // A plural-weekday run that yields no weekdays rejects the whole match.
        if (phrase.weekdays.empty())
            return std::nullopt;
    }
    return readRepeatTail(std::move(phrase), ref, match, DEConstants::weekdays(),
                          TagUnit::deRecurrenceParser);
}

} // namespace tarvo::kairos
