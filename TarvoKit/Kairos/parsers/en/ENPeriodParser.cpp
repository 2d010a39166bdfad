// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENPeriodParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/common/Period.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// The day-of-month alternative must be followed by the end, punctuation, "at", "by", "before", "in
// the" or a digit, so "the 3rd floor" is not read while "the 15th at 9am" is.
std::u16string ENPeriodParser::pattern() const {
    // Groups: 2 this/next before "end of" units, 3 the unit, 4 this/next before "weekend",
    // 5 an abbreviation, 6 a day of the month (at the end of a clause, or before a time), 7
    // this/next/last before "quarter", 8 a quarter's number ("Q3"), 9 its year.
    return uR"((\W|^)(?:(?:the\s+)?end\s+of\s+(?:the\s+)?(this\s+|next\s+)?(week|month|quarter|year)|(this\s+|next\s+)?weekend|(eow|eom|eoq|eoy)|the\s+(\d{1,2})(?:st|nd|rd|th)(?:\s+of\s+(?:the|this)\s+month)?(?=\s*(?:$|[,.;:!?)#{]|(?:at|by|before|in\s+the)\s|\d))|(this|next|last)\s+quarter|q([1-4])(?:\s+(\d{4}))?)(?=\W|$))";
}

bool ENPeriodParser::mayMatch(std::u16string_view text) const {
    // A cheap prefilter: each clause stands for one alternative of the pattern, so a new
    // alternative needs a clause here too, or texts containing it are never matched.
    return (ENText::mayContainWord(text, {"end"}) &&
            ENText::mayContainWord(text, {"of", "weekend"})) ||
           ENText::mayContainWord(text, {"eow", "eom", "eoq", "eoy", "quarter"}) ||
           (ENText::hasAsciiDigit(text) && ENText::mayContainWord(text, {"q"})) ||
           (ENText::hasDecimalDigit(text) && ENText::mayContainWord(text, {"the"}));
}

std::optional<ParsedResult> ENPeriodParser::extract(std::u16string_view text, Date ref,
                                                    const RegexMatch& match, const Options&) const {
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enPeriodParser);
    // A day of the month is handled first. A day whose digits cannot be read yields no result.
    if (match.matched(6)) {
        const std::optional<int> day = ENText::decimalValue(match.group(6));
        return day ? dayOfMonthResult(std::move(result), ref, *day) : std::nullopt;
    }
    if (match.matched(7)) {
        // "this" gives a shift of 0 quarters, "next" 1 and "last" -1.
        const std::u16string modifier = ENText::fold(match.group(7));
        return shiftedQuarterResult(std::move(result), ref,
                                    modifier == u"next"   ? 1
                                    : modifier == u"last" ? -1
                                                          : 0);
    }
    if (match.matched(8)) {
        const std::optional<int> year =
            match.matched(9) ? ENText::decimalValue(match.group(9)) : std::nullopt;
        // The pattern admits only 1 to 4 here, so subtracting '0' gives the quarter number
        // directly. With no year group, no year is passed.
        return quarterResult(std::move(result), ref, match.group(8)[0] - u'0', year);
    }
    std::u16string unit;
    int periods = 0;
    if (match.matched(3)) {
        unit = ENText::fold(match.group(3));
        // Group 2 keeps its trailing whitespace, hence the prefix test. "end of next week" shifts
        // by one week, while "this" or no word shifts by none.
        periods = ENText::fold(match.group(2)).starts_with(u"next") ? 1 : 0;
    } else if (match.matched(5)) {
        const std::u16string abbreviation = ENText::fold(match.group(5));
        // Any abbreviation other than eow, eom and eoq is eoy, and abbreviations always mean the
        // current period.
        unit = abbreviation == u"eow"   ? u"week"
               : abbreviation == u"eom" ? u"month"
               : abbreviation == u"eoq" ? u"quarter"
                                        : u"year";
    } else {
        // "weekend trip" is a kind of trip.
        const std::size_t end = static_cast<std::size_t>(match.end());
        // The check covers the text after the match end. When it fails the phrase is left unread.
        if (!holidayNamesTheDay(text, end, end, Language::english))
            return std::nullopt;
        return periodDayResult(std::move(result), ref, PeriodDay::weekend,
                               ENText::fold(match.group(4)).starts_with(u"next") ? 1 : 0);
    }
    // Any unit other than week, month or quarter is year, which the pattern's unit group
    // guarantees.
    const PeriodDay day = unit == u"week"      ? PeriodDay::endOfWeek
                          : unit == u"month"   ? PeriodDay::endOfMonth
                          : unit == u"quarter" ? PeriodDay::endOfQuarter
                                               : PeriodDay::endOfYear;
    return periodDayResult(std::move(result), ref, day, periods);
}

} // namespace tarvo::kairos
