// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

Language DEPeriodParser::language() const {
    return Language::german;
}

std::u16string DEPeriodParser::pattern() const {
    // Groups: 2 "nächste" before the unit, 3 the unit after "Ende", 4 the unit before "ende",
    // 5 "nächstes" before "Wochenende", 6 a day of the month, 7 the modifier before "Quartal",
    // 8 a quarter's number ("3. Quartal").
    return uR"((\W|^)(?:ende\s+(?:der|des|dieser|diesen|dieses)?\s*(nächste[nrs]?\s+|kommende[nrs]?\s+)?(woche|monats?|quartals?|jahres)|(wochen|monats|quartals|jahres)ende|(nächstes\s+|dieses\s+|kommendes\s+)?wochenende|am\s+(\d{1,2})\.(?!\d)(?=\s*(?:$|[,;:!?)#{]|(?:um|ab|bis)\s|\d))|(dieses|nächste[ns]?|kommende[ns]?|letzte[ns]?)\s+quartal|(?:im\s+)?([1-4])\.\s*quartal)(?=\W|$))";
}

bool DEPeriodParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"ende", "am ", "quartal"});
}

std::optional<ParsedResult> DEPeriodParser::extract(std::u16string_view, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::dePeriodParser);
    // Checks run in this order: day of month, quarter with a modifier, numbered quarter, weekend,
    // then end of a period. These groups sit in separate regex alternatives, so only one branch
    // can apply to a match.
    if (match.matched(6)) {
        const std::optional<int> day = ENText::decimalValue(match.group(6));
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(7)) {
        const std::u16string modifier = ENText::fold(match.group(7));
        // The modifier maps to a quarter shift: "dieses" gives 0, "letztes" gives -1, and
        // "nächstes" or "kommendes" gives 1.
        return shiftedQuarterResult(std::move(result), ref,
                                    modifier.starts_with(u"dies")    ? 0
                                    : modifier.starts_with(u"letzt") ? -1
                                                                     : 1);
    }
    if (match.matched(8))
        return quarterResult(std::move(result), ref, match.group(8)[0] - u'0', std::nullopt);
    if (!match.matched(3) && !match.matched(4))
        return periodDayResult(
            std::move(result), ref, PeriodDay::weekend,
            match.matched(5) && !ENText::fold(match.group(5)).starts_with(u"dies") ? 1 : 0);
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(4));
    // Only the "Ende der/des …" form can carry "nächste". Compound words like "Jahresende" never
    // shift, so "Ende des nächsten Monats" gives 1 and "Jahresende" gives 0.
    const int periods = match.matched(2) ? 1 : 0;
    const PeriodDay day = unit.starts_with(u"woche")     ? PeriodDay::endOfWeek
                          : unit.starts_with(u"monat")   ? PeriodDay::endOfMonth
                          : unit.starts_with(u"quartal") ? PeriodDay::endOfQuarter
                                                         : PeriodDay::endOfYear;
    return periodDayResult(std::move(result), ref, day, periods);
}

} // namespace tarvo::kairos
