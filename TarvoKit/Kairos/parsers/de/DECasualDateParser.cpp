// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DECasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DECasualDateParser::pattern() const {
    return uR"((\W|^)(jetzt|heute|übermorgen|vorgestern|letzte\s*Nacht|(?:morgen|gestern)\s*|morgen|gestern)(?=\W|$))";
}

bool DECasualDateParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"jetzt", "heute", "nacht", "morgen", "gestern"});
}

std::optional<ParsedResult> DECasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    static const Regex& tomorrow = Regex::shared(u"^morgen");
    static const Regex& yesterday = Regex::shared(u"^gestern");
    static const Regex& lastNight = Regex::shared(u"letzte\\s*nacht");
    static const Regex& now = Regex::shared(u"jetzt");

    ParsedResult result = resultFromMatch(ref, match);
    const std::u16string lowerText = ENText::fold(result.text);
    const DateFields refFields = Calendar::fields(ref);
    std::optional<Date> date = ref;

    if (lowerText == u"übermorgen") {
        date = Calendar::add(ref, CalendarUnit::day, refFields.hour > 1 ? 2 : 1);
    } else if (lowerText == u"vorgestern") {
        date = Calendar::add(ref, CalendarUnit::day, -2);
    } else if (tomorrow.matches(lowerText)) {
        // Just after midnight "morgen" still means the coming day, which is today's date.
        if (refFields.hour > 1)
            date = Calendar::add(ref, CalendarUnit::day, 1);
    } else if (yesterday.matches(lowerText)) {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (lastNight.matches(lowerText)) {
        result.start.imply(ComponentUnit::hour, 0);
        if (refFields.hour > 6)
            date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (now.matches(lowerText)) {
        result.start.implyTimeOf(ref);
    }
    if (!date)
        return std::nullopt;

    result.start.assignDay(*date);
    result.tags.insert(TagUnit::deCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
