// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads the holidays English to-do lists name (United States, United Kingdom and
// the other English-speaking countries): Christmas, New Year's Eve, Valentine's Day, Halloween,
// Easter and its relatives, Thanksgiving, Mother's and Father's Day, Memorial and Labor Day,
// Chinese New Year. The date is the holiday's next day on or after today.
class ENHolidayParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
