// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/OverlapRemovalRefiner.h"

namespace tarvo::kairos {

std::vector<ParsedResult> OverlapRemovalRefiner::refine(std::u16string_view,
                                                        std::vector<ParsedResult> results,
                                                        const Options&) const {
    // Zero or one result cannot overlap.
    if (results.size() < 2)
        return results;
    std::vector<ParsedResult> kept;
    kept.reserve(results.size());
    ParsedResult prev = std::move(results.front());
    for (std::size_t i = 1; i < results.size(); ++i) {
        ParsedResult& cur = results[i];
        // Each result is compared with the survivor so far, so a run of overlapping results
        // collapses to its longest member. For example, "May 5" at 0 (end 5) and "May 5 at 3pm" at
        // 0 leave the latter. Only neighbours in the given order are compared, so results must be
        // in index order.
        if (cur.index < prev.endIndex()) {
            // Strictly longer wins, so on equal length prev stays.
            if (cur.text.size() > prev.text.size())
                prev = std::move(cur);
        } else {
            kept.push_back(std::move(prev));
            prev = std::move(cur);
        }
    }
    kept.push_back(std::move(prev));
    return kept;
}

} // namespace tarvo::kairos
