// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHWeekdayParser.h"

#include "TarvoKit/Kairos/UpdateParsedComponent.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

std::u16string ZHWeekdayParser::pattern() const {
    // Groups: 1 modifier, 2 weekday. 周/週 is as common as 星期 in writing ("下周三").
    return u"(上|今|下|這|呢|这)?(?:個|个)?(?:星期|禮拜|礼拜|週|周)(天|日|一|二|三|四|五|六)";
}

bool ZHWeekdayParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find_first_of(u"星禮礼週周") != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHWeekdayParser::extract(std::u16string_view, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<int> offset = ZHNumber::weekday(match.group(2));
    if (!offset)
        return std::nullopt;
    const std::u16string_view word = match.group(1);
    std::u16string_view modifier;
    if (word == u"上")
        modifier = u"last";
    else if (word == u"下")
        modifier = u"next";
    else if (!word.empty())
        modifier = u"this";

    // The whole match is the weekday: its first group is the modifier, not an anchor.
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantWeekdayParser);
    return updateParsedComponent(std::move(result), ref, *offset, modifier);
}

} // namespace tarvo::kairos
