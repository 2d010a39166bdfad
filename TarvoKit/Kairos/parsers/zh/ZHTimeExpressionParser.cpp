// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHTimeExpressionParser.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/common/WrittenDate.h"
#include "TarvoKit/Kairos/parsers/en/ENText.h"
#include "TarvoKit/Kairos/parsers/zh/ZHConstants.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

#include <cctype>

namespace tarvo::kairos {

namespace {

// Group numbers of a time in the start pattern and in the range end (which adds none before).
enum Group : std::size_t {
    dayWithShortPart = 1,
    shortPart = 2,
    partAlone = 3,
    day = 4,
    dayPart = 5,
    hourGroup = 6,
    minuteGroup = 7,
    colonSecond = 8,
    markedSecond = 9,
    meridiemGroup = 10,
};

// The day and part-of-day prefix, then hour, minute, second and a.m./p.m. ("am", "pm", "p";
// a lone "a" is not a.m.).
std::u16string timePattern() {
    const std::u16string& dayWord = ZHConstants::dayGroup();
    const std::u16string& part = ZHConstants::partOfDayGroup();
    // Hours, minutes and seconds have at most two digits or three numerals (二十三), which
    // also keeps the search linear in long runs of digits.
    const std::u16string number = u"\\d{1,2}|" + ZHConstants::numeralClass() + u"{1,3}";
    return u"(?:" + dayWord + u"(早|朝|晚)|" + part + u"|" + dayWord +
           uR"((?:日|天)(?:[\s,，の]*)(?:)" + part + uR"()?)?(?:[\s,，の]*))" + u"(" + number +
           uR"()\s*(?:點|時|:|：|点|时))" + u"(?:\\s*(" + number +
           uR"(|半|正|整)(?:\s*(?:分|:|：))?)?)" + u"(?:(?<=[:：])\\s*(" + number + u")|\\s*(" +
           number + uR"()\s*秒)?)" + uR"((?:\s*(A\.M\.|P\.M\.|AM|PM?)(?![a-z0-9]))?)";
}

struct ClockReading {
    int hour = 0;
    int minute = 0;
    std::optional<int> second;
    std::optional<int> meridiem; // known
    std::optional<Date> date;    // the day word's date
    std::u16string_view part;
};

std::optional<int> minuteOf(std::u16string_view text) {
    if (text == u"半")
        return 30;
    if (text == u"正" || text == u"整")
        return 0;
    return ZHNumber::value(text);
}

// Reads the groups of one time; `inheritedPart` is the start's part of the day, which carries
// over to a range end that names none ("下午3点到5点").
std::optional<ClockReading> readClock(const RegexMatch& match, Date ref,
                                      std::u16string_view inheritedPart) {
    ClockReading reading;
    std::u16string_view dayWord;
    if (match.matched(dayWithShortPart)) {
        dayWord = match.group(dayWithShortPart);
        reading.part = match.group(shortPart);
    } else if (match.matched(partAlone)) {
        reading.part = match.group(partAlone);
    } else if (match.matched(day)) {
        dayWord = match.group(day);
        reading.part = match.group(dayPart);
    }
    if (!dayWord.empty()) {
        reading.date = ZHConstants::dayOf(dayWord, ref);
        if (!reading.date)
            return std::nullopt;
    }
    if (reading.part.empty())
        reading.part = inheritedPart;

    const std::optional<int> hour = ZHNumber::value(match.group(hourGroup));
    if (!hour || *hour > 24)
        return std::nullopt;
    reading.hour = *hour;
    if (match.matched(minuteGroup)) {
        const std::optional<int> minute = minuteOf(match.group(minuteGroup));
        if (!minute || *minute >= 60)
            return std::nullopt;
        reading.minute = *minute;
    }
    const std::size_t secondGroup = match.matched(colonSecond) ? colonSecond : markedSecond;
    if (match.matched(secondGroup)) {
        reading.second = ZHNumber::value(match.group(secondGroup));
        if (!reading.second || *reading.second >= 60)
            return std::nullopt;
    }

    if (match.matched(meridiemGroup)) {
        if (reading.hour > 12)
            return std::nullopt;
        const bool am = ENText::fold(match.group(meridiemGroup).substr(0, 1)) == u"a";
        if (am && reading.hour == 12)
            reading.hour = 0;
        else if (!am && reading.hour != 12)
            reading.hour += 12;
        reading.meridiem = am ? 0 : 1;
    } else if (!reading.part.empty()) {
        switch (ZHConstants::meridiemOf(reading.part)) {
        case ZHConstants::Meridiem::pm:
            if (reading.hour < 12)
                reading.hour += 12;
            break;
        case ZHConstants::Meridiem::noon:
            // 中午一点 is 13:00; 中午十一点 and 中午十二点 stay.
            if (reading.hour < 11)
                reading.hour += 12;
            break;
        case ZHConstants::Meridiem::smallHours:
            if (reading.hour == 12)
                reading.hour = 0;
            break;
        case ZHConstants::Meridiem::am:
            break;
        }
        reading.meridiem = reading.hour >= 12 ? 1 : 0;
    } else if (reading.hour >= 12) {
        reading.meridiem = 1;
    }
    return reading;
}

void apply(ParsedComponents& components, const ClockReading& reading) {
    if (reading.date) {
        const DateFields fields = Calendar::fields(*reading.date);
        components.assign(ComponentUnit::day, fields.day);
        components.assign(ComponentUnit::month, fields.month);
        components.assign(ComponentUnit::year, fields.year);
    }
    components.assign(ComponentUnit::hour, reading.hour);
    components.assign(ComponentUnit::minute, reading.minute);
    components.assign(ComponentUnit::second, reading.second);
    if (reading.meridiem)
        components.assign(ComponentUnit::meridiem, *reading.meridiem);
    else
        components.imply(ComponentUnit::meridiem, 0);
}

} // namespace

std::u16string ZHTimeExpressionParser::pattern() const {
    return u"(?:由|從|从|自)?" + timePattern();
}

bool ZHTimeExpressionParser::mayMatch(std::u16string_view text) const {
    return text.find_first_of(u"點時点时:：") != std::u16string_view::npos;
}

std::optional<ParsedResult> ZHTimeExpressionParser::extract(std::u16string_view text, Date ref,
                                                            const RegexMatch& match,
                                                            const Options&) const {
    // A number inside a longer one, or a clock time inside Latin text such as "UTC-3:00",
    // which the English parsers read.
    const std::size_t at = static_cast<std::size_t>(match.start());
    if (ZHNumber::continuesNumber(text, at))
        return std::nullopt;
    if (at > 0 && text[at - 1] < 0x80 &&
        (std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
         std::u16string_view(u"+-:./").find(text[at - 1]) != std::u16string_view::npos))
        return std::nullopt;
    // Nor one glued to Latin letters or digits after it: a lone "a" is not a.m. ("9:30a"), in
    // Chinese as in English.
    const auto gluedToLatin = [text](int end) {
        const auto after = static_cast<std::size_t>(end);
        return after < text.size() && text[after] < 0x80 &&
               std::isalnum(static_cast<unsigned char>(text[after]));
    };
    if (gluedToLatin(match.end()))
        return std::nullopt;
    static const Regex& rangeEnd =
        Regex::shared(uR"(^(?:\s*(?:到|至|\-|\–|\~|\〜)\s*))" + timePattern());

    const std::optional<ClockReading> start = readClock(match, ref, {});
    if (!start)
        return std::nullopt;
    ParsedResult result = wholeMatchResult(ref, match);
    result.tags.insert(TagUnit::zhHantTimeExpressionParser);
    apply(result.start, *start);

    const std::optional<RegexMatch> endMatch =
        rangeEnd.firstMatch(text, static_cast<std::size_t>(match.end()));
    if (!endMatch || gluedToLatin(endMatch->end()))
        return result;
    std::optional<ClockReading> end = readClock(*endMatch, ref, start->part);
    // An inherited evening that would put the end before the start does not apply: in
    // 晚上10点到1点 the end is one in the morning.
    if (end && !end->date && end->part == start->part && end->hour < start->hour)
        end = readClock(*endMatch, ref, u"凌晨");
    if (!end)
        return result;
    result.end = ParsedComponents({}, result.start.date());
    apply(*result.end, *end);
    result.text += endMatch->group();
    // An end before the start runs past midnight: 晚上10点到1点.
    if (!end->date && result.end->date() < result.start.date())
        result.end->imply(ComponentUnit::day, (*result.end)[ComponentUnit::day].value_or(1) + 1);
    return result;
}

} // namespace tarvo::kairos
