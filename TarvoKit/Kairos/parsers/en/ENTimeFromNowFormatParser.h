// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads a duration followed by "from now" or "from today" ("2 weeks from now") as the date that
// lies that far after the reference date.
class ENTimeFromNowFormatParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
