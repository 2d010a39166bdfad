// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/FRMergeDateRangeRefiner.h"

namespace tarvo::kairos {

std::u16string FRMergeDateRangeRefiner::pattern() const {
    return uR"(^\s*(à|a|\-)\s*$)";
}

TagUnit FRMergeDateRangeRefiner::tag() const {
    return TagUnit::frMergeDateRangeRefiner;
}

} // namespace tarvo::kairos
