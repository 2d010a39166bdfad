// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ENMergeDateTimeRefiner.h"

namespace tarvo::kairos {

std::u16string ENMergeDateTimeRefiner::pattern() const {
    // The connector is optional, so two results separated only by blanks also merge into one
    // date-time.
    return uR"(^\s*(T|at|after|before|on|of|,|-|@)?\s*$)";
}

TagUnit ENMergeDateTimeRefiner::tag() const {
    return TagUnit::enMergeDateAndTimeRefiner;
}

} // namespace tarvo::kairos
