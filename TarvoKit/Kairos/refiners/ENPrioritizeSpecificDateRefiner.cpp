// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ENPrioritizeSpecificDateRefiner.h"

#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

namespace tarvo::kairos {

namespace {

// Only values the text stated count. Implied components do not.
bool knows(const ParsedResult& result, ComponentUnit unit) {
    return result.start.isCertain(unit);
}

bool referToSameDate(const ParsedResult& prev, const ParsedResult& cur) {
    // Sameness starts true only when prev states none of day, month or year. A prev stating any of
    // them must prove a match below.
    bool same = !knows(prev, ComponentUnit::day) && !knows(prev, ComponentUnit::month) &&
                !knows(prev, ComponentUnit::year);
    // When both state a year, this assignment replaces the starting value. Example: prev "March
    // 2025" and cur stating year 2025 and month 3 give true && true = true.
    if (knows(prev, ComponentUnit::year) && knows(cur, ComponentUnit::year))
        same = prev.start.known(ComponentUnit::year) == cur.start.known(ComponentUnit::year);
    // The month comparison can only narrow the result. If prev states a day and month but no year,
    // it stays false.
    if (knows(prev, ComponentUnit::month) && knows(cur, ComponentUnit::month))
        same =
            same && prev.start.known(ComponentUnit::month) == cur.start.known(ComponentUnit::month);
    return same;
}

// Prev wins if it states a year cur lacks. With both years stated, it wins if it states a month
// cur lacks. With both months stated, it wins if it states a day cur lacks. Otherwise cur is kept.
bool isMoreSpecific(const ParsedResult& prev, const ParsedResult& cur) {
    using enum ComponentUnit;
    const bool bothYears = knows(prev, year) && knows(cur, year);
    const bool bothMonths = knows(prev, month) && knows(cur, month);
    return (knows(prev, year) && !knows(cur, year)) ||
           (bothYears && knows(prev, month) && !knows(cur, month)) ||
           (bothMonths && knows(prev, day) && !knows(cur, day));
}

} // namespace

std::vector<ParsedResult> ENPrioritizeSpecificDateRefiner::refine(std::u16string_view text,
                                                                  std::vector<ParsedResult> results,
                                                                  const Options&) const {
    using namespace refinersupport;
    static const Regex& separator = Regex::shared(uR"(^\s*(at|after|before|on|,|-|\(|\))?\s*$)");
    return mergePairwise(
        std::move(results),
        [&](const ParsedResult& prev, const ParsedResult& cur) {
            // One of the pair must come from the English relative-date parser. Two specific dates
            // side by side are left alone.
            const bool relative = prev.tags.contains(TagUnit::enRelativeDateFormatParser) ||
                                  cur.tags.contains(TagUnit::enRelativeDateFormatParser);
            return relative && separatedBy(separator, text, prev, cur) &&
                   referToSameDate(prev, cur);
        },
        [&](ParsedResult prev, ParsedResult cur) {
            const bool keepPrev = isMoreSpecific(prev, cur);
            // The kept result takes in the other's text through absorb, so the merged result spans
            // both.
            ParsedResult& kept = keepPrev ? prev : cur;
            absorb(text, kept, keepPrev ? cur : prev);
            kept.tags.insert(TagUnit::enPrioritizeSpecificDateRefiner);
            return std::move(kept);
        });
}

} // namespace tarvo::kairos
