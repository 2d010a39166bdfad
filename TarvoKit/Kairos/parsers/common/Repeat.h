// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Recurrence.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"
#include "TarvoKit/Kairos/parsers/common/WordTable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarvo::kairos {

// The weekdays named in a list such as "Monday, Wednesday and Friday", "lunes y jueves" or
// "月・水・金": every word the table knows, in week order (Monday first), each once. A trailing
// plural "s" ("mondays", "montags", "lundis") is dropped before the lookup. Empty when the
// list names a word the table does not know.
std::vector<int> weekdaysIn(std::u16string_view list, const WordTable& weekdays);

// The days Monday to Friday.
std::vector<int> workingDays();

// What a repeat phrase says, as a language's parser reads it from its match.
struct RepeatPhrase {
    // The unit after "every" or the adverb ("daily", "wöchentlich"); absent for a weekday list.
    std::optional<Recurrence::Frequency> unit;
    // "every 2 weeks", "every other week"; absent means 1.
    std::optional<int> interval;
    // "every weekday", "werktags": Monday to Friday.
    bool workingDays = false;
    // The weekdays named right after "every" ("every Monday and Thursday").
    std::vector<int> weekdays;
    // The tail: "on the 1st" (a day of the month) or "on Friday" (weekdays).
    std::optional<int> monthDay;
    std::vector<int> tailWeekdays;
};

// The recurrence a phrase describes, or nothing when its parts do not fit together ("every
// Monday on the 3rd", "every month on Friday", "every 2 weekdays").
std::optional<Recurrence> recurrenceOf(const RepeatPhrase& phrase);

// A repeating date: the result with its recurrence and, as its start, the first occurrence on
// or after the reference day (the day only; the time stays implied). Nothing for a rule that
// cannot occur (a day of the month above 31, an interval of 0 or above 99).
std::optional<ParsedResult> repeatingResult(ParsedResult result, Date ref, Recurrence recurrence);

// The interval of "every 2 weeks", "every other week", "alle 2. Woche", "cada dos semanas": a
// number word of the table, else the digits without a suffix after them ("2nd", "2.").
std::optional<int> repeatInterval(std::u16string_view word, const WordTable& numberWords);

// The shared end of the English, German, Spanish and French repeat parsers, whose matches have
// the groups 1 the boundary before, 4 the weekdays right after "every", 6 a day of the month
// in the tail and 7 the weekdays in the tail: adds those to the phrase the parser read from its
// other groups and gives the repeating date, tagged. Nothing when a list names an unknown word
// or the parts do not fit together.
std::optional<ParsedResult> readRepeatTail(RepeatPhrase phrase, Date ref, const RegexMatch& match,
                                           const WordTable& weekdays, TagUnit tag);

} // namespace tarvo::kairos
