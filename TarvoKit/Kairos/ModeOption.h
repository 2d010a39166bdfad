// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/Refiner.h"

#include <memory>
#include <vector>

namespace tarvo::kairos {

// A complete configuration of the engine: the parsers and the refiners, each in running order.
struct ModeOption {
    std::vector<std::shared_ptr<const Parser>> parsers;
    std::vector<std::shared_ptr<const Refiner>> refiners;
};

// The parsers and refiners common to both configurations, parsers built with strictMode.
ModeOption baseModeOption(bool strictMode);
// The base configuration (not strict) with the casual parsers in front.
ModeOption casualModeOption();

} // namespace tarvo::kairos
