// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRSlashDateFormatParser.h"

#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

// Day and month are one or two digits, the first from 0 to 3. The separator is "/", "." or "-".
// Group 6 takes the closing character into the match instead of only looking at it.
std::u16string FRSlashDateFormatParser::pattern() const {
    // Groups: 1 opening, 2 weekday (or "le"), 3 day, 4 month, 5 year, 6 closing.
    return uR"((\W|^)(?:((?:dimanche|dim|lundi|lun|mardi|mar|mercredi|mer|jeudi|jeu|vendredi|ven|samedi|sam|le))\s*\,?\s*)?([0-3]{0,1}[0-9]{1})[\/\.\-]([0-3]{0,1}[0-9]{1})(?:[\/\.\-]([0-9]{4}|[0-9]{2}))?(\W|$))";
}

bool FRSlashDateFormatParser::mayMatch(std::u16string_view text) const {
    // A digit plus at least one of the three separators the pattern allows.
    return ENText::hasAsciiDigit(text) &&
           (ENText::contains(text, u'/') || ENText::contains(text, u'.') ||
            ENText::contains(text, u'-'));
}

std::optional<ParsedResult> FRSlashDateFormatParser::extract(std::u16string_view text, Date ref,
                                                             const RegexMatch& match,
                                                             const Options&) const {
    // Built once on the first call. For example, "le 03/04/2028" gives day 3 and month 4, read in
    // the order of the groups.
    static const NumericDateSyntax syntax{TagUnit::frSlashDateFormatParser,
                                          &FRConstants::weekdays(), true};
    return readDayFirstNumericDate(text, ref, match, syntax);
}

} // namespace tarvo::kairos
