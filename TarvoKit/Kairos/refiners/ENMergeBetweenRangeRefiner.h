// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"
#include "TarvoKit/Kairos/TagUnit.h"

namespace tarvo::kairos {

// Joins "between <date> and <date>" ("between 1pm and 3pm") into one result with a start and
// an end that covers the word "between" too. A plain "<date> and <date>" stays two results.
class ENMergeBetweenRangeRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
