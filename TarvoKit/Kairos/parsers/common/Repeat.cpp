// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/Repeat.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <algorithm>
#include <string>

namespace tarvo::kairos {

namespace {

bool isSeparator(char16_t c) {
    return c == u' ' || c == u',' || c == u'、' || c == u'・' || c == u'，' || c == u'&' ||
           c == u'/' || c == u'+';
}

// The day of the week counted from Monday, so that lists come out in week order.
int mondayFirst(int weekday) {
    // Sunday (0) becomes 6 and Monday (1) becomes 0, so a sort puts Sunday last.
    return (weekday + 6) % 7;
}

} // namespace

// Splits the list at separators and looks up each word. A word longer than two characters is
// retried without a final s ("Mondays"). Joining words are skipped. Any other unknown word empties
// the whole result, which callers take as a failed list. Days are stored modulo 7, so 7 and 0 both
// mean Sunday, and duplicates are dropped. "Fridays and Mondays" gives {1, 5}.
std::vector<int> weekdaysIn(std::u16string_view list, const WordTable& weekdays) {
    std::vector<int> days;
    std::size_t i = 0;
    while (i < list.size()) {
        if (isSeparator(list[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < list.size() && !isSeparator(list[end]))
            ++end;
        const std::u16string_view word = list.substr(i, end - i);
        i = end;
        std::optional<int> day = weekdays.lookup(word);
        if (!day && word.size() > 2 && (word.back() == u's' || word.back() == u'S'))
            day = weekdays.lookup(word.substr(0, word.size() - 1));
        if (!day) {
            // Joining words ("and", "und", "y", "et", "と", "和") between the names.
            static constexpr std::u16string_view joiners[] = {u"and", u"und", u"y",  u"e",
                                                              u"et",  u"と",  u"和", u"及"};
            std::u16string folded(word);
            // Only ASCII capitals are lowered, which is enough for the Latin joiners; the CJK
            // joiners compare as written.
            for (char16_t& c : folded) {
                if (c >= u'A' && c <= u'Z')
                    c = static_cast<char16_t>(c + 32);
            }
            if (std::find(std::begin(joiners), std::end(joiners), folded) != std::end(joiners))
                continue;
            return {};
        }
        if (std::find(days.begin(), days.end(), *day % 7) == days.end())
            days.push_back(*day % 7);
    }
    std::sort(days.begin(), days.end(),
              [](int a, int b) { return mondayFirst(a) < mondayFirst(b); });
    return days;
}

std::vector<int> workingDays() {
    // Monday to Friday, in the 0-Sunday numbering.
    return {1, 2, 3, 4, 5};
}

std::optional<Recurrence> recurrenceOf(const RepeatPhrase& phrase) {
    using Frequency = Recurrence::Frequency;
    Recurrence recurrence;
    recurrence.interval = phrase.interval.value_or(1);
    // A weekday list or working days make a weekly rule on their own. They cannot combine with a
    // unit, a month day or tail weekdays. Working days also refuse an explicit interval, so "every
    // 2 weekdays" gives nothing. The interval defaults to 1.
    if (!phrase.weekdays.empty() || phrase.workingDays) {
        if (phrase.unit || phrase.monthDay || !phrase.tailWeekdays.empty())
            return std::nullopt;
        if (phrase.workingDays && phrase.interval)
            return std::nullopt;
        recurrence.frequency = Frequency::weekly;
        recurrence.weekdays = phrase.workingDays ? workingDays() : phrase.weekdays;
        return recurrence;
    }
    if (!phrase.unit)
        return std::nullopt;
    recurrence.frequency = *phrase.unit;
    // Tail weekdays are valid only with a weekly unit, and a month day only with a monthly unit;
    // any other pairing gives nothing.
    if (!phrase.tailWeekdays.empty()) {
        if (*phrase.unit != Frequency::weekly)
            return std::nullopt;
        recurrence.weekdays = phrase.tailWeekdays;
    }
    if (phrase.monthDay) {
        if (*phrase.unit != Frequency::monthly)
            return std::nullopt;
        recurrence.monthDay = phrase.monthDay;
    }
    return recurrence;
}

std::optional<ParsedResult> repeatingResult(ParsedResult result, Date ref, Recurrence recurrence) {
    // Only intervals 1-99 and month days 1-31 are taken.
    if (recurrence.interval < 1 || recurrence.interval > 99)
        return std::nullopt;
    if (recurrence.monthDay && (*recurrence.monthDay < 1 || *recurrence.monthDay > 31))
        return std::nullopt;

    // The first day on or after the reference day that the rule takes.
    Date day = ref;
    // Steps a day at a time from ref until the rule takes the day. A month day decides on its own
    // and overrides the weekday test. From a Wednesday with weekdays {1, 5}, Friday is reached in
    // two steps. A weekday is found within 7 steps and day 31 within about two months, well inside
    // 400.
    for (int step = 0; step < 400; ++step) {
        const DateFields fields = Calendar::fields(day);
        bool takes = true;
        if (!recurrence.weekdays.empty())
            takes = std::find(recurrence.weekdays.begin(), recurrence.weekdays.end(),
                              fields.weekday) != recurrence.weekdays.end();
        if (recurrence.monthDay)
            takes = fields.day == *recurrence.monthDay;
        if (takes)
            break;
        const std::optional<Date> next = Calendar::add(day, CalendarUnit::day, 1);
        if (!next)
            return std::nullopt;
        day = *next;
    }
    const DateFields fields = Calendar::fields(day);
    // The date is only implied. A weekday is stored as known only when the rule has exactly one.
    result.start.imply(ComponentUnit::day, fields.day);
    result.start.imply(ComponentUnit::month, fields.month);
    result.start.imply(ComponentUnit::year, fields.year);
    if (recurrence.weekdays.size() == 1)
        result.start.assign(ComponentUnit::weekday, recurrence.weekdays.front());
    result.recurrence = std::move(recurrence);
    return result;
}

std::optional<int> repeatInterval(std::u16string_view word, const WordTable& numberWords) {
    // A number word wins. Otherwise trailing non-digits are cut off, so "2nd" or "3x" reads as 2
    // or 3 through decimalValue. A word that is empty after the cut is left to decimalValue.
    if (const std::optional<int> value = numberWords.lookup(word))
        return value;
    while (!word.empty() && !(word.back() >= u'0' && word.back() <= u'9'))
        word.remove_suffix(1);
    return ENText::decimalValue(word);
}

std::optional<ParsedResult> readRepeatTail(RepeatPhrase phrase, Date ref, const RegexMatch& match,
                                           const WordTable& weekdays, TagUnit tag) {
    // Group 4 is a weekday list, 6 a day of the month and 7 weekdays after the unit. A present
    // list that weekdaysIn cannot read rejects the whole match rather than dropping the list.
    if (match.matched(4)) {
        phrase.weekdays = weekdaysIn(match.group(4), weekdays);
        if (phrase.weekdays.empty())
            return std::nullopt;
    }
    if (match.matched(6))
        phrase.monthDay = ENText::decimalValue(match.group(6));
    if (match.matched(7)) {
        phrase.tailWeekdays = weekdaysIn(match.group(7), weekdays);
        if (phrase.tailWeekdays.empty())
            return std::nullopt;
    }
    const std::optional<Recurrence> recurrence = recurrenceOf(phrase);
    if (!recurrence)
        return std::nullopt;
    // The result is built only after recurrenceOf accepts the phrase; repeatingResult then dates
    // it and attaches the rule.
    ParsedResult result = Parser::resultFromMatch(ref, match);
    result.tags.insert(tag);
    return repeatingResult(std::move(result), ref, *recurrence);
}

} // namespace tarvo::kairos
