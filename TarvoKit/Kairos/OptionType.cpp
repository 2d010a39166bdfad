// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/OptionType.h"

#include <array>

namespace tarvo::kairos {

namespace {
constexpr std::array<std::string_view, 5> names{"morning", "afternoon", "evening", "noon",
                                                "forwardDate"};
}

std::string_view toString(OptionType option) {
    return names[static_cast<std::size_t>(option)];
}

std::optional<OptionType> optionTypeFromString(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<OptionType>(i);
    }
    return std::nullopt;
}

} // namespace tarvo::kairos
