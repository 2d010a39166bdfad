// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/common/ClockTime.h"

#include "TarvoKit/Kairos/Parser.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"

#include <string>

namespace tarvo::kairos {

namespace {

constexpr int am = 0;
constexpr int pm = 1;

// A marker word for a part of the day ("abends", "de la tarde", "du matin") rather than
// "am"/"pm": it goes with a 24-hour time too ("20 Uhr abends").
bool isPartOfDay(std::u16string_view marker) {
    return marker.size() > 4;
}

// The meridiem a marker stands for: "a.m.", "AM", "p", or a part of the day, where the night
// before five o'clock is morning ("2 Uhr nachts").
int meridiemOf(std::u16string_view marker, int hour) {
    if (!isPartOfDay(marker))
        return ENText::fold(marker.substr(0, 1)) == u"a" ? am : pm;
    const std::u16string folded = ENText::fold(marker);
    for (std::u16string_view morning :
         {u"morgen", u"vormittag", u"mañana", u"madrugada", u"matin", u"morning"}) {
        if (folded.find(morning) != std::u16string::npos)
            return am;
    }
    if (folded.find(u"nacht") != std::u16string::npos ||
        folded.find(u"night") != std::u16string::npos ||
        folded.find(u"noche") != std::u16string::npos)
        return hour < 5 ? am : pm;
    return pm;
}

// Applies a meridiem marker to an hour; false when they contradict ("13pm").
bool applyMarker(std::u16string_view marker, int& hour, int& meridiem) {
    if (hour > 12)
        return isPartOfDay(marker);
    meridiem = meridiemOf(marker, hour);
    if (meridiem == am && hour == 12)
        hour = 0;
    else if (meridiem == pm && hour != 12)
        hour += 12;
    return true;
}

// The digits of an hour group without the hour mark ("14h" is 14).
std::optional<int> hourDigits(std::u16string_view group) {
    if (!group.empty() && (group.back() == u'h' || group.back() == u'H'))
        group.remove_suffix(1);
    return ENText::decimalValue(group);
}

// A second group that took part in the match with at least one digit.
bool hasSecond(const RegexMatch& match) {
    return match.matched(4) && match.length(4) > 0;
}

std::optional<ParsedResult> withRangeEnd(ParsedResult result, const RegexMatch& match) {
    static const Regex& timeZoneLike = Regex::shared(uR"(^\s*(\+|\-)\s*\d{3,4}$)");
    if (timeZoneLike.matches(match.group()))
        return result;

    if (!result.end)
        result.end = ParsedComponents({}, result.start.date());
    ParsedComponents& end = *result.end;
    ParsedComponents& start = result.start;

    if (hasSecond(match)) {
        const std::optional<int> second = ENText::decimalValue(match.group(4));
        if (!second || *second >= 60)
            return std::nullopt;
        end.assign(ComponentUnit::second, *second);
    }

    std::optional<int> hour = hourDigits(match.group(2));
    if (!hour)
        return std::nullopt;
    int minute = 0;
    if (match.matched(3)) {
        const std::optional<int> value = ENText::decimalValue(match.group(3));
        if (!value)
            return std::nullopt;
        if (*value >= 60)
            return result;
        minute = *value;
    } else if (*hour > 100) {
        minute = *hour % 100;
        *hour /= 100;
    }
    if (*hour > 24)
        return std::nullopt;

    std::optional<int> meridiem;
    if (*hour >= 12)
        meridiem = pm;
    if (match.matched(5) && *hour > 12 && !isPartOfDay(match.group(5)))
        return std::nullopt;
    if (match.matched(5) && *hour <= 12) {
        meridiem = meridiemOf(match.group(5), *hour);
        if (*meridiem == am) {
            if (*hour == 12) {
                *hour = 0;
                if (!end.isCertain(ComponentUnit::day))
                    end.imply(ComponentUnit::day, end[ComponentUnit::day].value_or(1) + 1);
            }
        } else if (*hour != 12) {
            *hour += 12;
        }
        if (!start.isCertain(ComponentUnit::meridiem)) {
            const int startHour = start[ComponentUnit::hour].value_or(0);
            if (*meridiem == am) {
                start.imply(ComponentUnit::meridiem, am);
                if (startHour == 12)
                    start.assign(ComponentUnit::hour, 0);
            } else {
                start.imply(ComponentUnit::meridiem, pm);
                if (startHour != 12)
                    start.assign(ComponentUnit::hour, startHour + 12);
            }
        }
    }

    result.text += match.group();
    end.assign(ComponentUnit::hour, *hour);
    end.assign(ComponentUnit::minute, minute);
    if (meridiem) {
        end.assign(ComponentUnit::meridiem, *meridiem);
    } else if (start.known(ComponentUnit::meridiem) == pm &&
               start[ComponentUnit::hour].value_or(0) > *hour) {
        end.imply(ComponentUnit::meridiem, am);
    } else if (*hour > 12) {
        end.imply(ComponentUnit::meridiem, pm);
    }
    if (end.date() < start.date())
        end.imply(ComponentUnit::day, end[ComponentUnit::day].value_or(1) + 1);
    return result;
}

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isMoneySign(char16_t c) {
    return c == u'$' || c == u'€' || c == u'£' || c == u'¥';
}

// Whether the digits of a clock time at [begin, end) are part of a longer number: a phone,
// order or version number ("650-650-6500", "2.3.1"), a price or a share ("15.30 €", "$5",
// "10%").
bool isPartOfLongerNumber(std::u16string_view text, std::size_t begin, std::size_t end) {
    if (end < text.size()) {
        const char16_t next = text[end];
        const bool joiner = next == u'-' || next == u'.' || next == u'/' || next == u':' ||
                            next == u',' || next == u'–';
        if (joiner && end + 1 < text.size() && isAsciiDigit(text[end + 1]))
            return true;
        std::size_t after = end;
        while (after < text.size() && text[after] == u' ')
            ++after;
        if (after < text.size() && after <= end + 1 &&
            (isMoneySign(text[after]) || text[after] == u'%'))
            return true;
    }
    std::size_t before = begin;
    if (before > 0 && text[before - 1] == u' ')
        --before;
    return before > 0 && (isMoneySign(text[before - 1]) || text[before - 1] == u'#');
    return false;
}

} // namespace

std::optional<ParsedResult> readClockTime(std::u16string_view text, Date ref,
                                          const RegexMatch& match, const ClockTimeSyntax& syntax) {
    // "(^|\s|T)" also matches the "t" inside a word: not a time.
    if (ENText::isWordCharacterBefore(text, static_cast<std::size_t>(match.start())))
        return std::nullopt;

    // An hour glued to a word ("A4", "Raum3", "T14") is part of a name; "T" after a date's
    // digits starts the time of "2027-03-10T09:30".
    const std::size_t hourStart = static_cast<std::size_t>(match.start(2));
    const bool afterT = match.length(1) == 1 &&
                        static_cast<std::size_t>(match.end(1)) == hourStart &&
                        ENText::fold(match.group(1)) == u"t" && match.start(1) > 0 &&
                        isAsciiDigit(text[static_cast<std::size_t>(match.start(1)) - 1]);
    if (!afterT && ENText::isWordCharacterBefore(text, hourStart))
        return std::nullopt;
    // A lone "a" is not a.m.: "4a" is a flat, a room or a paper size more often than a time.
    if (match.matched(5) && ENText::fold(match.group(5)) == u"a")
        return std::nullopt;
    // A dotted hour and minute takes two minute digits: "15.2." is a date, not 15:02.
    if (match.matched(3) && match.start(3) > 0 && text[match.start(3) - 1] == u'.' &&
        (match.length(3) != 2 ||
         (static_cast<std::size_t>(match.end(3)) < text.size() && text[match.end(3)] == u'.')))
        return std::nullopt;

    std::optional<int> second;
    if (hasSecond(match)) {
        second = ENText::decimalValue(match.group(4));
        if (!second || *second >= 60)
            return std::nullopt;
    }

    std::optional<int> meridiem;
    int hour = 0;
    const std::u16string hourWord = ENText::fold(match.group(2));
    if (hourWord == ENText::fold(syntax.noon) ||
        (!syntax.noonAlternative.empty() && hourWord == ENText::fold(syntax.noonAlternative))) {
        hour = 12;
        meridiem = pm;
    } else if (hourWord == ENText::fold(syntax.midnight)) {
        hour = 0;
        meridiem = am;
    } else {
        const std::optional<int> value = hourDigits(match.group(2));
        if (!value)
            return std::nullopt;
        hour = *value;
    }

    int minute = 0;
    if (match.matched(3)) {
        const std::optional<int> value = ENText::decimalValue(match.group(3));
        if (!value)
            return std::nullopt;
        minute = *value;
    } else if (hour > 100) {
        minute = hour % 100;
        hour /= 100;
    }
    if (minute >= 60 || hour > 24)
        return std::nullopt;
    if (hour >= 12)
        meridiem = pm;

    if (match.matched(5)) {
        int marked = meridiem.value_or(am);
        if (!applyMarker(match.group(5), hour, marked))
            return std::nullopt;
        meridiem = marked;
    }

    const std::optional<RegexMatch> rangeEnd =
        syntax.rangeEnd->firstMatch(text, static_cast<std::size_t>(match.end()));
    const std::size_t timeEnd = static_cast<std::size_t>(
        rangeEnd ? rangeEnd->end() : (match.matched(5) ? match.end(5) : match.end()));
    if (isPartOfLongerNumber(text, static_cast<std::size_t>(match.start(2)), timeEnd))
        return std::nullopt;
    if (!rangeEnd) {
        static const Regex& bareNumber = Regex::shared(uR"(^\d+$)");
        const int prefix = match.length(1);
        if (bareNumber.matches(match.group().substr(static_cast<std::size_t>(prefix))))
            return std::nullopt;
    }

    ParsedResult result = Parser::resultFromMatch(ref, match);
    result.tags.insert(syntax.tag);
    result.start.assign(ComponentUnit::second, second);
    result.start.assign(ComponentUnit::hour, hour);
    result.start.assign(ComponentUnit::minute, minute);
    if (meridiem)
        result.start.assign(ComponentUnit::meridiem, *meridiem);
    else
        result.start.imply(ComponentUnit::meridiem, am);

    if (!rangeEnd)
        return result;
    return withRangeEnd(std::move(result), *rangeEnd);
}

} // namespace tarvo::kairos
