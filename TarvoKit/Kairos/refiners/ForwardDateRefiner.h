// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// With the forwardDate option on (any value but 0), moves dates that lie before the reference date
// into the future: a day and month without a year to the next such day ("May 5" in June is next
// May), a bare weekday to its next occurrence.
class ForwardDateRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
