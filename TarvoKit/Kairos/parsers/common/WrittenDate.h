// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"
#include "TarvoKit/Kairos/parsers/common/WordTable.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

enum class Era { none, anno, beforeChrist };

// The year written with a month name: digits of any script, with an era ("v. Chr." negates)
// or without one, where a single digit is not a year and two digits are 20xx.
std::optional<int> writtenYear(std::u16string_view digits, Era era);

// A day-before-month date from a month-name match: day (and the end day of a range such as
// "3.-5. Mai"), month, and the year when written, else the year that puts the date nearest to
// ref (implied). The weekday is assigned when given. Nothing for a day outside 1-31.
std::optional<ParsedResult> monthNameDate(ParsedResult result, Date ref, int day,
                                          std::optional<int> endDay, int month,
                                          std::optional<int> year, std::optional<int> weekday);

// How a day-first numeric date ("24/12/2027", "24.12.") may be written in one language.
struct NumericDateSyntax {
    TagUnit tag = TagUnit::none;
    const WordTable* weekdays = nullptr;
    // Whether a date without a year must be written with a slash ("24/12"), as in English:
    // "3.5" and "3-5" are then numbers. Otherwise it must end in a period ("24.12."), as
    // German writes it.
    bool yearlessNeedsSlash = true;
};

// Reads a day-first numeric date with groups 1 opening, 2 weekday, 3 day, 4 month, 5 year,
// 6 closing, in the way English numeric dates are read: a run such as "1/2/3/4" is skipped as a
// block, decimals and version numbers ("3.14", "1.2.3") are not dates, a month above 12 with a
// day up to 12 swaps the two, two-digit years are 1951-2050.
std::optional<ParsedResult> readDayFirstNumericDate(std::u16string_view text, Date ref,
                                                    const RegexMatch& match,
                                                    const NumericDateSyntax& syntax);

// A result covering the whole match (for patterns whose first group is part of the date).
ParsedResult wholeMatchResult(Date ref, const RegexMatch& match);

} // namespace tarvo::kairos
