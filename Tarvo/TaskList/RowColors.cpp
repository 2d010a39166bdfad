// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowColors.h"

#include <TarvoKit/Entities/Color.h>
#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>

#include <BraxUI/Colors.h>

#include <cmath>

namespace tarvo::app {
namespace {

// Named roles take their colour from the palette, so they follow light and dark themes. Only the
// rgb role uses the stored value, or a default RgbColor when the colour has none.
QColor resolve(const Color& color, const QPalette& palette) {
    using brax::ui::SemanticColor;
    switch (color.role()) {
    case Color::Role::label:
        return brax::ui::semanticColor(SemanticColor::Label, palette);
    case Color::Role::secondaryLabel:
        return brax::ui::semanticColor(SemanticColor::SecondaryLabel, palette);
    case Color::Role::tertiaryLabel:
        return brax::ui::semanticColor(SemanticColor::TertiaryLabel, palette);
    case Color::Role::systemOrange:
        return brax::ui::semanticColor(SemanticColor::SystemOrange, palette);
    case Color::Role::systemRed:
        return brax::ui::semanticColor(SemanticColor::SystemRed, palette);
    case Color::Role::rgb:
        break;
    }
    const RgbColor rgb = color.rgb().value_or(RgbColor{});
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

// Example: "#f80" loses its "#", doubles to "ff8800" and reads as 0xFF8800, giving (255, 136, 0).
// A length other than 3 or 6, or a digit that is not hex, leaves ok false and gives black.
QColor colorFromHex(const QString& hexColor) {
    QString digits = hexColor.startsWith(QLatin1Char('#')) ? hexColor.mid(1) : hexColor;
    if (digits.size() == 3) {
        QString doubled;
        for (QChar digit : digits)
            doubled += QString(2, digit);
        digits = doubled;
    }
    bool ok = false;
    const uint value = digits.size() == 6 ? digits.toUInt(&ok, 16) : 0;
    if (!ok)
        return QColor(0, 0, 0);
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

// Example: a redF of 0.5 gives 127.5, which rounds to 128 and is written "80". Each channel is
// padded to two digits, so a zero channel gives "00".
QString hexFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    const auto byte = [](float component) { return int(std::lround(component * 255.0f)); };
    return QStringLiteral("#%1%2%3")
        .arg(byte(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(byte(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(byte(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor listColor(const List& list, const QPalette& palette) {
    return resolve(list.color(), palette);
}

QColor taskTitleColor(const Task& task, const QPalette& palette) {
    return resolve(task.titleColor(), palette);
}

} // namespace tarvo::app
