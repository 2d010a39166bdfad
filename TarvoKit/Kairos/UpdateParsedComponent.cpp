// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/UpdateParsedComponent.h"

#include "TarvoKit/Kairos/Calendar.h"

#include <cstdlib>

namespace tarvo::kairos {

ParsedResult updateParsedComponent(ParsedResult result, Date ref, int offset,
                                   std::u16string_view modifier) {
    const int refWeekday = Calendar::weekday(ref);
    int target = offset;
    bool fixed = false;
    if (modifier == u"last" || modifier == u"past") {
        target = offset - 7;
        fixed = true;
    } else if (modifier == u"next") {
        target = offset + 7;
        fixed = true;
    } else if (modifier == u"after next") {
        target = offset + 14;
        fixed = true;
    } else if (modifier != u"this") {
        // Without a modifier, the candidate nearest the reference day wins, and the strict
        // comparison keeps the current week on a tie. For example, with a Monday (1) reference and
        // Saturday (6), |6-7-1| = 2 beats |6-1| = 5, so the target is -1, the Saturday before.
        // "this" skips this step.
        if (std::abs(offset - 7 - refWeekday) < std::abs(offset - refWeekday))
            target = offset - 7;
        else if (std::abs(offset + 7 - refWeekday) < std::abs(offset - refWeekday))
            target = offset + 7;
    }
    // If the day arithmetic fails, the reference date itself is used.
    const Date date = Calendar::add(ref, CalendarUnit::day, target - refWeekday).value_or(ref);
    const DateFields fields = Calendar::fields(date);
    // The weekday is always assigned. Day, month and year are assigned only after an explicit
    // modifier; otherwise they are implied, so later steps can replace them.
    result.start.assign(ComponentUnit::weekday, offset);
    if (fixed) {
        result.start.assign(ComponentUnit::day, fields.day);
        result.start.assign(ComponentUnit::month, fields.month);
        result.start.assign(ComponentUnit::year, fields.year);
    } else {
        result.start.imply(ComponentUnit::day, fields.day);
        result.start.imply(ComponentUnit::month, fields.month);
        result.start.imply(ComponentUnit::year, fields.year);
    }
    return result;
}

} // namespace tarvo::kairos
