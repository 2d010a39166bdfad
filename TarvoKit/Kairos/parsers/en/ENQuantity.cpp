// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <string>

namespace tarvo::kairos {

namespace {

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

std::optional<Date> add(std::optional<Date> date, CalendarUnit unit, long long amount) {
    if (!date)
        return std::nullopt;
    return Calendar::add(*date, unit, amount);
}

} // namespace

std::optional<ENQuantity> ENQuantity::read(std::u16string_view word, bool emptyMeansOne) {
    if (const auto value = ENConstants::integerWordValue(word))
        return ENQuantity(*value, false);
    if (word.empty())
        return emptyMeansOne ? std::optional(ENQuantity(1, false)) : std::nullopt;
    const std::u16string folded = ENText::fold(word);
    if (folded == u"a" || folded == u"an")
        return ENQuantity(1, false);
    if (folded.find(u"few") != std::u16string::npos)
        return ENQuantity(3, false);
    if (folded.find(u"half") != std::u16string::npos)
        return ENQuantity(0, true);
    if (const auto value = ENText::decimalValue(word))
        return ENQuantity(*value, false);
    return std::nullopt;
}

std::optional<ENTimeUnit> ENQuantity::unit(std::u16string_view word,
                                           std::initializer_list<ENTimeUnit> order) {
    const std::u16string folded = ENText::fold(word);
    for (ENTimeUnit unit : order) {
        if (folded.find(unitKey(unit)) != std::u16string::npos)
            return unit;
    }
    return std::nullopt;
}

std::optional<Date> ENQuantity::shift(Date ref, ENTimeUnit unit, int direction) const {
    if (!m_half) {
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
    switch (unit) {
    case ENTimeUnit::second:
        return Calendar::add(ref, CalendarUnit::millisecond, 500LL * direction);
    case ENTimeUnit::minute:
        return Calendar::add(ref, CalendarUnit::second, 30LL * direction);
    case ENTimeUnit::hour:
        return Calendar::add(ref, CalendarUnit::minute, 30LL * direction);
    case ENTimeUnit::day:
        return Calendar::add(ref, CalendarUnit::hour, 12LL * direction);
    case ENTimeUnit::week:
        return add(Calendar::add(ref, CalendarUnit::day, 3LL * direction), CalendarUnit::hour,
                   12LL * direction);
    case ENTimeUnit::month:
        return Calendar::add(ref, CalendarUnit::day,
                             static_cast<long long>(Calendar::daysInMonth(ref) / 2) * direction);
    case ENTimeUnit::year:
        return Calendar::add(ref, CalendarUnit::month, 6LL * direction);
    }
    return std::nullopt;
}

} // namespace tarvo::kairos
