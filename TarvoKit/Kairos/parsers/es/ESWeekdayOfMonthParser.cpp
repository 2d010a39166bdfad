// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESWeekdayOfMonthParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

Language ESWeekdayOfMonthParser::language() const {
    return Language::spanish;
}

std::u16string ESWeekdayOfMonthParser::pattern() const {
    // Groups: 2 the ordinal, 3 the weekday, 4 the modifier before "mes", 5 "mes" or a month's
    // name, 6 the modifier after it, 7 the year.
    return uR"((\W|^)(?:el\s+)?(primer|primero|segundo|tercer|tercero|cuarto|quinto|[úu]ltimo|[1-5](?:º|°|er|o))\s+()" +
           ESConstants::weekdays().group() +
           uR"()\s+(?:del?|en)\s+(?:(este|pr[oó]ximo|siguiente)\s+)?(mes|)" +
           ESConstants::months().group() +
           uR"()(?:\s+(que\s+viene|pr[oó]ximo|siguiente|pasado))?(?:\s+(?:de\s+|del\s+)?([0-9]{4}))?(?=\W|$))";
}

bool ESWeekdayOfMonthParser::mayMatch(std::u16string_view text) const {
    // "último" is found by its ASCII letters.
    return ENText::hasAsciiDigit(text) ||
           ENText::mayContainWord(text,
                                  {"primer", "segundo", "tercer", "cuarto", "quinto", "ltimo"});
}

std::optional<ParsedResult> ESWeekdayOfMonthParser::extract(std::u16string_view, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    const std::u16string ordinal = ENText::fold(match.group(2));
    // Words are checked by prefix, so primer and primero both give 1 and tercer and tercero give
    // 3. "último" and "ultimo" both end in "ltimo" and give -1, meaning the last. A numeric form
    // such as "2º" gives '2' - '0' = 2.
    const int nth = ordinal.starts_with(u"prim")  ? 1
                    : ordinal.starts_with(u"seg") ? 2
                    : ordinal.starts_with(u"ter") ? 3
                    : ordinal.starts_with(u"cua") ? 4
                    : ordinal.starts_with(u"qui") ? 5
                    : ordinal.ends_with(u"ltimo") ? -1
                                                  : ordinal[0] - u'0';
    const std::optional<int> weekday = ESConstants::weekdays().lookup(match.group(3));
    // A weekday word that is not in the table drops the match.
    if (!weekday)
        return std::nullopt;
    MonthOfWeekday month;
    if (ENText::fold(match.group(5)) == u"mes") {
        const std::u16string before = ENText::fold(match.group(4));
        const std::u16string after = ENText::fold(match.group(6));
        // With "mes", a modifier both before and after, as in "este mes pasado", is rejected.
        if (match.matched(4) && match.matched(6))
            return std::nullopt;
        // "el primer lunes del mes" gives 0 with coming set. "del próximo mes" and "del mes que
        // viene" give 1, and "del mes pasado" gives -1. "este" before "mes" gives 0 without
        // coming.
        month.monthsAhead = after == u"pasado"                                       ? -1
                            : before == u"este" || (before.empty() && after.empty()) ? 0
                                                                                     : 1;
        // coming is set only when neither modifier is present.
        month.coming = before.empty() && after.empty();
    } else {
        // A named month takes no modifier, so "del próximo marzo" is dropped.
        if (match.matched(4) || match.matched(6))
            return std::nullopt;
        month.month = ESConstants::months().lookup(match.group(5));
        if (!month.month)
            return std::nullopt;
        // A year is read only with a named month; after "mes", group 7 is ignored. If decimalValue
        // cannot read it, the year stays empty.
        if (match.matched(7))
            month.year = ENText::decimalValue(match.group(7));
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esWeekdayOfMonthParser);
    // The tag is added before weekdayOfMonthResult resolves nth, the weekday and the month against
    // ref.
    return weekdayOfMonthResult(std::move(result), ref, nth, *weekday, month);
}

} // namespace tarvo::kairos
