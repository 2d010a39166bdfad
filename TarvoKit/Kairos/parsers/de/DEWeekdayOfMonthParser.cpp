// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language DEWeekdayOfMonthParser::language() const {
    return Language::german;
}

std::u16string DEWeekdayOfMonthParser::pattern() const {
    // Groups: 2 the ordinal, 3 the weekday, 4 the modifier before "Monat", 5 "Monat" or a
    // month's name, 6 its year.
    return uR"((\W|^)(?:(?:am|den|der|zum)\s+)?(erste[nmrs]?|zweite[nmrs]?|dritte[nmrs]?|vierte[nmrs]?|fünfte[nmrs]?|letzte[nmrs]?|[1-5]\.)\s*()" +
           DEConstants::weekdays().group() +
           uR"()\s+(?:(?:im|in|des|vom)\s+)?(?:(diese[mns]?|nächste[mns]?|kommende[mns]?|letzte[mns]?)\s+)?(monats?|)" +
           DEConstants::months().group() + uR"()(?:\s+([0-9]{4}))?(?=\W|$))";
}

// Digits let the "[1-5]." form through.
bool DEWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    // "fünft" is found by its ASCII letters.
    return ENText::hasAsciiDigit(text) ||
           ENText::mayContainWord(text, {"erste", "zweite", "dritte", "vierte", "nfte", "letzte"});
}

std::optional<ParsedResult> DEWeekdayOfMonthParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    const std::u16string ordinal = ENText::fold(match.group(2));
    // Words map by their stem after folding. Anything else is the "[1-5]." form, whose first
    // character minus u'0' is the count, so "2. Dienstag" gives 2, while "letzten" gives -1.
    const int nth = ordinal.starts_with(u"erst")    ? 1
                    : ordinal.starts_with(u"zweit") ? 2
                    : ordinal.starts_with(u"dritt") ? 3
                    : ordinal.starts_with(u"viert") ? 4
                    : ordinal.starts_with(u"fünft") ? 5
                    : ordinal.starts_with(u"letzt") ? -1
                                                    : ordinal[0] - u'0';
    const std::optional<int> weekday = DEConstants::weekdays().lookup(match.group(3));
    if (!weekday)
        return std::nullopt;
    MonthOfWeekday month;
    const std::u16string monthWord = ENText::fold(match.group(5));
    // Group 5 is either "monat"/"monats" or a month name. The relative branch reads the modifier;
    // the other branch needs a named month.
    if (monthWord.starts_with(u"monat")) {
        const std::u16string modifier = ENText::fold(match.group(4));
        // No modifier, or "diese…", keeps the current month; "letzte…" goes back one, and
        // "nächste…" or "kommende…" goes ahead one, so "des nächsten Monats" gives 1.
        month.monthsAhead = modifier.empty() || modifier.starts_with(u"dies") ? 0
                            : modifier.starts_with(u"letzt")                  ? -1
                                                                              : 1;
        // Only a bare "im Monat", with no modifier, sets coming, as in "letzten Freitag im Monat".
        month.coming = modifier.empty();
    } else {
        // A modifier before a named month, as in "nächsten März", is rejected.
        if (match.matched(4))
            return std::nullopt;
        month.month = DEConstants::months().lookup(match.group(5));
        if (!month.month)
            return std::nullopt;
        if (match.matched(6))
            month.year = ENText::decimalValue(match.group(6));
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::deWeekdayOfMonthParser);
    // weekdayOfMonthResult turns the count, weekday and month choice into the date; an nth of -1
    // comes from "letzte…".
    return weekdayOfMonthResult(std::move(result), ref, nth, *weekday, month);
}

} // namespace tarvo::kairos
