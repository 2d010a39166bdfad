// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <string_view>

namespace tarvo::kairos {

// The date components a parsed result can carry. month is 1-12, weekday 0 (Sunday) to 6,
// timeZoneOffset is in minutes east of UTC, meridiem 0 = a.m. and 1 = p.m.
enum class ComponentUnit {
    year,
    month,
    day,
    hour,
    minute,
    second,
    millisecond,
    weekday,
    timeZoneOffset,
    meridiem,
};

inline constexpr std::size_t componentUnitCount = 10;

// Components by unit, as given to ParsedComponents and ParsedResult.
using ComponentValues = std::map<ComponentUnit, int>;

std::string_view toString(ComponentUnit unit);

} // namespace tarvo::kairos
