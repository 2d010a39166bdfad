// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRRecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

// Starts at two; digits up to two places are taken directly by the pattern.
const WordTable& intervals() {
    static const WordTable table{
        {u"deux", 2}, {u"trois", 3}, {u"quatre", 4}, {u"cinq", 5},  {u"six", 6},    {u"sept", 7},
        {u"huit", 8}, {u"neuf", 9},  {u"dix", 10},   {u"onze", 11}, {u"douze", 12},
    };
    return table;
}

} // namespace

Language FRRecurrenceParser::language() const {
    return Language::french;
}

// Groups: 2 interval, 3 unit, 4 weekday list, 5 adverb, 6 day of month after "le", 7 weekday list
// after "le".
std::u16string FRRecurrenceParser::pattern() const {
    // "s?" also takes plurals such as "lundis".
    const std::u16string day = FRConstants::weekdays().group() + u"s?";
    // Weekdays may be chained with a comma, "et", "&" or "+".
    const std::u16string list = day + uR"((?:\s*(?:,|et|&|\+)\s*)" + day + u")*";
    return uR"((\W|^)(?:(?:chaque|tou(?:te)?s\s+les)\s+(?:()" + intervals().group() +
           uR"(|\d{1,2})\s+)?(?:(jours?\s+ouvr(?:é|able)s?|jours?|semaines?|mois|ans|années?)|()" +
           list +
           uR"())|(quotidiennement|hebdomadairement|mensuellement|annuellement))(?:\s+(?:le)\s+(?:)?(?:(\d{1,2})(?:er|e)?|()" +
           list + uR"()))?(?=\W|$))";
}

bool FRRecurrenceParser::mayMatch(std::u16string_view text) const {
    // The last three entries are endings of the adverbs: "quotidiennement", "hebdomadairement",
    // "mensuellement" and "annuellement".
    return ENText::mayContainWord(text,
                                  {"chaque", "tous", "toutes", "ennement", "ellement", "airement"});
}

std::optional<ParsedResult> FRRecurrenceParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    RepeatPhrase phrase;
    // An interval that repeatInterval cannot read drops the whole match.
    if (match.matched(2)) {
        phrase.interval = repeatInterval(match.group(2), intervals());
        if (!phrase.interval)
            return std::nullopt;
    }
    // The unit comes from group 3 or, for an adverb, from group 5.
    const std::u16string unit = ENText::fold(match.matched(3) ? match.group(3) : match.group(5));
    // "ouvr" is tested first because "jours ouvrés" also starts with "jour". "an" covers "ans",
    // "années" and "annuellement".
    if (unit.find(u"ouvr") != std::u16string::npos)
        phrase.workingDays = true;
    else if (unit.starts_with(u"jour") || unit.starts_with(u"quotidien"))
        phrase.unit = Frequency::daily;
    else if (unit.starts_with(u"semaine") || unit.starts_with(u"hebdo"))
        phrase.unit = Frequency::weekly;
    else if (unit.starts_with(u"mois") || unit.starts_with(u"mensuel"))
        phrase.unit = Frequency::monthly;
    else if (unit.starts_with(u"an"))
        phrase.unit = Frequency::yearly;
    // readRepeatTail takes the phrase built so far and reads the weekdays and the day after "le"
    // from the match.
    return readRepeatTail(std::move(phrase), ref, match, FRConstants::weekdays(),
                          TagUnit::frRecurrenceParser);
}

} // namespace tarvo::kairos
