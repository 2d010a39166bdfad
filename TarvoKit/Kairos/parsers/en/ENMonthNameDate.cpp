// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENMonthNameDate.h"

#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

namespace tarvo::kairos {

namespace {

// The day from its digits when they matched, else from the ordinal word.
std::optional<int> dayOf(const RegexMatch& match, std::size_t dayGroup, std::size_t digitsGroup) {
    // The digits group holds "5" for "5th", without the suffix. An ordinal word such as "fifth"
    // goes through the word table instead.
    if (match.matched(digitsGroup))
        return ENText::decimalValue(match.group(digitsGroup));
    return ENConstants::ordinalWordValue(match.group(dayGroup));
}

} // namespace

std::optional<ParsedResult> readENMonthNameDate(Date ref, const RegexMatch& match,
                                                const ENMonthNameGroups& groups, bool writtenYear,
                                                std::optional<int> year, TagUnit tag) {
    const std::optional<int> month = ENConstants::monthOffset(match.group(groups.month));
    const std::optional<int> day = dayOf(match, groups.day, groups.dayDigits);
    // A month or day that does not read ends the match, for example an ordinal outside the table.
    if (!month || !day)
        return std::nullopt;

    ParsedResult result = Parser::resultFromMatch(ref, match);
    result.tags.insert(tag);
    ParsedComponents& start = result.start;
    start.assign(ComponentUnit::day, *day);
    start.assign(ComponentUnit::month, *month);
    if (writtenYear) {
        // A written year that does not read rejects the whole match rather than falling back to an
        // implied year.
        if (!year)
            return std::nullopt;
        start.assign(ComponentUnit::year, *year);
    } else {
        // With no year written, the year is implied as the one that puts the month and day nearest
        // to ref.
        start.imply(ComponentUnit::year, ENYear::nearest(ref, *month, *day));
    }
    // The weekday is assigned as written and is not checked against the date.
    if (match.matched(groups.weekday))
        start.assign(ComponentUnit::weekday,
                     ENConstants::weekdayOffset(match.group(groups.weekday)));
    if (match.matched(groups.endDay)) {
        const std::optional<int> endDay = dayOf(match, groups.endDay, groups.endDayDigits);
        if (!endDay)
            return std::nullopt;
        // The end starts as a copy of the start, so it keeps the month and year, and only its day
        // changes. For example, "5-7 May" ends on 7 May of the same year.
        result.end = start.clone();
        result.end->assign(ComponentUnit::day, *endDay);
    }
    return result;
}

} // namespace tarvo::kairos
