// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Recurrence.h"

#include <array>
#include <string_view>

namespace tarvo::kairos {

std::string Recurrence::rrule() const {
    static constexpr std::array<std::string_view, 4> frequencies{"DAILY", "WEEKLY", "MONTHLY",
                                                                 "YEARLY"};
    static constexpr std::array<std::string_view, 7> days{"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    std::string text = "FREQ=";
    // The cast indexes the names in the enum's order, daily through yearly.
    text += frequencies[static_cast<std::size_t>(frequency)];
    // An interval of 1 or less is left out. Example: monthly, interval 1, monthDay 1 gives
    // "FREQ=MONTHLY;BYMONTHDAY=1".
    if (interval > 1)
        text += ";INTERVAL=" + std::to_string(interval);
    if (!weekdays.empty()) {
        text += ";BYDAY=";
        for (std::size_t i = 0; i < weekdays.size(); ++i) {
            if (i > 0)
                text += ',';
            // The remainder also maps 7 to "SU"; the weekdays are written in the vector's order,
            // joined by commas.
            text += days[static_cast<std::size_t>(weekdays[i] % 7)];
        }
    }
    if (monthDay)
        text += ";BYMONTHDAY=" + std::to_string(*monthDay);
    return text;
}

} // namespace tarvo::kairos
