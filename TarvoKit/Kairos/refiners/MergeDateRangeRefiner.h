// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Refiner.h"
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

#include <string>

namespace tarvo::kairos {

// Joins two neighbouring single dates separated by a range word ("May 5 to May 7") into one
// result with a start and an end. Subclasses give the separator and the tag.
class MergeDateRangeRefiner : public Refiner {
public:
    std::vector<ParsedResult> refine(std::u16string_view text, std::vector<ParsedResult> results,
                                     const Options& opt) const override;

    // The separator the text between the two dates must match (base: empty).
    virtual std::u16string pattern() const;
    // The tag set on merged results (base: none).
    virtual TagUnit tag() const;

private:
    bool isAbleToMerge(std::u16string_view text, const ParsedResult& first,
                       const ParsedResult& second) const;
    ParsedResult mergeResult(std::u16string_view text, ParsedResult first,
                             ParsedResult second) const;

    refinersupport::LazyRegex m_separator;
};

} // namespace tarvo::kairos
