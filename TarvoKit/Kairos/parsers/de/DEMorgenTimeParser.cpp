// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/de/DEMorgenTimeParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/de/DEConstants.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string DEMorgenTimeParser::pattern() const {
    // Groups: 2 the whole phrase, 3 the day word before "Morgen", 4 "Morgen früh", 5 weekday.
    return uR"((\W|^)((heute|gestern|letzten)\s*Morgen|(Morgen\s*früh)|()" +
           DEConstants::weekdays().group() + uR"()\s*Morgen)(?=\W|$))";
}

bool DEMorgenTimeParser::mayMatch(std::u16string_view text) const {
    return ENText::mayContainWord(text, {"morgen"});
}

std::optional<ParsedResult> DEMorgenTimeParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options& opt) const {
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::deMorgenTimeParser);
    const auto morning = opt.find(OptionType::morning);
    result.start.imply(ComponentUnit::hour, morning == opt.end() ? 6 : morning->second);

    if (match.matched(5)) {
        const std::optional<int> weekday = DEConstants::weekdays().lookup(match.group(5));
        if (!weekday)
            return std::nullopt;
        return updateParsedComponent(std::move(result), ref, *weekday, u"");
    }
    // "Morgen früh" is tomorrow morning and "gestern Morgen" yesterday's; "heute Morgen" and
    // "letzten Morgen" leave the date implied from the reference date.
    std::optional<Date> date;
    if (match.matched(4)) {
        // Just after midnight the coming morning is today's.
        date = Calendar::fields(ref).hour > 1 ? Calendar::add(ref, CalendarUnit::day, 1) : ref;
    } else if (ENText::fold(match.group(3)) == u"gestern") {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else {
        return result;
    }
    if (!date)
        return std::nullopt;
    result.start.assignDay(*date);
    return result;
}

} // namespace tarvo::kairos
