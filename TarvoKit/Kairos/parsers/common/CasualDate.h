// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"

#include <optional>

namespace tarvo::kairos {

// The words of one language's casual days, as patterns matched against the case-folded match
// ("^morgen", "last\s*night"); null where the language has no such word among them.
struct CasualDateSyntax {
    TagUnit tag = TagUnit::none;
    const Regex* dayAfterTomorrow = nullptr;
    const Regex* dayBeforeYesterday = nullptr;
    const Regex* tonight = nullptr;
    const Regex* tomorrow = nullptr;
    const Regex* yesterday = nullptr;
    const Regex* lastNight = nullptr; // also "the evening before" ("la veille")
    const Regex* now = nullptr;
};

// Reads a casual day whose match is group 0 without the boundary in group 1, testing the words
// in the order above: the day after tomorrow and tomorrow (just after midnight the coming day is
// today's date), the day before yesterday and yesterday, tonight (22:00), last night (midnight,
// the day before unless it is still early morning), now (the reference's time); anything
// else is today.
std::optional<ParsedResult> readCasualDate(Date ref, const RegexMatch& match,
                                           const CasualDateSyntax& syntax);

} // namespace tarvo::kairos
