// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// How one language writes clock times, for readClockTime.
struct ClockTimeSyntax {
    TagUnit tag = TagUnit::none;
    // The words for noon and midnight, lower case ("mittag", "mitternacht").
    std::u16string_view noon;
    std::u16string_view midnight;
    // Alternative spellings of noon ("mediodia" besides "mediodía"); empty when none.
    std::u16string_view noonAlternative;
    // The end of a range after a start time; groups 2 hour, 3 minute, 4 second, 5 a.m./p.m.
    const Regex* rangeEnd = nullptr;
};

// Reads a clock-time match whose groups are 1 prefix, 2 hour (digits, possibly followed by the
// hour mark "h", or the noon or midnight word), 3 minute, 4 second, 5 a.m./p.m., in the way
// English clock times are read: "5pm", "14:30", "1230", ranges such as "9-11" with the
// meridiem of the end applied to the start and an end before the start moved to the next day.
// A bare number without a range is not a time. An empty second group counts as absent.
std::optional<ParsedResult> readClockTime(std::u16string_view text, Date ref,
                                          const RegexMatch& match, const ClockTimeSyntax& syntax);

} // namespace tarvo::kairos
