// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language ESPeriodParser::language() const {
    return Language::spanish;
}

std::u16string ESPeriodParser::pattern() const {
    // Groups: 2 "próximo" before the unit, 3 the unit, 4 "próximo" before "fin de semana",
    // 5 a day of the month, 6 the modifier before "trimestre", 7 the one after it, 8 a
    // quarter's ordinal. "Fin de semana" is the weekend, not the end of the week.
    return uR"((\W|^)(?:(?:a\s+)?(?:fin(?:al)?|finales)\s+de(?:l)?\s+(?:este\s+)?(pr[oó]ximo\s+)?(mes|año|trimestre)|(?:este\s+|el\s+)?(pr[oó]ximo\s+)?fin\s+de\s+semana|el\s+(?:d[ií]a\s+)?(\d{1,2})(?=\s*(?:$|[,;:!?)#{]|(?:a\s+las?|de\s+este\s+mes)\s|\d))|(?:el\s+)?(este|pr[oó]ximo)\s+trimestre|(?:el\s+)?trimestre\s+(que\s+viene|pr[oó]ximo|pasado)|(?:el\s+)?(primer|segundo|tercer|cuarto)\s+trimestre)(?=\W|$))";
}

bool ESPeriodParser::mayMatch(std::u16string_view text) const {
    // The filter passes on "fin" or "trimestre". It also passes on a digit together with "el", for
    // the day-of-month form "el 16".
    return ENText::mayContainWord(text, {"fin", "trimestre"}) ||
           (ENText::hasDecimalDigit(text) && ENText::mayContainWord(text, {"el"}));
}

std::optional<ParsedResult> ESPeriodParser::extract(std::u16string_view text, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    // The result and its tag are made before branching, so every branch that returns a result
    // carries the tag.
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esPeriodParser);
    if (match.matched(5)) {
        const std::optional<int> day = ENText::decimalValue(match.group(5));
        // For "el 16", decimalValue gives 16 and dayOfMonthResult places that day relative to ref.
        // If the digits cannot be read, there is no result.
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(6) || match.matched(7)) {
        const std::u16string modifier =
            ENText::fold(match.matched(6) ? match.group(6) : match.group(7));
        // Group 6 can only be este or próximo, so "pasado" arrives only through group 7. este
        // gives 0, pasado gives -1, and próximo, proximo or que viene give 1. For example, "el
        // trimestre pasado" shifts back one quarter.
        return shiftedQuarterResult(std::move(result), ref,
                                    modifier == u"este"     ? 0
                                    : modifier == u"pasado" ? -1
                                                            : 1);
    }
    if (match.matched(8)) {
        const std::u16string ordinal = ENText::fold(match.group(8));
        // "cuarto" is the only other word the group allows, so it falls through to 4.
        const int quarter = ordinal == u"primer"    ? 1
                            : ordinal == u"segundo" ? 2
                            : ordinal == u"tercer"  ? 3
                                                    : 4;
        return quarterResult(std::move(result), ref, quarter, std::nullopt);
    }
    // "viaje de fin de semana" is a kind of trip.
    const std::size_t start = static_cast<std::size_t>(match.start() + match.length(1));
    // start is just past the leading boundary group, so holidayNamesTheDay is given an empty span
    // where the phrase begins. A false answer drops only weekend matches; end-of-period matches
    // with group 3 skip this check.
    if (!match.matched(3) && !holidayNamesTheDay(text, start, start, Language::spanish))
        return std::nullopt;
    if (!match.matched(3))
        return periodDayResult(std::move(result), ref, PeriodDay::weekend,
                               match.matched(4) ? 1 : 0);
    const std::u16string unit = ENText::fold(match.group(3));
    // "año" is the remaining unit and falls to endOfYear. For example, "a finales del próximo año"
    // gives endOfYear with an offset of 1.
    const PeriodDay day = unit == u"mes"         ? PeriodDay::endOfMonth
                          : unit == u"trimestre" ? PeriodDay::endOfQuarter
                                                 : PeriodDay::endOfYear;
    return periodDayResult(std::move(result), ref, day, match.matched(2) ? 1 : 0);
}

} // namespace tarvo::kairos
