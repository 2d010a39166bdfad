// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENCasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENCasualDateParser::pattern() const {
    return uR"((\W|^)(now|today|tonight|last\s*night|(?:tomorrow|tmrw|tmr|yesterday)\s*|tomorrow|tmrw|tmr|yesterday)(?=\W|$))";
}

bool ENCasualDateParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"now", "today", "night", "tomorrow", "tmr", "yesterday"});
}

std::optional<ParsedResult> ENCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    static const Regex& tomorrow = Regex::shared(u"^tomorrow|^tmr");
    static const Regex& yesterday = Regex::shared(u"^yesterday");
    static const Regex& lastNight = Regex::shared(u"last\\s*night");
    static const Regex& now = Regex::shared(u"now");

    ParsedResult result = resultFromMatch(ref, match);
    const std::u16string lowerText = ENText::fold(result.text);
    const DateFields refFields = Calendar::fields(ref);
    std::optional<Date> date = ref;

    if (lowerText == u"tonight") {
        result.start.imply(ComponentUnit::hour, 22);
        result.start.imply(ComponentUnit::meridiem, 1);
    } else if (tomorrow.matches(lowerText)) {
        // Just after midnight "tomorrow" still means the coming day, which is today's date.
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
    result.tags.insert(TagUnit::enCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
