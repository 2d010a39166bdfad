// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/en/ENYear.h"

#include <string>
#include <utility>

namespace tarvo::kairos {

// Surrounding blanks are trimmed before the digits are read. With an era the value is kept as it
// is, single digits included ("44" before Christ gives -44). Without one, "5" gives nothing, "27"
// gives 2027 and "1999" stays 1999.
std::optional<int> writtenYear(std::u16string_view digits, Era era) {
    const std::optional<int> year = ENText::decimalValue(trimmed(digits));
    if (!year)
        return std::nullopt;
    switch (era) {
    case Era::beforeChrist:
        return -*year;
    case Era::anno:
        return *year;
    case Era::none:
        break;
    }
    if (*year < 10)
        return std::nullopt;
    if (*year < 100)
        return *year + 2000;
    return *year;
}

std::optional<ParsedResult> monthNameDate(ParsedResult result, Date ref, int day,
                                          std::optional<int> endDay, int month,
                                          std::optional<int> year, std::optional<int> weekday) {
    // Both days are checked before anything is written to the result, so a rejected date leaves no
    // partial components.
    if (day < 1 || day > 31 || (endDay && (*endDay < 1 || *endDay > 31)))
        return std::nullopt;
    ParsedComponents& start = result.start;
    start.assign(ComponentUnit::day, day);
    start.assign(ComponentUnit::month, month);
    if (year)
        start.assign(ComponentUnit::year, *year);
    else
        start.imply(ComponentUnit::year, ENYear::nearest(ref, month, day));
    start.assign(ComponentUnit::weekday, weekday);
    if (endDay) {
        // The end is a copy of the start with only the day changed, so "3.-5. Mai" ends on 5 May
        // in the same month and year, implied or written.
        result.end = start.clone();
        result.end->assign(ComponentUnit::day, *endDay);
    }
    return result;
}

std::optional<ParsedResult> readDayFirstNumericDate(std::u16string_view text, Date ref,
                                                    const RegexMatch& match,
                                                    const NumericDateSyntax& syntax) {
    // A slash as opening or closing means the match sits inside a longer slash run such as
    // "1/2/3/4". The scan skips past every slash and digit that follows, so no piece of the run is
    // read as a date.
    if (match.group(1) == u"/" || match.group(6) == u"/") {
        std::size_t end = static_cast<std::size_t>(match.end());
        while (end < text.size() && (text[end] == u'/' || (text[end] >= u'0' && text[end] <= u'9')))
            ++end;
        return ParsedResult::moveIndexMarker(static_cast<int>(end));
    }
    // After a declined match the scan resumes one character on, where "^" matches again.
    if (match.length(1) == 0 &&
        ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;
    // The tail of a time or of another number: "00.6." in "3:00.6.".
    if (ENText::continuesNumber(text, static_cast<std::size_t>(match.start(3))))
        return std::nullopt;

    // The result starts after the opening group and its text stops before the closing group, so
    // neither a boundary character nor a separator is part of the written date.
    const int index = match.start() + match.length(1);
    const std::u16string_view dateText = text.substr(
        static_cast<std::size_t>(index), static_cast<std::size_t>(match.start(6) - index));

    // The first pattern rejects a single digit, a period and a single digit ("3.5"). The second
    // rejects a digit followed by two groups of one or two digits ("1.2.3").
    static const Regex& decimal = Regex::shared(uR"(^\d\.\d$)");
    static const Regex& version = Regex::shared(uR"(^\d\.\d{1,2}\.\d{1,2}$)");
    if (decimal.matches(dateText) || version.matches(dateText))
        return std::nullopt;
    if (!match.matched(5) &&
        ENText::isFollowedByUnit(text, static_cast<std::size_t>(match.start(6))))
        return std::nullopt;
    // Without a year, the English style needs a slash somewhere in the match, while the period
    // style needs the closing group to be exactly one period.
    if (!match.matched(5)) {
        if (syntax.yearlessNeedsSlash ? !ENText::contains(match.group(), u'/')
                                      : match.group(6) != u".")
            return std::nullopt;
    }

    std::optional<int> year =
        match.matched(5) ? ENText::decimalValue(match.group(5)) : std::optional<int>(0);
    std::optional<int> day = ENText::decimalValue(match.group(3));
    std::optional<int> month = ENText::decimalValue(match.group(4));
    if (!year || !month || !day)
        return std::nullopt;
    // Group 3 is read as the day and group 4 as the month. In "12/24", day 12 and month 24 swap,
    // giving 24 December; "13/14" is rejected because neither number can be a month.
    if (*month > 12) {
        if (*day < 1 || *day > 12 || *month > 31)
            return std::nullopt;
        std::swap(*month, *day);
    }
    if (*month < 1 || *day < 1 || *day > 31)
        return std::nullopt;
    // Only a written year below 100 is widened: "24" gives 2024, "50" gives 2050, "51" gives 1951.
    if (match.matched(5) && *year < 100)
        *year += *year <= 50 ? 2000 : 1900;

    // "24.12." keeps its closing period: it is part of the date, and "24.12" alone reads as a
    // number.
    std::u16string written(dateText);
    if (!match.matched(5) && !syntax.yearlessNeedsSlash)
        written += u'.';
    ParsedResult result(ref, index, std::move(written));
    result.tags.insert(syntax.tag);
    result.start.assign(ComponentUnit::day, *day);
    result.start.assign(ComponentUnit::month, *month);
    // Without a written year the year is the reference's, implied, so that forward dating
    // may move the date ahead.
    if (match.matched(5))
        result.start.assign(ComponentUnit::year, *year);
    else
        result.start.imply(ComponentUnit::year, Calendar::fields(ref).year);
    // The weekday is assigned only when the syntax has a weekday table. The table's lookup gives
    // nothing for an unknown word.
    if (match.matched(2) && syntax.weekdays)
        result.start.assign(ComponentUnit::weekday, syntax.weekdays->lookup(match.group(2)));
    return result;
}

// The text is the entire match, opening group included, and the result starts at the match's first
// character.
ParsedResult wholeMatchResult(Date ref, const RegexMatch& match) {
    return ParsedResult(ref, match.start(), std::u16string(match.group()));
}

} // namespace tarvo::kairos
