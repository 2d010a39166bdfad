// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHRecurrenceParser.h"

#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

#include <algorithm>

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

// The weekdays of a list such as "一和四" or "一、周三": every weekday character, Monday first.
std::vector<int> weekdayCharacters(std::u16string_view list) {
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<int> day = ZHNumber::weekday(list.substr(i, 1));
        if (day && std::find(found.begin(), found.end(), *day) == found.end())
            found.push_back(*day);
    }
    std::sort(found.begin(), found.end(), [](int a, int b) { return (a + 6) % 7 < (b + 6) % 7; });
    return found;
}

} // namespace

Language ZHRecurrenceParser::language() const {
    return Language::chinese;
}

std::u16string ZHRecurrenceParser::pattern() const {
    // Groups: 1 the weekdays after 每周/每星期, 2 a count, 3 its unit, 4 the day of 每月,
    // 5 the other words.
    const std::u16string week = uR"((?:星期|周|週|礼拜|禮拜))";
    const std::u16string numerals = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    return u"每(?:个|個)?" + week + uR"((?:\s*([一二三四五六日天](?:\s*[、,，和及与與]?\s*)" +
           week + uR"(?[一二三四五六日天])*))?|每((?:\d{1,2}|)" + numerals +
           uR"({1,3}))(?:个|個)?(天|日|周|週|星期|礼拜|禮拜|月|年)|每(?:个|個)?月(?:\s*(\d{1,2}|)" +
           numerals + uR"({1,3})\s*(?:日|号|號))?|(每天|每日|每年|(?:每(?:个|個)?)?工作日))";
}

bool ZHRecurrenceParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'每') != std::u16string_view::npos ||
           text.find(u"工作日") != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHRecurrenceParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    RepeatPhrase phrase;
    if (match.matched(1)) {
        phrase.weekdays = weekdayCharacters(match.group(1));
        if (phrase.weekdays.empty())
            return std::nullopt;
    } else if (match.matched(2)) {
        phrase.interval = ZHNumber::value(match.group(2));
        if (!phrase.interval)
            return std::nullopt;
        const std::u16string_view unit = match.group(3);
        if (unit == u"天" || unit == u"日")
            phrase.unit = Frequency::daily;
        else if (unit == u"月")
            phrase.unit = Frequency::monthly;
        else if (unit == u"年")
            phrase.unit = Frequency::yearly;
        else
            phrase.unit = Frequency::weekly;
        if (*phrase.interval == 1)
            phrase.interval.reset();
    } else if (match.matched(5)) {
        const std::u16string_view word = match.group(5);
        if (word.ends_with(u"工作日"))
            phrase.workingDays = true;
        else
            phrase.unit = word == u"每年" ? Frequency::yearly : Frequency::daily;
    } else if (match.group().find(u'月') != std::u16string_view::npos) {
        phrase.unit = Frequency::monthly;
        if (match.matched(4)) {
            phrase.monthDay = ZHNumber::value(match.group(4));
            if (!phrase.monthDay)
                return std::nullopt;
        }
    } else {
        phrase.unit = Frequency::weekly;
    }
    const std::optional<Recurrence> recurrence = recurrenceOf(phrase);
    if (!recurrence)
        return std::nullopt;
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantRecurrenceParser);
    return repeatingResult(std::move(result), ref, *recurrence);
}

} // namespace tarvo::kairos
