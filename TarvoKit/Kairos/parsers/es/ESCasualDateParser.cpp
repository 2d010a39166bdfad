// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/es/ESCasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// The hour a part of the day stands for, and whether it is p.m.
void implyPartOfDay(ParsedComponents& start, std::u16string_view part) {
    const std::u16string folded = ENText::fold(part);
    if (folded == u"mañana") {
        start.imply(ComponentUnit::hour, 6);
    } else if (folded == u"tarde") {
        start.imply(ComponentUnit::hour, 18);
    } else if (folded == u"noche") {
        start.imply(ComponentUnit::hour, 22);
        start.imply(ComponentUnit::meridiem, 1);
    }
}

} // namespace

std::u16string ESCasualDateParser::pattern() const {
    // Groups: 2 the phrase, 3 the part of today, 4 yesterday or tomorrow before "por la",
    // 5 its part of the day.
    return uR"((\W|^)(ahora|esta\s*(mañana|tarde|noche)|(ayer|mañana)\s*por\s*la\s*(mañana|tarde|noche)|pasado\s*mañana|anteayer|hoy|mañana|ayer|anoche)(?=\W|$))";
}

bool ESCasualDateParser::mayMatch(std::u16string_view text) const {
    // "mañana" is tested by its ASCII parts.
    return ENText::mayContainWord(text,
                                  {"ahora", "esta", "ma", "hoy", "ayer", "anoche", "anteayer"});
}

std::optional<ParsedResult> ESCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    static const Regex& blanks = Regex::shared(uR"(\s+)");
    ParsedResult result = resultFromMatch(ref, match);
    // The words with runs of blanks collapsed to one.
    std::u16string lowerText;
    {
        const std::u16string folded = ENText::fold(result.text);
        std::size_t from = 0;
        while (std::optional<RegexMatch> blank = blanks.firstMatch(folded, from)) {
            lowerText.append(folded, from, static_cast<std::size_t>(blank->start()) - from);
            lowerText += u' ';
            from = static_cast<std::size_t>(blank->end());
        }
        lowerText.append(folded, from);
    }
    const DateFields refFields = Calendar::fields(ref);
    std::optional<Date> date = ref;

    if (lowerText == u"ahora") {
        result.start.implyTimeOf(ref);
    } else if (match.matched(3)) {
        implyPartOfDay(result.start, match.group(3));
    } else if (match.matched(4)) {
        if (ENText::fold(match.group(4)) == u"ayer")
            date = Calendar::add(ref, CalendarUnit::day, -1);
        else if (refFields.hour > 1)
            date = Calendar::add(ref, CalendarUnit::day, 1);
        implyPartOfDay(result.start, match.group(5));
    } else if (lowerText == u"pasado mañana") {
        date = Calendar::add(ref, CalendarUnit::day, refFields.hour > 1 ? 2 : 1);
    } else if (lowerText == u"anteayer") {
        date = Calendar::add(ref, CalendarUnit::day, -2);
    } else if (lowerText == u"mañana") {
        // Just after midnight "mañana" still means the coming day, which is today's date.
        if (refFields.hour > 1)
            date = Calendar::add(ref, CalendarUnit::day, 1);
    } else if (lowerText == u"ayer") {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (lowerText == u"anoche") {
        result.start.imply(ComponentUnit::hour, 0);
        if (refFields.hour > 6)
            date = Calendar::add(ref, CalendarUnit::day, -1);
    }
    if (!date)
        return std::nullopt;

    result.start.assignDay(*date);
    result.tags.insert(TagUnit::esCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
