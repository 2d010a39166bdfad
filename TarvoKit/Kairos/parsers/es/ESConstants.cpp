// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Each key maps to a weekday number counted from Sunday as 0. Full names, unaccented spellings and
// short forms share one number, so "miercoles" and "mie" both give 3, like "miércoles".
const WordTable& ESConstants::weekdays() {
    static const WordTable table{
        {u"domingo", 0}, {u"dom", 0},       {u"lunes", 1},     {u"lun", 1}, {u"martes", 2},
        {u"mar", 2},     {u"miércoles", 3}, {u"miercoles", 3}, {u"mie", 3}, {u"jueves", 4},
        {u"jue", 4},     {u"viernes", 5},   {u"vier", 5},      {u"vie", 5}, {u"sábado", 6},
        {u"sabado", 6},  {u"sab", 6},
    };
    return table;
}

// Abbreviations are listed both bare and with a trailing dot because the month-name pattern can
// capture "Ene." with its dot, and the lookup needs that exact key. "mar" is also a key in the
// weekday table; each table is searched on its own.
const WordTable& ESConstants::months() {
    static const WordTable table{
        {u"enero", 1},      {u"ene", 1},    {u"ene.", 1},       {u"febrero", 2}, {u"feb", 2},
        {u"feb.", 2},       {u"marzo", 3},  {u"mar", 3},        {u"mar.", 3},    {u"abril", 4},
        {u"abr", 4},        {u"abr.", 4},   {u"mayo", 5},       {u"may", 5},     {u"may.", 5},
        {u"junio", 6},      {u"jun", 6},    {u"jun.", 6},       {u"julio", 7},   {u"jul", 7},
        {u"jul.", 7},       {u"agosto", 8}, {u"ago", 8},        {u"ago.", 8},    {u"septiembre", 9},
        {u"sep", 9},        {u"sept", 9},   {u"sep.", 9},       {u"sept.", 9},   {u"octubre", 10},
        {u"oct", 10},       {u"oct.", 10},  {u"noviembre", 11}, {u"nov", 11},    {u"nov.", 11},
        {u"diciembre", 12}, {u"dic", 12},   {u"dic.", 12},
    };
    return table;
}

std::optional<ENQuantity> ESConstants::quantity(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded == u"un" || folded == u"una")
        return ENQuantity::of(1);
    if (folded == u"medio" || folded == u"media")
        return ENQuantity::half();
    // Digits are read from the original word, not the folded one, so "3" gives 3. A word that is
    // neither a listed word nor a decimal gives no quantity.
    if (const std::optional<int> value = ENText::decimalValue(word))
        return ENQuantity::of(*value);
    return std::nullopt;
}

std::optional<ENTimeUnit> ESConstants::unit(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded.starts_with(u"minuto"))
        return ENTimeUnit::minute;
    if (folded.starts_with(u"hora"))
        return ENTimeUnit::hour;
    if (folded.starts_with(u"semana"))
        return ENTimeUnit::week;
    // This test comes after minuto, hora and semana because it accepts any word starting with "d",
    // such as "días" or "dia". Neither "mes" nor "año" starts with "d", so their place after it
    // does not matter.
    if (folded.starts_with(u"d"))
        return ENTimeUnit::day;
    if (folded.starts_with(u"mes"))
        return ENTimeUnit::month;
    if (folded.starts_with(u"año"))
        return ENTimeUnit::year;
    return std::nullopt;
}

} // namespace tarvo::kairos
