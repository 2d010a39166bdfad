// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Parser.h"

namespace tarvo::kairos {

// Reads dates with a German month name: "3. Mai", "am Montag, den 3. Mai 2027",
// "vom 3. bis 5. Mai", "dritte März".
class DEMonthNameLittleEndianParser : public Parser {
public:
    using Parser::Parser;

    std::u16string pattern() const override;
    Language language() const override { return Language::german; }
    std::optional<ParsedResult> extract(std::u16string_view text, Date ref, const RegexMatch& match,
                                        const Options& opt) const override;
    bool mayMatch(std::u16string_view text) const override;
};

} // namespace tarvo::kairos
