// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEWeekdayParser.h"

#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// "diesen" → this, "letzten" → last, "nächsten"/"kommenden" → next, "übernächsten" → the
// one after next. "in der nächsten Woche" counts as "nächsten".
std::u16string_view modifierOf(std::u16string_view word) {
    // Only the leading letters of the folded word count, so every inflection such as "nächsten" or
    // "nächster" maps alike. The returned views are string literals, so they outlive the local
    // folded copy.
    const std::u16string folded = ENText::fold(word);
    if (folded.starts_with(u"übernächste"))
        return u"after next";
    if (folded.starts_with(u"diese"))
        return u"this";
    if (folded.starts_with(u"letzte"))
        return u"last";
    if (folded.starts_with(u"nächste") || folded.starts_with(u"kommende"))
        return u"next";
    // An empty view stands for no recognised modifier.
    return {};
}

} // namespace

std::u16string DEWeekdayParser::pattern() const {
    // Group 2 is a modifier before the weekday ("nächsten Montag"), group 3 the weekday, and group
    // 4 a modifier after it, which must be followed by "Woche" ("Montag nächster Woche").
    return uR"((\W|^)(?:(?:\,|\(|\（)\s*)?(?:a[mn]\s*?)?(?:(diese[nmrs]?|letzte[nmr]?|(?:über)?nächste[nmr]?|kommende[nrm]?)\s*(?:woche[nr]?)?\s*)?()" +
           DEConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(?:(?:in\s+)?der\s+)?(dieser?|letzte[nr]?|(?:über)?nächste[nr]?|kommende[nr]?)\s*Woche)?(?=\W|$))";
}

bool DEWeekdayParser::mayMatch(std::u16string_view text) const {
    // These are the two-letter short forms of the seven weekdays.
    return ENText::mayContainWord(text, {"so", "mo", "di", "mi", "do", "fr", "sa"});
}

std::optional<ParsedResult> DEWeekdayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    // modifierOf is passed as the function readWeekday uses to turn the modifier words into a
    // relative week.
    return readWeekday(text, ref, match, DEConstants::weekdays(), TagUnit::deWeekdayParser,
                       modifierOf);
}

} // namespace tarvo::kairos
