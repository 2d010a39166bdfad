// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads French holidays (France, Belgium, Switzerland, Canada): la veille de Noël,
// Noël, la Saint-Sylvestre, le Jour de l'An, la Saint-Valentin, Pâques, Pentecôte, Ascension,
// la fête des mères (last Sunday of May, or the first of June when Pentecost takes it), la
// fête des pères, le 14 juillet, la Toussaint, l'Armistice and others.
class FRHolidayParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
