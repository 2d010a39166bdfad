// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESMonthNameLittleEndianParser.h"

#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

std::u16string ESMonthNameLittleEndianParser::pattern() const {
    // Groups: 2 weekday, 3 day, 4 end day, 5 month, 6 year, 7 era.
    return uR"((\W|^)(?:(Domingo|Lunes|Martes|Miércoles|Miercoles|Jueves|Viernes|Sábado|Sabado|Dom|Lun|Mar|Mie|Jue|Vie|Sab)\s*,?\s*)?([0-9]{1,2})(?:º|ª|°)?(?:\s*(?:desde|de|\-|\–|al?|hasta|\s)\s*([0-9]{1,2})(?:º|ª|°)?)?\s*(?:de)?\s*(Ene(?:ro|\.)?|Feb(?:rero|\.)?|Mar(?:zo|\.)?|Abr(?:il|\.)?|May(?:o|\.)?|Jun(?:io|\.)?|Jul(?:io|\.)?|Ago(?:sto|\.)?|Sep(?:tiembre|\.)?|Oct(?:ubre|\.)?|Nov(?:iembre|\.)?|Dic(?:iembre|\.)?)(?:\s*(?:del?)?(\s*[0-9]{1,4}(?![^\s]\d))(\s*[ad]\.?\s*c\.?|a\.?\s*d\.?)?)?(?=\W|$))";
}

bool ESMonthNameLittleEndianParser::mayMatch(std::u16string_view text) const {
    // The filter needs an ASCII digit for the day and one of the twelve month stems the pattern's
    // month group begins with.
    return ENText::hasAsciiDigit(text) &&
           ENText::mayContainWord(text, {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago",
                                         "sep", "oct", "nov", "dic"});
}

std::optional<ParsedResult> ESMonthNameLittleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    // Day and month are both required. The pattern caps the day at two digits, and no range check
    // happens here, so values up to 99 are passed on to monthNameDate.
    const std::optional<int> month = ESConstants::months().lookup(match.group(5));
    const std::optional<int> day = ENText::decimalValue(match.group(3));
    if (!month || !day)
        return std::nullopt;
    std::optional<int> endDay;
    // An end day comes only from group 4. In "3 al 5 de mayo", for example, the day is 3 and the
    // end day is 5.
    if (match.matched(4)) {
        endDay = ENText::decimalValue(match.group(4));
        if (!endDay)
            return std::nullopt;
    }
    std::optional<int> year;
    if (match.matched(6)) {
        // "a. C." is before Christ; "d. C." and "a. D." are after.
        std::u16string era = ENText::fold(match.group(7));
        // Spaces and dots are stripped, so "a. C." compares as "ac" and gives beforeChrist. "d.
        // C." and "a. D." become "dc" and "ad" and give anno. An unmatched group 7 leaves the
        // string empty, which gives none.
        std::erase_if(era, [](char16_t c) { return c == u' ' || c == u'.'; });
        year = writtenYear(match.group(6), era.empty()    ? Era::none
                                           : era == u"ac" ? Era::beforeChrist
                                                          : Era::anno);
        // A year that writtenYear cannot read drops the whole match, not just the year.
        if (!year)
            return std::nullopt;
    }
    std::optional<int> weekday;
    // A weekday word missing from the table leaves weekday empty instead of failing the match.
    if (match.matched(2))
        weekday = ESConstants::weekdays().lookup(match.group(2));

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esMonthNameLittleEndianParser);
    return monthNameDate(std::move(result), ref, *day, endDay, *month, year, weekday);
}

} // namespace tarvo::kairos
