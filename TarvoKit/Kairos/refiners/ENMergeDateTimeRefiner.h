// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/refiners/MergeDateTimeRefiner.h"

namespace tarvo::kairos {

// English date and time: "tomorrow at 5pm", "5pm, Friday".
class ENMergeDateTimeRefiner : public MergeDateTimeRefiner {
public:
    std::u16string pattern() const override;
    TagUnit tag() const override;
};

} // namespace tarvo::kairos
