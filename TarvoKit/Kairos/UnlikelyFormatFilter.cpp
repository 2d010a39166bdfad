// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/UnlikelyFormatFilter.h"

#include "TarvoKit/Kairos/Regex.h"

#include <algorithm>

namespace tarvo::kairos {

// Only ASCII spaces are removed first, so "3 . 5" becomes "3.5" and is dropped. Both parts of the
// pattern are optional, so empty text and a lone "." also match.
bool UnlikelyFormatFilter::isValid(std::u16string_view, const ParsedResult& result,
                                   const Options&) const {
    static const Regex& bareNumber = Regex::shared(uR"(^\d*(\.\d*)?$)");
    std::u16string compact = result.text;
    std::erase(compact, u' ');
    return !bareNumber.matches(compact);
}

} // namespace tarvo::kairos
