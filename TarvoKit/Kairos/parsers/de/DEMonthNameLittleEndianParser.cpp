// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEMonthNameLittleEndianParser.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// The digit group wins when it matched. Otherwise the day is the ordinal word looked up in the
// ordinal table, and an unknown word gives nothing.
std::optional<int> dayOf(const RegexMatch& match, std::size_t dayGroup, std::size_t digitsGroup) {
    if (match.matched(digitsGroup))
        return ENText::decimalValue(match.group(digitsGroup));
    return DEConstants::ordinalWords().lookup(match.group(dayGroup));
}

} // namespace

std::u16string DEMonthNameLittleEndianParser::pattern() const {
    // Groups: 2 weekday, 3 day, 4 its digits, 5 end day, 6 its digits, 7 month, 8 year, 9 era.
    const std::u16string ordinal = DEConstants::ordinalWords().group();
    std::u16string pattern = uR"((\W|^)(?:vo(?:n|m)|am\s*?)?\s*(?:()" +
                             DEConstants::weekdays().group() + uR"()\s*,?\s*)?(?:den\s*)?)";
    pattern += uR"((([0-9]{1,2})(?:\.)?|)" + ordinal + u")";
    // The end day may follow "bis", a hyphen, an en dash or bare whitespace, so "vom 3. bis 5.
    // Mai" and "3 5 Mai" both give a day range.
    pattern += uR"((?:\s*(?:bis|\-|\–|\s)\s*(([0-9]{1,2})(?:\.)?|)" + ordinal + uR"())?\s*)";
    pattern += u"(" + DEConstants::months().group() + u")";
    // The lookahead stops a number that runs on into another digit after one mark, as in "3. Mai
    // 12.30", from being read as the year; the optional year is then skipped.
    pattern += uR"((?:,?\s*([0-9]{1,4}(?![^\s]\d))(\s*(?:n\.?\s?chr\.?|v\.?\s?chr\.?))?)?(?=\W|$))";
    return pattern;
}

bool DEMonthNameLittleEndianParser::mayMatch(std::u16string_view text) const {
    // Apart from the lone "m", which is all of "März" before its umlaut, each stem is the first
    // three letters of a month name.
    return ENText::mayContainWord(
        text, {"jan", "feb", "m", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "dez"});
}

std::optional<ParsedResult> DEMonthNameLittleEndianParser::extract(std::u16string_view, Date ref,
                                                                   const RegexMatch& match,
                                                                   const Options&) const {
    const std::optional<int> month = DEConstants::months().lookup(match.group(7));
    const std::optional<int> day = dayOf(match, 3, 4);
    if (!month || !day)
        return std::nullopt;
    std::optional<int> endDay;
    if (match.matched(5)) {
        endDay = dayOf(match, 5, 6);
        if (!endDay)
            return std::nullopt;
    }
    std::optional<int> year;
    if (match.matched(8)) {
        // "v. Chr." is before Christ, "n. Chr." after.
        const std::u16string era = ENText::fold(trimmed(match.group(9)));
        // After trimming and folding, "v. Chr." starts with "v" and gives beforeChrist, any other
        // era text gives anno, and an absent era gives Era::none.
        year = writtenYear(match.group(8), era.empty()             ? Era::none
                                           : era.starts_with(u"v") ? Era::beforeChrist
                                                                   : Era::anno);
        if (!year)
            return std::nullopt;
    }
    std::optional<int> weekday;
    // An unknown weekday word leaves weekday empty rather than rejecting the match.
    if (match.matched(2))
        weekday = DEConstants::weekdays().lookup(match.group(2));

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::deMonthNameLittleEndianParser);
    return monthNameDate(std::move(result), ref, *day, endDay, *month, year, weekday);
}

} // namespace tarvo::kairos
