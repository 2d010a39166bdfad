// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPHolidayParser.h"

#include "TarvoKit/Kairos/parsers/common/Holiday.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// A function-local static, built on first use; nthWeekday reads as month, weekday, nth, as 成人の日
// (1, 1, 2), the second Monday of January, shows, so 母の日 is the second weekday 0 of May.
const HolidayTable& table() {
    static const HolidayTable holidays{
        {u"元日", HolidayRule::fixed(1, 1)},
        {u"元旦", HolidayRule::fixed(1, 1)},
        {u"大晦日", HolidayRule::fixed(12, 31)},
        {u"クリスマスイブ", HolidayRule::fixed(12, 24)},
        {u"クリスマスイヴ", HolidayRule::fixed(12, 24)},
        {u"クリスマス", HolidayRule::fixed(12, 25)},
        {u"バレンタインデー", HolidayRule::fixed(2, 14)},
        {u"ホワイトデー", HolidayRule::fixed(3, 14)},
        {u"こどもの日", HolidayRule::fixed(5, 5)},
        {u"七夕", HolidayRule::fixed(7, 7)},
        {u"ハロウィン", HolidayRule::fixed(10, 31)},
        {u"文化の日", HolidayRule::fixed(11, 3)},
        {u"母の日", HolidayRule::nthWeekday(5, 0, 2)},
        {u"父の日", HolidayRule::nthWeekday(6, 0, 3)},
        {u"成人の日", HolidayRule::nthWeekday(1, 1, 2)},
    };
    return holidays;
}

} // namespace

Language JPHolidayParser::language() const {
    return Language::japanese;
}

std::u16string JPHolidayParser::pattern() const {
    // The empty first group keeps the holiday name in group 2, where extract reads it.
    return u"()(" + holidayGroup(table()) + u")";
}

bool JPHolidayParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    // A cheap pre-test on the first two characters of each name, e.g. クリ for クリスマス and クリスマスイブ;
    // only a hit lets the full pattern run.
    for (const auto& [name, rule] : table()) {
        if (text.find(name.substr(0, 2)) != std::u16string_view::npos)
            return true;
    }
    return false;
}

std::optional<ParsedResult> JPHolidayParser::extract(std::u16string_view text, Date ref,
                                                     const RegexMatch& match,
                                                     const Options&) const {
    const std::optional<HolidayRule> rule = holidayRule(table(), match.group(2));
    // Both an unknown name and a span that holidayNamesTheDay rejects end the parse.
    if (!rule || !holidayNamesTheDay(text, static_cast<std::size_t>(match.start(2)),
                                     static_cast<std::size_t>(match.end(2)), Language::japanese))
        return std::nullopt;
    ParsedResult result = resultFromMatch(ref, match);
    result.tags.insert(TagUnit::jpHolidayParser);
    // holidayResult places the day the rule gives, counted from ref.
    return holidayResult(std::move(result), ref, *rule);
}

} // namespace tarvo::kairos
