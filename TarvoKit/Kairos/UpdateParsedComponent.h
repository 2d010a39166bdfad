// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"

#include <string_view>

namespace tarvo::kairos {

// Sets a weekday on the result's start: offset 0-6 (Sunday-Saturday), modifier a lower-case
// word ("last", "past", "next", "this") or empty. "last"/"past" and "next" fix the date in the
// week before or after the reference week; otherwise the nearest such weekday (at most three
// days away, ties keep the current week) is implied.
ParsedResult updateParsedComponent(ParsedResult result, Date ref, int offset,
                                   std::u16string_view modifier);

} // namespace tarvo::kairos
