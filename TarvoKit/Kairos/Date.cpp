// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoKit/Kairos/Date.h"

#include <chrono>

namespace tarvo::kairos {

Date Date::now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Microseconds keep a fractional millisecond, so 1,500 µs becomes 1.5 ms.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
    return fromUnixMilliseconds(static_cast<double>(micros) / 1000.0);
}

} // namespace tarvo::kairos
