// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// Reads a time-zone abbreviation written after a clock time ("5pm EST", "17:00 (CET)") into the
// result's timeZoneOffset and takes it into the result's text.
class ExtractTimezoneAbbrRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;

    // The offset in minutes east of UTC of an upper-case abbreviation, if it is known.
    static std::optional<int> offsetOfAbbreviation(std::u16string_view abbreviation);
};

} // namespace tarvo::kairos
