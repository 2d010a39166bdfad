#include "TarvoKit/Kairos/ModeOption.h"

#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"

namespace tarvo::kairos {

namespace {

template <typename T>
std::shared_ptr<const Parser> make(bool strictMode) {
    return std::make_shared<const T>(strictMode);
}

} // namespace

ModeOption baseModeOption(bool strictMode) {
    (void)strictMode;
    ModeOption mode;
    // Parsers of both configurations, in running order. Other-language parsers take their
    // places between the English and Chinese ones once they exist.
    mode.parsers = {
        // --- English calendar dates and expressions (parsers/en) ---
    };
    mode.refiners = {
        std::make_shared<const UnlikelyFormatFilter>(),
    };
    return mode;
}

ModeOption casualModeOption() {
    ModeOption mode = baseModeOption(false);
    // Casual parsers run before all others, in this order.
    const std::vector<std::shared_ptr<const Parser>> casualParsers = {
        // --- English casual parsers (parsers/en) ---
    };
    mode.parsers.insert(mode.parsers.begin(), casualParsers.begin(), casualParsers.end());
    return mode;
}

} // namespace tarvo::kairos
