// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Chinese period days: 月底, 月末, 下个月底, 年底, 周末, 下周末, and a day of the
// month alone (15号).
class ZHPeriodParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
