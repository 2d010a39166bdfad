// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENISOFormatParser.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Groups: 2 year, 3 month, 4 day, 5 and 6 hour and minute after "T", 7 seconds, 8 fraction of up
// to four digits, 9 signed offset hours, 10 offset minutes. "Z" sets no group.
std::u16string ENISOFormatParser::pattern() const {
    return uR"((\W|^)([0-9]{4})\-([0-9]{1,2})\-([0-9]{1,2})(?:T([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.(\d{1,4}))?)?(?:Z|([+-]\d{2}):?(\d{2})?)?)?(?=\W|$))";
}

// This prefilter needs a digit and a hyphen, as every match has both.
bool ENISOFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::hasAsciiDigit(text) && ENText::contains(text, u'-');
}

std::optional<ParsedResult> ENISOFormatParser::extract(std::u16string_view, Date ref,
                                                       const RegexMatch& match,
                                                       const Options&) const {
    const std::optional<int> year = ENText::decimalValue(match.group(2));
    const std::optional<int> month = ENText::decimalValue(match.group(3));
    const std::optional<int> day = ENText::decimalValue(match.group(4));
    // Only the ranges are checked here, so day 31 of a 30-day month passes.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enISOFormatParser);
    ParsedComponents& start = result.start;
    start.assign(ComponentUnit::year, *year);
    start.assign(ComponentUnit::month, *month);
    start.assign(ComponentUnit::day, *day);
    // A date alone gets no time and no time-zone offset.
    if (!match.matched(5))
        return result;

    start.assign(ComponentUnit::hour, ENText::decimalValue(match.group(5)));
    start.assign(ComponentUnit::minute, ENText::decimalValue(match.group(6)));
    if (match.matched(7))
        start.assign(ComponentUnit::second, ENText::decimalValue(match.group(7)));
    if (match.matched(8))
        start.assign(ComponentUnit::millisecond, ENText::decimalValue(match.group(8)));
    // When a time is written, an offset is always assigned. "Z" and a missing zone both leave it
    // at 0.
    int offset = 0;
    if (match.matched(9)) {
        // The sign belongs to the whole offset: "-00:30" is half an hour west of UTC.
        const std::u16string_view signedHours = match.group(9);
        const int sign = signedHours.front() == u'-' ? -1 : 1;
        // substr(1) drops the sign character. An hour part that does not read counts as 0.
        const int hours = ENText::decimalValue(signedHours.substr(1)).value_or(0);
        const int minutes = ENText::decimalValue(match.group(10)).value_or(0);
        // For example, "+05:30" gives 5*60+30 = 330 minutes, and "-00:30" gives -30. A missing
        // minutes group counts as 0.
        offset = sign * (hours * 60 + minutes);
    }
    start.assign(ComponentUnit::timeZoneOffset, offset);
    return result;
}

} // namespace tarvo::kairos
