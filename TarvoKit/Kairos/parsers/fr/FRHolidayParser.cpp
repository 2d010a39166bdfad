// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Names are keyed as written, with unaccented and hyphen-free variants listed as separate entries.
// Easter rules count days from Easter Sunday. For example, Vendredi saint is -2, Ascension +39 and
// Lundi de Pentecôte +50.
const HolidayTable& table() {
    static const HolidayTable holidays{
        {u"veille de noël", HolidayRule::fixed(12, 24)},
        {u"réveillon de noël", HolidayRule::fixed(12, 24)},
        {u"noël", HolidayRule::fixed(12, 25)},
        {u"noel", HolidayRule::fixed(12, 25)},
        {u"saint-sylvestre", HolidayRule::fixed(12, 31)},
        {u"saint sylvestre", HolidayRule::fixed(12, 31)},
        {u"réveillon du nouvel an", HolidayRule::fixed(12, 31)},
        {u"jour de l'an", HolidayRule::fixed(1, 1)},
        {u"nouvel an", HolidayRule::fixed(1, 1)},
        {u"épiphanie", HolidayRule::fixed(1, 6)},
        {u"chandeleur", HolidayRule::fixed(2, 2)},
        {u"saint-valentin", HolidayRule::fixed(2, 14)},
        {u"saint valentin", HolidayRule::fixed(2, 14)},
        {u"halloween", HolidayRule::fixed(10, 31)},
        {u"fête nationale", HolidayRule::fixed(7, 14)},
        {u"toussaint", HolidayRule::fixed(11, 1)},
        {u"armistice", HolidayRule::fixed(11, 11)},
        {u"fête du travail", HolidayRule::fixed(5, 1)},
        {u"pâques", HolidayRule::easter(0)},
        {u"paques", HolidayRule::easter(0)},
        {u"lundi de pâques", HolidayRule::easter(1)},
        {u"vendredi saint", HolidayRule::easter(-2)},
        {u"ascension", HolidayRule::easter(39)},
        {u"pentecôte", HolidayRule::easter(49)},
        {u"lundi de pentecôte", HolidayRule::easter(50)},
        {u"mardi gras", HolidayRule::easter(-47)},
        {u"fête des mères", HolidayRule{HolidayRule::Kind::frenchMothersDay}},
        {u"fete des meres", HolidayRule{HolidayRule::Kind::frenchMothersDay}},
        {u"fête des pères", HolidayRule::nthWeekday(6, 0, 3)},
        {u"fete des peres", HolidayRule::nthWeekday(6, 0, 3)},
        {u"nouvel an chinois", HolidayRule::lunar(1, 1)},
    };
    return holidays;
}

} // namespace

Language FRHolidayParser::language() const {
    return Language::french;
}

std::u16string FRHolidayParser::pattern() const {
    // Group 2 holds the holiday name; extract() reads its text and its span.
    return uR"((\W|^)()" + holidayGroup(table()) + uR"()(?=\W|$))";
}

bool FRHolidayParser::mayMatch(std::u16string_view text) const {
    // Some names hold a letter outside ASCII ("año", "épiphanie"): look for any accented one.
    for (const char16_t c : text) {
        // Covers Latin-1 letters such as "é" (U+00E9) and Latin Extended-A. Any text holding one
        // goes on to the pattern without the word check below.
        if (c >= 0xC0 && c <= 0x17F)
            return true;
    }
    // Four-letter stems of the unaccented names.
    return ENText::mayContainWord(text,
                                  {"armi", "asce", "chan", "fete", "hall", "jour", "lund", "mard",
                                   "noel", "nouv", "paqu", "pent", "sain", "tous", "veil", "vend"});
}

std::optional<ParsedResult> FRHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // Both steps must succeed: the name must have a rule, and holidayNamesTheDay must accept the
    // text around the name's span.
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::french))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frHolidayParser);
    // holidayResult turns the rule into a date relative to ref.
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
