// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// Drops a result whose written day does not exist in its written month ("31/02", "April 31",
// "29.2.2027"): the lenient calendar would turn it into a day of the next month, a date nobody
// wrote. 29 February needs a leap year, written or implied (forward dating may have moved it
// to one).
class ImpossibleDateFilter : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
