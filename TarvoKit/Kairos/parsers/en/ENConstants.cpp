// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvo::kairos {

namespace {

using Entry = std::pair<std::u16string_view, int>;

// Sunday is 0. Longer forms come before their prefixes ("thurs", "thur", "thu"), and
// weekdayWordGroup tries the alternatives in this same order.
constexpr std::array<Entry, 16> weekdays{{
    {u"sunday", 0},
    {u"sun", 0},
    {u"monday", 1},
    {u"mon", 1},
    {u"tuesday", 2},
    {u"tue", 2},
    {u"wednesday", 3},
    {u"wed", 3},
    {u"thursday", 4},
    {u"thurs", 4},
    {u"thur", 4},
    {u"thu", 4},
    {u"friday", 5},
    {u"fri", 5},
    {u"saturday", 6},
    {u"sat", 6},
}};

// Each month abbreviation appears both bare and with a period. "may" has no period entry;
// monthOffset handles "may." by stripping the period.
constexpr std::array<Entry, 36> months{{
    {u"january", 1},   {u"jan", 1},   {u"jan.", 1},      {u"february", 2},  {u"feb", 2},
    {u"feb.", 2},      {u"march", 3}, {u"mar", 3},       {u"mar.", 3},      {u"april", 4},
    {u"apr", 4},       {u"apr.", 4},  {u"may", 5},       {u"june", 6},      {u"jun", 6},
    {u"jun.", 6},      {u"july", 7},  {u"jul", 7},       {u"jul.", 7},      {u"august", 8},
    {u"aug", 8},       {u"aug.", 8},  {u"september", 9}, {u"sep", 9},       {u"sep.", 9},
    {u"sept", 9},      {u"sept.", 9}, {u"october", 10},  {u"oct", 10},      {u"oct.", 10},
    {u"november", 11}, {u"nov", 11},  {u"nov.", 11},     {u"december", 12}, {u"dec", 12},
    {u"dec.", 12},
}};

constexpr std::array<Entry, 12> integerWords{{
    {u"one", 1},
    {u"two", 2},
    {u"three", 3},
    {u"four", 4},
    {u"five", 5},
    {u"six", 6},
    {u"seven", 7},
    {u"eight", 8},
    {u"nine", 9},
    {u"ten", 10},
    {u"eleven", 11},
    {u"twelve", 12},
}};

// Compound ordinals are stored with one blank between their parts. ordinalWordGroup turns that
// blank into "[ -]", and ordinalWordValue turns hyphens into blanks before lookup.
constexpr std::array<Entry, 31> ordinalWords{{
    {u"first", 1},         {u"second", 2},         {u"third", 3},           {u"fourth", 4},
    {u"fifth", 5},         {u"sixth", 6},          {u"seventh", 7},         {u"eighth", 8},
    {u"ninth", 9},         {u"tenth", 10},         {u"eleventh", 11},       {u"twelfth", 12},
    {u"thirteenth", 13},   {u"fourteenth", 14},    {u"fifteenth", 15},      {u"sixteenth", 16},
    {u"seventeenth", 17},  {u"eighteenth", 18},    {u"nineteenth", 19},     {u"twentieth", 20},
    {u"twenty first", 21}, {u"twenty second", 22}, {u"twenty third", 23},   {u"twenty fourth", 24},
    {u"twenty fifth", 25}, {u"twenty sixth", 26},  {u"twenty seventh", 27}, {u"twenty eighth", 28},
    {u"twenty ninth", 29}, {u"thirtieth", 30},     {u"thirty first", 31},
}};

// The input is folded and then searched linearly for an exact match. For example, "Tue" folds to
// "tue" and gives 2. A stray blank makes the lookup fail.
template <std::size_t N>
std::optional<int> lookup(const std::array<Entry, N>& table, std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Entry& entry) { return entry.first == folded; });
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

// The words are joined in table order into "(?:w1|w2|...)", each inserted as it stands.
template <std::size_t N>
std::u16string alternation(const std::array<Entry, N>& table) {
    std::u16string group = u"(?:";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            group += u'|';
        group += table[i].first;
    }
    return group + u')';
}

} // namespace

std::optional<int> ENConstants::weekdayOffset(std::u16string_view word) {
    return lookup(weekdays, word);
}

// "jan." is found directly. "may." is not in the table, so the retry without the period gives 5.
// The size check keeps a lone "." from being looked up as an empty word.
std::optional<int> ENConstants::monthOffset(std::u16string_view word) {
    if (const std::optional<int> month = lookup(months, word))
        return month;
    if (word.size() > 1 && word.back() == u'.')
        return lookup(months, word.substr(0, word.size() - 1));
    return std::nullopt;
}

std::optional<int> ENConstants::integerWordValue(std::u16string_view word) {
    return lookup(integerWords, word);
}

std::optional<int> ENConstants::ordinalWordValue(std::u16string_view word) {
    // Trimming comes first, then hyphens become blanks: " twenty-first " becomes "twenty first"
    // and gives 21. Two blanks between the parts still fail.
    std::u16string spaced(trimmed(word));
    for (char16_t& c : spaced) {
        if (c == u'-')
            c = u' ';
    }
    return lookup(ordinalWords, spaced);
}

const std::u16string& ENConstants::weekdayWordGroup() {
    // The group is built once, on the first call, and the same string is returned by reference
    // every time after.
    static const std::u16string group = alternation(weekdays);
    return group;
}

const std::u16string& ENConstants::integerWordGroup() {
    static const std::u16string group = alternation(integerWords);
    return group;
}

const std::u16string& ENConstants::ordinalWordGroup() {
    // Each blank in the ordinal alternation becomes "[ -]", so the pattern accepts both "twenty
    // first" and "twenty-first".
    static const std::u16string group = [] {
        std::u16string spaced;
        for (char16_t c : alternation(ordinalWords)) {
            if (c == u' ')
                spaced += u"[ -]";
            else
                spaced += c;
        }
        return spaced;
    }();
    return group;
}

} // namespace tarvo::kairos
