// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/MergeDateTimeRefiner.h"

namespace tarvo::kairos {

namespace {

bool isDateOnly(const ParsedResult& result) {
    // Only a certain hour counts, so a result with no hour and no month or weekday is both
    // date-only and time-only.
    return !result.start.isCertain(ComponentUnit::hour);
}

} // namespace

std::u16string MergeDateTimeRefiner::pattern() const {
    return {};
}

TagUnit MergeDateTimeRefiner::tag() const {
    return TagUnit::none;
}

std::vector<ParsedResult> MergeDateTimeRefiner::refine(std::u16string_view text,
                                                       std::vector<ParsedResult> results,
                                                       const Options&) const {
    using namespace refinersupport;
    // Fetched once before the walk; the regex is compiled on the first call to this refiner.
    const Regex& separator = m_separator.get([this] { return pattern(); });
    return mergePairwise(
        std::move(results),
        [&](const ParsedResult& prev, const ParsedResult& cur) {
            // Either text order qualifies: both "tomorrow at 5pm" and "5pm tomorrow".
            const bool pair =
                (isDateOnly(prev) && isTimeOnly(cur)) || (isDateOnly(cur) && isTimeOnly(prev));
            return pair && separatedBy(separator, text, prev, cur);
        },
        [&](ParsedResult prev, ParsedResult cur) {
            // When both readings fit, prev is taken as the date.
            if (isDateOnly(prev) && isTimeOnly(cur))
                return mergeDateAndTime(text, std::move(prev), cur, tag());
            return mergeDateAndTime(text, std::move(cur), prev, tag());
        });
}

} // namespace tarvo::kairos
