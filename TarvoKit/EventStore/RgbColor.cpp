// SPDX-License-Identifier: GPL-3.0-or-later
#include "RgbColor.h"

namespace tarvo {

std::optional<RgbColor> RgbColor::fromHex(QStringView text) {
    const QStringView hex = text.trimmed();
    // The lengths include the '#', so seven is "#RRGGBB" and nine is "#RRGGBBAA".
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != u'#')
        return std::nullopt;
    bool ok = false;
    // Only the first six digits go into the value, so the alpha pair never reaches the colour,
    // although the loop below still requires it to be hex digits.
    const uint value = hex.mid(1, 6).toUInt(&ok, 16);
    // toUInt accepts a sign or a 0x prefix; insist on six plain digits.
    for (QChar c : hex.mid(1))
        ok = ok &&
             ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
    if (!ok)
        return std::nullopt;
    // For "#1A2B3C" the value is 0x1A2B3C; shifting by 16 gives 0x1A, and shifting by 8 and then
    // truncating to eight bits gives 0x2B, while the low byte gives 0x3C.
    return RgbColor{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value)};
}

QString RgbColor::hexName() const {
    // A width of 2 with '0' fill pads small channels, so red 5 becomes "05"; toUpper changes only
    // the hex letters.
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace tarvo
