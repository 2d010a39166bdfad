// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/en/ENDayAfterTomorrowParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string ENDayAfterTomorrowParser::pattern() const {
    return uR"((\W|^)((?:the\s+)?day\s+after\s+(?:tomorrow|tmrw|tmr))(?=\W|$))";
}

bool ENDayAfterTomorrowParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"after"}) &&
           ENText::mayContainWord(text, {"tomorrow", "tmr"});
}

std::optional<ParsedResult> ENDayAfterTomorrowParser::extract(std::u16string_view, Date ref,
                                                              const RegexMatch& match,
                                                              const Options&) const {
    // Just after midnight "tomorrow" still means the coming day, so the day after it is the
    // next one (as the casual "tomorrow" reads it).
    const int days = Calendar::fields(ref).hour > 1 ? 2 : 1;
    const std::optional<Date> date = Calendar::add(ref, CalendarUnit::day, days);
    if (!date)
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.start.assignDay(*date);
    result.tags.insert(TagUnit::enCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
