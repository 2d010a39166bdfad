// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRTimeExpressionParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockTime.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Capture groups: 1 the anchor (start, space or a "T" as in ISO text), 2 the hour with an optional
// "h" or the word midi/minuit, 3 the minutes, 4 the seconds, 5 the meridiem word; the lookahead
// needs a non-word character or the end after the match.
std::u16string FRTimeExpressionParser::pattern() const {
    // A lone "a" after the time is "to" ("de 9h a 11h"), not a.m.; "du soir" is p.m.
    return uR"((^|\s|T)(?:(?:[àa])\s*)?(\d{1,2}(?:h)?|midi|minuit)(?:(?:\.|\:|\：|h)(\d{1,2})(?:m)?(?:(?:\:|\：|m)(\d{0,2})(?:s)?)?)?(?:\s*(A\.M\.|P\.M\.|AM|PM?|du\s*(?:matin|soir)|de\s*l'après-midi))?(?=\W|$))";
}

bool FRTimeExpressionParser::mayMatch(std::u16string_view text) const {
    // A cheap pre-test: text with neither a digit nor the word midi or minuit can never match the
    // pattern.
    return ENText::hasDecimalDigit(text) || ENText::mayContainWord(text, {"midi", "minuit"});
}

std::optional<ParsedResult> FRTimeExpressionParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // The end of a range such as "9h - 11h" or "de 9h à 11h": a joiner, then a second time with
    // the same groups as the main pattern; it is a function-local static, so it is built once, on
    // the first call.
    static const Regex& rangeEnd = Regex::shared(
        uR"(^\s*(\-|\–|\~|\〜|[àa]|\?)\s*(\d{1,2}(?:h)?)(?:(?:\.|\:|\：|h)(\d{1,2})(?:m)?(?:(?:\.|\:|\：|m)(\d{1,2})(?:s)?)?)?(?:\s*(A\.M\.|P\.M\.|AM|PM?|du\s*(?:matin|soir)|de\s*l'après-midi))?(?=\W|$))");
    static const ClockTimeSyntax syntax{
        TagUnit::frTimeExpressionParser, u"midi", u"minuit", {}, &rangeEnd};
    // readClockTime reads hour, minute, second and meridiem from the match and, through rangeEnd,
    // the end time that may follow.
    return readClockTime(text, ref, match, syntax);
}

} // namespace tarvo::kairos
