// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads German clock times said in words: "halb vier" (3:30), "viertel nach 3",
// "viertel vor vier", "dreiviertel vier", "zwanzig nach 3", "fünf vor halb vier", "um drei Uhr".
class DEClockPhraseParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
    Language language() const override;
};

} // namespace tarvo::kairos
