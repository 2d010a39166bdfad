// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESTimeExpressionParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockTime.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ESTimeExpressionParser::pattern() const {
    // A lone "a" after the time is "to" ("de 9 a 11"), not a.m.; "de la tarde" is p.m.
    return uR"((^|\s|T)(?:(?:a las?|al?|desde|de)\s*)?(\d{1,4}|mediod[ií]a|medianoche)(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\:|\：)(\d{2}))?)?(?:\s*(A\.M\.|P\.M\.|AM|PM?|de\s*la\s*(?:mañana|madrugada|tarde|noche)))?(?=\W|$))";
}

bool ESTimeExpressionParser::mayMatch(std::u16string_view text) const {
    // The filter passes on any digit, or on the noon or midnight stem the pattern can match
    // without digits.
    return ENText::hasDecimalDigit(text) || ENText::mayContainWord(text, {"mediod", "medianoche"});
}

std::optional<ParsedResult> ESTimeExpressionParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // The ^ anchor means this regex only matches at the start of the text it is given, reading a
    // separator and then a second time. In "de 9 a 11", for example, it supplies 11. It is built
    // once, on the first call.
    static const Regex& rangeEnd = Regex::shared(
        uR"(^\s*(\-|\–|\~|\〜|a(?:\s*las)?|\?)\s*(\d{1,4})(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\.|\:|\：)(\d{1,2}))?)?(?:\s*(A\.M\.|P\.M\.|AM|PM?|de\s*la\s*(?:mañana|madrugada|tarde|noche)))?(?=\W|$))");
    // These are the noon and midnight words group 2 can capture, with noon given both with and
    // without its accent. readClockTime does the rest of the work, including any range end.
    static const ClockTimeSyntax syntax{TagUnit::esTimeExpressionParser, u"mediodía", u"medianoche",
                                        u"mediodia", &rangeEnd};
    return readClockTime(text, ref, match, syntax);
}

} // namespace tarvo::kairos
