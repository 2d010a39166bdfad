// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// Where a vague relative date ("next week") stands beside a specific date of the same day
// ("on Monday 3 March"), keeps the more specific one, spanning the text of both.
class ENPrioritizeSpecificDateRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
