// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/fr/FRCasualDateParser.h"

#include "TarvoKit/Kairos/parsers/common/CasualDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

// Group 1 is the boundary before the phrase and group 2 the whole phrase. A part of the day
// ("matin", "soir", "aprem", "après-midi") is accepted only after the four relative-day words, or
// after "ce"/"cet". The closing lookahead leaves the following boundary outside the match.
std::u16string FRCasualDateParser::pattern() const {
    return uR"((\W|^)(maintenant|aujourd'hui|ajd|cette\s*nuit|la\s*veille|(après-demain|avant-hier|demain|hier)(\s*(matin|soir|aprem|après-midi))?|ce\s*(matin|soir)|cet\s*(après-midi|aprem))(?=\W|$))";
}

// Keep this list in step with pattern(): each alternative there needs a word here. "ce" is the
// word listed for "ce matin", "ce soir" and "cet après-midi".
bool FRCasualDateParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(
        text, {"maintenant", "aujourd", "ajd", "nuit", "veille", "demain", "hier", "ce"});
}

std::optional<ParsedResult> FRCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    // Built once on the first call. "demain" and "hier" also occur inside "après-demain" and
    // "avant-hier", so those two longer words get their own patterns, anchored at the start of the
    // phrase.
    static const CasualDateSyntax syntax{
        .tag = TagUnit::frCasualDateParser,
        .dayAfterTomorrow = &Regex::shared(u"^après-demain"),
        .dayBeforeYesterday = &Regex::shared(u"^avant-hier"),
        .tonight = &Regex::shared(uR"(cette\s*nuit)"),
        .tomorrow = &Regex::shared(u"demain"),
        .yesterday = &Regex::shared(u"hier"),
        .lastNight = &Regex::shared(uR"(la\s*veille)"),
        .now = &Regex::shared(u"maintenant"),
    };
    static const Regex& afternoon = Regex::shared(u"(après-midi|aprem)");
    static const Regex& evening = Regex::shared(u"(soir)");
    static const Regex& morning = Regex::shared(u"matin");

    // When readCasualDate gives nothing, no hour is implied and the match is dropped.
    std::optional<ParsedResult> result = readCasualDate(ref, match, syntax);
    if (!result)
        return std::nullopt;
    // A part of the day after the day sets its hour.
    const std::u16string lowerText = ENText::fold(result->text);
    // The hour is matched against the folded text of the result. For example, "demain soir"
    // implies 18 on the start and "ce matin" implies 8. "cette nuit" and "maintenant" imply no
    // hour here.
    if (afternoon.matches(lowerText))
        result->start.imply(ComponentUnit::hour, 14);
    else if (evening.matches(lowerText))
        result->start.imply(ComponentUnit::hour, 18);
    else if (morning.matches(lowerText))
        result->start.imply(ComponentUnit::hour, 8);
    return result;
}

} // namespace tarvo::kairos
