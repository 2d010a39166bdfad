// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <utility>

namespace tarvo::kairos {

std::u16string ENWeekdayOfMonthParser::pattern() const {
    // Groups: 2 the ordinal, 3 the weekday, 4 this/next/last before "month", 5 "month", 6 a
    // month's name, 7 its year.
    return uR"((\W|^)(?:the\s+)?(first|second|third|fourth|fifth|last|1st|2nd|3rd|4th|5th)\s+()" +
           ENConstants::weekdayWordGroup() +
           uR"()\s+(?:of|in)\s+(?:(?:the\s+)?(this\s+|next\s+|coming\s+|last\s+)?(month)|(January|Jan\.?|February|Feb\.?|March|Mar\.?|April|Apr\.?|May|June|Jun\.?|July|Jul\.?|August|Aug\.?|September|Sept?\.?|October|Oct\.?|November|Nov\.?|December|Dec\.?)(?:,?\s+([0-9]{4}))?)(?=\W|$))";
}

bool ENWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"first", "second", "third", "fourth", "fifth", "last",
                                         "1st", "2nd", "3rd", "4th", "5th"}) &&
           ENText::mayContainWord(text, {"sun", "mon", "tue", "wed", "thu", "fri", "sat"}) &&
           ENText::mayContainWord(text, {"of", "in"});
}

std::optional<ParsedResult> ENWeekdayOfMonthParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // Each ordinal word and its digit form map to a count; "last" maps to -1.
    static constexpr std::pair<std::u16string_view, int> ordinals[] = {
        {u"first", 1},  {u"1st", 1}, {u"second", 2}, {u"2nd", 2}, {u"third", 3}, {u"3rd", 3},
        {u"fourth", 4}, {u"4th", 4}, {u"fifth", 5},  {u"5th", 5}, {u"last", -1}};
    // Folded so "First" or "FIRST" finds "first"; a word not in the table would leave nth at 0.
    const std::u16string ordinal = ENText::fold(match.group(2));
    int nth = 0;
    for (const auto& [word, value] : ordinals) {
        if (ordinal == word)
            nth = value;
    }
    // An unreadable weekday drops the match.
    const std::optional<int> weekday = ENConstants::weekdayOffset(match.group(3));
    if (!weekday)
        return std::nullopt;
    MonthOfWeekday month;
    // A named month wins over the "month" branch; its year, when given, is read from group 7, and
    // otherwise left empty for weekdayOfMonthResult.
    if (match.matched(6)) {
        month.month = ENConstants::monthOffset(match.group(6));
        // An unknown month name drops the match.
        if (!month.month)
            return std::nullopt;
        if (match.matched(7))
            month.year = ENText::decimalValue(match.group(7));
    } else {
        // Group 4 keeps its trailing blanks, so it is trimmed before folding: "last" gives -1,
        // none or "this" gives 0, and "next" or "coming" gives 1.
        const std::u16string modifier = ENText::fold(trimmed(match.group(4)));
        month.monthsAhead = modifier == u"last"                       ? -1
                            : modifier.empty() || modifier == u"this" ? 0
                                                                      : 1;
        // Set only when no modifier was written, as in "the first Monday of the month".
        month.coming = modifier.empty();
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enWeekdayOfMonthParser);
    // The tag is added before the weekday is resolved, so the returned result keeps it.
    return weekdayOfMonthResult(std::move(result), ref, nth, *weekday, month);
}

} // namespace tarvo::kairos
