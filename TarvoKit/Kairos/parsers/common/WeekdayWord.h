#pragma once

#include "TarvoKit/Kairos/Regex.h"

#include <cstddef>
#include <string_view>

namespace tarvo::kairos {

// Whether a weekday word in a match reads as a weekday. Full names always do. The short forms
// ("Do", "Mo", "Sam", "mar", "vier") are also everyday words and names in the lines people
// type ("Do laundry", "Email Sam"), so they count only as a date would write them: with a
// modifier ("nächsten Do"), followed by a period or comma ("Do.", "sam,"), or followed by a
// number ("Do 14 Uhr", "sam 3"). `introduced` tells that the words before it make it a date.
bool weekdayWordStands(std::u16string_view text, const RegexMatch& match, std::size_t weekdayGroup,
                       bool introduced);

} // namespace tarvo::kairos
