// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads Chinese calendar words: 后天/後天, 大后天, 前天, 大前天, 现在/現在, weeks,
// months and years counted from today (下周, 上个月, 这个月, 本月, 明年, 去年) and a month named
// alone (3月, 三月, 三月份).
class ZHCalendarWordParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
