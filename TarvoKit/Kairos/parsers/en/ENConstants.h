// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

// The English word tables (weekdays, months, integer and ordinal words) and the pattern groups
// built from them. Lookups compare case-folded text, as the case-insensitive patterns match it.
class ENConstants {
public:
    ENConstants() = delete;

    // 0 (Sunday) to 6 for "sunday", "sun", ..., "thurs", "thur", "thu", ...
    static std::optional<int> weekdayOffset(std::u16string_view word);
    // 1 to 12 for "january", "jan", "jan.", ..., "sept", "sept.", ...; also "may." (the
    // patterns accept a period after every abbreviation, "May" included).
    static std::optional<int> monthOffset(std::u16string_view word);
    // 1 to 12 for "one" to "twelve".
    static std::optional<int> integerWordValue(std::u16string_view word);
    // 1 to 31 for "first" to "thirty first"; surrounding white space is ignored and a hyphen
    // stands for the blank ("twenty-first").
    static std::optional<int> ordinalWordValue(std::u16string_view word);

    // "(?:sunday|sun|...)": every weekday word as one non-capturing group.
    static const std::u16string& weekdayWordGroup();
    // "(?:one|two|...|twelve)".
    static const std::u16string& integerWordGroup();
    // "(?:first|...|twenty[ -]first|...)": the ordinal words, a blank or a hyphen between parts.
    static const std::u16string& ordinalWordGroup();
};

} // namespace tarvo::kairos
