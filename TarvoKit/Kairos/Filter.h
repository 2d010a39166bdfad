// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

namespace tarvo::kairos {

// A refiner that keeps, in order, the results isValid() accepts.
class Filter : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;
    // The base accepts every result.
    virtual bool isValid(std::u16string_view text, const ParsedResult& result,
                         const Options& opt) const;
};

} // namespace tarvo::kairos
