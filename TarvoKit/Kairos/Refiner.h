// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/OptionType.h"
#include "TarvoKit/Kairos/ParsedResult.h"

#include <string_view>
#include <vector>

namespace tarvo::kairos {

// Base of all refiners: post-processes the list of results (sorted by index) of one parse.
// `text` is the full input. Refiners hold no state and are safe to share between threads.
class Refiner {
public:
    Refiner() = default;
    virtual ~Refiner();
    Refiner(const Refiner&) = delete;
    Refiner& operator=(const Refiner&) = delete;

    // The base returns the results unchanged.
    virtual std::vector<ParsedResult>
    refine(std::u16string_view text, std::vector<ParsedResult> results, const Options& opt) const;
};

} // namespace tarvo::kairos
