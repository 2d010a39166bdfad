// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/parsers/common/WordTable.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

// The German word tables and the pattern groups built from them.
class DEConstants {
public:
    DEConstants() = delete;

    // "sonntag", "so" → 0 ... "samstag", "sa" → 6.
    static const WordTable& weekdays();
    // "januar", "jan", "jan." → 1 ... "dezember", "dez", "dez." → 12.
    static const WordTable& months();
    // "zwei" → 2 ... "zwölf" → 12.
    static const WordTable& integerWords();
    // "erste" → 1 ... "einunddreißigste" → 31.
    static const WordTable& ordinalWords();

    // The number group of the duration phrases ("3", "drei", "einer", "ein paar", "einer
    // halben"), and its reading: an article alone is 1, "wenige", "einige" or "paar" 3, "halb"
    // half a unit.
    static const std::u16string& quantityGroup();
    static std::optional<ENQuantity> quantity(std::u16string_view word);
    // The unit group ("sekunden?|minuten?|stunden?|tag(?:en|e)?|...") and its reading.
    static const std::u16string& unitGroup();
    static std::optional<ENTimeUnit> unit(std::u16string_view word);
};

} // namespace tarvo::kairos
