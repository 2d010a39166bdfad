// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"

#include <cstddef>
#include <optional>

namespace tarvo::kairos {

// Where an English month-name date keeps its parts in a match ("Monday, 5th of May" and "May
// 5th" order them differently); group 1 is the boundary before.
struct ENMonthNameGroups {
    std::size_t weekday;
    std::size_t day;       // digits or an ordinal word ("fifth")
    std::size_t dayDigits; // the day's digits without "st"/"th", when written so
    std::size_t endDay;    // the end of a range ("5-7 May")
    std::size_t endDayDigits;
    std::size_t month;
};

// Reads an English month-name date: day, month, the end day of a range, the weekday when
// written, and the year when written (`writtenYear` set: `year` is its reading, nothing when
// it does not read) or else the year that puts the date nearest to ref (implied).
std::optional<ParsedResult> readENMonthNameDate(Date ref, const RegexMatch& match,
                                                const ENMonthNameGroups& groups, bool writtenYear,
                                                std::optional<int> year, TagUnit tag);

} // namespace tarvo::kairos
