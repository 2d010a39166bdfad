// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/parsers/common/WordTable.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

#include <optional>
#include <string_view>

namespace tarvo::kairos {

// The Spanish word tables.
class ESConstants {
public:
    ESConstants() = delete;

    // "domingo", "dom" → 0 ... "sábado", "sabado", "sab" → 6.
    static const WordTable& weekdays();
    // "enero", "ene", "ene." → 1 ... "diciembre", "dic", "dic." → 12.
    static const WordTable& months();

    // The number of a duration phrase: digits, "un"/"una" (1), "medio"/"media" (half a unit).
    static std::optional<ENQuantity> quantity(std::u16string_view word);
    // "minutos" → minute, "horas" → hour, "días" → day, "semanas" → week, "meses" → month,
    // "años" → year.
    static std::optional<ENTimeUnit> unit(std::u16string_view word);
};

} // namespace tarvo::kairos
