// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESRecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

const WordTable& intervals() {
    // Word intervals run from two to twelve. Digits reach repeatInterval through the pattern's
    // \d{1,2} alternative instead.
    static const WordTable table{
        {u"dos", 2},  {u"tres", 3},  {u"cuatro", 4}, {u"cinco", 5}, {u"seis", 6},  {u"siete", 7},
        {u"ocho", 8}, {u"nueve", 9}, {u"diez", 10},  {u"once", 11}, {u"doce", 12},
    };
    return table;
}

} // namespace

Language ESRecurrenceParser::language() const {
    return Language::spanish;
}

std::u16string ESRecurrenceParser::pattern() const {
    // Each weekday key may take a plural "s", as in "sábados". The list joins several days with a
    // comma, y, e, & or +.
    const std::u16string day = ESConstants::weekdays().group() + u"s?";
    const std::u16string list = day + uR"((?:\s*(?:,|y|e|&|\+)\s*)" + day + u")*";
    return uR"((\W|^)(?:(?:cada|tod[oa]s\s+l[oa]s)\s+(?:()" + intervals().group() +
           uR"(|\d{1,2})\s+)?(?:(d[ií]as?\s+(?:laborables?|h[áa]bil(?:es)?)|d[ií]as?|semanas?|mes(?:es)?|a[ñn]os?)|()" +
           list +
           uR"())|(diariamente|a\s+diario|semanalmente|mensualmente|anualmente|quincenalmente))(?:\s+(?:el|los)\s+(?:d[ií]a\s+)?(?:(\d{1,2})(?:º|°)?|()" +
           list + uR"()))?(?=\W|$))";
}

bool ESRecurrenceParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"cada", "todos", "todas", "diari", "almente"});
}

std::optional<ParsedResult> ESRecurrenceParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    RepeatPhrase phrase;
    if (match.matched(2)) {
        // Group 2 is the optional interval, a word from the table or one or two digits. A value
        // repeatInterval cannot read drops the match.
        phrase.interval = repeatInterval(match.group(2), intervals());
        if (!phrase.interval)
            return std::nullopt;
    }
    // Group 3 is a unit noun and group 5 an adverb. When a weekday list matched instead, both are
    // unmatched and the unit string is empty. No branch then sets a unit, and the weekdays are
    // left to readRepeatTail.
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(5));
    // This test comes first because "días laborables" and "días hábiles" start with "d" and would
    // otherwise read as daily; "bil" catches both hábil and habil. "a diario" is tested in the
    // daily branch because the yearly branch would take anything starting with "a". "mensual" is
    // listed since "mensualmente" does not start with "mes".
    if (unit.find(u"labor") != std::u16string::npos || unit.find(u"bil") != std::u16string::npos)
        phrase.workingDays = true;
    else if (unit.starts_with(u"d") || unit.starts_with(u"a diario"))
        phrase.unit = Frequency::daily;
    else if (unit.starts_with(u"semana"))
        phrase.unit = Frequency::weekly;
    else if (unit.starts_with(u"mes") || unit.starts_with(u"mensual"))
        phrase.unit = Frequency::monthly;
    else if (unit.starts_with(u"a") || unit.starts_with(u"anual"))
        phrase.unit = Frequency::yearly;
    else if (unit.starts_with(u"quincenal")) {
        // "quincenalmente" means every two weeks. The adverb alternative has no interval group, so
        // this sets the interval rather than overwriting one.
        phrase.unit = Frequency::weekly;
        phrase.interval = 2;
    }
    // readRepeatTail gets the match and the weekday table to read the trailing day number or
    // weekday list, and it adds the tag.
    return readRepeatTail(std::move(phrase), ref, match, ESConstants::weekdays(),
                          TagUnit::esRecurrenceParser);
}

} // namespace tarvo::kairos
