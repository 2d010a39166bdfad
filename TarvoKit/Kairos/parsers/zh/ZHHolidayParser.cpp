// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

const HolidayTable& table() {
    static const HolidayTable holidays{
        {u"元旦", HolidayRule::fixed(1, 1)},
        {u"春节", HolidayRule::lunar(1, 1)},
        {u"春節", HolidayRule::lunar(1, 1)},
        {u"农历新年", HolidayRule::lunar(1, 1)},
        {u"農曆新年", HolidayRule::lunar(1, 1)},
        {u"除夕", HolidayRule::lunar(1, 1, -1)},
        {u"元宵节", HolidayRule::lunar(1, 15)},
        {u"元宵節", HolidayRule::lunar(1, 15)},
        {u"端午节", HolidayRule::lunar(5, 5)},
        {u"端午節", HolidayRule::lunar(5, 5)},
        {u"中秋节", HolidayRule::lunar(8, 15)},
        {u"中秋節", HolidayRule::lunar(8, 15)},
        {u"劳动节", HolidayRule::fixed(5, 1)},
        {u"勞動節", HolidayRule::fixed(5, 1)},
        {u"国庆节", HolidayRule::fixed(10, 1)},
        {u"國慶節", HolidayRule::fixed(10, 1)},
        {u"国庆", HolidayRule::fixed(10, 1)},
        {u"圣诞节", HolidayRule::fixed(12, 25)},
        {u"聖誕節", HolidayRule::fixed(12, 25)},
        {u"平安夜", HolidayRule::fixed(12, 24)},
        {u"情人节", HolidayRule::fixed(2, 14)},
        {u"情人節", HolidayRule::fixed(2, 14)},
        {u"母亲节", HolidayRule::nthWeekday(5, 0, 2)},
        {u"母親節", HolidayRule::nthWeekday(5, 0, 2)},
        {u"父亲节", HolidayRule::nthWeekday(6, 0, 3)},
    };
    return holidays;
}

} // namespace

Language ZHHolidayParser::language() const {
    return Language::chinese;
}

std::u16string ZHHolidayParser::pattern() const {
    return u"()(" + holidayGroup(table()) + u")";
}

bool ZHHolidayParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    for (const auto& [name, rule] : table()) {
        if (text.find(name.substr(0, 2)) != std::u16string_view::npos)
            return true;
    }
    return false;
}

std::optional<ParsedResult> ZHHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::chinese))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::zhHantHolidayParser);
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
