// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRMonthNameLittleEndianParser.h"

#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

// After a year, the lookahead (?![^\s]\d) stops the digits being taken from a longer token. For
// example, in "3 mai 12:30" the "12" is not read as a year, and the date ends at "mai".
std::u16string FRMonthNameLittleEndianParser::pattern() const {
    // Groups: 2 weekday, 3 day, 4 end day, 5 month, 6 year, 7 era. "Fév" and "déc" are also
    // accepted without their accents.
    return uR"((\W|^)(?:(Dimanche|Lundi|Mardi|mercredi|Jeudi|Vendredi|Samedi|Dim|Lun|Mar|Mer|Jeu|Ven|Sam)\s*,?\s*)?([0-9]{1,2}|1er)(?:\s*(?:au|\-|\–|jusqu'au?|\s)\s*([0-9]{1,2})(?:er)?)?\s*(?:de)?\s*(Jan(?:vier|\.)?|F[ée]v(?:rier|\.)?|Mars|Avr(?:il|\.)?|Mai|Juin|Juil(?:let|\.)?|Ao[uû]t|Sept(?:embre|\.)?|Oct(?:obre|\.)?|Nov(?:embre|\.)?|d[ée]c(?:embre|\.)?)(?:\s*(\s*[0-9]{1,4}(?![^\s]\d))(?:\s*(AC|[ap]\.?\s*c(?:h(?:r)?)?\.?\s*n\.?))?)?(?=\W|$))";
}

bool FRMonthNameLittleEndianParser::mayMatch(std::u16string_view text) const {
    // The day is always written in digits, so text without a digit cannot match.
    return ENText::hasAsciiDigit(text) &&
           ENText::mayContainWord(text, {"jan", "f", "mars", "avr", "mai", "juin", "juil", "ao",
                                         "sept", "oct", "nov", "d"});
}

std::optional<ParsedResult> FRMonthNameLittleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    const std::optional<int> month = FRConstants::months().lookup(match.group(5));
    const std::u16string dayText = ENText::fold(match.group(3));
    // "1er" is the only written-out day and gives 1.
    const std::optional<int> day = dayText == u"1er" ? 1 : ENText::decimalValue(dayText);
    if (!month || !day)
        return std::nullopt;
    std::optional<int> endDay;
    if (match.matched(4)) {
        // The end day of a range such as "du 3 au 5 mai"; a trailing "er" stays outside group 4.
        endDay = ENText::decimalValue(match.group(4));
        if (!endDay)
            return std::nullopt;
    }
    std::optional<int> year;
    if (match.matched(6)) {
        // "AC" and "a. c. n." (avant Christ) are before Christ, "p. c. n." after.
        const std::u16string era = ENText::fold(match.group(7));
        // The era is folded and tested on its first letter. For example, "AC" or "a. c. n." gives
        // beforeChrist, "p. c. n." gives anno, and no era gives none.
        year = writtenYear(match.group(6), era.empty()             ? Era::none
                                           : era.starts_with(u"a") ? Era::beforeChrist
                                                                   : Era::anno);
        if (!year)
            return std::nullopt;
    }
    std::optional<int> weekday;
    // Looked up in the weekday table, so "Mar" here means Tuesday. A failed lookup is passed on as
    // no weekday.
    if (match.matched(2))
        weekday = FRConstants::weekdays().lookup(match.group(2));

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frMonthNameLittleEndianParser);
    // Day, optional end day, month, optional year and optional weekday are all handed to
    // monthNameDate to build the date.
    return monthNameDate(std::move(result), ref, *day, endDay, *month, year, weekday);
}

} // namespace tarvo::kairos
