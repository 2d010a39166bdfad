// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/RefinerSupport.h"

#include <algorithm>

namespace tarvo::kairos::refinersupport {

std::optional<std::u16string_view> textBetween(std::u16string_view text, const ParsedResult& first,
                                               const ParsedResult& second) {
    const int begin = first.endIndex();
    const int end = second.index;
    // Example: in "May 5 to May 7", with "May 5" at 0 (end 5) and "May 7" at 9, the gap is " to ",
    // starting at 5 with length 4. Touching results give an empty view, not nothing.
    if (begin < 0 || end < begin || static_cast<std::size_t>(end) > text.size())
        return std::nullopt;
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool separatedBy(const Regex& separator, std::u16string_view text, const ParsedResult& first,
                 const ParsedResult& second) {
    const std::optional<std::u16string_view> between = textBetween(text, first, second);
    // No gap, as when the results overlap, means the results are not separated.
    return between && separator.matches(*between);
}

void absorb(std::u16string_view text, ParsedResult& kept, const ParsedResult& absorbed) {
    // Clamped to the text: the index is at least 0 and the end at most text.size().
    const int begin = std::max(0, std::min(kept.index, absorbed.index));
    const int end =
        std::min(static_cast<int>(text.size()), std::max(kept.endIndex(), absorbed.endIndex()));
    kept.index = begin;
    // The text is cut from the input, so the words between the two results are kept. In the
    // example above, index 0 and end 14 give "May 5 to May 7".
    if (end >= begin)
        kept.text = std::u16string(
            text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
    kept.tags.insert(absorbed.tags);
}

std::size_t extensionLimit(std::u16string_view text, const std::vector<ParsedResult>& results,
                           std::size_t i) {
    // If no later result lies clear of results[i], the limit is the end of the text.
    std::size_t limit = text.size();
    for (std::size_t next = i + 1; next < results.size(); ++next) {
        // Results that overlap results[i] are passed over. The first later one in vector order
        // that starts at or after its end sets the limit.
        if (results[next].index >= results[i].endIndex()) {
            limit = std::min(limit, static_cast<std::size_t>(results[next].index));
            break;
        }
    }
    return limit;
}

bool isTimeOnly(const ParsedResult& result) {
    // The hour is not checked; only the absence of a certain month and a certain weekday matters.
    return !result.start.isCertain(ComponentUnit::month) &&
           !result.start.isCertain(ComponentUnit::weekday);
}

namespace {

// The time's hour, minute and second (known or implied) become known on the target.
void assignTime(ParsedComponents& target, const ParsedComponents& time) {
    // get also reads implied values, so "5pm" with an implied minute of 0 gives a known minute 0.
    for (ComponentUnit unit : {ComponentUnit::hour, ComponentUnit::minute, ComponentUnit::second})
        target.assign(unit, time.get(unit));
}

} // namespace

ParsedResult mergeDateAndTime(std::u16string_view text, ParsedResult date, const ParsedResult& time,
                              TagUnit tag) {
    // Works on a copy, and the date's own start is replaced only at the end.
    ParsedComponents start = date.start.clone();
    assignTime(start, time.start);
    // A certain meridiem from the time always wins. An implied one fills in only when the date has
    // none, known or implied.
    if (time.start.isCertain(ComponentUnit::meridiem))
        start.assign(ComponentUnit::meridiem, time.start.known(ComponentUnit::meridiem));
    else if (time.start.implied(ComponentUnit::meridiem) && !start.get(ComponentUnit::meridiem))
        start.imply(ComponentUnit::meridiem, time.start.implied(ComponentUnit::meridiem));
    const std::optional<int> hour = start.get(ComponentUnit::hour);
    // Example: hour 5 with meridiem 1 becomes 17, while hour 12 and hours already past 12 stay as
    // they are.
    if (start.get(ComponentUnit::meridiem) == 1 && hour && *hour < 12)
        start.assign(ComponentUnit::hour, *hour + 12);

    // An end is built when either side is a range; the side without an end contributes its start.
    if (date.end || time.end) {
        ParsedComponents end = (date.end ? *date.end : date.start).clone();
        const ParsedComponents& timeEnd = time.end ? *time.end : time.start;
        assignTime(end, timeEnd);
        if (timeEnd.isCertain(ComponentUnit::meridiem))
            end.assign(ComponentUnit::meridiem, timeEnd.known(ComponentUnit::meridiem));
        else
            end.imply(ComponentUnit::meridiem, timeEnd.implied(ComponentUnit::meridiem));
        // Only applies when the date brings no end of its own. For "tomorrow 9pm-1am", both times
        // first fall on the 11th; 01:00 is before 21:00, so the end day becomes the 12th. The day
        // stays known or implied, as it was.
        if (!date.end && end.date() < start.date()) {
            // An overnight range: "tomorrow 9pm-1am" ends on the day after.
            const int nextDay = end.get(ComponentUnit::day).value_or(1) + 1;
            if (end.isCertain(ComponentUnit::day))
                end.assign(ComponentUnit::day, nextDay);
            else
                end.imply(ComponentUnit::day, nextDay);
        }
        date.end = end;
    }
    date.start = start;
    absorb(text, date, time);
    date.tags.insert(tag);
    return date;
}

} // namespace tarvo::kairos::refinersupport
