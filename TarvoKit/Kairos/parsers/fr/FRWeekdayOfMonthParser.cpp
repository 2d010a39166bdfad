// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

Language FRWeekdayOfMonthParser::language() const {
    return Language::french;
}

std::u16string FRWeekdayOfMonthParser::pattern() const {
    // Groups: 2 the ordinal, 3 the weekday, 4 "ce" before "mois", 5 "mois" or a month's name,
    // 6 the modifier after it, 7 the year.
    return uR"((\W|^)(?:le\s+)?(premier|1er|deuxième|deuxieme|second|2e|2ème|troisième|troisieme|3e|3ème|quatrième|quatrieme|4e|4ème|cinquième|cinquieme|5e|5ème|dernier)\s+()" +
           FRConstants::weekdays().group() +
           uR"()\s+(?:(?:du|de|en)\s+|d['’]\s*)(?:(ce)\s+)?(mois|)" +
           FRConstants::months().group() +
           uR"()(?:\s+(prochain|suivant|dernier|en\s+cours))?(?:\s+([0-9]{4}))?(?=\W|$))";
}

// A digit covers "1er", "2e" and the year; otherwise one of the ordinal stems must appear ("deuxi"
// covers both spellings of deuxième).
bool FRWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    return ENText::hasAsciiDigit(text) ||
           ENText::mayContainWord(
               text, {"premier", "deuxi", "second", "troisi", "quatri", "cinqui", "dernier"});
}

std::optional<ParsedResult> FRWeekdayOfMonthParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    const std::u16string ordinal = ENText::fold(match.group(2));
    // For example, "premier" and "1er" give 1; "dernier" and "deuxième" both start with "de", and
    // only "dernier" gives -1 (the last); "second" gives 2; digit forms such as "4ème" fall to the
    // last branch and read their first digit, 4.
    const int nth = ordinal.starts_with(u"pr") || ordinal == u"1er" ? 1
                    : ordinal.starts_with(u"de") ? (ordinal == u"dernier" ? -1 : 2)
                    : ordinal.starts_with(u"s")  ? 2
                    : ordinal.starts_with(u"tr") ? 3
                    : ordinal.starts_with(u"qu") ? 4
                    : ordinal.starts_with(u"ci") ? 5
                                                 : ordinal[0] - u'0';
    const std::optional<int> weekday = FRConstants::weekdays().lookup(match.group(3));
    // A weekday word the table does not know ends the parse.
    if (!weekday)
        return std::nullopt;
    MonthOfWeekday month;
    // "mois" names a month relative to ref; any other group 5 is a month's name.
    if (ENText::fold(match.group(5)) == u"mois") {
        const std::u16string after = ENText::fold(match.group(6));
        // "ce" together with a modifier ("ce mois prochain") contradicts itself and is rejected.
        if (match.matched(4) && match.matched(6))
            return std::nullopt;
        // "en cours" or no modifier keeps the month of ref (0); dernier is -1, prochain or suivant
        // +1.
        month.monthsAhead = after == u"dernier"                           ? -1
                            : after == u"prochain" || after == u"suivant" ? 1
                                                                          : 0;
        // coming is set only for a bare "du mois", with neither "ce" nor a modifier.
        month.coming = !match.matched(4) && !match.matched(6);
    } else {
        // A named month takes neither "ce" nor a modifier, so "ce janvier prochain" is rejected.
        if (match.matched(4) || match.matched(6))
            return std::nullopt;
        month.month = FRConstants::months().lookup(match.group(5));
        if (!month.month)
            return std::nullopt;
        // The year is read only with a named month; after "mois" group 7 is ignored.
        if (match.matched(7))
            month.year = ENText::decimalValue(match.group(7));
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frWeekdayOfMonthParser);
    // nth is -1 for "dernier"; weekdayOfMonthResult resolves the nth weekday of the chosen month
    // from ref.
    return weekdayOfMonthResult(std::move(result), ref, nth, *weekday, month);
}

} // namespace tarvo::kairos
