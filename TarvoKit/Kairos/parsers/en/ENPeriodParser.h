// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads the days that periods name: "end of the month", "end of next week", "end of
// Q2"... as "end of the quarter", "this weekend", "EOM", and a day of the month alone at the end
// of a clause ("Pay rent on the 1st", "the 15th at 9am").
class ENPeriodParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
