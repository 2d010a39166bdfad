// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// The languages the date parsers read; every parser reports one of them.
enum class Language { english, spanish, french, japanese, german, chinese };

std::string_view toString(Language language);

// The language with the given case name ("english", "german", ...), if any.
std::optional<Language> languageFromString(std::string_view name);

} // namespace tarvo::kairos
