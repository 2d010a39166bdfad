// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Chinese holidays (mainland, Taiwan, Hong Kong): 元旦, 春节/春節 and 除夕
// through the Chinese calendar, 元宵节, 端午节, 中秋节, 劳动节, 国庆节, 圣诞节, 平安夜, 情人节,
// 母亲节, 父亲节.
class ZHHolidayParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
