// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

#include <string>

namespace tarvo::kairos {

// Joins a date-only result and a neighbouring time-only result ("tomorrow at 5pm",
// "5pm tomorrow") into one. Subclasses give the separator and the tag.
class MergeDateTimeRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;

    // The separator the text between date and time must match (base: empty).
    virtual std::u16string pattern() const;
    // The tag set on merged results (base: none).
    virtual TagUnit tag() const;

private:
    refinersupport::LazyRegex m_separator;
};

} // namespace tarvo::kairos
