// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

Refiner::~Refiner() = default;

// The list comes in by value and goes back unchanged, so an override can edit and return it
// without a copy.
std::vector<ParsedResult> Refiner::refine(std::u16string_view, std::vector<ParsedResult> results,
                                          const Options&) const {
    return results;
}

} // namespace tarvo::kairos
