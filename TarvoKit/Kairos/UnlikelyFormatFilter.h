// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Filter.h"

namespace tarvo::kairos {

// Drops results whose text, without blanks, is a bare number such as "2" or "3.5" (or empty).
class UnlikelyFormatFilter : public Filter {
public:
    bool isValid(std::u16string_view text, const ParsedResult& result,
                 const Options& opt) const override;
};

} // namespace tarvo::kairos
