// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ENMergeBetweenRangeRefiner.h"

#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tarvo::kairos {

namespace {

// Where "between" begins right before `index` (only blanks between them), if it does.
std::optional<int> betweenBefore(std::u16string_view text, int index) {
    // The trailing $ makes "between" end the searched text. (?:^|\W) keeps it from ending a longer
    // word. Group 1 marks where the word starts.
    static const Regex& between = Regex::shared(uR"((?:^|\W)(between\s+)$)");
    // A negative index clamps to 0 and one past the text clamps to its size, so substr never goes
    // out of range.
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(index, 0)), text.size());
    // "between" and a few blanks: a short look back is enough, however long the text.
    const std::size_t from = end > 40 ? end - 40 : 0;
    // Example: index 50 searches text[0, 50) starting at 10. Only a "between" whose blanks run up
    // to offset 50 matches.
    const auto match = between.firstMatch(text.substr(0, end), from);
    return match ? std::optional(match->start(1)) : std::nullopt;
}

} // namespace

std::vector<ParsedResult> ENMergeBetweenRangeRefiner::refine(std::u16string_view text,
                                                             std::vector<ParsedResult> results,
                                                             const Options&) const {
    static const Regex& separator = Regex::shared(uR"(^\s*and\s*$)");
    return refinersupport::mergePairwise(
        std::move(results),
        [&](const ParsedResult& first, const ParsedResult& second) {
            // Both results must be single points, joined only by "and", with "between" right
            // before the first. Any of these failing keeps them as two results.
            if (first.end || second.end ||
                !refinersupport::separatedBy(separator, text, first, second))
                return false;
            return betweenBefore(text, first.index).has_value();
        },
        [&](ParsedResult first, ParsedResult second) {
            // The predicate has already found "between", so the fallback to first.index applies
            // only if the lookup differs.
            const int wordStart = betweenBefore(text, first.index).value_or(first.index);
            // "between 3pm and 1pm" swaps the starts, so the start never comes after the end.
            if (second.start.date() < first.start.date())
                std::swap(first.start, second.start);
            first.end = second.start;
            refinersupport::absorb(text, first, second);
            // The result begins at "between".
            const int end = first.endIndex();
            first.index = wordStart;
            // The text is cut afresh from the source. It then covers "between", both dates and
            // everything between them.
            first.text = std::u16string(text.substr(static_cast<std::size_t>(wordStart),
                                                    static_cast<std::size_t>(end - wordStart)));
            // This shares the tag of the plain date-range refiner.
            first.tags.insert(TagUnit::enMergeDateRangeRefiner);
            return first;
        });
}

} // namespace tarvo::kairos
