// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads numeric dates month first ("12/24", "12/24/2019", "on Tue 3.4.2020"); a first number
// above 12 is read as the day ("24/12").
class ENSlashDateFormatParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
