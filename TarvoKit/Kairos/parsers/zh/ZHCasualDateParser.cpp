// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHCasualDateParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHConstants.h"

namespace tarvo::kairos {

std::u16string ZHCasualDateParser::pattern() const {
    // Groups: 1 now, 2 day with 3 早/朝/晚, 4 a part of the day alone, 5 day (日/天) with
    // 6 its part of the day (blanks or の between them belong to the result only when a part
    // follows).
    const std::u16string& day = ZHConstants::dayGroup();
    const std::u16string& part = ZHConstants::partOfDayGroup();
    return u"(而家|立(?:刻|即)|即刻)|" + day + u"(早|朝|晚)|" + part + u"|" + day +
           uR"((?:日|天)(?:[\s,，の]*)" + part + u")?";
}

bool ZHCasualDateParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find_first_of(u"而立即今明聽听昨尋寻琴上朝早下晏晚夜中凌") !=
           std::u16string_view::npos;
}

std::optional<ParsedResult> ZHCasualDateParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantCasualDateParser);
    ParsedComponents& start = result.start;

    if (match.matched(1)) {
        start.implyTimeOf(ref);
        return result;
    }

    std::u16string_view dayWord;
    std::u16string_view part;
    if (match.matched(2)) {
        dayWord = match.group(2);
        part = match.group(3);
    } else if (match.matched(4)) {
        part = match.group(4);
    } else {
        dayWord = match.group(5);
        part = match.group(6);
    }
    if (!part.empty()) {
        start.imply(ComponentUnit::hour, ZHConstants::impliedHour(part));
        if (ZHConstants::meridiemOf(part) == ZHConstants::Meridiem::pm)
            start.imply(ComponentUnit::meridiem, 1);
    }
    if (!dayWord.empty()) {
        const std::optional<Date> date = ZHConstants::dayOf(dayWord, ref);
        if (!date)
            return std::nullopt;
        const DateFields fields = Calendar::fields(*date);
        start.assign(ComponentUnit::day, fields.day);
        start.assign(ComponentUnit::month, fields.month);
        start.assign(ComponentUnit::year, fields.year);
    }
    return result;
}

} // namespace tarvo::kairos
