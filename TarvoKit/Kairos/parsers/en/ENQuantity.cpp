// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <string>

namespace tarvo::kairos {

namespace {

// Keys are searched inside the folded unit word, so "min" matches "min", "mins" and "minutes"
// alike.
std::u16string_view unitKey(ENTimeUnit unit) {
    switch (unit) {
    case ENTimeUnit::second:
        return u"second";
    case ENTimeUnit::minute:
        return u"min";
    case ENTimeUnit::hour:
        return u"hour";
    case ENTimeUnit::day:
        return u"day";
    case ENTimeUnit::week:
        return u"week";
    case ENTimeUnit::month:
        return u"month";
    case ENTimeUnit::year:
        return u"year";
    }
    return {};
}

} // namespace

std::optional<ENQuantity> ENQuantity::read(std::u16string_view word, bool emptyMeansOne) {
    // Integer words are tried before the empty check, then "a"/"an", "few" and "half". The
    // fraction check comes before decimalValue because "1/2" is not a decimal number.
    if (const auto value = ENConstants::integerWordValue(word))
        return of(*value);
    if (word.empty())
        return emptyMeansOne ? std::optional(of(1)) : std::nullopt;
    const std::u16string folded = ENText::fold(word);
    if (folded == u"a" || folded == u"an")
        return of(1);
    // Any word containing "few" ("a few") counts as 3. Any word containing "half" ("half an")
    // counts as half a unit.
    if (folded.find(u"few") != std::u16string::npos)
        return of(3);
    if (folded.find(u"half") != std::u16string::npos)
        return half();
    if (const auto part = fraction(word))
        return part;
    if (const auto value = ENText::decimalValue(word))
        return of(*value);
    return std::nullopt;
}

// Only these exact strings are read: "2/4" or "1/3" yield nothing.
std::optional<ENQuantity> ENQuantity::fraction(std::u16string_view word) {
    if (word == u"1/4")
        return quarters(1);
    if (word == u"1/2")
        return half();
    if (word == u"3/4")
        return quarters(3);
    return std::nullopt;
}

std::optional<ENTimeUnit> ENQuantity::unit(std::u16string_view word,
                                           std::initializer_list<ENTimeUnit> order) {
    const std::u16string folded = ENText::fold(word);
    // Hours are checked first because "h", "hr" and "hrs" contain no unit key. Otherwise the first
    // key in order that the word contains wins.
    if (folded == u"h" || folded.starts_with(u"hr"))
        return ENTimeUnit::hour;
    for (ENTimeUnit unit : order) {
        if (folded.find(unitKey(unit)) != std::u16string::npos)
            return unit;
    }
    return std::nullopt;
}

std::optional<Date> ENQuantity::shift(Date ref, ENTimeUnit unit, int direction) const {
    if (m_quarters == 0) {
        // Multiplying in long long keeps the count times direction, and times 7 for weeks, from
        // overflowing int before the calendar checks its range.
        const long long amount = static_cast<long long>(m_count) * direction;
        switch (unit) {
        case ENTimeUnit::second:
            return Calendar::add(ref, CalendarUnit::second, amount);
        case ENTimeUnit::minute:
            return Calendar::add(ref, CalendarUnit::minute, amount);
        case ENTimeUnit::hour:
            return Calendar::add(ref, CalendarUnit::hour, amount);
        case ENTimeUnit::day:
            return Calendar::add(ref, CalendarUnit::day, amount);
        case ENTimeUnit::week:
            return Calendar::add(ref, CalendarUnit::day, amount * 7);
        case ENTimeUnit::month:
            return Calendar::add(ref, CalendarUnit::month, amount);
        case ENTimeUnit::year:
            return Calendar::add(ref, CalendarUnit::year, amount);
        }
        return std::nullopt;
    }
    // The part of the unit in a smaller unit; a part of a month counts whole days.
    const auto part = [&](long long whole) { return whole * m_quarters / 4 * direction; };
    switch (unit) {
    case ENTimeUnit::second:
        return Calendar::add(ref, CalendarUnit::millisecond, part(1000));
    case ENTimeUnit::minute:
        return Calendar::add(ref, CalendarUnit::second, part(60));
    case ENTimeUnit::hour:
        return Calendar::add(ref, CalendarUnit::minute, part(60));
    case ENTimeUnit::day:
        return Calendar::add(ref, CalendarUnit::hour, part(24));
    case ENTimeUnit::week:
        return Calendar::add(ref, CalendarUnit::hour, part(7 * 24));
    case ENTimeUnit::month:
        // The day count is that of ref's month, not of the month the shift ends in.
        return Calendar::add(ref, CalendarUnit::day, part(Calendar::daysInMonth(ref)));
    case ENTimeUnit::year:
        return Calendar::add(ref, CalendarUnit::month, part(12));
    }
    return std::nullopt;
}

} // namespace tarvo::kairos
