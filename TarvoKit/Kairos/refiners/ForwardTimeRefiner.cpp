// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ForwardTimeRefiner.h"

#include "TarvoKit/Kairos/Calendar.h"

#include <algorithm>

namespace tarvo::kairos {

namespace {

bool isTimeWithoutDate(const ParsedComponents& start) {
    // A stated weekday counts as a date here, so "Monday at 9" is not moved a day.
    return start.isCertain(ComponentUnit::hour) && !start.isCertain(ComponentUnit::day) &&
           !start.isCertain(ComponentUnit::month) && !start.isCertain(ComponentUnit::year) &&
           !start.isCertain(ComponentUnit::weekday);
}

// An hour written alone in a language that counts hours to twelve in speech, or said in words:
// "at 7", "a las 7", "quarter past 3", "halb vier" (not "7:00", "0700", "7 Uhr" or "7h", which
// read as a 24-hour clock).
bool isBareTwelveHour(const ParsedResult& result) {
    // A stated am/pm, or a range, already fixes the half of the day.
    if (result.start.isCertain(ComponentUnit::meridiem) || result.end)
        return false;
    const int hour = result.start.get(ComponentUnit::hour).value_or(0);
    // Only 1 to 11 can gain 12 hours. 0 and 12 are excluded.
    if (hour < 1 || hour > 11)
        return false;
    const TagSet& tags = result.tags;
    const bool spoken = tags.contains(TagUnit::enTimeExpressionParser) ||
                        tags.contains(TagUnit::esTimeExpressionParser) ||
                        tags.contains(TagUnit::enClockPhraseParser) ||
                        tags.contains(TagUnit::deClockPhraseParser) ||
                        tags.contains(TagUnit::esClockPhraseParser) ||
                        tags.contains(TagUnit::frClockPhraseParser);
    if (!spoken)
        return false;
    // Any colon, dot or full-width colon means minutes were written, so it reads as a 24-hour
    // clock. More than two digits ("0700") also rejects.
    int digits = 0;
    for (const char16_t c : result.text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u':' || c == u'.' || c == u'：')
            return false;
    }
    return digits <= 2;
}

void moveDays(ParsedComponents& components, int days) {
    // If the calendar add fails, the components stay unchanged.
    const std::optional<Date> moved = Calendar::add(components.date(), CalendarUnit::day, days);
    if (!moved)
        return;
    const DateFields fields = Calendar::fields(*moved);
    components.imply(ComponentUnit::day, fields.day);
    components.imply(ComponentUnit::month, fields.month);
    components.imply(ComponentUnit::year, fields.year);
}

// A repeating date whose first occurrence today has passed by its time ("every Monday at 9"
// on a Monday afternoon) starts on the rule's next day.
void moveToNextOccurrence(ParsedResult& result) {
    const Recurrence& rule = *result.recurrence;
    using Frequency = Recurrence::Frequency;
    // A monthly or yearly rule with no weekdays and no month day steps one month or one year ahead
    // of the start.
    if (rule.weekdays.empty() && !rule.monthDay &&
        (rule.frequency == Frequency::monthly || rule.frequency == Frequency::yearly)) {
        const CalendarUnit unit =
            rule.frequency == Frequency::monthly ? CalendarUnit::month : CalendarUnit::year;
        if (const std::optional<Date> next = Calendar::add(result.start.date(), unit, 1)) {
            const DateFields fields = Calendar::fields(*next);
            result.start.imply(ComponentUnit::day, fields.day);
            result.start.imply(ComponentUnit::month, fields.month);
            result.start.imply(ComponentUnit::year, fields.year);
            result.tags.insert(TagUnit::forwardDateRefiner);
        }
        return;
    }
    // The scan tries up to 400 days ahead and takes the first day that fits. Example: "every
    // Monday at 9" seen Monday afternoon fails days 1 to 6 and takes day 7.
    for (int days = 1; days <= 400; ++days) {
        const std::optional<Date> next =
            Calendar::add(result.start.date(), CalendarUnit::day, days);
        if (!next)
            return;
        const DateFields fields = Calendar::fields(*next);
        bool takes = true;
        // The checks are chosen by precedence: listed weekdays first, then month day, then weekly.
        // A rule with none of these takes day 1.
        if (!rule.weekdays.empty())
            takes = std::find(rule.weekdays.begin(), rule.weekdays.end(), fields.weekday) !=
                    rule.weekdays.end();
        else if (rule.monthDay)
            takes = fields.day == *rule.monthDay;
        else if (rule.frequency == Frequency::weekly)
            takes = days % 7 == 0;
        if (!takes)
            continue;
        moveDays(result.start, days);
        result.tags.insert(TagUnit::forwardDateRefiner);
        return;
    }
}

} // namespace

std::vector<ParsedResult> ForwardTimeRefiner::refine(std::u16string_view,
                                                     std::vector<ParsedResult> results,
                                                     const Options& opt) const {
    const auto forward = opt.find(OptionType::forwardDate);
    if (forward == opt.end() || forward->second == 0)
        return results;
    for (ParsedResult& result : results) {
        // A repeating result with a stated hour that lies before the reference is handled here. It
        // never reaches the one-day move below.
        if (result.recurrence && result.start.isCertain(ComponentUnit::hour) &&
            result.start.date() < result.ref) {
            moveToNextOccurrence(result);
            continue;
        }
        // Only a bare time already passed today is moved.
        if (!isTimeWithoutDate(result.start) || !(result.start.date() < result.ref))
            continue;
        // A bare 12-hour time first tries the same day in the evening. Example: reference 10:00
        // and "at 7" gives 19:00 today. With reference 20:00, 19:00 has also passed, so the result
        // moves to 7:00 tomorrow.
        if (isBareTwelveHour(result)) {
            ParsedComponents evening = result.start;
            // The hour becomes stated and the pm half is only implied.
            evening.assign(ComponentUnit::hour, *evening.get(ComponentUnit::hour) + 12);
            evening.imply(ComponentUnit::meridiem, 1);
            if (!(evening.date() < result.ref)) {
                result.start = evening;
                result.tags.insert(TagUnit::forwardDateRefiner);
                continue;
            }
        }
        // Otherwise the start moves one day ahead, and a range's end moves the same day.
        moveDays(result.start, 1);
        if (result.end)
            moveDays(*result.end, 1);
        result.tags.insert(TagUnit::forwardDateRefiner);
    }
    return results;
}

} // namespace tarvo::kairos
