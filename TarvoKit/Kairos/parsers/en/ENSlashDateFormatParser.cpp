// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/LineLanguage.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <utility>

namespace tarvo::kairos {

std::u16string ENSlashDateFormatParser::pattern() const {
    return uR"((\W|^)(?:(?:on\s*?)?((?:sun|mon|tues?|wed(?:nes)?|thu(?:rs?)?|fri|sat(?:ur)?)(?:day)?)\s*\,?\s*)?([0-3]{0,1}[0-9]{1})[\/\.\-]([0-3]{0,1}[0-9]{1})(?:[\/\.\-]([0-9]{4}|[0-9]{2}))?(\W|$))";
}

bool ENSlashDateFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::hasAsciiDigit(text) &&
           (ENText::contains(text, u'/') || ENText::contains(text, u'.') ||
            ENText::contains(text, u'-'));
}

std::optional<ParsedResult> ENSlashDateFormatParser::extract(std::u16string_view text, Date ref,
                                                             const RegexMatch& match,
                                                             const Options&) const {
    // Part of a longer run of numbers and slashes such as "1/2/3/4": skip the whole run, so
    // that its tail ("3/4") is not read as a date either.
    if (match.group(1) == u"/" || match.group(6) == u"/") {
        std::size_t end = static_cast<std::size_t>(match.end());
        while (end < text.size() && (text[end] == u'/' || (text[end] >= u'0' && text[end] <= u'9')))
            ++end;
        return ParsedResult::moveIndexMarker(static_cast<int>(end));
    }

    // After a declined match the scan resumes one character on, where "^" matches again: "3/13"
    // inside "13/13" is not a date.
    if (match.length(1) == 0 &&
        ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;

    // The tail of a time or of another number: "00/6" in "3:00/6", "5/6" in "1-5/6".
    if (ENText::continuesNumber(text, static_cast<std::size_t>(match.start(3))))
        return std::nullopt;

    const int index = match.start() + match.length(1);
    const std::u16string_view dateText = text.substr(
        static_cast<std::size_t>(index), static_cast<std::size_t>(match.start(6) - index));

    // Version numbers and decimals: "3.14", "1.2.3".
    static const Regex& decimal = Regex::shared(uR"(^\d\.\d$)");
    static const Regex& version = Regex::shared(uR"(^\d\.\d{1,2}\.\d{1,2}$)");
    if (decimal.matches(dateText) || version.matches(dateText))
        return std::nullopt;
    if (!match.matched(5) && !ENText::contains(match.group(), u'/'))
        return std::nullopt;
    if (!match.matched(5) &&
        ENText::isFollowedByUnit(text, static_cast<std::size_t>(match.start(6))))
        return std::nullopt;

    std::optional<int> year =
        match.matched(5) ? ENText::decimalValue(match.group(5)) : std::optional<int>(0);
    std::optional<int> month = ENText::decimalValue(match.group(3));
    std::optional<int> day = ENText::decimalValue(match.group(4));
    // In a German, Spanish or French line (or on such a desktop) "4/7" is the 4th of July.
    if (LineContext::dayFirstNumericDates())
        std::swap(month, day);
    if (!year || !month || !day)
        return std::nullopt;
    if (*month > 12) {
        if (*day < 1 || *day > 12 || *month > 31)
            return std::nullopt;
        std::swap(*month, *day);
    }
    if (*month < 1 || *day < 1 || *day > 31)
        return std::nullopt;
    if (match.matched(5) && *year < 100)
        *year += *year <= 50 ? 2000 : 1900;

    ParsedResult result(ref, index, std::u16string(dateText));
    result.tags.insert(TagUnit::enSlashDateFormatParser);
    result.start.assign(ComponentUnit::day, *day);
    result.start.assign(ComponentUnit::month, *month);
    // Without a written year the year is the reference's, implied, so that forward dating
    // may move the date ahead.
    if (match.matched(5))
        result.start.assign(ComponentUnit::year, *year);
    else
        result.start.imply(ComponentUnit::year, Calendar::fields(ref).year);
    if (match.matched(2))
        result.start.assign(ComponentUnit::weekday, ENConstants::weekdayOffset(match.group(2)));
    return result;
}

} // namespace tarvo::kairos
