// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Japanese calendar words: days in kana or other spellings (きょう, 本日, あす,
// あした, 明後日, あさって, 一昨日, おととい), weeks, months and years counted from today (今週,
// 来週, 先週, 再来週, 今月, 来月, 先月, 今年, 来年, 去年), and a month named alone (3月, 三月).
class JPCalendarWordParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
