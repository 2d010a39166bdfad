// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads ISO 8601 dates with an optional time and offset ("2019-03-05T10:30:00+01:00").
class ENISOFormatParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
