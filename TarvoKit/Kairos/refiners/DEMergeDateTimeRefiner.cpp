// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/DEMergeDateTimeRefiner.h"

namespace tarvo::kairos {

std::u16string DEMergeDateTimeRefiner::pattern() const {
    // The connector is optional, so two results with nothing but blanks between them also merge.
    return uR"(^\s*(T|vor|nach|um|,|-)?\s*$)";
}

TagUnit DEMergeDateTimeRefiner::tag() const {
    return TagUnit::deMergeDateAndTimeRefiner;
}

} // namespace tarvo::kairos
