// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/parsers/common/WordTable.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// A clock time said in words ("quarter past 3", "halb vier", "las doce menos cuarto", "trois
// heures et quart"): the hour and minute as said, on a twelve-hour dial unless a part of the
// day or a 24-hour number settles it. `partOfDay` is the marker after the time ("pm", "in the
// evening", "abends", "de la tarde", "du soir"), empty when none. Nothing for an hour outside
// 0-24 or a minute outside 0-59.
std::optional<ParsedResult> clockPhraseResult(ParsedResult result, int hour, int minute,
                                              std::u16string_view partOfDay);

// The value of an hour or minute written in digits or as a number word of the table.
std::optional<int> numberOrWord(std::u16string_view text, const WordTable& words);

} // namespace tarvo::kairos
