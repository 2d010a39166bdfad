// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENCasualDateParser.h"

#include "TarvoKit/Kairos/parsers/common/CasualDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENCasualDateParser::pattern() const {
    // Group 2 holds the word. The "tomorrow" and "yesterday" forms may carry trailing whitespace
    // into it.
    return uR"((\W|^)(now|today|tonight|last\s*night|(?:tomorrow|tmrw|tmr|yesterday)\s*|tomorrow|tmrw|tmr|yesterday)(?=\W|$))";
}

bool ENCasualDateParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"now", "today", "night", "tomorrow", "tmr", "yesterday"});
}

std::optional<ParsedResult> ENCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    // Built once. The tomorrow and yesterday regexes are anchored only at the start, so trailing
    // whitespace after the word does not stop them, and "^tmr" also covers "tmrw". The tonight
    // regex is anchored at both ends.
    static const CasualDateSyntax syntax{
        .tag = TagUnit::enCasualDateParser,
        .tonight = &Regex::shared(u"^tonight$"),
        .tomorrow = &Regex::shared(u"^tomorrow|^tmr"),
        .yesterday = &Regex::shared(u"^yesterday"),
        .lastNight = &Regex::shared(u"last\\s*night"),
        .now = &Regex::shared(u"now"),
    };
    return readCasualDate(ref, match, syntax);
}

} // namespace tarvo::kairos
