// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads repeat phrases: "every Monday", "every 2 weeks on Friday", "every other day",
// "daily", "every weekday", "monthly on the 1st", "each year". The result starts on the first
// occurrence and carries the recurrence.
class ENRecurrenceParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
