// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/DEMergeDateRangeRefiner.h"

namespace tarvo::kairos {

std::u16string DEMergeDateRangeRefiner::pattern() const {
    // Anchored at both ends, so the whole gap between two results may hold only blanks and "bis"
    // or a hyphen.
    return uR"(^\s*(bis|\-)\s*$)";
}

TagUnit DEMergeDateRangeRefiner::tag() const {
    return TagUnit::deMergeDateRangeRefiner;
}

} // namespace tarvo::kairos
