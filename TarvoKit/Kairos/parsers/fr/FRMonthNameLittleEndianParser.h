// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads dates with a French month name: "3 mai", "1er janvier 2028", "du 3 au 5 mai".
class FRMonthNameLittleEndianParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    Language language() const override { return Language::french; }
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
