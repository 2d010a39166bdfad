// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedComponents.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

// The Chinese day and part-of-day words shared by the casual and the clock-time parsers, in
// traditional and simplified characters.
class ZHConstants {
public:
    ZHConstants() = delete;

    // "(今|明|聽|听|昨|尋|寻|琴)": today, tomorrow, yesterday (聽日 and 尋日 are Cantonese).
    static const std::u16string& dayGroup();
    // "(上午|朝早|早上|下午|晏晝|晚上|夜晚?|中午|凌晨 ...)": the parts of the day, with the
    // Japanese 午前 and 午後 (Chinese 午后).
    static const std::u16string& partOfDayGroup();
    // The numeral characters as a character class: "[零〇一...卅]".
    static const std::u16string& numeralClass();

    // The date a day character names from ref: 今 today, 明 tomorrow (after 01:00; just after
    // midnight the coming day is today), 昨 yesterday.
    static std::optional<Date> dayOf(std::u16string_view character, Date ref);

    enum class Meridiem { am, pm, noon, smallHours };
    // The hour a part of the day implies (早/朝/上午/午前 6, 中午 12, 下午/午後 15, 晚/夜 22,
    // 凌晨 0) and which half of the day it is.
    static int impliedHour(std::u16string_view part);
    static Meridiem meridiemOf(std::u16string_view part);
};

} // namespace tarvo::kairos
