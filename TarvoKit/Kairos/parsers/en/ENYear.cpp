// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <cmath>
#include <string>

namespace tarvo::kairos {

std::optional<int> ENYear::read(std::u16string_view digits, std::u16string_view era,
                                bool rejectSingleDigit) {
    const std::optional<int> year = ENText::decimalValue(digits);
    if (!year)
        return std::nullopt;
    const std::u16string folded = ENText::fold(era);
    // Eras are tested in the order "be", "bc", "ad" on the folded text: 2567 BE gives 2024, 44 BC
    // gives -44, and with an era no widening applies, so "50 AD" stays 50.
    if (folded.find(u"be") != std::u16string::npos)
        return *year - 543;
    if (folded.find(u"bc") != std::u16string::npos)
        return -*year;
    if (folded.find(u"ad") != std::u16string::npos)
        return *year;
    // Without an era: 5 with rejectSingleDigit gives nothing, 24 gives 2024, and 150 stays 150.
    if (*year < 10 && rejectSingleDigit)
        return std::nullopt;
    if (*year < 100)
        return *year + 2000;
    return *year;
}

// Builds the date in ref's year with the given month and day (ref's day when none), then tries it
// a year later and a year earlier. With ref 20 Dec 2024 and month 1, January 2025 is nearer than
// January 2024, so 2025.
int ENYear::nearest(Date ref, int month, std::optional<int> day) {
    DateFields fields = Calendar::fields(ref);
    const int refYear = fields.year;
    fields.month = month;
    if (day)
        fields.day = *day;
    const std::optional<Date> candidate = Calendar::date(fields);
    // When the fields form no date, ref's year is kept.
    if (!candidate)
        return refYear;
    const auto distance = [&](std::optional<Date> date) {
        // A failed add counts as infinitely far, so it never wins.
        return date ? std::fabs(date->unixMilliseconds() - ref.unixMilliseconds()) : HUGE_VAL;
    };
    const double here = distance(candidate);
    // The later year is tested first, so it wins when both neighbours are nearer.
    if (distance(Calendar::add(*candidate, CalendarUnit::year, 1)) < here)
        return refYear + 1;
    if (distance(Calendar::add(*candidate, CalendarUnit::year, -1)) < here)
        return refYear - 1;
    return refYear;
}

} // namespace tarvo::kairos
