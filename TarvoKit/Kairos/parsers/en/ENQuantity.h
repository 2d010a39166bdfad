// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarvo::kairos {

// The time units the English duration phrases name ("3 days", "half an hour").
enum class ENTimeUnit { second, minute, hour, day, week, month, year };

// The quantity of an English duration phrase: a count ("3", "three", "a", "a few") or a part
// of one unit ("half an hour", "3/4 h"), and the date it leads to from a reference date.
class ENQuantity {
public:
    // Reads the number group of the deadline, relative and time-ago patterns: an integer word,
    // "a"/"an" (1), anything with "few" (3), anything with "half", a fraction of quarters or
    // a half ("1/4", "1/2", "3/4"), or ASCII digits. An empty group counts 1 when emptyMeansOne
    // is set. Nothing when unreadable or beyond int.
    static std::optional<ENQuantity> read(std::u16string_view word, bool emptyMeansOne);
    // A written fraction of one unit: "1/4", "1/2", "3/4" (quarters and halves only).
    static std::optional<ENQuantity> fraction(std::u16string_view word);

    // The unit a unit word names: the first unit of `order` whose key ("second", "min",
    // "hour", "day", "week", "month", "year") the case-folded word contains; "h" and "hr(s)"
    // are hours.
    static std::optional<ENTimeUnit> unit(std::u16string_view word,
                                          std::initializer_list<ENTimeUnit> order);

    // A count of whole units, half a unit and quarters of one (for the other languages' words).
    static ENQuantity of(int count) { return ENQuantity(count, 0); }
    static ENQuantity half() { return ENQuantity(0, 2); }
    static ENQuantity quarters(int count) { return ENQuantity(0, count); }

    int count() const { return m_count; }

    // ref moved forwards (direction 1) or backwards (-1) by this many units, in calendar
    // arithmetic (a week is 7 days). A part of a unit is a fixed amount of a smaller one: of a
    // day 24 hours, of a week 7 days, of a month the days of ref's month, of a year 12 months,
    // of an hour 60 minutes, of a minute 60 seconds, of a second 1000 milliseconds (half a week
    // is 3 days and 12 hours). Nothing outside the calendar's range.
    std::optional<Date> shift(Date ref, ENTimeUnit unit, int direction) const;

private:
    ENQuantity(int count, int quarters)
        : m_count(count)
        , m_quarters(quarters) {}

    int m_count = 0;
    int m_quarters = 0; // a part of one unit, in quarters (0 for a count)
};

} // namespace tarvo::kairos
