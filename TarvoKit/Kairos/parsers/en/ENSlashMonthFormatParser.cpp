// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENSlashMonthFormatParser.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Group 1 is the lead before the month (line start, a non-digit non-slash char followed by blanks,
// or one punctuation mark other than "/"), group 2 the month, group 3 a four-digit year, group 4
// the closing boundary. "10/2025" matches, but the "10/2025" inside "3/10/2025" does not, since no
// lead may end in "/".
std::u16string ENSlashMonthFormatParser::pattern() const {
    return uR"((^|[^\d/]\s+|[^\w\s/])([0-9]|0[1-9]|1[012])/([0-9]{4})([^\w/]|$))";
}

bool ENSlashMonthFormatParser::mayMatch(std::u16string_view text) const {
    // Any match needs an ASCII digit and a slash, so a text lacking either skips the regex search.
    return ENText::hasAsciiDigit(text) && ENText::contains(text, u'/');
}

std::optional<ParsedResult> ENSlashMonthFormatParser::extract(std::u16string_view text, Date ref,
                                                              const RegexMatch& match,
                                                              const Options&) const {
    // Either value may fail to read, and then the match yields nothing.
    const std::optional<int> month = ENText::decimalValue(match.group(2));
    const std::optional<int> year = ENText::decimalValue(match.group(3));
    if (!month || !year)
        return std::nullopt;
    // The result text starts after the lead and stops before group 4: in "(10/2025)" the match
    // starts at 0, group 1 has length 1, so index is 1, group 4 starts at 8, and the text is
    // "10/2025".
    const int index = match.start() + match.length(1);
    ParsedResult result(
        ref, index,
        std::u16string(text.substr(static_cast<std::size_t>(index),
                                   static_cast<std::size_t>(match.start(4) - index))));
    result.tags.insert(TagUnit::enSlashMonthFormatParser);
    // Only the day is implied as 1, so a later step may replace it; month and year are assigned as
    // read.
    result.start.imply(ComponentUnit::day, 1);
    result.start.assign(ComponentUnit::month, *month);
    result.start.assign(ComponentUnit::year, *year);
    return result;
}

} // namespace tarvo::kairos
