// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/FRMergeDateTimeRefiner.h"

namespace tarvo::kairos {

namespace {

bool isDateOnly(const ParsedResult& result) {
    // A casual-date result counts as a date even with a certain hour, so it can still take a
    // separate time.
    return !result.start.isCertain(ComponentUnit::hour) ||
           result.tags.contains(TagUnit::frCasualDateParser);
}

} // namespace

std::vector<ParsedResult> FRMergeDateTimeRefiner::refine(std::u16string_view text,
                                                         std::vector<ParsedResult> results,
                                                         const Options&) const {
    using namespace refinersupport;
    static const Regex& separator = Regex::shared(uR"(^\s*(T|à|a|vers|de|,|-)?\s*$)");
    return mergePairwise(
        std::move(results),
        [&](const ParsedResult& prev, const ParsedResult& cur) {
            // The pair must be one date-only and one time-only result, in either order of
            // appearance.
            const bool pair =
                (isDateOnly(prev) && isTimeOnly(cur)) || (isDateOnly(cur) && isTimeOnly(prev));
            return pair && separatedBy(separator, text, prev, cur);
        },
        [&](ParsedResult prev, ParsedResult cur) {
            // mergeDateAndTime always receives the date result first, whichever came first in the
            // text.
            if (isDateOnly(prev) && isTimeOnly(cur))
                return mergeDateAndTime(text, std::move(prev), cur,
                                        TagUnit::frMergeDateAndTimeRefiner);
            return mergeDateAndTime(text, std::move(cur), prev, TagUnit::frMergeDateAndTimeRefiner);
        });
}

} // namespace tarvo::kairos
