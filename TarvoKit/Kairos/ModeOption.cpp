// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/ModeOption.h"

#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"
#include "TarvoKit/Kairos/parsers/de/DECasualDateParser.h"
#include "TarvoKit/Kairos/parsers/de/DECasualTimeParser.h"
#include "TarvoKit/Kairos/parsers/de/DEClockPhraseParser.h"
#include "TarvoKit/Kairos/parsers/de/DEDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DEHolidayParser.h"
#include "TarvoKit/Kairos/parsers/de/DEMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/de/DEMorgenTimeParser.h"
#include "TarvoKit/Kairos/parsers/de/DEPeriodParser.h"
#include "TarvoKit/Kairos/parsers/de/DERecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/de/DESlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DETimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/de/DETimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/de/DEWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/de/DEWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/en/ENCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/en/ENCasualTimeParser.h"
#include "TarvoKit/Kairos/parsers/en/ENClockPhraseParser.h"
#include "TarvoKit/Kairos/parsers/en/ENDayAfterTomorrowParser.h"
#include "TarvoKit/Kairos/parsers/en/ENDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENHolidayParser.h"
#include "TarvoKit/Kairos/parsers/en/ENISOFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameMiddleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameParser.h"
#include "TarvoKit/Kairos/parsers/en/ENPeriodParser.h"
#include "TarvoKit/Kairos/parsers/en/ENRecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/en/ENRelativeDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatStartWithYearParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashMonthFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeFromNowFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/en/ENWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/es/ESCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/es/ESClockPhraseParser.h"
#include "TarvoKit/Kairos/parsers/es/ESDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESHolidayParser.h"
#include "TarvoKit/Kairos/parsers/es/ESMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/es/ESPeriodParser.h"
#include "TarvoKit/Kairos/parsers/es/ESRecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/es/ESSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/es/ESTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/es/ESWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/es/ESWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRClockPhraseParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRHolidayParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRPeriodParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRRecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/fr/FRWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPCalendarWordParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPHolidayParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPPeriodParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPRecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPStandardParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/ja/JPWeekdayParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHCalendarWordParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHDateParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHHolidayParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHPeriodParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHRecurrenceParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHWeekdayOfMonthParser.h"
#include "TarvoKit/Kairos/parsers/zh/ZHWeekdayParser.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeBetweenRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENPrioritizeSpecificDateRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneAbbrRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneOffsetRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ForwardDateRefiner.h"
#include "TarvoKit/Kairos/refiners/ForwardTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ImpossibleDateFilter.h"
#include "TarvoKit/Kairos/refiners/JPMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/OverlapRemovalRefiner.h"

namespace tarvo::kairos {

namespace {

// Builds one parser of type T as a shared const object; every listed parser type must be
// constructible from the bool strictMode.
template <typename T>
std::shared_ptr<const Parser> make(bool strictMode) {
    return std::make_shared<const T>(strictMode);
}

} // namespace

// Each parser here receives the same strictMode, while the refiners take no flag, so the refiner
// list and its order are identical for either value. The parsers run in groups: English formats
// first, then the Japanese standard parser, then the Spanish, French, German and Chinese ones, 31
// in all.
ModeOption baseModeOption(bool strictMode) {
    ModeOption mode;
    // Parsers of both configurations, in running order.
    mode.parsers = {
        make<ENISOFormatParser>(strictMode),
        make<ENDeadlineFormatParser>(strictMode),
        make<ENMonthNameLittleEndianParser>(strictMode),
        make<ENMonthNameMiddleEndianParser>(strictMode),
        make<ENMonthNameParser>(strictMode),
        make<ENSlashDateFormatParser>(strictMode),
        make<ENSlashDateFormatStartWithYearParser>(strictMode),
        make<ENSlashMonthFormatParser>(strictMode),
        make<ENTimeAgoFormatParser>(strictMode),
        make<ENTimeExpressionParser>(strictMode),
        make<JPStandardParser>(strictMode),
        make<ESTimeAgoFormatParser>(strictMode),
        make<ESDeadlineFormatParser>(strictMode),
        make<ESTimeExpressionParser>(strictMode),
        make<ESMonthNameLittleEndianParser>(strictMode),
        make<ESSlashDateFormatParser>(strictMode),
        make<FRDeadlineFormatParser>(strictMode),
        make<FRMonthNameLittleEndianParser>(strictMode),
        make<FRSlashDateFormatParser>(strictMode),
        make<FRTimeAgoFormatParser>(strictMode),
        make<FRTimeExpressionParser>(strictMode),
        make<DEDeadlineFormatParser>(strictMode),
        make<DEMonthNameLittleEndianParser>(strictMode),
        make<DESlashDateFormatParser>(strictMode),
        make<DETimeAgoFormatParser>(strictMode),
        make<DETimeExpressionParser>(strictMode),
        make<ZHCasualDateParser>(strictMode),
        make<ZHDateParser>(strictMode),
        make<ZHDeadlineFormatParser>(strictMode),
        make<ZHTimeExpressionParser>(strictMode),
        make<ZHWeekdayParser>(strictMode),
    };
    // Sixteen refiners, in running order: OverlapRemovalRefiner first, then the forward-date,
    // merge and timezone refiners, with ImpossibleDateFilter and UnlikelyFormatFilter last. Moving
    // one changes what the refiners after it are handed.
    mode.refiners = {
        std::make_shared<const OverlapRemovalRefiner>(),
        std::make_shared<const ForwardDateRefiner>(),
        std::make_shared<const ENMergeBetweenRangeRefiner>(),
        std::make_shared<const ENMergeDateTimeRefiner>(),
        std::make_shared<const ENMergeDateRangeRefiner>(),
        std::make_shared<const ENPrioritizeSpecificDateRefiner>(),
        std::make_shared<const FRMergeDateRangeRefiner>(),
        std::make_shared<const FRMergeDateTimeRefiner>(),
        std::make_shared<const JPMergeDateRangeRefiner>(),
        std::make_shared<const DEMergeDateTimeRefiner>(),
        std::make_shared<const DEMergeDateRangeRefiner>(),
        std::make_shared<const ExtractTimezoneOffsetRefiner>(),
        std::make_shared<const ExtractTimezoneAbbrRefiner>(),
        std::make_shared<const ForwardTimeRefiner>(),
        std::make_shared<const ImpossibleDateFilter>(),
        std::make_shared<const UnlikelyFormatFilter>(),
    };
    // The vectors hold shared_ptrs, so copying the returned ModeOption shares the parser and
    // refiner objects rather than rebuilding them.
    return mode;
}

// Every parser in this configuration, base and casual alike, is built with strictMode false.
ModeOption casualModeOption() {
    ModeOption mode = baseModeOption(false);
    // Casual parsers run before all others, in this order.
    const std::vector<std::shared_ptr<const Parser>> casualParsers = {
        make<ENRecurrenceParser>(false),
        make<DERecurrenceParser>(false),
        make<ESRecurrenceParser>(false),
        make<FRRecurrenceParser>(false),
        make<JPRecurrenceParser>(false),
        make<ZHRecurrenceParser>(false),
        make<ENClockPhraseParser>(false),
        make<DEClockPhraseParser>(false),
        make<ESClockPhraseParser>(false),
        make<FRClockPhraseParser>(false),
        make<ENPeriodParser>(false),
        make<DEPeriodParser>(false),
        make<ESPeriodParser>(false),
        make<FRPeriodParser>(false),
        make<JPPeriodParser>(false),
        make<ZHPeriodParser>(false),
        make<ENWeekdayOfMonthParser>(false),
        make<DEWeekdayOfMonthParser>(false),
        make<ESWeekdayOfMonthParser>(false),
        make<FRWeekdayOfMonthParser>(false),
        make<JPWeekdayOfMonthParser>(false),
        make<ZHWeekdayOfMonthParser>(false),
        make<JPCalendarWordParser>(false),
        make<JPWeekdayParser>(false),
        make<ZHCalendarWordParser>(false),
        make<ENHolidayParser>(false),
        make<DEHolidayParser>(false),
        make<ESHolidayParser>(false),
        make<FRHolidayParser>(false),
        make<JPHolidayParser>(false),
        make<ZHHolidayParser>(false),
        make<ENCasualTimeParser>(false),
        make<ENCasualDateParser>(false),
        make<ENDayAfterTomorrowParser>(false),
        make<ENWeekdayParser>(false),
        make<ENRelativeDateFormatParser>(false),
        make<ENTimeFromNowFormatParser>(false),
        make<JPCasualDateParser>(false),
        make<ESCasualDateParser>(false),
        make<ESWeekdayParser>(false),
        make<FRCasualDateParser>(false),
        make<FRWeekdayParser>(false),
        make<DECasualTimeParser>(false),
        make<DECasualDateParser>(false),
        make<DEWeekdayParser>(false),
        make<DEMorgenTimeParser>(false),
    };
    // A single range insert at begin keeps casualParsers in their listed order and places all of
    // them ahead of the base parsers: the result holds the 46 casual parsers followed by the 31
    // base ones, 77 in all, with the base refiners unchanged.
    mode.parsers.insert(mode.parsers.begin(), casualParsers.begin(), casualParsers.end());
    return mode;
}

} // namespace tarvo::kairos
