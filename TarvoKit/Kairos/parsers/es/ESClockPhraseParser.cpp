// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESClockPhraseParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockPhrase.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

const WordTable& numbers() {
    static const WordTable table{
        {u"una", 1},     {u"dos", 2},    {u"tres", 3},    {u"cuatro", 4},
        {u"cinco", 5},   {u"seis", 6},   {u"siete", 7},   {u"ocho", 8},
        {u"nueve", 9},   {u"diez", 10},  {u"once", 11},   {u"doce", 12},
        {u"cuarto", 15}, {u"media", 30}, {u"veinte", 20}, {u"veinticinco", 25},
    };
    return table;
}

} // namespace

Language ESClockPhraseParser::language() const {
    return Language::spanish;
}

std::u16string ESClockPhraseParser::pattern() const {
    // Groups: 2 "a", 3 the hour, 4 y/menos, 5 the minutes, 6 "en punto", 7 the part of the day.
    const std::u16string& word = numbers().group();
    return uR"((\W|^)(a\s+)?las?\s+(\d{1,2}|)" + word + uR"()(?:\s+(y|menos)\s+(\d{1,2}|)" + word +
           uR"())?(\s+en\s+punto)?(?:\s+(de\s+la\s+(?:mañana|madrugada|tarde|noche)))?(?=\W|$))";
}

bool ESClockPhraseParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"la ", "las "});
}

std::optional<ParsedResult> ESClockPhraseParser::extract(std::u16string_view, Date ref,
                                                         const RegexMatch& match,
                                                         const Options&) const {
    // "las tres" alone may be three of anything; "a las tres", "las tres y media", "las tres en
    // punto" and "las tres de la tarde" are times. Digits alone are read by the clock-time parser.
    const bool digits = ENText::decimalValue(match.group(3)).has_value();
    if (!match.matched(4) &&
        (digits || (!match.matched(2) && !match.matched(6) && !match.matched(7))))
        return std::nullopt;
    const std::optional<int> hour = numberOrWord(ENText::fold(match.group(3)), numbers());
    if (!hour || *hour < 1 || *hour > 24 || (!digits && *hour > 12))
        return std::nullopt;
    int h = *hour;
    int minute = 0;
    if (match.matched(4)) {
        const std::optional<int> amount = numberOrWord(ENText::fold(match.group(5)), numbers());
        if (!amount || *amount < 1 || *amount > 59)
            return std::nullopt;
        if (ENText::fold(match.group(4)) == u"y") {
            minute = *amount;
        } else {
            if (*amount > 30)
                return std::nullopt;
            h = *hour == 1 ? 12 : *hour - 1;
            minute = 60 - *amount;
        }
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::esClockPhraseParser);
    return clockPhraseResult(std::move(result), h, minute,
                             match.matched(7) ? match.group(7) : std::u16string_view());
}

} // namespace tarvo::kairos
