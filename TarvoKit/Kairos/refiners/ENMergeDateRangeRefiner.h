// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/MergeDateRangeRefiner.h"

namespace tarvo::kairos {

// English ranges: "May 5 to May 7", "Friday - Monday".
class ENMergeDateRangeRefiner : public MergeDateRangeRefiner {
public:
    std::u16string pattern() const override;
    TagUnit tag() const override;
};

} // namespace tarvo::kairos
