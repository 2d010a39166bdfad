// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEClockPhraseParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockPhrase.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// "viertel" is also an amount of 15. In "viertel nach 3", the first alternative fails because
// "nach" is no hour, so the pattern backtracks and reads "viertel" as the amount: 3:15.
const WordTable& numbers() {
    static const WordTable table{
        {u"eins", 1},     {u"ein", 1},      {u"zwei", 2},     {u"drei", 3},
        {u"vier", 4},     {u"fünf", 5},     {u"sechs", 6},    {u"sieben", 7},
        {u"acht", 8},     {u"neun", 9},     {u"zehn", 10},    {u"elf", 11},
        {u"zwölf", 12},   {u"viertel", 15}, {u"zwanzig", 20}, {u"fünfundzwanzig", 25},
        {u"dreißig", 30},
    };
    return table;
}

} // namespace

Language DEClockPhraseParser::language() const {
    return Language::german;
}

std::u16string DEClockPhraseParser::pattern() const {
    // Groups: 2 halb/viertel/dreiviertel before the hour, 3 an amount, 4 nach/vor, 5 "halb"
    // after it, 6 the hour, 7 an hour word before "Uhr", 8 the minutes after "Uhr", 9 the part
    // of the day.
    const std::u16string& word = numbers().group();
    // The word group is spliced in three times: as an amount, as the hour after a lead or
    // "nach"/"vor", and as the hour before "Uhr".
    return uR"((\W|^)(?:um\s+)?(?:(?:(halb|dreiviertel|drei\s+viertel|viertel)|()" + word +
           uR"(|\d{1,2})\s+(?:minuten\s+)?(nach|vor)(\s+halb)?)\s+(\d{1,2}|)" + word + uR"()|()" +
           word + uR"()\s+uhr(?:\s+()" + word + uR"(|\d{1,2}))?)(?:\s+uhr)?)" +
           uR"((?:\s+((?:am|in\s+der)\s+(?:morgen|vormittag|nachmittag|abend|nacht)|morgens|vormittags|nachmittags|abends|nachts))?(?=\W|$))";
}

bool DEClockPhraseParser::mayMatch(std::u16string_view text) const {
    // Every form of the pattern contains one of these keys: a lead word ("halb", "viertel"),
    // "nach" or "vor", or "uhr".
    return ENText::mayContainWord(text, {"halb", "viertel", "nach", "vor", "uhr"});
}

std::optional<ParsedResult> DEClockPhraseParser::extract(std::u16string_view, Date ref,
                                                         const RegexMatch& match,
                                                         const Options&) const {
    // Group 6 is the hour of the lead and "nach"/"vor" forms; otherwise the hour is the word
    // before "Uhr".
    const std::u16string_view hourText = match.matched(6) ? match.group(6) : match.group(7);
    const std::optional<int> hour = numberOrWord(ENText::fold(hourText), numbers());
    if (!hour || *hour < 1 || *hour > 24)
        return std::nullopt;
    // The hour before the one named: "halb vier" is half way to four.
    const int previous = *hour == 1 ? 12 : *hour - 1;
    int h = *hour;
    int minute = 0;
    if (match.matched(2)) {
        const std::u16string lead = ENText::fold(match.group(2));
        h = previous;
        // Any lead other than "halb" or "viertel" is a "dreiviertel" form: "dreiviertel vier"
        // gives 3:45, "viertel vier" gives 3:15.
        minute = lead == u"halb" ? 30 : lead == u"viertel" ? 15 : 45;
    } else if (match.matched(3)) {
        const std::optional<int> amount = numberOrWord(ENText::fold(match.group(3)), numbers());
        if (!amount || *amount < 1 || *amount > 29)
            return std::nullopt;
        const bool after = ENText::fold(match.group(4)) == u"nach";
        int base = 0;
        // With "halb" the count runs from the half hour before the named hour. "fünf vor halb
        // vier" gives 3:25, and "fünf nach halb vier" gives 3:35.
        if (match.matched(5)) {
            h = previous;
            base = 30;
        }
        if (after) {
            minute = base + *amount;
        } else if (base > 0) {
            minute = base - *amount;
        } else {
            // A plain "vor" counts back from the named hour: "zwanzig vor vier" gives 3:40, "zehn
            // vor eins" gives 12:50.
            h = previous;
            minute = 60 - *amount;
        }
    } else if (match.matched(8)) {
        // The minutes after "Uhr" are taken as they are: "drei Uhr zwanzig" gives 3:20.
        const std::optional<int> value = numberOrWord(ENText::fold(match.group(8)), numbers());
        if (!value)
            return std::nullopt;
        minute = *value;
    }
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::deClockPhraseParser);
    // The part of the day goes on as text, or as an empty view when group 9 did not match.
    return clockPhraseResult(std::move(result), h, minute,
                             match.matched(9) ? match.group(9) : std::u16string_view());
}

} // namespace tarvo::kairos
