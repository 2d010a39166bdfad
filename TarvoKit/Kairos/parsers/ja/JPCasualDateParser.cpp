// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPCasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

std::u16string JPCasualDateParser::pattern() const {
    return u"今日|当日|昨日|明日|今夜|今夕|今晩|今朝";
}

bool JPCasualDateParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find_first_of(u"今当昨明") != std::u16string_view::npos;
}

std::optional<ParsedResult> JPCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    ParsedResult result = wholeMatchResult(ref, match);
    const std::u16string_view word = match.group();
    std::optional<Date> date = ref;
    if (word == u"今夜" || word == u"今夕" || word == u"今晩") {
        result.start.imply(ComponentUnit::hour, 22);
        result.start.imply(ComponentUnit::meridiem, 1);
    } else if (word == u"明日") {
        // In the small hours 明日 is still the coming day, which is today's date.
        if (Calendar::fields(ref).hour > 4)
            date = Calendar::add(ref, CalendarUnit::day, 1);
    } else if (word == u"昨日") {
        date = Calendar::add(ref, CalendarUnit::day, -1);
    } else if (word == u"今朝") {
        result.start.imply(ComponentUnit::hour, 6);
    }
    if (!date)
        return std::nullopt;
    result.start.assignDay(*date);
    result.tags.insert(TagUnit::jpCasualDateParser);
    return result;
}

} // namespace tarvo::kairos
