// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/CasualDate.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::optional<ParsedResult> readCasualDate(Date ref, const RegexMatch& match,
                                           const CasualDateSyntax& syntax) {
    ParsedResult result = Parser::resultFromMatch(ref, match);
    const std::u16string lowerText = ENText::fold(result.text);
    // A null pattern never matches, so a language without that word skips its branch.
    const auto says = [&](const Regex* word) { return word && word->matches(lowerText); };
    const DateFields refFields = Calendar::fields(ref);
    std::optional<Date> date = ref;

    // The first matching pattern wins, so the order of these tests sets their priority.
    if (says(syntax.dayAfterTomorrow)) {
        // From 02:00 on, the day after tomorrow is two days ahead; at 01:30 it is one day ahead,
        // just as "tomorrow" then keeps today's date.
        date = Calendar::add(ref, CalendarUnit::day, refFields.hour > 1 ? 2 : 1);
    } else if (says(syntax.dayBeforeYesterday)) {
        date = Calendar::add(ref, CalendarUnit::day, -2);
    } else if (says(syntax.tonight)) {
        result.start.imply(ComponentUnit::hour, 22);
        result.start.imply(ComponentUnit::meridiem, 1);
    } else if (says(syntax.tomorrow)) {
        if (refFields.hour > 1)
            date = Calendar::add(ref, CalendarUnit::day, 1);
    } else if (says(syntax.yesterday)) {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (says(syntax.lastNight)) {
        // Midnight is implied. Up to 06:59 the date stays today, and from 07:00 it moves to
        // yesterday.
        result.start.imply(ComponentUnit::hour, 0);
        if (refFields.hour > 6)
            date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (says(syntax.now)) {
        result.start.implyTimeOf(ref);
    }
    // A failed date addition gives no result at all rather than a result carrying the reference
    // date.
    if (!date)
        return std::nullopt;

    // Tonight, now and unmatched text keep the reference date, which is assigned here as certain.
    result.start.assignDay(*date);
    result.tags.insert(syntax.tag);
    return result;
}

} // namespace tarvo::kairos
