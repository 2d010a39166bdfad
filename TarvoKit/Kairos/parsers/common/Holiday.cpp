// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/Holiday.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace tarvo::kairos {

namespace {

// Easter Sunday of a Gregorian year (the anonymous Gregorian computus).
std::array<int, 3> easterSunday(int year) {
    // The constants and divisions make up the computus; together they yield the month (3 or 4) and
    // the day. For 2024: a 10, b 20, c 24, h 4, l 5, m 0, so (4 + 5 + 114) = 123 gives month 123 /
    // 31 = 3 and day 123 % 31 + 1 = 31, which is 31 March.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {year, month, day};
}

// Moves a (year, month, day) by a signed number of days through Calendar::add, so month and year
// ends roll over. Noon keeps the time away from both midnights while the day is read back. It
// returns nullopt if the calendar cannot form the start date or the moved one.
std::optional<std::array<int, 3>> movedBy(const std::array<int, 3>& day, int days) {
    DateFields fields;
    fields.year = day[0];
    fields.month = day[1];
    fields.day = day[2];
    fields.hour = 12;
    const std::optional<Date> date = Calendar::date(fields);
    if (!date)
        return std::nullopt;
    const std::optional<Date> moved = Calendar::add(*date, CalendarUnit::day, days);
    if (!moved)
        return std::nullopt;
    const DateFields result = Calendar::fields(*moved);
    return std::array<int, 3>{result.year, result.month, result.day};
}

// Weekday of a day (0 Sunday) at noon. When the calendar cannot form the date, 0 is returned, so
// callers then count as if the day were a Sunday.
int weekdayOf(int year, int month, int day) {
    DateFields fields;
    fields.year = year;
    fields.month = month;
    fields.day = day;
    fields.hour = 12;
    const std::optional<Date> date = Calendar::date(fields);
    return date ? Calendar::weekday(*date) : 0;
}

// Month must be 1-12, since it indexes the table. February takes 29 in Gregorian leap years:
// divisible by 4 but not by 100, or divisible by 400.
int daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// A day of the Chinese calendar in the Chinese year that begins in the given Gregorian year,
// through ICU's Chinese calendar.
std::optional<std::array<int, 3>> lunarDay(int year, int month, int day) {
    // ICU reports failure through status and may also return no object, so both are checked before
    // the calendar is used.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> chinese(
        icu::Calendar::createInstance(icu::Locale("zh_CN@calendar=chinese"), status));
    if (U_FAILURE(status) || !chinese)
        return std::nullopt;
    // Mid-year of the Gregorian year lies in the Chinese year that began in it.
    DateFields middle;
    middle.year = year;
    middle.month = 7;
    middle.day = 1;
    middle.hour = 12;
    const std::optional<Date> anchor = Calendar::date(middle);
    if (!anchor)
        return std::nullopt;
    // The Chinese extended year is read at 1 July. After clear(), the wanted month and day are set
    // in that year. UCAL_MONTH is zero-based, hence month - 1. A leap flag of 0 picks the regular
    // month, not a leap month of the same number.
    chinese->setTime(anchor->unixMilliseconds(), status);
    const int chineseYear = chinese->get(UCAL_EXTENDED_YEAR, status);
    chinese->clear();
    chinese->set(UCAL_EXTENDED_YEAR, chineseYear);
    chinese->set(UCAL_MONTH, month - 1);
    chinese->set(UCAL_IS_LEAP_MONTH, 0);
    chinese->set(UCAL_DATE, day);
    chinese->set(UCAL_HOUR_OF_DAY, 12);
    // getTime resolves the set fields into a moment. Errors from the earlier get, set and setTime
    // calls also surface in status here.
    const UDate time = chinese->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    const DateFields fields = Calendar::fields(Date::fromUnixMilliseconds(time));
    return std::array<int, 3>{fields.year, fields.month, fields.day};
}

} // namespace

// Turns each name into a pattern piece. '.' and '-' become an optional blank, dot or hyphen. An
// apostrophe becomes an optional straight or curly one, and a space becomes one or more blanks.
// Other characters are copied unescaped, so "new year's eve" becomes new\s+year['’]?s\s+eve.
std::u16string holidayGroup(const HolidayTable& table) {
    std::vector<std::u16string> names;
    for (const auto& [name, rule] : table) {
        std::u16string escaped;
        for (const char16_t c : name) {
            if (c == u'.' || c == u'\'' || c == u'-')
                escaped += c == u'\'' ? std::u16string(u"['’]?") : std::u16string(u"[\\s\\.\\-]?");
            else if (c == u' ')
                escaped += u"\\s+";
            else
                escaped += c;
        }
        names.push_back(std::move(escaped));
    }
    // Alternation tries branches in order, so longer pieces come first: "christmas eve" must be
    // tried before "christmas", or the shorter name would match and stop. The length sorted on is
    // that of the escaped piece. std::sort gives no fixed order between pieces of equal length.
    std::sort(names.begin(), names.end(),
              [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
    std::u16string group = u"(?:";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            group += u'|';
        group += names[i];
    }
    return group + u")";
}

// Both the wanted name and each entry are case-folded and stripped of blanks, tabs, apostrophes,
// dots and hyphens. The table is scanned in order, and the first entry whose letters are equal
// wins.
std::optional<HolidayRule> holidayRule(const HolidayTable& table, std::u16string_view name) {
    // Compare letters only: "new years eve", "New Year's Eve" and "new-year's eve" are one.
    auto letters = [](std::u16string_view text) {
        std::u16string out;
        for (const char16_t c : ENText::fold(text)) {
            if (c != u' ' && c != u'\'' && c != u'’' && c != u'.' && c != u'-' && c != u'\t')
                out += c;
        }
        return out;
    };
    const std::u16string wanted = letters(name);
    for (const auto& [entry, rule] : table) {
        if (letters(entry) == wanted)
            return rule;
    }
    return std::nullopt;
}

std::optional<std::array<int, 3>> holidayDay(const HolidayRule& rule, int year) {
    using Kind = HolidayRule::Kind;
    switch (rule.kind) {
    case Kind::fixed:
        return std::array<int, 3>{year, rule.month, rule.day};
    case Kind::easter:
        return movedBy(easterSunday(year), rule.offset);
    case Kind::nthWeekday: {
        if (rule.nth > 0) {
            const int first = weekdayOf(year, rule.month, 1);
            // The offset from the 1st to the first wanted weekday, plus whole weeks. If March 1st
            // is a Wednesday (3) and Monday (1) is wanted, (1 - 3 + 7) % 7 = 5 gives day 6; nth 2
            // gives 13. A nth past the month's weeks is not clamped.
            const int day = 1 + (rule.weekday - first + 7) % 7 + 7 * (rule.nth - 1);
            return std::array<int, 3>{year, rule.month, day};
        }
        // Any nth of 0 or less is read as the last one, counted back from the month's last day. If
        // the 31st is a Thursday (4) and Monday (1) is wanted, (4 - 1 + 7) % 7 = 3 gives 28.
        const int lastDay = daysInMonth(year, rule.month);
        const int last = weekdayOf(year, rule.month, lastDay);
        return std::array<int, 3>{year, rule.month, lastDay - (last - rule.weekday + 7) % 7};
    }
    case Kind::lunar: {
        const std::optional<std::array<int, 3>> day = lunarDay(year, rule.month, rule.day);
        // A failed Chinese-calendar lookup or a failed move both give nullopt.
        return day ? movedBy(*day, rule.offset) : std::nullopt;
    }
    case Kind::frenchMothersDay: {
        const int lastDay = daysInMonth(year, 5);
        const int last = weekdayOf(year, 5, lastDay);
        // The last day minus its weekday number (0 Sunday) is the last Sunday of May. When
        // Pentecost, Easter plus 49 days, is that same Sunday, the day moves a week on, into June.
        const std::array<int, 3> sunday{year, 5, lastDay - last};
        const std::optional<std::array<int, 3>> pentecost = movedBy(easterSunday(year), 49);
        if (pentecost && *pentecost == sunday)
            return movedBy(sunday, 7);
        return sunday;
    }
    }
    return std::nullopt;
}

bool holidayNamesTheDay(std::u16string_view text, std::size_t start, std::size_t end,
                        Language language) {
    auto isLetter = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0x24F);
    };
    if (language == Language::english) {
        std::size_t next = end;
        while (next < text.size() && (text[next] == u' ' || text[next] == u'\t'))
            ++next;
        // No blank after the name, the end of the text, or a non-letter next (a digit,
        // punctuation) all count as naming the day. Only a following letter word is checked
        // against the joiners.
        if (next == end || next >= text.size() || !isLetter(text[next]))
            return true;
        std::size_t wordEnd = next;
        while (wordEnd < text.size() && isLetter(text[wordEnd]))
            ++wordEnd;
        const std::u16string word = ENText::fold(text.substr(next, wordEnd - next));
        for (std::u16string_view joiner :
             {u"at", u"by", u"in", u"on", u"from", u"until", u"morning", u"afternoon", u"evening",
              u"night", u"noon", u"and", u"or"}) {
            if (word == joiner)
                return true;
        }
        return false;
    }
    if (language == Language::spanish || language == Language::french) {
        std::size_t before = start;
        // Walks back over blanks, then over one straight or curly apostrophe (for "d'"), then over
        // the letters of the word before the name. A name at the very start gives an empty word,
        // which counts as naming the day.
        while (before > 0 && (text[before - 1] == u' ' || text[before - 1] == u'\t'))
            --before;
        if (before > 0 && (text[before - 1] == u'\'' || text[before - 1] == u'’'))
            --before;
        std::size_t wordStart = before;
        while (wordStart > 0 && isLetter(text[wordStart - 1]))
            --wordStart;
        const std::u16string word = ENText::fold(text.substr(wordStart, before - wordStart));
        return word != u"de" && word != u"del" && word != u"du" && word != u"d";
    }
    return true;
}

std::optional<ParsedResult> holidayResult(ParsedResult result, Date ref, const HolidayRule& rule) {
    const DateFields today = Calendar::fields(ref);
    // Tries last year, this year and next year in turn, and takes the first day not before today.
    // The comparison is lexicographic on (year, month, day). Last year is tried because a lunar
    // day of the Chinese year that began last year can fall in this Gregorian year. For 26
    // December and Christmas, both 25 Decembers before it are skipped and next year's is taken. If
    // all three years fail, nullopt is returned.
    for (int year = today.year - 1; year <= today.year + 1; ++year) {
        const std::optional<std::array<int, 3>> day = holidayDay(rule, year);
        if (!day)
            continue;
        const std::array<int, 3> todayDay{today.year, today.month, today.day};
        if (*day < todayDay)
            continue;
        result.start.assign(ComponentUnit::day, (*day)[2]);
        result.start.assign(ComponentUnit::month, (*day)[1]);
        result.start.assign(ComponentUnit::year, (*day)[0]);
        return result;
    }
    return std::nullopt;
}

} // namespace tarvo::kairos
