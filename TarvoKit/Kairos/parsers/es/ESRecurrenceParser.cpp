// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESRecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

const WordTable& intervals() {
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
        phrase.interval = intervals().lookup(match.group(2));
        if (!phrase.interval)
            phrase.interval = ENText::decimalValue(match.group(2));
        if (!phrase.interval)
            return std::nullopt;
    }
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(5));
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
        phrase.unit = Frequency::weekly;
        phrase.interval = 2;
    }
    if (match.matched(4)) {
        phrase.weekdays = weekdaysIn(match.group(4), ESConstants::weekdays());
        if (phrase.weekdays.empty())
            return std::nullopt;
    }
    if (match.matched(6))
        phrase.monthDay = ENText::decimalValue(match.group(6));
    if (match.matched(7)) {
        phrase.tailWeekdays = weekdaysIn(match.group(7), ESConstants::weekdays());
        if (phrase.tailWeekdays.empty())
            return std::nullopt;
    }
    const std::optional<Recurrence> recurrence = recurrenceOf(phrase);
    if (!recurrence)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esRecurrenceParser);
    return repeatingResult(std::move(result), ref, *recurrence);
}

} // namespace tarvo::kairos
