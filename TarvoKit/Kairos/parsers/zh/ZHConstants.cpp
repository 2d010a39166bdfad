// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/parsers/zh/ZHConstants.h"

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/parsers/zh/ZHNumber.h"

namespace tarvo::kairos {

const std::u16string& ZHConstants::dayGroup() {
    static const std::u16string group = u"(今|明|聽|听|昨|尋|寻|琴)";
    return group;
}

const std::u16string& ZHConstants::partOfDayGroup() {
    static const std::u16string group =
        u"(午(?:前|後|后)|上(?:午|晝|昼)|朝(?:早)|早(?:上)|下(?:午|晝|昼)|晏(?:晝|"
        u"昼)|晚(?:上)|夜(?:晚)?|中(?:午)|凌(?:晨))";
    return group;
}

const std::u16string& ZHConstants::numeralClass() {
    static const std::u16string group = u"[" + std::u16string(ZHNumber::numerals()) + u"]";
    return group;
}

std::optional<Date> ZHConstants::dayOf(std::u16string_view character, Date ref) {
    if (character == u"明" || character == u"聽" || character == u"听") {
        if (Calendar::fields(ref).hour > 1)
            return Calendar::add(ref, CalendarUnit::day, 1);
        return ref;
    }
    if (character == u"昨" || character == u"尋" || character == u"寻" || character == u"琴")
        return Calendar::add(ref, CalendarUnit::day, -1);
    return ref;
}

ZHConstants::Meridiem ZHConstants::meridiemOf(std::u16string_view part) {
    if (part.empty())
        return Meridiem::am;
    if (part.front() == u'午')
        return part.substr(1) == u"前" ? Meridiem::am : Meridiem::pm;
    switch (part.front()) {
    case u'中':
        return Meridiem::noon;
    case u'下':
    case u'晏':
    case u'晚':
    case u'夜':
        return Meridiem::pm;
    case u'凌':
        return Meridiem::smallHours;
    default:
        return Meridiem::am;
    }
}

int ZHConstants::impliedHour(std::u16string_view part) {
    if (part.empty())
        return 6;
    if (part == u"午後" || part == u"午后")
        return 15;
    switch (part.front()) {
    case u'中':
        return 12;
    case u'下':
    case u'晏':
        return 15;
    case u'晚':
    case u'夜':
        return 22;
    case u'凌':
        return 0;
    default:
        return 6;
    }
}

} // namespace tarvo::kairos
