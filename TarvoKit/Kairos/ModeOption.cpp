#include "TarvoKit/Kairos/ModeOption.h"

#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"
#include "TarvoKit/Kairos/parsers/en/ENCasualDateParser.h"
#include "TarvoKit/Kairos/parsers/en/ENCasualTimeParser.h"
#include "TarvoKit/Kairos/parsers/en/ENDeadlineFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENISOFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameLittleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameMiddleEndianParser.h"
#include "TarvoKit/Kairos/parsers/en/ENMonthNameParser.h"
#include "TarvoKit/Kairos/parsers/en/ENRelativeDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashDateFormatStartWithYearParser.h"
#include "TarvoKit/Kairos/parsers/en/ENSlashMonthFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeAgoFormatParser.h"
#include "TarvoKit/Kairos/parsers/en/ENTimeExpressionParser.h"
#include "TarvoKit/Kairos/parsers/en/ENWeekdayParser.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/DEMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ENPrioritizeSpecificDateRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneAbbrRefiner.h"
#include "TarvoKit/Kairos/refiners/ExtractTimezoneOffsetRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/FRMergeDateTimeRefiner.h"
#include "TarvoKit/Kairos/refiners/ForwardDateRefiner.h"
#include "TarvoKit/Kairos/refiners/JPMergeDateRangeRefiner.h"
#include "TarvoKit/Kairos/refiners/OverlapRemovalRefiner.h"

namespace tarvo::kairos {

namespace {

template <typename T>
std::shared_ptr<const Parser> make(bool strictMode) {
    return std::make_shared<const T>(strictMode);
}

} // namespace

ModeOption baseModeOption(bool strictMode) {
    ModeOption mode;
    // Parsers of both configurations, in running order. Other-language parsers take their
    // places between the English and Chinese ones once they exist.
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
    };
    mode.refiners = {
        std::make_shared<const OverlapRemovalRefiner>(),
        std::make_shared<const ForwardDateRefiner>(),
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
        std::make_shared<const UnlikelyFormatFilter>(),
    };
    return mode;
}

ModeOption casualModeOption() {
    ModeOption mode = baseModeOption(false);
    // Casual parsers run before all others, in this order.
    const std::vector<std::shared_ptr<const Parser>> casualParsers = {
        make<ENCasualTimeParser>(false),
        make<ENCasualDateParser>(false),
        make<ENWeekdayParser>(false),
        make<ENRelativeDateFormatParser>(false),
    };
    mode.parsers.insert(mode.parsers.begin(), casualParsers.begin(), casualParsers.end());
    return mode;
}

} // namespace tarvo::kairos
