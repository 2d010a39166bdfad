// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Sunday is 0. "mar" is Tuesday here but March in months(), so which one applies depends on the
// table the caller looks it up in.
const WordTable& FRConstants::weekdays() {
    static const WordTable table{
        {u"dimanche", 0}, {u"dim", 0},      {u"lundi", 1},  {u"lun", 1},   {u"mardi", 2},
        {u"mar", 2},      {u"mercredi", 3}, {u"mer", 3},    {u"jeudi", 4}, {u"jeu", 4},
        {u"vendredi", 5}, {u"ven", 5},      {u"samedi", 6}, {u"sam", 6},
    };
    return table;
}

// Each short form comes with and without its final dot, and each accented name has an unaccented
// spelling mapping to the same month.
const WordTable& FRConstants::months() {
    static const WordTable table{
        {u"janvier", 1},   {u"jan", 1},       {u"jan.", 1},  {u"février", 2},   {u"fév", 2},
        {u"fév.", 2},      {u"fevrier", 2},   {u"fev", 2},   {u"fev.", 2},      {u"mars", 3},
        {u"mar", 3},       {u"mar.", 3},      {u"avril", 4}, {u"avr", 4},       {u"avr.", 4},
        {u"mai", 5},       {u"juin", 6},      {u"jun", 6},   {u"juillet", 7},   {u"juil", 7},
        {u"juil.", 7},     {u"jul", 7},       {u"jul.", 7},  {u"août", 8},      {u"aout", 8},
        {u"septembre", 9}, {u"sep", 9},       {u"sep.", 9},  {u"sept", 9},      {u"sept.", 9},
        {u"octobre", 10},  {u"oct", 10},      {u"oct.", 10}, {u"novembre", 11}, {u"nov", 11},
        {u"nov.", 11},     {u"décembre", 12}, {u"déc", 12},  {u"déc.", 12},     {u"decembre", 12},
        {u"dec", 12},      {u"dec.", 12},
    };
    return table;
}

// Stops at 13, matching the number words in the strict deadline pattern. "une" is handled in
// quantity().
const WordTable& FRConstants::integerWords() {
    static const WordTable table{
        {u"un", 1},    {u"deux", 2},   {u"trois", 3},   {u"quatre", 4}, {u"cinq", 5},
        {u"six", 6},   {u"sept", 7},   {u"huit", 8},    {u"neuf", 9},   {u"dix", 10},
        {u"onze", 11}, {u"douze", 12}, {u"treize", 13},
    };
    return table;
}

std::optional<ENQuantity> FRConstants::quantity(std::u16string_view word) {
    // The order of checks matters. A whole table word wins first. Then "demi" anywhere in the word
    // gives half, so "une demi" is half and never reaches the "une" check. Then "quelques" gives
    // 3, then "une", then digits.
    if (const std::optional<int> value = integerWords().lookup(word))
        return ENQuantity::of(*value);
    const std::u16string folded = ENText::fold(word);
    if (folded.find(u"demi") != std::u16string::npos)
        return ENQuantity::half();
    if (folded.find(u"quelques") != std::u16string::npos)
        return ENQuantity::of(3);
    if (folded == u"une")
        return ENQuantity::of(1);
    if (const std::optional<int> value = ENText::decimalValue(word))
        return ENQuantity::of(*value);
    return std::nullopt;
}

std::optional<ENTimeUnit> FRConstants::unit(std::u16string_view word) {
    // Tested by prefix in this order, so plural and short forms ("minutes", "mins", "min") need no
    // entry of their own. "an" covers "an", "ans", "année" and "années". "mois" must match
    // exactly. Any other word gives nullopt.
    const std::u16string folded = ENText::fold(word);
    if (folded.starts_with(u"seconde"))
        return ENTimeUnit::second;
    if (folded.starts_with(u"min"))
        return ENTimeUnit::minute;
    if (folded.starts_with(u"heure"))
        return ENTimeUnit::hour;
    if (folded.starts_with(u"jour"))
        return ENTimeUnit::day;
    if (folded.starts_with(u"semaine"))
        return ENTimeUnit::week;
    if (folded == u"mois")
        return ENTimeUnit::month;
    if (folded.starts_with(u"an"))
        return ENTimeUnit::year;
    return std::nullopt;
}

} // namespace tarvo::kairos
