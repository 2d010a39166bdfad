// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TagUnit.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// A day that a period names, as to-do lists use them.
enum class PeriodDay {
    endOfWeek,    // the Friday of the week: the end of the working week
    weekend,      // the Saturday of the week
    endOfMonth,   // the last day of the month
    endOfQuarter, // the last day of the quarter
    endOfYear,    // 31 December
};

// The result dated to that day of the reference's week, month, quarter or year moved by
// `periods` (1 = next week/month/...). With `periods` 0 a day already past (the end of the
// week on a Saturday) is still this period's: the reader says "this". The day is known, the
// time implied.
std::optional<ParsedResult> periodDayResult(ParsedResult result, Date ref, PeriodDay day,
                                            int periods);

// A quarter named by its number ("Q3", "3. Quartal", "tercer trimestre", 第3四半期): its first
// day, in the written year or else in this year unless the quarter has ended, then the next;
// the quarter under way (without a year) is today. Every part is known. Nothing outside 1-4.
std::optional<ParsedResult> quarterResult(ParsedResult result, Date ref, int quarter,
                                          std::optional<int> year);

// A quarter from today ("this quarter" 0, "next quarter" 1, "last quarter" -1): the same day
// that many quarters (three months each) away.
std::optional<ParsedResult> shiftedQuarterResult(ParsedResult result, Date ref, int quarters);

// A day of the month written alone ("the 1st", "el 16", "le 2", "am 3.", 15日): that day of this
// month if it has not passed, else of the next month that has it. Nothing outside 1-31.
std::optional<ParsedResult> dayOfMonthResult(ParsedResult result, Date ref, int day);

// The result dated `amount` days, weeks (7 days), months or years from the reference day
// (day, month and year known; the time implied). A month named alone ("3月") is read by
// monthAloneResult instead.
std::optional<ParsedResult> shiftedDayResult(ParsedResult result, Date ref, CalendarUnit unit,
                                             int amount);

// The month a weekday of a month is counted in: a named month (1-12, in the written year or
// else the next such day on or after today), or the month `monthsAhead` from this one ("this
// month" 0, "next month" 1); `coming` (the month said without "this") takes next month's day
// once this month's has passed.
struct MonthOfWeekday {
    std::optional<int> month;
    std::optional<int> year;
    int monthsAhead = 0;
    bool coming = false;
};

// The `nth` (1-5, or -1 for the last) `weekday` (0 Sunday) of a month ("the first Monday of
// March", "le dernier vendredi du mois", 第1月曜日): every part of the day known, the time
// implied. A fifth weekday the month does not have gives a day past its end, which the
// impossible-date filter drops (so "the fifth Monday of February" is no date at all).
std::optional<ParsedResult> weekdayOfMonthResult(ParsedResult result, Date ref, int nth,
                                                 int weekday, const MonthOfWeekday& month);

// A month named alone: its first day, in the year that puts it nearest to the reference (the
// day and year implied).
std::optional<ParsedResult> monthAloneResult(ParsedResult result, Date ref, int month);

// How Japanese or Chinese words move a period, for readCjkPeriod: the periods (months, years,
// weeks) the word before 月末/年底/週末 moves (来 1), and the quarters the word before 四半期
// or 季度 moves (来 1, 前 -1).
struct CjkPeriodSyntax {
    TagUnit tag = TagUnit::none;
    int (*periodsAhead)(std::u16string_view word) = nullptr;
    int (*quartersAhead)(std::u16string_view word) = nullptr;
};

// Reads a Japanese or Chinese period match whose groups are 1 the word before the period, 2
// the period (月末 or 月底 the end of the month, 年末/年底 the end of the year, 週末/周末 the
// weekend), 3 a day of the month, 4 the word before the quarter, 5 a quarter's number. A day
// that is part of a written date (5月3日) or of a longer number is left to the date parsers.
std::optional<ParsedResult> readCjkPeriod(std::u16string_view text, Date ref,
                                          const RegexMatch& match, const CjkPeriodSyntax& syntax);

} // namespace tarvo::kairos
