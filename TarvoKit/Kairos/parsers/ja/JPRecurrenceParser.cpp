// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/ja/JPRecurrenceParser.h"

#include "TarvoKit/Kairos/TextUtils.h"
#include "TarvoKit/Kairos/parsers/common/Repeat.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <algorithm>

namespace tarvo::kairos {

namespace {

using Frequency = Recurrence::Frequency;

// The weekdays of a list such as "月曜日・水曜日" or "月・水・金": every weekday character that
// is not the 日 of 曜日, Monday first.
std::vector<int> weekdayCharacters(std::u16string_view list) {
    static constexpr std::u16string_view days = u"日月火水木金土";
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == u'曜') {
            if (i + 1 < list.size() && list[i + 1] == u'日')
                ++i;
            continue;
        }
        const std::size_t day = days.find(list[i]);
        if (day != std::u16string_view::npos &&
            std::find(found.begin(), found.end(), static_cast<int>(day)) == found.end())
            found.push_back(static_cast<int>(day));
    }
    std::sort(found.begin(), found.end(), [](int a, int b) { return (a + 6) % 7 < (b + 6) % 7; });
    return found;
}

} // namespace

Language JPRecurrenceParser::language() const {
    return Language::japanese;
}

std::u16string JPRecurrenceParser::pattern() const {
    // Groups: 1 every (毎週, 隔週 or 毎 before a weekday), 2 the weekdays, 3 毎週/隔週 alone,
    // 4 毎月, 5 its day, 6 the other words. 毎月曜日 is every Monday, 毎日曜日 every Sunday.
    return uR"((毎週|隔週|毎)\s*([月火水木金土日]曜日?(?:\s*[、・と,，]?\s*[月火水木金土日]曜日?)*|[月火水木金土日](?:\s*[、・と,，]\s*[月火水木金土日])+)|(毎週|隔週)|(毎月)(?:\s*([0-9０-９]{1,2})日)?|(毎日|毎年|平日))";
}

bool JPRecurrenceParser::mayMatch(std::u16string_view text) const {
    // Every character it looks for is a CJK one: one test skips Latin lines.
    if (!ENText::hasCharacterFrom(text, 0x3000))
        return false;
    return text.find(u'毎') != std::u16string_view::npos ||
           text.find(u'隔') != std::u16string_view::npos ||
           text.find(u"平日") != std::u16string_view::npos;
}

std::optional<ParsedResult> JPRecurrenceParser::extract(std::u16string_view, Date ref,
                                                        const RegexMatch& match,
                                                        const Options&) const {
    RepeatPhrase phrase;
    const std::u16string_view every = match.matched(1) ? match.group(1) : match.group(3);
    if (every == u"隔週")
        phrase.interval = 2;
    if (match.matched(2)) {
        phrase.weekdays = weekdayCharacters(match.group(2));
        if (phrase.weekdays.empty())
            return std::nullopt;
    } else if (match.matched(3)) {
        phrase.unit = Frequency::weekly;
    } else if (match.matched(4)) {
        phrase.unit = Frequency::monthly;
        if (match.matched(5))
            phrase.monthDay = parseDecimalDigits(match.group(5));
    } else {
        const std::u16string_view word = match.group(6);
        if (word == u"平日")
            phrase.workingDays = true;
        else
            phrase.unit = word == u"毎年" ? Frequency::yearly : Frequency::daily;
    }
    // 隔週月曜日: every other week, on Monday.
    if (phrase.interval && !phrase.weekdays.empty()) {
        phrase.unit = Frequency::weekly;
        phrase.tailWeekdays = std::move(phrase.weekdays);
        phrase.weekdays.clear();
    }
    const std::optional<Recurrence> recurrence = recurrenceOf(phrase);
    if (!recurrence)
        return std::nullopt;
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::jpRecurrenceParser);
    return repeatingResult(std::move(result), ref, *recurrence);
}

} // namespace tarvo::kairos
