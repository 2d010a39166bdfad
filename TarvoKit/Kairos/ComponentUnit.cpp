// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/ComponentUnit.h"

#include <array>

namespace tarvo::kairos {

std::string_view toString(ComponentUnit unit) {
    // Names are indexed by enum value, so a new unit needs its name at the same position; the
    // array's declared size makes surplus names a compile error.
    static constexpr std::array<std::string_view, componentUnitCount> names{
        "year",   "month",       "day",     "hour",           "minute",
        "second", "millisecond", "weekday", "timeZoneOffset", "meridiem"};
    return names[static_cast<std::size_t>(unit)];
}

} // namespace tarvo::kairos
