// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>

namespace tarvo::kairos {

// An instant in time: milliseconds since 1970-01-01T00:00:00Z, fractions allowed (ICU's UDate).
class Date {
public:
    constexpr Date() = default;
    static constexpr Date fromUnixMilliseconds(double milliseconds) { return Date(milliseconds); }
    // The current instant of the system clock.
    static Date now();

    constexpr double unixMilliseconds() const { return m_milliseconds; }

    constexpr auto operator<=>(const Date&) const = default;

private:
    constexpr explicit Date(double milliseconds)
        : m_milliseconds(milliseconds) {}

    double m_milliseconds = 0;
};

} // namespace tarvo::kairos
