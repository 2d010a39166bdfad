// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ENMergeDateRangeRefiner.h"

namespace tarvo::kairos {

std::u16string ENMergeDateRangeRefiner::pattern() const {
    // Anchored at both ends, so the gap between two results may hold only blanks and "to" or a
    // hyphen.
    return uR"(^\s*(to|\-)\s*$)";
}

TagUnit ENMergeDateRangeRefiner::tag() const {
    return TagUnit::enMergeDateRangeRefiner;
}

} // namespace tarvo::kairos
