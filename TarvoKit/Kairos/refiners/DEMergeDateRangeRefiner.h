// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/MergeDateRangeRefiner.h"

namespace tarvo::kairos {

// German ranges: "5. Mai bis 7. Mai".
class DEMergeDateRangeRefiner : public MergeDateRangeRefiner {
public:
    std::u16string pattern() const override;
    TagUnit tag() const override;
};

} // namespace tarvo::kairos
