// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Japanese holidays and days people plan for: 元日, 元旦, 大晦日, クリスマス,
// クリスマスイブ, バレンタインデー, ホワイトデー, 母の日, 父の日, こどもの日, 七夕, ハロウィン,
// 成人の日 (second Monday of January), 文化の日.
class JPHolidayParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
