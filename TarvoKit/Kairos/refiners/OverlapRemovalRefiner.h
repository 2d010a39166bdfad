// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// Of results whose texts overlap, keeps the longer one (the earlier one on a tie).
class OverlapRemovalRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
