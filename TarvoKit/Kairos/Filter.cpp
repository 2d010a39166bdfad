// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Filter.h"

namespace tarvo::kairos {

std::vector<ParsedResult> Filter::refine(std::u16string_view text,
                                         std::vector<ParsedResult> results,
                                         const Options& opt) const {
    // The reserve covers the worst case, and order is kept; rejected results are dropped with the
    // moved-from input vector.
    std::vector<ParsedResult> kept;
    kept.reserve(results.size());
    for (ParsedResult& result : results) {
        if (isValid(text, result, opt))
            kept.push_back(std::move(result));
    }
    return kept;
}

// The base ignores its arguments, so a plain Filter passes results through unchanged; subclasses
// override this test.
bool Filter::isValid(std::u16string_view, const ParsedResult&, const Options&) const {
    return true;
}

} // namespace tarvo::kairos
