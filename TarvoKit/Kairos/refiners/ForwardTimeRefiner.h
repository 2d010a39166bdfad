// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// With the forwardDate option on, moves a clock time without a date that has already passed
// today to its next occurrence: "9:30" at noon is tomorrow 09:30. A bare hour without a.m./p.m.
// ("at 7", "a las 7") is the next of 7:00 and 19:00. Runs after the date and time merges, so a
// time joined to a date ("tomorrow at 7") keeps its reading.
class ForwardTimeRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
