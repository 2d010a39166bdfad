// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/MergeDateTimeRefiner.h"

namespace tarvo::kairos {

// German date and time: "morgen um 17 Uhr".
class DEMergeDateTimeRefiner : public MergeDateTimeRefiner {
public:
    std::u16string pattern() const override;
    TagUnit tag() const override;
};

} // namespace tarvo::kairos
