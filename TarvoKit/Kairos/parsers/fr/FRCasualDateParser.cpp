// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRCasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string FRCasualDateParser::pattern() const {
    return uR"((\W|^)(maintenant|aujourd'hui|ajd|cette\s*nuit|la\s*veille|(après-demain|avant-hier|demain|hier)(\s*(matin|soir|aprem|après-midi))?|ce\s*(matin|soir)|cet\s*(après-midi|aprem))(?=\W|$))";
}

bool FRCasualDateParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(
        text, {"maintenant", "aujourd", "ajd", "nuit", "veille", "demain", "hier", "ce"});
}

std::optional<ParsedResult> FRCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    static const Regex& tomorrow = Regex::shared(u"demain");
    static const Regex& yesterday = Regex::shared(u"hier");
    static const Regex& tonight = Regex::shared(uR"(cette\s*nuit)");
    static const Regex& dayBefore = Regex::shared(uR"(la\s*veille)");
    static const Regex& afternoon = Regex::shared(u"(après-midi|aprem)");
    static const Regex& evening = Regex::shared(u"(soir)");
    static const Regex& morning = Regex::shared(u"matin");
    static const Regex& now = Regex::shared(u"maintenant");

    ParsedResult result = resultFromMatch(ref, match);
    const std::u16string lowerText = ENText::fold(result.text);
    const DateFields refFields = Calendar::fields(ref);
    std::optional<Date> date = ref;

    if (lowerText.starts_with(u"après-demain")) {
        date = Calendar::add(ref, CalendarUnit::day, refFields.hour > 1 ? 2 : 1);
    } else if (lowerText.starts_with(u"avant-hier")) {
        date = Calendar::add(ref, CalendarUnit::day, -2);
    } else if (tomorrow.matches(lowerText)) {
        // Just after midnight "demain" still means the coming day, which is today's date.
        if (refFields.hour > 1)
            date = Calendar::add(ref, CalendarUnit::day, 1);
    } else if (yesterday.matches(lowerText)) {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (tonight.matches(lowerText)) {
        result.start.imply(ComponentUnit::hour, 22);
        result.start.imply(ComponentUnit::meridiem, 1);
    } else if (dayBefore.matches(lowerText)) {
        result.start.imply(ComponentUnit::hour, 0);
        if (refFields.hour > 6)
            date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (now.matches(lowerText)) {
        result.start.implyTimeOf(ref);
    }
    if (afternoon.matches(lowerText))
        result.start.imply(ComponentUnit::hour, 14);
    else if (evening.matches(lowerText))
        result.start.imply(ComponentUnit::hour, 18);
    else if (morning.matches(lowerText))
        result.start.imply(ComponentUnit::hour, 8);
    if (!date)
        return std::nullopt;

    result.start.assignDay(*date);
    result.tags.insert(TagUnit::frCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
