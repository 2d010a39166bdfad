// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/ENMergeDateRangeRefiner.h"

namespace tarvo::kairos {

// Japanese ranges ("5月5日から5月7日"); they carry the English range tag.
class JPMergeDateRangeRefiner : public ENMergeDateRangeRefiner {
public:
    std::u16string pattern() const override;
};

} // namespace tarvo::kairos
