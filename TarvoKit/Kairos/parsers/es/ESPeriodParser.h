// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Spanish period days: "fin de mes", "a finales de año", "este fin de semana",
// and a day of the month alone ("el 16", "el día 3").
class ESPeriodParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
