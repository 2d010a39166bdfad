// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language FRPeriodParser::language() const {
    return Language::french;
}

// A bare "le 12" counts only when followed by the end of the text, punctuation, a digit, "à " or
// "du mois ". So in "le 12 mai" group 5 does not match, and the date is left to the month-name
// parser.
std::u16string FRPeriodParser::pattern() const {
    // Groups: 2 the unit after "fin", 3 "prochain(e)" after it, 4 "prochain" after "week-end",
    // 5 a day of the month, 6 the modifier before "trimestre", 7 the one after it, 8 a
    // quarter's ordinal.
    return uR"((\W|^)(?:(?:à\s+la\s+)?fin\s+(du\s+mois|de\s+(?:la\s+)?semaine|de\s+l'année|d'année|du\s+trimestre)(\s+prochaine?)?|(?:ce\s+|le\s+)?week-?end(\s+prochain)?|le\s+(\d{1,2}|1er)(?=\s*(?:$|[,;:!?)#{]|(?:à|du\s+mois)\s|\d))|(ce|le\s+prochain|le\s+dernier)\s+trimestre|(?:le\s+|ce\s+)?trimestre\s+(prochain|dernier)|(?:le\s+|au\s+)?(premier|1er|deuxième|second|2e|troisième|3e|quatrième|4e)\s+trimestre)(?=\W|$))";
}

bool FRPeriodParser::mayMatch(std::u16string_view text) const {
    // "le" with a digit lets "le 12" through.
    return ENText::mayContainWord(text, {"fin", "week", "trimestre"}) ||
           (ENText::hasDecimalDigit(text) && ENText::mayContainWord(text, {"le"}));
}

std::optional<ParsedResult> FRPeriodParser::extract(std::u16string_view text, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frPeriodParser);
    if (match.matched(5)) {
        const std::u16string written = ENText::fold(match.group(5));
        const std::optional<int> day =
            written == u"1er" ? std::optional(1) : ENText::decimalValue(written);
        // "le 1er" gives day 1. A day whose digits cannot be read drops the match.
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(6) || match.matched(7)) {
        const std::u16string modifier =
            ENText::fold(match.matched(6) ? match.group(6) : match.group(7));
        // "ce" keeps the current quarter and "dernier" goes back one; anything else goes forward
        // one. For example, "le trimestre dernier" gives -1 and "le prochain trimestre" gives +1.
        return shiftedQuarterResult(std::move(result), ref,
                                    modifier == u"ce"                                   ? 0
                                    : modifier.find(u"dernier") != std::u16string::npos ? -1
                                                                                        : 1);
    }
    if (match.matched(8)) {
        const std::u16string ordinal = ENText::fold(match.group(8));
        // Tested by prefix in order. For example, "premier" gives 1, "deuxième" or "second" gives
        // 2, "troisième" gives 3, and "quatrième" or "4e" falls through to 4. No year is given.
        const int quarter =
            ordinal.starts_with(u"pr") || ordinal == u"1er"                              ? 1
            : ordinal.starts_with(u"d") || ordinal.starts_with(u"s") || ordinal == u"2e" ? 2
            : ordinal.starts_with(u"tr") || ordinal == u"3e"                             ? 3
                                                                                         : 4;
        return quarterResult(std::move(result), ref, quarter, std::nullopt);
    }
    // "sac de week-end" is a kind of bag.
    const std::size_t start = static_cast<std::size_t>(match.start() + match.length(1));
    if (!match.matched(2) && !holidayNamesTheDay(text, start, start, Language::french))
        return std::nullopt;
    // "week-end" alone is also an English word: French says "ce week-end", "le week-end
    // prochain".
    const std::u16string written = ENText::fold(match.group().substr(match.length(1)));
    if (!match.matched(2) && !match.matched(4) && !written.starts_with(u"ce") &&
        !written.starts_with(u"le"))
        return std::nullopt;
    if (!match.matched(2))
        return periodDayResult(std::move(result), ref, PeriodDay::weekend,
                               match.matched(4) ? 1 : 0);
    const std::u16string unit = ENText::fold(match.group(2));
    // Chosen by the word inside group 2. For example, "fin de semaine prochaine" gives endOfWeek
    // with offset 1, and "fin d'année" gives endOfYear with offset 0.
    const PeriodDay day = unit.find(u"mois") != std::u16string::npos      ? PeriodDay::endOfMonth
                          : unit.find(u"semaine") != std::u16string::npos ? PeriodDay::endOfWeek
                          : unit.find(u"trimestre") != std::u16string::npos
                              ? PeriodDay::endOfQuarter
                              : PeriodDay::endOfYear;
    return periodDayResult(std::move(result), ref, day, match.matched(3) ? 1 : 0);
}

} // namespace tarvo::kairos
