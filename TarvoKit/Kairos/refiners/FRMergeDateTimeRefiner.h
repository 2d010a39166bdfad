// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

namespace tarvo::kairos {

// French date and time ("demain à 17h"). A French casual date ("ce soir") counts as a date
// even when it names an hour.
class FRMergeDateTimeRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
