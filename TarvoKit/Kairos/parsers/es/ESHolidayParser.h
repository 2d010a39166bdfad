// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Spanish holidays (Spain and Latin America): Nochebuena, Navidad, Nochevieja,
// Año Nuevo, Reyes, San Valentín, Semana Santa days, Pascua, Día de la Madre (Spain: first
// Sunday of May), Día del Padre (19 March, San José), Todos los Santos and others.
class ESHolidayParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
