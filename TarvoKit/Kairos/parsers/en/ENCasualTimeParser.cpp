// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENCasualTimeParser.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Gives the option's value when the caller set it, whatever that value is, and only otherwise
// gives the fallback hour.
int optionOr(const Options& opt, OptionType option, int fallback) {
    const auto it = opt.find(option);
    return it == opt.end() ? fallback : it->second;
}

} // namespace

// Group 4 holds the part-of-day word that extract reads. Group 2 spans the whole phrase, including
// "this" or "in the". The lookahead checks the boundary after the word without taking it into the
// match.
std::u16string ENCasualTimeParser::pattern() const {
    // "in the" goes with the part of the day ("tomorrow in the evening"); whole words only.
    return uR"((\W|^)((this|in\s+the)?\s*(morning|afternoon|evening|noon|midday))(?=\W|$))";
}

bool ENCasualTimeParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"morning", "afternoon", "evening", "noon", "midday"});
}

std::optional<ParsedResult> ENCasualTimeParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options& opt) const {
    ParsedResult result = resultFromMatch(ref, match);
    // Folding makes "Evening" or "EVENING" compare equal to the lowercase literals below.
    const std::u16string word = ENText::fold(match.group(4));
    // Only the hour is implied; nothing is assigned. For example, "this evening" with no evening
    // option gives an implied hour of 18.
    if (word == u"morning")
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::morning, 6));
    else if (word == u"afternoon")
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::afternoon, 15));
    else if (word == u"evening")
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::evening, 18));
    else if (word == u"noon" || word == u"midday")
        result.start.imply(ComponentUnit::hour, optionOr(opt, OptionType::noon, 12));
    result.tags.insert(TagUnit::enCasualTimeParser);
    return result;
}

} // namespace tarvo::kairos
