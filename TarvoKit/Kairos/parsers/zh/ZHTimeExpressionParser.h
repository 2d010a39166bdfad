// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads clock times with an optional day and part of day: 下午3点, 明天早上8點半,
// 9點到11點.
class ZHTimeExpressionParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    Language language() const override { return Language::chinese; }
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
