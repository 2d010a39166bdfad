// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/Language.h"
#include "TarvoKit/Kairos/ParsedResult.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::kairos {

// When a holiday falls in a given year.
struct HolidayRule {
    enum class Kind {
        fixed,            // month and day
        easter,           // Easter Sunday moved by `offset` days (Good Friday -2, Pentecost 49)
        nthWeekday,       // the `nth` `weekday` (0 Sunday) of `month`; nth -1 is the last
        lunar,            // month and day of the Chinese calendar, moved by `offset` days
        frenchMothersDay, // last Sunday of May, or the first of June when Pentecost takes it
    };
    Kind kind = Kind::fixed;
    int month = 1;
    int day = 1;
    int weekday = 0;
    int nth = 1;
    int offset = 0;

    static HolidayRule fixed(int month, int day) { return {Kind::fixed, month, day, 0, 1, 0}; }
    static HolidayRule easter(int offset) { return {Kind::easter, 1, 1, 0, 1, offset}; }
    static HolidayRule nthWeekday(int month, int weekday, int nth) {
        return {Kind::nthWeekday, month, 1, weekday, nth, 0};
    }
    static HolidayRule lunar(int month, int day, int offset = 0) {
        return {Kind::lunar, month, day, 0, 1, offset};
    }
};

// One language's holidays: the names as they are written (lower case, longest spelling first
// is not needed) and their rules.
using HolidayTable = std::vector<std::pair<std::u16string_view, HolidayRule>>;

// "(?:name|name|...)" for a pattern, longest first.
std::u16string holidayGroup(const HolidayTable& table);

// The rule of a holiday name (compared case-folded), if the table has it.
std::optional<HolidayRule> holidayRule(const HolidayTable& table, std::u16string_view name);

// The holiday's date (year, month, day) in a Gregorian year, if the calendar can compute it.
std::optional<std::array<int, 3>> holidayDay(const HolidayRule& rule, int year);

// Whether a holiday name found at [start, end) names the day rather than a kind of thing: in
// English a name followed by another word ("Christmas shopping", "Easter brunch") is an
// attribute, unless the word is a time or joins a time ("Easter at 11"); in Spanish and French
// one after "de"/"del"/"du"/"d'" is ("regalos de Navidad", "sapin de Noël"). German writes
// such attributes as one word ("Weihnachtsfeier"); Japanese and Chinese are not checked.
bool holidayNamesTheDay(std::u16string_view text, std::size_t start, std::size_t end,
                        Language language);

// The result dated to the holiday's next day on or after the reference day (day, month and
// year known, the time implied).
std::optional<ParsedResult> holidayResult(ParsedResult result, Date ref, const HolidayRule& rule);

} // namespace tarvo::kairos
