// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DECasualDateParser.h"

#include "TarvoKit/Kairos/parsers/common/CasualDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DECasualDateParser::pattern() const {
    // Group 2 is the casual word. The boundary in group 1 keeps "morgen" inside "übermorgen" from
    // matching alone, since the "r" before it is a word character.
    return uR"((\W|^)(jetzt|heute|übermorgen|vorgestern|letzte\s*Nacht|(?:morgen|gestern)\s*|morgen|gestern)(?=\W|$))";
}

bool DECasualDateParser::mayMatch(std::u16string_view text) const {
    // Each alternative of the pattern contains one of these keys: "übermorgen" has "morgen",
    // "vorgestern" has "gestern", and "letzte Nacht" has "nacht".
    return ENText::mayContainWord(text, {"jetzt", "heute", "nacht", "morgen", "gestern"});
}

std::optional<ParsedResult> DECasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    // The syntax and its regexes are built once, on the first call. The day-after and day-before
    // patterns are anchored at both ends, while "morgen" and "gestern" are anchored only at the
    // start.
    static const CasualDateSyntax syntax{
        .tag = TagUnit::deCasualDateParser,
        .dayAfterTomorrow = &Regex::shared(u"^übermorgen$"),
        .dayBeforeYesterday = &Regex::shared(u"^vorgestern$"),
        .tomorrow = &Regex::shared(u"^morgen"),
        .yesterday = &Regex::shared(u"^gestern"),
        .lastNight = &Regex::shared(u"letzte\\s*nacht"),
        .now = &Regex::shared(u"jetzt"),
    };
    return readCasualDate(ref, match, syntax);
}

} // namespace tarvo::kairos
