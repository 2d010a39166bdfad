// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Names are lowercase. Each spelling, with or without an apostrophe or period, needs its own
// entry. fixed takes a month and a day. easter takes days from Easter Sunday: -2 for Good Friday,
// -46 for Ash Wednesday, 49 for Pentecost. nthWeekday's middle number follows the weekday table (0
// is Sunday, 4 is Thursday), so Thanksgiving is the fourth Thursday of November. A count of -1 is
// used for Memorial Day's last Monday of May.
const HolidayTable& table() {
    static const HolidayTable holidays{
        {u"christmas eve", HolidayRule::fixed(12, 24)},
        {u"christmas", HolidayRule::fixed(12, 25)},
        {u"christmas day", HolidayRule::fixed(12, 25)},
        {u"xmas", HolidayRule::fixed(12, 25)},
        {u"boxing day", HolidayRule::fixed(12, 26)},
        {u"new year's eve", HolidayRule::fixed(12, 31)},
        {u"new years eve", HolidayRule::fixed(12, 31)},
        {u"new year's day", HolidayRule::fixed(1, 1)},
        {u"new years day", HolidayRule::fixed(1, 1)},
        {u"valentine's day", HolidayRule::fixed(2, 14)},
        {u"valentines day", HolidayRule::fixed(2, 14)},
        {u"st. patrick's day", HolidayRule::fixed(3, 17)},
        {u"st patrick's day", HolidayRule::fixed(3, 17)},
        {u"halloween", HolidayRule::fixed(10, 31)},
        {u"independence day", HolidayRule::fixed(7, 4)},
        {u"fourth of july", HolidayRule::fixed(7, 4)},
        {u"veterans day", HolidayRule::fixed(11, 11)},
        {u"easter", HolidayRule::easter(0)},
        {u"easter sunday", HolidayRule::easter(0)},
        {u"good friday", HolidayRule::easter(-2)},
        {u"easter monday", HolidayRule::easter(1)},
        {u"ash wednesday", HolidayRule::easter(-46)},
        {u"pentecost", HolidayRule::easter(49)},
        {u"whitsun", HolidayRule::easter(49)},
        {u"thanksgiving", HolidayRule::nthWeekday(11, 4, 4)},
        {u"thanksgiving day", HolidayRule::nthWeekday(11, 4, 4)},
        {u"mother's day", HolidayRule::nthWeekday(5, 0, 2)},
        {u"mothers day", HolidayRule::nthWeekday(5, 0, 2)},
        {u"father's day", HolidayRule::nthWeekday(6, 0, 3)},
        {u"fathers day", HolidayRule::nthWeekday(6, 0, 3)},
        {u"memorial day", HolidayRule::nthWeekday(5, 1, -1)},
        {u"labor day", HolidayRule::nthWeekday(9, 1, 1)},
        {u"labour day", HolidayRule::nthWeekday(9, 1, 1)},
        {u"martin luther king day", HolidayRule::nthWeekday(1, 1, 3)},
        {u"chinese new year", HolidayRule::lunar(1, 1)},
        {u"lunar new year", HolidayRule::lunar(1, 1)},
    };
    return holidays;
}

} // namespace

// Group 2 is the holiday name, built by holidayGroup from every table entry.
std::u16string ENHolidayParser::pattern() const {
    return uR"((\W|^)()" + holidayGroup(table()) + uR"()(?=\W|$))";
}

// Each word is the start of a holiday name: "boxi" for Boxing Day, "four" for Fourth of July,
// "new" for the New Year entries. A new holiday needs its start added here, or this prefilter
// skips texts naming it.
bool ENHolidayParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text,
                                  {"ash",  "boxi", "chin", "chri", "east", "fath", "four", "good",
                                   "hall", "inde", "labo", "luna", "mart", "memo", "moth", "new",
                                   "pent", "st",   "st.",  "than", "vale", "vete", "whit", "xmas"});
}

std::optional<ParsedResult> ENHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // The name must have a rule, and holidayNamesTheDay, given group 2's start and end in the
    // text, must accept it. Otherwise there is no result.
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::english))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enHolidayParser);
    // holidayResult turns the rule and ref into the date.
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
