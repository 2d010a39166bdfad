// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENTimeExpressionParser.h"

#include "TarvoKit/Kairos/parsers/common/ClockTime.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENTimeExpressionParser::pattern() const {
    // Groups: 1 the lead (line start, a blank, or "T" as in "2024-05-01T10:30"), 2 the hour digits
    // or noon/midnight, 3 minutes, 4 seconds, 5 the meridiem or part of day. A full-width colon
    // also separates.
    return uR"((^|\s|T)(?:(?:at|from)\s*)?(\d{1,4}|noon|midnight)(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\:|\：)(\d{2}))?)?(?:\s*(A\.M\.|P\.M\.|AM?|PM?|in\s+the\s+(?:morning|afternoon|evening)|at\s+night))?(?=\W|$))";
}

bool ENTimeExpressionParser::mayMatch(std::u16string_view text) const {
    // "\d" matches digits of any script, so the test must too; the two words cover the digitless
    // forms.
    return ENText::hasDecimalDigit(text) || ENText::mayContainWord(text, {"noon", "midnight"});
}

std::optional<ParsedResult> ENTimeExpressionParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // The end of a range that follows a start time: "- 7pm", "to 11:30".
    static const Regex& rangeEnd = Regex::shared(
        uR"(^\s*(\-|\–|\~|\〜|to|\?)\s*(\d{1,4})(?:(?:\.|\:|\：)(\d{1,2})(?:(?:\.|\:|\：)(\d{1,2}))?)?(?:\s*(A\.M\.|P\.M\.|AM?|PM?))?(?=\W|$))");
    // Both statics are built once and shared by every call; the syntax carries the tag, the noon
    // and midnight words and the range-end regex to readClockTime.
    static const ClockTimeSyntax syntax{
        TagUnit::enTimeExpressionParser, u"noon", u"midnight", {}, &rangeEnd};
    return readClockTime(text, ref, match, syntax);
}

} // namespace tarvo::kairos
