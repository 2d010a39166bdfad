// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/MergeDateRangeRefiner.h"

namespace tarvo::kairos {

// French ranges: "5 mai à 7 mai".
class FRMergeDateRangeRefiner : public MergeDateRangeRefiner {
public:
    std::u16string pattern() const override;
    TagUnit tag() const override;
};

} // namespace tarvo::kairos
