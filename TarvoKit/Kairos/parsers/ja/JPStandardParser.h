// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads written Japanese dates: 5月1日, 2027年5月1日, 平成30年5月1日, 令和5年5月1日.
class JPStandardParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    Language language() const override { return Language::japanese; }
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
