// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"
#include "TarvoKit/Kairos/parsers/common/WordTable.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvo::kairos {

// Whether a weekday word in a match reads as a weekday. Full names always do. The short forms
// ("Do", "Mo", "Sam", "mar", "vier") are also everyday words and names in the lines people
// type ("Do laundry", "Email Sam"), so they count only as a date would write them: with a
// modifier ("nächsten Do"), followed by a period or comma ("Do.", "sam,"), or followed by a
// number ("Do 14 Uhr", "sam 3"). `introduced` tells that the words before it make it a date.
bool weekdayWordStands(std::u16string_view text, const RegexMatch& match, std::size_t weekdayGroup,
                       bool introduced);

// Reads a weekday match whose groups are 1 the boundary before, 2 a modifier before the
// weekday, 3 the weekday word, 4 a modifier after it. `modifierOf` turns a modifier word into
// "this", "last" or "next" (empty when it is none of them).
std::optional<ParsedResult> readWeekday(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const WordTable& weekdays, TagUnit tag,
                                        std::u16string_view (*modifierOf)(std::u16string_view));

} // namespace tarvo::kairos
