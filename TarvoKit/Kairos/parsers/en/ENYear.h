// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// The year of an English month-name date: read with its era, or chosen by nearness to the
// reference date when the text names none.
class ENYear {
public:
    ENYear() = delete;

    // The digits as a year in the era: "BE" (Buddhist) subtracts 543, "BC" negates, "AD" keeps
    // it. Without an era a year below 100 is 2000 + year, and one below 10 is rejected when
    // rejectSingleDigit is set.
    static std::optional<int> read(std::u16string_view digits, std::u16string_view era,
                                   bool rejectSingleDigit);

    // The year (ref's, the one after or the one before) that puts the month, and the day when
    // given, nearest to ref; the later or earlier year only when strictly nearer.
    static int nearest(Date ref, int month, std::optional<int> day);
};

} // namespace tarvo::kairos
