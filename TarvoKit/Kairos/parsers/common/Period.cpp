// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/Period.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// Assigns day, month and year as known and leaves the time parts as they were.
ParsedResult dated(ParsedResult result, int year, int month, int day) {
    result.start.assign(ComponentUnit::day, day);
    result.start.assign(ComponentUnit::month, month);
    result.start.assign(ComponentUnit::year, year);
    return result;
}

// The day of the month of the nth (-1 last) weekday; a fifth one the month does not have
// counts on past its end (31 February), so that the date reads as impossible.
int nthWeekdayDay(int year, int month, int nth, int weekday) {
    // Goes through holidayDay's nthWeekday case, so a fifth weekday the month lacks comes out past
    // the month's end rather than clamped.
    const std::optional<std::array<int, 3>> day =
        holidayDay(HolidayRule::nthWeekday(month, weekday, nth), year);
    return day ? (*day)[2] : 0;
}

} // namespace

std::optional<ParsedResult> periodDayResult(ParsedResult result, Date ref, PeriodDay day,
                                            int periods) {
    const DateFields today = Calendar::fields(ref);
    switch (day) {
    case PeriodDay::endOfWeek:
    case PeriodDay::weekend: {
        // The offset is the target weekday minus today's weekday (0 Sunday), plus whole weeks. On
        // a Wednesday (3) the end of the week is +2, that Friday. On a Saturday it is -1,
        // yesterday's Friday. On a Sunday it is +5. The week term is widened to long long before
        // the multiplication.
        const int target = day == PeriodDay::endOfWeek ? 5 : 6;
        const std::optional<Date> date = Calendar::add(
            ref, CalendarUnit::day, target - today.weekday + 7 * static_cast<long long>(periods));
        if (!date)
            return std::nullopt;
        const DateFields fields = Calendar::fields(*date);
        return dated(std::move(result), fields.year, fields.month, fields.day);
    }
    case PeriodDay::endOfMonth: {
        // Months are counted from year 0 so that periods can cross year ends. From November 2024,
        // with periods 3: 24288 + 10 + 3 = 24301 gives year 2025 and month 2, so the day is 28
        // February.
        const int months = today.year * 12 + today.month - 1 + periods;
        const int year = months / 12;
        const int month = months % 12 + 1;
        return dated(std::move(result), year, month, daysInMonth(year, month));
    }
    case PeriodDay::endOfQuarter: {
        // Quarters are counted the same way. From May, with periods 1: quarter index 1 + 1 gives
        // month 2 * 3 + 3 = 9, so the day is 30 September.
        const int quarters = today.year * 4 + (today.month - 1) / 3 + periods;
        const int year = quarters / 4;
        const int month = quarters % 4 * 3 + 3;
        return dated(std::move(result), year, month, daysInMonth(year, month));
    }
    case PeriodDay::endOfYear:
        return dated(std::move(result), today.year + periods, 12, 31);
    }
    return std::nullopt;
}

std::optional<ParsedResult> quarterResult(ParsedResult result, Date ref, int quarter,
                                          std::optional<int> year) {
    if (quarter < 1 || quarter > 4)
        return std::nullopt;
    const DateFields today = Calendar::fields(ref);
    const int firstMonth = quarter * 3 - 2;
    if (year)
        return dated(std::move(result), *year, firstMonth, 1);
    // With no year, a quarter after the current one is this year's and an earlier one is next
    // year's. On 10 August, quarter 4 gives 1 October, quarter 2 gives next year's 1 April, and
    // quarter 3 gives today itself.
    const int current = (today.month - 1) / 3 + 1;
    if (quarter == current)
        return dated(std::move(result), today.year, today.month, today.day);
    return dated(std::move(result), quarter > current ? today.year : today.year + 1, firstMonth, 1);
}

std::optional<ParsedResult> shiftedQuarterResult(ParsedResult result, Date ref, int quarters) {
    // Three calendar months per quarter; how a day the target month lacks is handled is up to
    // Calendar::add.
    return shiftedDayResult(std::move(result), ref, CalendarUnit::month, 3 * quarters);
}

std::optional<ParsedResult> dayOfMonthResult(ParsedResult result, Date ref, int day) {
    if (day < 1 || day > 31)
        return std::nullopt;
    const DateFields today = Calendar::fields(ref);
    int year = today.year;
    int month = today.month;
    // A day equal to today stays in this month, so it is today. Only an earlier day starts the
    // search in the next month.
    if (day < today.day) {
        ++month;
    }
    // Months too short for the day are skipped. On 31 January, day 30 tries February (28 or 29
    // days) and lands on 30 March. Only the day is known; the month and year are implied.
    for (int step = 0; step < 12; ++step) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        if (day <= daysInMonth(year, month))
            break;
        ++month;
    }
    result.start.assign(ComponentUnit::day, day);
    result.start.imply(ComponentUnit::month, month);
    result.start.imply(ComponentUnit::year, year);
    return result;
}

std::optional<ParsedResult> shiftedDayResult(ParsedResult result, Date ref, CalendarUnit unit,
                                             int amount) {
    // Uses the reference's own time; only the date read back from Calendar::add is written.
    const std::optional<Date> date = Calendar::add(ref, unit, amount);
    if (!date)
        return std::nullopt;
    const DateFields fields = Calendar::fields(*date);
    return dated(std::move(result), fields.year, fields.month, fields.day);
}

std::optional<ParsedResult> weekdayOfMonthResult(ParsedResult result, Date ref, int nth,
                                                 int weekday, const MonthOfWeekday& month) {
    // nth must be 1-5 or -1 and weekday 0-6; every other value gives no result.
    if (nth == 0 || nth < -1 || nth > 5 || weekday < 0 || weekday > 6)
        return std::nullopt;
    const DateFields today = Calendar::fields(ref);
    int year = today.year;
    int monthNumber = today.month;
    if (month.month) {
        if (*month.month < 1 || *month.month > 12)
            return std::nullopt;
        monthNumber = *month.month;
        // A written year is used as it stands. Without one, an earlier month, or this month once
        // its day has passed, rolls to next year: on 20 March, "the first Monday of March" falls
        // on day 7 or earlier and so is read in next year's March.
        if (month.year)
            year = *month.year;
        else if (monthNumber < today.month ||
                 (monthNumber == today.month &&
                  nthWeekdayDay(year, monthNumber, nth, weekday) < today.day))
            ++year;
    } else {
        // The month is counted from year 0 so monthsAhead can cross years. The coming test
        // compares the day in the current month with today, and one more month is added when it
        // has passed.
        int months = today.year * 12 + today.month - 1 + month.monthsAhead;
        if (month.coming && nthWeekdayDay(year, monthNumber, nth, weekday) < today.day)
            ++months;
        year = months / 12;
        monthNumber = months % 12 + 1;
    }
    // A day past the month's end stays as written: the impossible date is dropped later rather
    // than rolled into the next month.
    result.start.assign(ComponentUnit::weekday, weekday);
    return dated(std::move(result), year, monthNumber,
                 nthWeekdayDay(year, monthNumber, nth, weekday));
}

std::optional<ParsedResult> monthAloneResult(ParsedResult result, Date ref, int month) {
    if (month < 1 || month > 12)
        return std::nullopt;
    result.start.imply(ComponentUnit::day, 1);
    result.start.assign(ComponentUnit::month, month);
    // The day 1 is only implied. The year is the one ENYear::nearest gives for the 1st of that
    // month.
    result.start.imply(ComponentUnit::year, ENYear::nearest(ref, month, 1));
    return result;
}

std::optional<ParsedResult> readCjkPeriod(std::u16string_view text, Date ref,
                                          const RegexMatch& match, const CjkPeriodSyntax& syntax) {
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(syntax.tag);
    if (match.matched(3)) {
        const std::size_t start = static_cast<std::size_t>(match.start(3));
        // A day right after 月 belongs to a written date such as 5月3日, and one that continues a
        // longer number is part of it. Both are left to other parsers.
        if (start > 0 && (text[start - 1] == u'月' || ZHNumber::continuesNumber(text, start)))
            return std::nullopt;
        const std::optional<int> day = ZHNumber::value(match.group(3));
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(4))
        return shiftedQuarterResult(std::move(result), ref, syntax.quartersAhead(match.group(4)));
    if (match.matched(5)) {
        const std::optional<int> quarter = ZHNumber::value(match.group(5));
        return quarter ? quarterResult(std::move(result), ref, *quarter, std::nullopt)
                       : std::nullopt;
    }
    const std::u16string_view period = match.group(2);
    // Only the first character picks the period: 月末 or 月底 for the end of the month, 年末 or 年底 for
    // the end of the year, anything else the weekend. endOfWeek and endOfQuarter are never chosen
    // here.
    const PeriodDay day = period.starts_with(u"月")   ? PeriodDay::endOfMonth
                          : period.starts_with(u"年") ? PeriodDay::endOfYear
                                                      : PeriodDay::weekend;
    return periodDayResult(std::move(result), ref, day, syntax.periodsAhead(match.group(1)));
}

} // namespace tarvo::kairos
