// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tarvo {

// An opaque red-green-blue colour, eight bits per channel (a list's colour). A plain value.
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // Parses "#RRGGBB" or "#RRGGBBAA" (the alpha is ignored), either case, surrounding white
    // space allowed. Nothing for any other text.
    static std::optional<RgbColor> fromHex(QStringView text);
    // "#RRGGBB" with upper-case digits.
    QString hexName() const;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

} // namespace tarvo
