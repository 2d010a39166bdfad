// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DETimeExpressionParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockTime.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DETimeExpressionParser::pattern() const {
    // Group 2 is the hour (up to four digits, so "1430" fits) or "mittag" or "mitternacht", group
    // 3 the minutes, and group 4 the seconds, which here may follow only a colon. Group 5 is a
    // part-of-day word or AM/PM. A leading "T" lets the time be joined directly to a preceding
    // token.
    return uR"((^|\s|T)(?:(?:am|um|zu)\s*)?(\d{1,4}|mittag|mitternacht)(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\:|\：)(\d{2}))?)?(?:\s*Uhr)?(?:\s*(?:((?:am|in\s+der)\s+(?:morgen|vormittag|nachmittag|abend|nacht)|A\.M\.|P\.M\.|AM?|PM?|morgens|vormittags|nachmittags|abends|nachts)|uhr))?(?=\W|$))";
}

bool DETimeExpressionParser::mayMatch(std::u16string_view text) const {
    return ENText::hasDecimalDigit(text) || ENText::mayContainWord(text, {"mittag", "mitternacht"});
}

std::optional<ParsedResult> DETimeExpressionParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // Anchored at the start, so it reads only what directly follows the first time, as in "bis 12
    // Uhr". Unlike the main pattern, it also accepts seconds after a period.
    static const Regex& rangeEnd = Regex::shared(
        uR"(^\s*(bis|\-|\–|\~|\〜|to|\?)\s*(\d{1,4})(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\.|\:|\：)(\d{1,2}))?(?:\s*Uhr)?)?(?:\s*(?:((?:am|in\s+der)\s+(?:morgen|vormittag|nachmittag|abend|nacht)|A\.M\.|P\.M\.|AM?|PM?|morgens|vormittags|nachmittags|abends|nachts)|uhr))?(?=\W|$))");
    static const ClockTimeSyntax syntax{
        TagUnit::deTimeExpressionParser, u"mittag", u"mitternacht", {}, &rangeEnd};
    return readClockTime(text, ref, match, syntax);
}

} // namespace tarvo::kairos
