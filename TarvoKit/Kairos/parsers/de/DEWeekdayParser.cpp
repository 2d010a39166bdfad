#include "TarvoKit/Kairos/parsers/de/DEWeekdayParser.h"

#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/common/WeekdayWord.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// "diesen" → this, "letzten" → last, "nächsten"/"kommenden" → next.
std::u16string_view modifierOf(std::u16string_view word) {
    const std::u16string folded = ENText::fold(word);
    if (folded.starts_with(u"diese"))
        return u"this";
    if (folded.starts_with(u"letzte"))
        return u"last";
    if (folded.starts_with(u"nächste") || folded.starts_with(u"kommende"))
        return u"next";
    return {};
}

} // namespace

std::u16string DEWeekdayParser::pattern() const {
    return uR"((\W|^)(?:(?:\,|\(|\（)\s*)?(?:a[mn]\s*?)?(?:(diese[nmrs]?|letzte[nmr]?|nächste[nmr]?|kommende[nrm]?)\s*(?:woche[nr]?)?\s*)?()" +
           DEConstants::weekdays().group() +
           uR"()(?:\s*(?:\,|\)|\）))?(?:\s*(dieser?|letzte[nr]?|nächste[nr]?|kommende[nr]?)\s*Woche)?(?=\W|$))";
}

bool DEWeekdayParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"so", "mo", "di", "mi", "do", "fr", "sa"});
}

std::optional<ParsedResult> DEWeekdayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<int> offset = DEConstants::weekdays().lookup(match.group(3));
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
    result.tags.insert(TagUnit::deWeekdayParser);
    return updateParsedComponent(std::move(result), ref, *offset, modifierOf(modifier));
}

} // namespace tarvo::kairos
