// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/MergeDateRangeRefiner.h"

#include <utility>

namespace tarvo::kairos {

namespace {

// Every unit that shareKnownComponents may copy between the two sides of a range.
constexpr ComponentUnit allUnits[] = {
    ComponentUnit::year,        ComponentUnit::month,   ComponentUnit::day,
    ComponentUnit::hour,        ComponentUnit::minute,  ComponentUnit::second,
    ComponentUnit::millisecond, ComponentUnit::weekday, ComponentUnit::timeZoneOffset,
    ComponentUnit::meridiem,
};

// A weekday with no day of the month, as in "Friday" alone.
bool isWeekdayResult(const ParsedResult& result) {
    return result.start.isCertain(ComponentUnit::weekday) &&
           !result.start.isCertain(ComponentUnit::day);
}

// Each side knows what the other states ("May 5 to 7" gives the 7th its month).
void shareKnownComponents(ParsedComponents& first, ParsedComponents& second) {
    // Fills first from second, then second from first. After the first loop, second gains only
    // units that first stated itself. Each side ends with the union of the certain units, and a
    // unit that both sides state keeps each side's own value.
    for (ComponentUnit unit : allUnits) {
        if (second.isCertain(unit) && !first.isCertain(unit))
            first.assign(unit, second.known(unit));
    }
    for (ComponentUnit unit : allUnits) {
        if (first.isCertain(unit) && !second.isCertain(unit))
            second.assign(unit, first.known(unit));
    }
}

} // namespace

std::u16string MergeDateRangeRefiner::pattern() const {
    return {};
}

TagUnit MergeDateRangeRefiner::tag() const {
    return TagUnit::none;
}

std::vector<ParsedResult> MergeDateRangeRefiner::refine(std::u16string_view text,
                                                        std::vector<ParsedResult> results,
                                                        const Options&) const {
    return refinersupport::mergePairwise(
        std::move(results),
        [&](const ParsedResult& prev, const ParsedResult& cur) {
            return isAbleToMerge(text, prev, cur);
        },
        [&](ParsedResult prev, ParsedResult cur) {
            return mergeResult(text, std::move(prev), std::move(cur));
        });
}

bool MergeDateRangeRefiner::isAbleToMerge(std::u16string_view text, const ParsedResult& first,
                                          const ParsedResult& second) const {
    // A result that already has an end is left alone, so a range never grows into a longer one.
    if (first.end || second.end)
        return false;
    // Compiled on first use rather than in the constructor, so pattern() reaches the subclass
    // override; later calls reuse the same regex.
    const Regex& separator = m_separator.get([this] { return pattern(); });
    return refinersupport::separatedBy(separator, text, first, second);
}

ParsedResult MergeDateRangeRefiner::mergeResult(std::u16string_view text, ParsedResult first,
                                                ParsedResult second) const {
    // Sharing is skipped when either side is a bare weekday, so "Monday to May 7" does not copy a
    // month onto the weekday.
    if (!isWeekdayResult(first) && !isWeekdayResult(second))
        shareKnownComponents(first.start, second.start);
    // Puts the earlier date first: "May 7 to May 5" starts on the 5th and ends on the 7th.
    if (first.start.date() > second.start.date())
        std::swap(first, second);
    first.end = second.start;
    // absorb takes the smaller index and the larger end, so after a swap the merged text still
    // runs from the first character of "May 7" to the end of "May 5".
    refinersupport::absorb(text, first, second);
    first.tags.insert(tag());
    return first;
}

} // namespace tarvo::kairos
