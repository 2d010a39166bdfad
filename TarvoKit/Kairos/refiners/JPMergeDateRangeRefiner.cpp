// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/JPMergeDateRangeRefiner.h"

namespace tarvo::kairos {

std::u16string JPMergeDateRangeRefiner::pattern() const {
    // Anchored at both ends, so the whole gap between the two dates must be から or ー, with optional
    // spaces around it.
    return uR"(^\s*(から|ー)\s*$)";
}

} // namespace tarvo::kairos
