// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENWeekdayParser.h"

#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/en/ENConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENWeekdayParser::pattern() const {
    // Groups: 2 the modifier before the weekday, 3 the weekday, 4 "after next", 5 the modifier
    // before "week" after the weekday.
    return uR"((\W|^)(?:(?:\,|\(|\（)\s*)?(?:on\s*?)?(?:(this|last|past|next)\s*(?:week\s*(?:on\s+)?)?)?()" +
           ENConstants::weekdayWordGroup() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s+(after\s+next)|\s*(?:(?:of|in)\s+)?(this|last|past|next)\s*week)?(?=\W|$))";
}

bool ENWeekdayParser::mayMatch(std::u16string_view text) const {
    // Every weekday name and its short form begins with one of these stems.
    return ENText::mayContainWord(text, {"sun", "mon", "tue", "wed", "thu", "fri", "sat"});
}

std::optional<ParsedResult> ENWeekdayParser::extract(std::u16string_view, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<int> offset = ENConstants::weekdayOffset(match.group(3));
    // An unreadable weekday drops the match.
    if (!offset)
        return std::nullopt;
    std::u16string_view modifier;
    // The modifier before the weekday takes precedence, then "after next", then the one after;
    // none leaves an empty modifier.
    if (!match.group(2).empty())
        modifier = match.group(2);
    else if (match.matched(4))
        modifier = u"after next";
    else if (match.matched(5))
        modifier = match.group(5);

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::enWeekdayParser);
    // The modifier is folded so updateParsedComponent sees lower case, as in "next" or "after
    // next".
    return updateParsedComponent(std::move(result), ref, *offset, ENText::fold(modifier));
}

} // namespace tarvo::kairos
