// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tarvo::kairos {

// Marks which parser or refiner produced or touched a result.
enum class TagUnit {
    // none has underlying value 0 and so owns bit 0 of a TagSet. Inserting it makes the set
    // non-empty like any other tag.
    none,
    enCasualTimeParser,
    enCasualDateParser,
    enDeadlineFormatParser,
    enISOFormatParser,
    enMonthNameLittleEndianParser,
    enMonthNameMiddleEndianParser,
    enMonthNameParser,
    enRelativeDateFormatParser,
    enSlashDateFormatParser,
    enSlashDateFormatStartWithYearParser,
    enSlashMonthFormatParser,
    enTimeAgoFormatParser,
    enTimeExpressionParser,
    enWeekdayParser,
    esCasualDateParser,
    esDeadlineFormatParser,
    esMonthNameLittleEndianParser,
    esSlashDateFormatParser,
    esTimeAgoFormatParser,
    esTimeExpressionParser,
    esWeekdayParser,
    frCasualDateParser,
    frDeadlineFormatParser,
    frMonthNameLittleEndianParser,
    frSlashDateFormatParser,
    frTimeAgoFormatParser,
    frTimeExpressionParser,
    frWeekdayParser,
    jpCasualDateParser,
    jpStandardParser,
    deCasualTimeParser,
    deCasualDateParser,
    deDeadlineFormatParser,
    deMonthNameLittleEndianParser,
    deSlashDateFormatParser,
    deTimeAgoFormatParser,
    deTimeExpressionParser,
    deWeekdayParser,
    deMorgenTimeParser,
    zhHantCasualDateParser,
    zhHantDateParser,
    zhHantDeadlineFormatParser,
    zhHantTimeExpressionParser,
    zhHantWeekdayParser,
    extractTimezoneAbbrRefiner,
    extractTimezoneOffsetRefiner,
    forwardDateRefiner,
    enMergeDateAndTimeRefiner,
    enMergeDateRangeRefiner,
    enPrioritizeSpecificDateRefiner,
    frMergeDateRangeRefiner,
    frMergeDateAndTimeRefiner,
    deMergeDateAndTimeRefiner,
    deMergeDateRangeRefiner,
    enRecurrenceParser,
    deRecurrenceParser,
    esRecurrenceParser,
    frRecurrenceParser,
    jpRecurrenceParser,
    zhHantRecurrenceParser,
    enClockPhraseParser,
    deClockPhraseParser,
    esClockPhraseParser,
    frClockPhraseParser,
    enPeriodParser,
    dePeriodParser,
    esPeriodParser,
    frPeriodParser,
    jpPeriodParser,
    zhHantPeriodParser,
    jpCalendarWordParser,
    jpWeekdayParser,
    zhHantCalendarWordParser,
    enHolidayParser,
    deHolidayParser,
    esHolidayParser,
    frHolidayParser,
    jpHolidayParser,
    zhHantHolidayParser,
    enWeekdayOfMonthParser,
    deWeekdayOfMonthParser,
    esWeekdayOfMonthParser,
    frWeekdayOfMonthParser,
    jpWeekdayOfMonthParser,
    zhHantWeekdayOfMonthParser,
};

// Must equal the number of enumerators above, none included (86), because each enumerator's
// underlying value is its bit index. A tag at or past this count makes the bitset's set, reset and
// test throw std::out_of_range.
inline constexpr std::size_t tagUnitCount = 86;

std::string_view toString(TagUnit tag);

// The tags of a result: the set of tags present (with the value true).
class TagSet {
public:
    // All bits start clear, so a default set is empty and compares equal to any other empty set.
    TagSet() = default;
    TagSet(std::initializer_list<TagUnit> tags);

    void insert(TagUnit tag) { m_bits.set(static_cast<std::size_t>(tag)); }
    // Union of the two sets by bitwise OR; tags present in both stay present once.
    void insert(const TagSet& other) { m_bits |= other.m_bits; }
    void erase(TagUnit tag) { m_bits.reset(static_cast<std::size_t>(tag)); }
    // Membership is one bit test, so it costs the same for every tag.
    bool contains(TagUnit tag) const { return m_bits.test(static_cast<std::size_t>(tag)); }
    bool empty() const { return m_bits.none(); }
    // Counts distinct tags: inserting the same tag twice leaves the size unchanged.
    std::size_t size() const { return m_bits.count(); }
    // The tags present, in enumeration order.
    std::vector<TagUnit> toVector() const;

    // Two sets are equal exactly when the same tags are present, whatever order they were inserted
    // in.
    bool operator==(const TagSet&) const = default;

private:
    // Bit i is set when the tag whose underlying value is i is present; toVector walks these bits
    // upward, which gives enumeration order.
    std::bitset<tagUnitCount> m_bits;
};

} // namespace tarvo::kairos
