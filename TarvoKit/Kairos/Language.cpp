// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Language.h"

#include <array>

namespace tarvo::kairos {

namespace {
// The order must match the enum Language declaration: toString indexes this array by the enum's
// value and languageFromString casts a position back to the enum.
constexpr std::array<std::string_view, 6> names{"english",  "spanish", "french",
                                                "japanese", "german",  "chinese"};
}

std::string_view toString(Language language) {
    return names[static_cast<std::size_t>(language)];
}

// A linear, case-sensitive search over the six names: "german" gives Language::german, while
// "German" or "de" give nullopt.
std::optional<Language> languageFromString(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<Language>(i);
    }
    return std::nullopt;
}

} // namespace tarvo::kairos
