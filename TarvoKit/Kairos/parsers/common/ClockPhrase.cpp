// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/ClockPhrase.h"

#include "TarvoKit/Kairos/parsers/en/ENText.h"

namespace tarvo::kairos {

namespace {

// Whether a part-of-day marker means the morning half: "am", "morning", "morgens", "mañana",
// "matin"; the night ("nachts", "noche", "night") is morning before five.
bool isMorning(std::u16string_view marker, int hour) {
    const std::u16string folded = ENText::fold(marker);
    // Any marker of at most four units that starts with "a" counts as morning, which covers "am"
    // and "a.m.".
    if (folded.starts_with(u"a") && folded.size() <= 4)
        return true;
    for (std::u16string_view morning :
         {u"morning", u"morgen", u"vormittag", u"mañana", u"madrugada", u"matin"}) {
        if (folded.find(morning) != std::u16string::npos)
            return true;
    }
    for (std::u16string_view night : {u"night", u"nacht", u"noche", u"nuit"}) {
        // Night words are checked after the morning words: "2" with "nachts" stays 2:00, while
        // "11" with "night" becomes 23:00.
        if (folded.find(night) != std::u16string::npos)
            return hour < 5;
    }
    return false;
}

} // namespace

std::optional<ParsedResult> clockPhraseResult(ParsedResult result, int hour, int minute,
                                              std::u16string_view partOfDay) {
    // Hour 24 is accepted and becomes 0 through the modulo below.
    if (hour < 0 || hour > 24 || minute < 0 || minute > 59)
        return std::nullopt;
    hour %= 24;
    ParsedComponents& start = result.start;
    // A marker is applied only to hours up to 12. Hours 13-23 take the 12-or-later branch, which
    // assigns pm and ignores the marker.
    if (!partOfDay.empty() && hour <= 12) {
        const bool morning = isMorning(partOfDay, hour);
        // For example, "12 am" gives 0, "3 pm" gives 15, and "12 pm" stays 12.
        if (morning && hour == 12)
            hour = 0;
        else if (!morning && hour < 12)
            hour += 12;
        start.assign(ComponentUnit::meridiem, morning ? 0 : 1);
    } else if (hour >= 12) {
        start.assign(ComponentUnit::meridiem, 1);
    } else {
        // Below 12 with no marker, morning is only implied, so a later step can still change it.
        start.imply(ComponentUnit::meridiem, 0);
    }
    start.assign(ComponentUnit::hour, hour);
    start.assign(ComponentUnit::minute, minute);
    // Seconds are always set to 0, because a spoken clock time carries none.
    start.assign(ComponentUnit::second, 0);
    return result;
}

std::optional<int> numberOrWord(std::u16string_view text, const WordTable& words) {
    // Digits are tried first, then the table; if both fail, nothing is returned.
    if (const std::optional<int> value = ENText::decimalValue(text))
        return value;
    return words.lookup(text);
}

} // namespace tarvo::kairos
