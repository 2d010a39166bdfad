// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/refiners/ForwardDateRefiner.h"

#include "TarvoKit/Kairos/Calendar.h"

namespace tarvo::kairos {

namespace {

void forwardYear(ParsedResult& result) {
    ParsedComponents& start = result.start;
    // Each step adds one year to the start's year, or to 1970 + 1 if it has none, while the date
    // is still before the reference. At most three steps run. Example: reference 10 June 2024,
    // "May 5" implied 2024, becomes 5 May 2025 after one step.
    for (int step = 0; step < 3 && start.date() < result.ref; ++step) {
        start.imply(ComponentUnit::year, start.get(ComponentUnit::year).value_or(1970) + 1);
        // The end's year moves with the start unless the text stated it.
        if (result.end && !result.end->isCertain(ComponentUnit::year))
            result.end->imply(ComponentUnit::year,
                              result.end->get(ComponentUnit::year).value_or(1970) + 1);
    }
    result.tags.insert(TagUnit::forwardDateRefiner);
}

void forwardWeekday(ParsedResult& result) {
    const int weekday = *result.start.known(ComponentUnit::weekday);
    const int refWeekday = Calendar::weekday(result.ref);
    // Example: reference Friday (5), target Monday (1) gives 1 + 7 − 5 = 3 days. The same weekday
    // gives 0, meaning the reference day itself.
    const int days = refWeekday > weekday ? weekday + 7 - refWeekday : weekday - refWeekday;
    // If the calendar add fails, the reference date itself is used.
    const Date date = Calendar::add(result.ref, CalendarUnit::day, days).value_or(result.ref);
    const DateFields fields = Calendar::fields(date);
    result.start.imply(ComponentUnit::day, fields.day);
    result.start.imply(ComponentUnit::month, fields.month);
    result.start.imply(ComponentUnit::year, fields.year);
    result.tags.insert(TagUnit::forwardDateRefiner);
}

} // namespace

std::vector<ParsedResult> ForwardDateRefiner::refine(std::u16string_view,
                                                     std::vector<ParsedResult> results,
                                                     const Options& opt) const {
    const auto forward = opt.find(OptionType::forwardDate);
    // With no forwardDate option, or a value of 0, results come back unchanged.
    if (forward == opt.end() || forward->second == 0)
        return results;
    for (ParsedResult& result : results) {
        const ParsedComponents& start = result.start;
        const bool day = start.isCertain(ComponentUnit::day);
        const bool month = start.isCertain(ComponentUnit::month);
        const bool year = start.isCertain(ComponentUnit::year);
        // This applies only to a stated day and month with no stated year that lies before the
        // reference.
        if (day && month && !year && start.date() < result.ref)
            forwardYear(result);
        // A bare weekday with no stated day, month or year goes to its next occurrence.
        if (start.isCertain(ComponentUnit::weekday) && !day && !month && !year &&
            start.date() < result.ref)
            forwardWeekday(result);
    }
    return results;
}

} // namespace tarvo::kairos
