// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarvo::kairos {

// The time units the English duration phrases name ("3 days", "half an hour").
enum class ENTimeUnit { second, minute, hour, day, week, month, year };

// The quantity of an English duration phrase: a count ("3", "three", "a", "a few") or half a
// unit ("half an hour"), and the date it leads to from a reference date.
class ENQuantity {
public:
    // Reads the number group of the deadline, relative and time-ago patterns: an integer word,
    // "a"/"an" (1), anything with "few" (3), anything with "half", or ASCII digits. An empty
    // group counts 1 when emptyMeansOne is set. Nothing when unreadable or beyond int.
    static std::optional<ENQuantity> read(std::u16string_view word, bool emptyMeansOne);

    // The unit a unit word names: the first unit of `order` whose key ("second", "min",
    // "hour", "day", "week", "month", "year") the case-folded word contains.
    static std::optional<ENTimeUnit> unit(std::u16string_view word,
                                          std::initializer_list<ENTimeUnit> order);

    // A count of whole units, and half a unit (for the other languages' number words).
    static ENQuantity of(int count) { return ENQuantity(count, false); }
    static ENQuantity half() { return ENQuantity(0, true); }

    bool isHalf() const { return m_half; }
    int count() const { return m_count; }

    // ref moved forwards (direction 1) or backwards (-1) by this many units, in calendar
    // arithmetic (a week is 7 days). Half a unit is a fixed amount: a day 12 hours, a week 3 days
    // and 12 hours, a month half the days of ref's month, a year 6 months, an hour 30 minutes,
    // a minute 30 seconds, a second 500 milliseconds. Nothing outside the calendar's range.
    std::optional<Date> shift(Date ref, ENTimeUnit unit, int direction) const;

private:
    ENQuantity(int count, bool half)
        : m_count(count)
        , m_half(half) {}

    int m_count = 0;
    bool m_half = false;
};

} // namespace tarvo::kairos
