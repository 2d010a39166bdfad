// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ImpossibleDateFilter.h"

#include <algorithm>

namespace tarvo::kairos {

namespace {

// Gregorian rule: 2028 and 2000 are leap years, while 2100 and 2027 are not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool dayExists(const ParsedComponents& components) {
    const std::optional<int> day = components.known(ComponentUnit::day);
    const std::optional<int> month = components.known(ComponentUnit::month);
    // With no written day or month, or with a month outside 1 to 12, there is nothing to check, so
    // the result is kept.
    if (!day || !month || *month < 1 || *month > 12)
        return true;
    // February gets 29 here, so 29 February passes whenever no year, written or implied, rules it
    // out.
    static constexpr int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int length = lengths[*month - 1];
    // get also takes an implied year, so a date that forward dating moved into a leap year keeps
    // its 29 February, while "29.2.2027" drops to 28 days and fails.
    const std::optional<int> year = components.get(ComponentUnit::year);
    if (*month == 2 && year && !isLeapYear(*year))
        length = 28;
    return *day >= 1 && *day <= length;
}

} // namespace

std::vector<ParsedResult> ImpossibleDateFilter::refine(std::u16string_view,
                                                       std::vector<ParsedResult> results,
                                                       const Options&) const {
    std::erase_if(results, [](const ParsedResult& result) {
        // A range is dropped whole when either its start or its end is impossible.
        return !dayExists(result.start) || (result.end && !dayExists(*result.end));
    });
    return results;
}

} // namespace tarvo::kairos
