// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DESlashDateFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DESlashDateFormatParser::pattern() const {
    // Groups: 1 opening, 2 weekday, 3 day, 4 month, 5 year, 6 closing. Day and month are
    // separated by a period or a hyphen, the year by the same kind of mark.
    return uR"((\W|^)(?:(?:am\s*)?()" + DEConstants::weekdays().group() +
           uR"()(?:\.?,?\s*de[rnms])?\s*,?\s*)?([0-3]{0,1}[0-9]{1})[\.\-]([0-3]{0,1}[0-9]{1})(?:[\.\-]([0-9]{4}|[0-9]{2}))?(\W|$))";
}

bool DESlashDateFormatParser::mayMatch(std::u16string_view text) const {
    return ENText::hasAsciiDigit(text) &&
           (ENText::contains(text, u'.') || ENText::contains(text, u'-'));
}

std::optional<ParsedResult> DESlashDateFormatParser::extract(std::u16string_view text, Date ref,
                                                             const RegexMatch& match,
                                                             const Options&) const {
    static const NumericDateSyntax syntax{TagUnit::deSlashDateFormatParser,
                                          &DEConstants::weekdays(), false};
    return readDayFirstNumericDate(text, ref, match, syntax);
}

} // namespace tarvo::kairos
