// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/parsers/common/WordTable.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::kairos {

// The French word tables.
class FRConstants {
public:
    FRConstants() = delete;

    // "dimanche", "dim" → 0 ... "samedi", "sam" → 6.
    static const WordTable& weekdays();
    // "janvier", "jan", "jan." → 1 ... "décembre", "déc", "déc.", "dec", "dec." → 12, with the
    // spellings without accents that people type ("fevrier", "aout", "decembre").
    static const WordTable& months();
    // "un" → 1 ... "treize" → 13.
    static const WordTable& integerWords();

    // The number of a duration phrase: a number word or digits, "une" (1), "quelques" (3),
    // "demi" (half a unit).
    static std::optional<ENQuantity> quantity(std::u16string_view word);
    // "secondes" → second, "minutes"/"min" → minute, "heures" → hour, "jours" → day,
    // "semaines" → week, "mois" → month, "années"/"ans" → year.
    static std::optional<ENTimeUnit> unit(std::u16string_view word);
};

} // namespace tarvo::kairos
