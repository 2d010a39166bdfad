// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace tarvo::kairos {

// Per-call options. The time-of-day keys give the hour the casual time words stand for;
// forwardDate switches on forward dating of results that lie before the reference date.
enum class OptionType { morning, afternoon, evening, noon, forwardDate };

// The options of one parse call; an absent key means "not set".
using Options = std::map<OptionType, int>;

std::string_view toString(OptionType option);
std::optional<OptionType> optionTypeFromString(std::string_view name);

} // namespace tarvo::kairos
