// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads "next", "last" or "past" with an optional quantity and a unit ("next week",
// "past 3 days", "last 2 hours") as the date that lies that far from the reference date.
class ENRelativeDateFormatParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
