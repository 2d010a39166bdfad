// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// Reads a UTC offset written after a result ("9:00 +0530", "9:00 UTC-3:00") into its
// timeZoneOffset and takes it into the result's text.
class ExtractTimezoneOffsetRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
};

} // namespace tarvo::kairos
