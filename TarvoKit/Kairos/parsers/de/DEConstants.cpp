// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

const WordTable& DEConstants::weekdays() {
    static const WordTable table{
        {u"sonntag", 0}, {u"so", 0},       {u"montag", 1},  {u"mo", 1},         {u"dienstag", 2},
        {u"di", 2},      {u"mittwoch", 3}, {u"mi", 3},      {u"donnerstag", 4}, {u"do", 4},
        {u"freitag", 5}, {u"fr", 5},       {u"samstag", 6}, {u"sa", 6},
    };
    return table;
}

const WordTable& DEConstants::months() {
    static const WordTable table{
        {u"januar", 1},    {u"jan", 1},   {u"jan.", 1},      {u"februar", 2},   {u"feb", 2},
        {u"feb.", 2},      {u"märz", 3},  {u"mär", 3},       {u"mär.", 3},      {u"april", 4},
        {u"apr", 4},       {u"apr.", 4},  {u"mai", 5},       {u"juni", 6},      {u"jun", 6},
        {u"jun.", 6},      {u"juli", 7},  {u"jul", 7},       {u"jul.", 7},      {u"august", 8},
        {u"aug", 8},       {u"aug.", 8},  {u"september", 9}, {u"sep", 9},       {u"sep.", 9},
        {u"sept", 9},      {u"sept.", 9}, {u"oktober", 10},  {u"okt", 10},      {u"okt.", 10},
        {u"november", 11}, {u"nov", 11},  {u"nov.", 11},     {u"dezember", 12}, {u"dez", 12},
        {u"dez.", 12},
    };
    return table;
}

const WordTable& DEConstants::integerWords() {
    static const WordTable table{
        {u"zwei", 2}, {u"drei", 3}, {u"vier", 4},  {u"fünf", 5}, {u"sechs", 6},  {u"sieben", 7},
        {u"acht", 8}, {u"neun", 9}, {u"zehn", 10}, {u"elf", 11}, {u"zwölf", 12},
    };
    return table;
}

const WordTable& DEConstants::ordinalWords() {
    static const WordTable table{
        {u"erste", 1},
        {u"zweite", 2},
        {u"dritte", 3},
        {u"vierte", 4},
        {u"fünfte", 5},
        {u"sechste", 6},
        {u"siebte", 7},
        {u"achte", 8},
        {u"neunte", 9},
        {u"zehnte", 10},
        {u"elfte", 11},
        {u"zwölfte", 12},
        {u"dreizehnte", 13},
        {u"vierzehnte", 14},
        {u"fünfzehnte", 15},
        {u"sechzehnte", 16},
        {u"siebzehnte", 17},
        {u"achtzehnte", 18},
        {u"neunzehnte", 19},
        {u"zwanzigste", 20},
        {u"einundzwanzigste", 21},
        {u"zweiundzwanzigste", 22},
        {u"dreiundzwanzigste", 23},
        {u"vierundzwanzigste", 24},
        {u"fünfundzwanzigste", 25},
        {u"sechsundzwanzigste", 26},
        {u"siebenundzwanzigste", 27},
        {u"achtundzwanzigste", 28},
        {u"neunundzwanzigste", 29},
        {u"dreißigste", 30},
        {u"einunddreißigste", 31},
    };
    return table;
}

const std::u16string& DEConstants::quantityGroup() {
    static const std::u16string group =
        u"(" + integerWords().group() +
        uR"(|[13]/4|1/2|[0-9]+|(?:(?:eine[nmrs]?|ein)\s*)?(?:wenige[nr]?|einigen?|paar|halbe[ns]?|(?:drei)?viertel)|eine[nmrs]?|ein))";
    return group;
}

std::optional<ENQuantity> DEConstants::quantity(std::u16string_view word) {
    if (const std::optional<int> value = integerWords().lookup(word))
        return ENQuantity::of(*value);
    const std::u16string folded = ENText::fold(word);
    if (folded.find(u"halb") != std::u16string::npos)
        return ENQuantity::half();
    if (folded.find(u"viertel") != std::u16string::npos)
        return ENQuantity::quarters(folded.find(u"drei") != std::u16string::npos ? 3 : 1);
    if (const std::optional<ENQuantity> part = ENQuantity::fraction(word))
        return part;
    if (folded.find(u"wenig") != std::u16string::npos ||
        folded.find(u"einig") != std::u16string::npos ||
        folded.find(u"paar") != std::u16string::npos)
        return ENQuantity::of(3);
    if (folded.starts_with(u"ein"))
        return ENQuantity::of(1);
    if (const std::optional<int> value = ENText::decimalValue(word))
        return ENQuantity::of(*value);
    return std::nullopt;
}

const std::u16string& DEConstants::unitGroup() {
    static const std::u16string group =
        uR"((sekunden?|minuten?|stunden?|std\.?|h|tag(?:en|e)?|wochen?|monat(?:en|e|s)?|jahr(?:en|(?:es)|e)??))";
    return group;
}

std::optional<ENTimeUnit> DEConstants::unit(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    const auto has = [&](std::u16string_view key) {
        return folded.find(key) != std::u16string::npos;
    };
    if (has(u"sekunde"))
        return ENTimeUnit::second;
    if (has(u"minute"))
        return ENTimeUnit::minute;
    if (has(u"stunde") || folded == u"h" || folded.starts_with(u"std"))
        return ENTimeUnit::hour;
    if (has(u"tag"))
        return ENTimeUnit::day;
    if (has(u"woche"))
        return ENTimeUnit::week;
    if (has(u"monat"))
        return ENTimeUnit::month;
    if (has(u"jahr"))
        return ENTimeUnit::year;
    return std::nullopt;
}

} // namespace tarvo::kairos
