// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/TagUnit.h"

#include <array>

namespace tarvo::kairos {

std::string_view toString(TagUnit tag) {
    // Each name sits at the index of its TagUnit value, so this list must follow the enum's
    // declaration order exactly. More entries than tagUnitCount fails to compile, while fewer
    // leave the trailing names as empty views.
    static constexpr std::array<std::string_view, tagUnitCount> names{
        "none",
        "enCasualTimeParser",
        "enCasualDateParser",
        "enDeadlineFormatParser",
        "enISOFormatParser",
        "enMonthNameLittleEndianParser",
        "enMonthNameMiddleEndianParser",
        "enMonthNameParser",
        "enRelativeDateFormatParser",
        "enSlashDateFormatParser",
        "enSlashDateFormatStartWithYearParser",
        "enSlashMonthFormatParser",
        "enTimeAgoFormatParser",
        "enTimeExpressionParser",
        "enWeekdayParser",
        "esCasualDateParser",
        "esDeadlineFormatParser",
        "esMonthNameLittleEndianParser",
        "esSlashDateFormatParser",
        "esTimeAgoFormatParser",
        "esTimeExpressionParser",
        "esWeekdayParser",
        "frCasualDateParser",
        "frDeadlineFormatParser",
        "frMonthNameLittleEndianParser",
        "frSlashDateFormatParser",
        "frTimeAgoFormatParser",
        "frTimeExpressionParser",
        "frWeekdayParser",
        "jpCasualDateParser",
        "jpStandardParser",
        "deCasualTimeParser",
        "deCasualDateParser",
        "deDeadlineFormatParser",
        "deMonthNameLittleEndianParser",
        "deSlashDateFormatParser",
        "deTimeAgoFormatParser",
        "deTimeExpressionParser",
        "deWeekdayParser",
        "deMorgenTimeParser",
        "zhHantCasualDateParser",
        "zhHantDateParser",
        "zhHantDeadlineFormatParser",
        "zhHantTimeExpressionParser",
        "zhHantWeekdayParser",
        "extractTimezoneAbbrRefiner",
        "extractTimezoneOffsetRefiner",
        "forwardDateRefiner",
        "enMergeDateAndTimeRefiner",
        "enMergeDateRangeRefiner",
        "enPrioritizeSpecificDateRefiner",
        "frMergeDateRangeRefiner",
        "frMergeDateAndTimeRefiner",
        "deMergeDateAndTimeRefiner",
        "deMergeDateRangeRefiner",
        "enRecurrenceParser",
        "deRecurrenceParser",
        "esRecurrenceParser",
        "frRecurrenceParser",
        "jpRecurrenceParser",
        "zhHantRecurrenceParser",
        "enClockPhraseParser",
        "deClockPhraseParser",
        "esClockPhraseParser",
        "frClockPhraseParser",
        "enPeriodParser",
        "dePeriodParser",
        "esPeriodParser",
        "frPeriodParser",
        "jpPeriodParser",
        "zhHantPeriodParser",
        "jpCalendarWordParser",
        "jpWeekdayParser",
        "zhHantCalendarWordParser",
        "enHolidayParser",
        "deHolidayParser",
        "esHolidayParser",
        "frHolidayParser",
        "jpHolidayParser",
        "zhHantHolidayParser",
        "enWeekdayOfMonthParser",
        "deWeekdayOfMonthParser",
        "esWeekdayOfMonthParser",
        "frWeekdayOfMonthParser",
        "jpWeekdayOfMonthParser",
        "zhHantWeekdayOfMonthParser",
    };
    // The tag's value is the index into the table; nothing here checks that it is below
    // tagUnitCount.
    return names[static_cast<std::size_t>(tag)];
}

TagSet::TagSet(std::initializer_list<TagUnit> tags) {
    // Each listed tag goes through insert(), so an empty list gives an empty set.
    for (TagUnit tag : tags)
        insert(tag);
}

// The loop walks the bits from 0 up to tagUnitCount, so the vector lists each set tag once, in
// enum order, whatever order the tags were inserted in. Example: a set built from
// {enWeekdayParser, none} gives {none, enWeekdayParser}. An empty set gives an empty vector.
std::vector<TagUnit> TagSet::toVector() const {
    std::vector<TagUnit> tags;
    for (std::size_t i = 0; i < tagUnitCount; ++i) {
        if (m_bits.test(i))
            tags.push_back(static_cast<TagUnit>(i));
    }
    return tags;
}

} // namespace tarvo::kairos
