#include "TarvoKit/Kairos/parsers/fr/FRWeekdayParser.h"

#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

namespace {

// "ce" → this, "dernier" → last, "prochain" → next.
std::u16string_view modifierOf(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded == u"ce")
        return u"this";
    if (folded == u"dernier")
        return u"last";
    if (folded == u"prochain")
        return u"next";
    return {};
}

} // namespace

std::u16string FRWeekdayParser::pattern() const {
    return uR"((\s|^)(?:(?:\,|\(|\（)\s*)?(?:(ce)\s*)?()" + FRConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(dernier|prochain)\s*)?(?=\W|$))";
}

bool FRWeekdayParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"});
}

std::optional<ParsedResult> FRWeekdayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<int> offset = FRConstants::weekdays().lookup(match.group(3));
    if (!offset)
        return std::nullopt;
    std::u16string_view modifier;
    if (!match.group(2).empty())
        modifier = match.group(2);
    else if (match.matched(4))
        modifier = match.group(4);

    // A modifier, or a word or bracket before the weekday ("am Do", "(sam"), makes it a date.
    const bool introduced = !modifier.empty() || match.start(3) > match.end(1);
    if (!weekdayWordStands(text, match, 3, introduced))
        return std::nullopt;

    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::frWeekdayParser);
    return updateParsedComponent(std::move(result), ref, *offset, modifierOf(modifier));
}

} // namespace tarvo::kairos
