// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo::kairos {

// How a repeating date repeats ("every 2 weeks on Friday", "monthly on the 1st"): a rule in the
// terms of an iCalendar RRULE, whose first occurrence is the result's start date.
struct Recurrence {
    enum class Frequency { daily, weekly, monthly, yearly };

    Frequency frequency = Frequency::daily;
    // Every `interval` days, weeks, months or years (1 = every one).
    int interval = 1;
    // The weekdays of a weekly rule, 0 = Sunday ... 6 = Saturday, in week order; empty means
    // the weekday of the first occurrence.
    std::vector<int> weekdays;
    // The day of the month of a monthly rule (1-31), when written.
    std::optional<int> monthDay;

    // The rule as iCalendar RRULE text, without the "RRULE:" prefix:
    // "FREQ=WEEKLY;INTERVAL=2;BYDAY=FR".
    std::string rrule() const;

    bool operator==(const Recurrence&) const = default;
};

} // namespace tarvo::kairos
