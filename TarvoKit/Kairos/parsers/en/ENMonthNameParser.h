// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads a month name with an optional year ("March", "Jan 2020", "March 2020 BE") as the
// first of that month.
class ENMonthNameParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
