// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Japanese repeat phrases: 毎日, 毎週, 毎週月曜日, 毎週月・水・金, 隔週金曜日, 毎月,
// 毎月15日, 毎年, 平日 (Monday to Friday).
class JPRecurrenceParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
