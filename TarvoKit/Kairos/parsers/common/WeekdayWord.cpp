// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"

#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// The checks run cheapest first: a word that folds to more than four letters ("Montag" folds to
// six) or an introduced word stands at once, so only short forms such as "Do" reach the look at
// the text after the match.
bool weekdayWordStands(std::u16string_view text, const RegexMatch& match, std::size_t weekdayGroup,
                       bool introduced) {
    // Every full weekday name of these languages has five letters or more.
    if (ENText::fold(match.group(weekdayGroup)).size() > 4 || introduced)
        return true;
    // The period or comma must come right after the word, before any blank, so "Do." stands while
    // "Do ." does not; only spaces and tabs are skipped for the digit test below.
    std::size_t next = static_cast<std::size_t>(match.end(weekdayGroup));
    if (next < text.size() && (text[next] == u'.' || text[next] == u','))
        return true;
    while (next < text.size() && (text[next] == u' ' || text[next] == u'\t'))
        ++next;
    // Only the first character after the blanks is tested, and the end of the text gives false, so
    // "Do 14 Uhr" stands but a trailing "Do" does not.
    return next < text.size() && ENText::hasDecimalDigit(text.substr(next, 1));
}

std::optional<ParsedResult> readWeekday(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const WordTable& weekdays, TagUnit tag,
                                        std::u16string_view (*modifierOf)(std::u16string_view)) {
    // An unknown weekday word ends the read before the modifier or standing checks run.
    const std::optional<int> offset = weekdays.lookup(match.group(3));
    if (!offset)
        return std::nullopt;
    // A modifier before the weekday (group 2) wins: when it is present, group 4 is not read.
    std::u16string_view modifier;
    if (!match.group(2).empty())
        modifier = match.group(2);
    else if (match.matched(4))
        modifier = match.group(4);

    // A modifier, or a word or bracket before the weekday ("am Do", "(sam"), makes it a date.
    const bool introduced = !modifier.empty() || match.start(3) > match.end(1);
    if (!weekdayWordStands(text, match, 3, introduced))
        return std::nullopt;

    ParsedResult result = Parser::resultFromMatch(ref, match);
    result.tags.insert(tag);
    // The table's value and the modifier's "this", "last" or "next" (empty without a modifier) go
    // to updateParsedComponent, which builds the date.
    return updateParsedComponent(std::move(result), ref, *offset, modifierOf(modifier));
}

} // namespace tarvo::kairos
