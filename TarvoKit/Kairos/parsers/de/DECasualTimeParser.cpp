// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DECasualTimeParser.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// The option's value is returned as stored, with no range check; the fallback applies only when
// the option is absent.
int optionOr(const Options& opt, OptionType option, int fallback) {
    const auto it = opt.find(option);
    return it == opt.end() ? fallback : it->second;
}

} // namespace

std::u16string DECasualTimeParser::pattern() const {
    // Whole words only ("Frühstück" is no time); "abends", "nachmittags" are the adverbs.
    return uR"((\W|^)((heute|diese[nrms])?\s*(früh|nachmittag|abend|mittag)s?)(?=\W|$))";
}

bool DECasualTimeParser::mayMatch(std::u16string_view text) const {
    // "früh" is tested by its ASCII part.
    return ENText::mayContainWord(text, {"fr", "nachmittag", "abend", "mittag"});
}

std::optional<ParsedResult> DECasualTimeParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options& opt) const {
    ParsedResult result = resultFromMatch(ref, match);
    // Group 4 never holds the adverb's "s", so "abends" folds to "abend" and takes the same
    // branch.
    const std::u16string word = ENText::fold(match.group(4));
    if (word == u"früh") {
        // Each hour is only implied, so a written time can still override it. The defaults are 6,
        // 15, 18 and 12, and each can be replaced by its option.
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::morning, 6));
    } else if (word == u"nachmittag") {
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::afternoon, 15));
        // Only the afternoon also implies the meridiem, as 1.
        result.start.imply(ComponentUnit::meridiem, 1);
    } else if (word == u"abend") {
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::evening, 18));
    } else if (word == u"mittag") {
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::noon, 12));
    }
    result.tags.insert(TagUnit::deCasualTimeParser);
    return result;
}

} // namespace tarvo::kairos
