// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatStartWithYearParser.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENSlashDateFormatStartWithYearParser::pattern() const {
    // The three separators need not agree, so "2020-05/06" also matches. The year must be exactly
    // four digits.
    return uR"((\W|^)([0-9]{4})[\-\.\/]([0-9]{1,2})[\-\.\/]([0-9]{1,2})(?=\W|$))";
}

bool ENSlashDateFormatStartWithYearParser::mayMatch(std::u16string_view text) const {
    // A prefilter: the pattern needs a digit and at least one of the three separators.
    return ENText::hasAsciiDigit(text) &&
           (ENText::contains(text, u'/') || ENText::contains(text, u'.') ||
            ENText::contains(text, u'-'));
}

std::optional<ParsedResult> ENSlashDateFormatStartWithYearParser::extract(std::u16string_view,
                                                                          Date ref,
                                                                          const RegexMatch& match,
                                                                          const Options&) const {
    const std::optional<int> year = ENText::decimalValue(match.group(2));
    const std::optional<int> month = ENText::decimalValue(match.group(3));
    const std::optional<int> day = ENText::decimalValue(match.group(4));
    // The month must be 1 to 12 and the day 1 to 31, so "2020-13-01" or "2020-05-00" yields no
    // result. The fields are never swapped.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enSlashDateFormatStartWithYearParser);
    // Every field was written, so all three are assigned and none is implied.
    result.start.assign(ComponentUnit::year, *year);
    result.start.assign(ComponentUnit::month, *month);
    result.start.assign(ComponentUnit::day, *day);
    return result;
}

} // namespace tarvo::kairos
