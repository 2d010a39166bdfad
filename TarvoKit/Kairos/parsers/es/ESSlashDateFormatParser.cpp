// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESSlashDateFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/es/ESConstants.h"

namespace tarvo::kairos {

std::u16string ESSlashDateFormatParser::pattern() const {
    // Groups: 1 opening, 2 weekday, 3 day, 4 month, 5 year, 6 closing. Spanish writes the day
    // first: "3/5" is the 3rd of May.
    return uR"((\W|^)(?:((?:domingo|dom|lunes|lun|martes|mar|mi[ée]rcoles|mie|jueves|jue|viernes|vie|s[áa]bado|sab))\s*\,?\s*)?([0-3]{0,1}[0-9]{1})[\/\.\-]([0-3]{0,1}[0-9]{1})(?:[\/\.\-]([0-9]{4}|[0-9]{2}))?(\W|$))";
}

bool ESSlashDateFormatParser::mayMatch(std::u16string_view text) const {
    // The filter needs a digit and at least one of the three separators the pattern accepts
    // between numbers.
    return ENText::hasAsciiDigit(text) &&
           (ENText::contains(text, u'/') || ENText::contains(text, u'.') ||
            ENText::contains(text, u'-'));
}

std::optional<ParsedResult> ESSlashDateFormatParser::extract(std::u16string_view text, Date ref,
                                                             const RegexMatch& match,
                                                             const Options&) const {
    // The syntax is built once, on the first call, and shared by later calls. It carries the tag
    // and the weekday table for group 2, and readDayFirstNumericDate reads group 3 as the day and
    // group 4 as the month. The year is optional and may be two or four digits.
    static const NumericDateSyntax syntax{TagUnit::esSlashDateFormatParser,
                                          &ESConstants::weekdays(), true};
    return readDayFirstNumericDate(text, ref, match, syntax);
}

} // namespace tarvo::kairos
