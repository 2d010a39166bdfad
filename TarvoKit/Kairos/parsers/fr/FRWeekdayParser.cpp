// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRWeekdayParser.h"

#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/fr/FRConstants.h"

namespace tarvo::kairos {

namespace {

// "ce" → this, "dernier" and "de la semaine dernière" → last, "prochain", "suivant" and "de la
// semaine prochaine" → next.
std::u16string_view modifierOf(std::u16string_view word) {
    // The word is folded before each comparison.
    const std::u16string folded = ENText::fold(word);
    if (folded == u"ce")
        return u"this";
    // The suffix tests catch the long forms "de la semaine dernière" and "de la semaine prochaine"
    // as well as the single words.
    if (folded == u"dernier" || folded.ends_with(u"dernière"))
        return u"last";
    if (folded == u"prochain" || folded == u"suivant" || folded.ends_with(u"prochaine"))
        return u"next";
    // An empty view stands for "no modifier".
    return {};
}

} // namespace

std::u16string FRWeekdayParser::pattern() const {
    // An optional comma or parenthesis may wrap the weekday; "ce" may come before it and dernier,
    // prochain, suivant or "de la semaine …" after it.
    return uR"((\s|^)(?:(?:\,|\(|\（)\s*)?(?:(ce)\s*)?()" + FRConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(dernier|prochain|suivant|de\s+la\s+semaine\s+(?:prochaine|dernière))\s*)?(?=\W|$))";
}

bool FRWeekdayParser::mayMatch(std::u16string_view text) const {
    // Each French weekday name starts with one of these three-letter stems, so text holding none
    // of them is skipped.
    return ENText::mayContainWord(text, {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"});
}

std::optional<ParsedResult> FRWeekdayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // readWeekday does the work; modifierOf turns the French words into the this, last or next it
    // expects.
    return readWeekday(text, ref, match, FRConstants::weekdays(), TagUnit::frWeekdayParser,
                       modifierOf);
}

} // namespace tarvo::kairos
