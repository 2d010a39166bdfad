// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRClockPhraseParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockPhrase.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Hours and minutes are read through this one table, so group 3 can also take "midi" (12) and
// "minuit" (0). One is "une" because it goes with "heure".
const WordTable& numbers() {
    static const WordTable table{
        {u"une", 1},        {u"deux", 2},      {u"trois", 3},
        {u"quatre", 4},     {u"cinq", 5},      {u"six", 6},
        {u"sept", 7},       {u"huit", 8},      {u"neuf", 9},
        {u"dix", 10},       {u"onze", 11},     {u"douze", 12},
        {u"quinze", 15},    {u"vingt", 20},    {u"vingt-cinq", 25},
        {u"trente", 30},    {u"quarante", 40}, {u"quarante-cinq", 45},
        {u"cinquante", 50}, {u"midi", 12},     {u"minuit", 0},
    };
    return table;
}

} // namespace

Language FRClockPhraseParser::language() const {
    return Language::french;
}

// Both the hour and the minutes accept one or two digits or any word from numbers(), so a new word
// in the table is matched in every slot.
std::u16string FRClockPhraseParser::pattern() const {
    // Groups: 2 "à", 3 the hour, 4 "heures", 5 et quart/demie, 6 moins (le) quart or moins a
    // count, 7 minutes after "heures", 8 the part of the day.
    const std::u16string& word = numbers().group();
    return uR"((\W|^)(à\s+)?(\d{1,2}|)" + word +
           uR"()(\s+heures?)?(?:\s+(et\s+(?:quart|demie?))|\s+(moins\s+(?:le\s+quart|quart|\d{1,2}|)" +
           word + uR"())|\s+(\d{1,2}|)" + word +
           uR"())?(?:\s+(du\s+matin|du\s+soir|de\s+l'après-midi|de\s+la\s+nuit))?(?=\W|$))";
}

bool FRClockPhraseParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"heure", "midi", "minuit"});
}

std::optional<ParsedResult> FRClockPhraseParser::extract(std::u16string_view, Date ref,
                                                         const RegexMatch& match,
                                                         const Options&) const {
    const std::u16string hourWord = ENText::fold(match.group(3));
    const bool noonOrMidnight = hourWord == u"midi" || hourWord == u"minuit";
    // "trois heures" alone is as often a duration: a time needs "à", minutes or a part of the
    // day. Midi and minuit need no "heures"; the others do.
    if (noonOrMidnight == match.matched(4))
        return std::nullopt;
    if (!match.matched(2) && !match.matched(5) && !match.matched(6) && !match.matched(7) &&
        !match.matched(8))
        return std::nullopt;
    // After midi or minuit, a bare count is not read as minutes. "midi et quart" and "minuit moins
    // cinq" still pass.
    if (noonOrMidnight && match.matched(7))
        return std::nullopt;
    const std::optional<int> hour = numberOrWord(hourWord, numbers());
    // Only minuit may give hour 0, so "0 heures" is dropped. Digits up to 24 are accepted.
    if (!hour || *hour > 24 || (!noonOrMidnight && *hour < 1))
        return std::nullopt;
    int h = *hour;
    int minute = 0;
    if (match.matched(5)) {
        // "et quart" gives 15 and "et demi"/"et demie" gives 30.
        minute = ENText::fold(match.group(5)).ends_with(u"quart") ? 15 : 30;
    } else if (match.matched(6)) {
        const std::u16string tail = ENText::fold(match.group(6));
        int amount = 15;
        if (!tail.ends_with(u"quart")) {
            const std::optional<int> value =
                numberOrWord(std::u16string_view(tail).substr(tail.rfind(u' ') + 1), numbers());
            if (!value || *value < 1 || *value > 30)
                return std::nullopt;
            amount = *value;
        }
        // The count is taken from the next hour, wrapping from minuit to 23. For example, "trois
        // heures moins dix" gives 2:50 and "minuit moins cinq" gives 23:55.
        h = *hour == 0 ? 23 : *hour - 1;
        minute = 60 - amount;
    } else if (match.matched(7)) {
        // A bare count after "heures" is the minutes, 0 to 59. For example, "trois heures
        // quarante-cinq" gives 3:45.
        const std::optional<int> value = numberOrWord(ENText::fold(match.group(7)), numbers());
        if (!value || *value > 59)
            return std::nullopt;
        minute = *value;
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frClockPhraseParser);
    // The part of the day is passed as an empty view when group 8 did not match.
    return clockPhraseResult(std::move(result), h, minute,
                             match.matched(8) ? match.group(8) : std::u16string_view());
}

} // namespace tarvo::kairos
