// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"

#include "ViewExtensions.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace brax::ui {
namespace {

// Scales the existing opacity rather than replacing it: an opaque colour at 0.5 becomes half
// transparent, and one already at 0.8 becomes 0.4.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

// The hues are used for text (due dates, counts): orange, red and green keep a contrast of at
// least 3:1 against the window in both variants, so the light ones are a little deeper.
QColor systemHue(SemanticColor role, bool dark) {
    // Roles without a fixed hue fall to the default case and get an invalid QColor; semanticColor
    // only sends the four system hues here.
    switch (role) {
    case SemanticColor::SystemOrange:
        return dark ? QColor(255, 159, 10) : QColor(205, 100, 0);
    case SemanticColor::SystemRed:
        return dark ? QColor(255, 69, 58) : QColor(225, 45, 35);
    case SemanticColor::SystemGreen:
        return dark ? QColor(50, 215, 75) : QColor(25, 145, 50);
    case SemanticColor::SystemGray:
        return dark ? QColor(152, 152, 157) : QColor(142, 142, 147);
    default:
        return {};
    }
}

// Linearises each sRGB channel and weights it as WCAG 2 does, so black gives 0 and white 1; the
// colour is converted to RGB first and alpha takes no part.
double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Per-channel linear interpolation in RGB: amount 0 returns `from`, 1 returns `to`, and 0.5 the
// midpoint. The result is opaque whatever the alpha of either input.
QColor mixed(const QColor& from, const QColor& to, double amount) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * amount),
                            float(a.greenF() + (b.greenF() - a.greenF()) * amount),
                            float(a.blueF() + (b.blueF() - a.blueF()) * amount));
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 on both sides keeps the ratio finite: black against white gives (1 + 0.05) / (0 +
    // 0.05) = 21, and equal colours give 1, in either argument order.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor withContrast(const QColor& color, const QColor& background, double ratio) {
    const QColor ground = background.toRgb();
    // Blends the colour over the ground by its alpha, so a half-transparent colour is judged as it
    // is seen; if that already reaches the ratio it is returned as is.
    const QColor shown = mixed(ground, color, color.alphaF());
    if (contrastRatio(shown, ground) >= ratio)
        return shown;
    // Towards black on a light ground, towards white on a dark one: whichever can go further.
    const QColor target = contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground)
                              ? QColor(Qt::black)
                              : QColor(Qt::white);
    // Moves towards the target in 50 steps of 2 percent and returns the first mix that reaches the
    // ratio, so the colour changes no more than needed.
    for (int step = 1; step <= 50; ++step) {
        const QColor candidate = mixed(shown, target, step / 50.0);
        if (contrastRatio(candidate, ground) >= ratio)
            return candidate;
    }
    // Reached when no mix meets the ratio, for instance a ratio higher than black or white can
    // give on this ground.
    return target;
}

QColor semanticColor(SemanticColor role, const QPalette& palette) {
    // Dark or light is judged from the palette passed in, so the system hues follow a forced
    // palette as well as the desktop's.
    const bool dark = isDarkMode(palette);
    switch (role) {
    case SemanticColor::Label:
        return palette.color(QPalette::WindowText);
    case SemanticColor::SecondaryLabel:
        // Secondary and tertiary text are the text colour made more transparent, with slightly
        // different factors for dark and light.
        return withAlpha(palette.color(QPalette::WindowText), dark ? 0.55 : 0.5);
    case SemanticColor::TertiaryLabel:
        return withAlpha(palette.color(QPalette::WindowText), dark ? 0.25 : 0.26);
    case SemanticColor::ControlAccent:
        return palette.color(QPalette::Highlight);
    case SemanticColor::WindowBackground:
        return palette.color(QPalette::Window);
    case SemanticColor::ControlShadow:
        return withAlpha(palette.color(QPalette::WindowText), 0.3);
    case SemanticColor::SystemOrange:
    case SemanticColor::SystemRed:
    case SemanticColor::SystemGreen:
    case SemanticColor::SystemGray:
        return systemHue(role, dark);
    }
    // Reached only by a value outside the enumerators; it falls back to the plain text colour.
    return palette.color(QPalette::WindowText);
}

QColor semanticColor(SemanticColor role, bool dark) {
    // Goes through the standard palette, so drawing without a widget gets the same colours a
    // window in that appearance would.
    return semanticColor(role, appearancePalette(dark));
}

QPalette appearancePalette(bool dark) {
    struct Roles {
        QColor window, text, base, alternateBase, button, light, midlight, mid, shadeDark, shadow,
            highlight, placeholder, link, linkVisited, disabledText;
    };
    // Both role sets are built on the first call and shared by every later one.
    static const Roles darkRoles{.window = QColor(50, 50, 50),
                                 .text = QColor(223, 223, 223),
                                 .base = QColor(30, 30, 30),
                                 .alternateBase = QColor(40, 40, 40),
                                 .button = QColor(70, 70, 70),
                                 .light = QColor(100, 100, 100),
                                 .midlight = QColor(85, 85, 85),
                                 .mid = QColor(60, 60, 60),
                                 .shadeDark = QColor(35, 35, 35),
                                 .shadow = QColor(10, 10, 10),
                                 .highlight = QColor(10, 132, 255),
                                 .placeholder = QColor(120, 120, 120),
                                 .link = QColor(65, 156, 255),
                                 .linkVisited = QColor(170, 120, 255),
                                 .disabledText = QColor(120, 120, 120)};
    static const Roles lightRoles{.window = QColor(236, 236, 236),
                                  .text = QColor(38, 38, 38),
                                  .base = QColor(255, 255, 255),
                                  .alternateBase = QColor(245, 245, 245),
                                  .button = QColor(250, 250, 250),
                                  .light = QColor(255, 255, 255),
                                  .midlight = QColor(245, 245, 245),
                                  .mid = QColor(200, 200, 200),
                                  .shadeDark = QColor(160, 160, 160),
                                  .shadow = QColor(110, 110, 110),
                                  .highlight = QColor(0, 122, 255),
                                  .placeholder = QColor(170, 170, 170),
                                  .link = QColor(0, 104, 218),
                                  .linkVisited = QColor(94, 44, 165),
                                  .disabledText = QColor(165, 165, 165)};
    const Roles& r = dark ? darkRoles : lightRoles;

    QPalette palette;
    // All three groups are filled, so widgets keep the forced colours whether their window is
    // active, inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // Only the disabled group differs: its text roles take the dimmer text colour, its
        // highlight the mid colour, and its highlighted text the dimmer colour instead of white.
        const QColor text = disabled ? r.disabledText : r.text;
        palette.setColor(group, QPalette::Window, r.window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, r.base);
        palette.setColor(group, QPalette::AlternateBase, r.alternateBase);
        palette.setColor(group, QPalette::ToolTipBase, r.base);
        palette.setColor(group, QPalette::ToolTipText, r.text);
        palette.setColor(group, QPalette::PlaceholderText, r.placeholder);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, r.button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Light, r.light);
        palette.setColor(group, QPalette::Midlight, r.midlight);
        palette.setColor(group, QPalette::Mid, r.mid);
        palette.setColor(group, QPalette::Dark, r.shadeDark);
        palette.setColor(group, QPalette::Shadow, r.shadow);
        palette.setColor(group, QPalette::Highlight, disabled ? r.mid : r.highlight);
        palette.setColor(group, QPalette::HighlightedText,
                         disabled ? r.disabledText : QColor(255, 255, 255));
        palette.setColor(group, QPalette::Link, r.link);
        palette.setColor(group, QPalette::LinkVisited, r.linkVisited);
    }
    return palette;
}

void matchStyleToAppearance(std::optional<bool> dark) {
    // The style the desktop gave the application, before any switch.
    static const QString desktopStyle = QApplication::style()->name();
    const QString family = desktopStyle.toLower();
    if (!family.startsWith(QLatin1String("adwaita")))
        return;
    QString wanted = desktopStyle;
    // With no forced appearance `wanted` stays the desktop's own style; otherwise the variant
    // keeps the desktop's high-contrast choice and swaps only light for dark.
    if (dark) {
        const bool highContrast = family.contains(QLatin1String("highcontrast"));
        wanted = highContrast
                     ? (*dark ? QStringLiteral("Adwaita-HighContrastInverse")
                              : QStringLiteral("Adwaita-HighContrast"))
                     : (*dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita"));
    }
    // Nothing is switched when the wanted style is already active or this Qt installation does not
    // offer it.
    if (QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) == 0 ||
        !QStyleFactory::keys().contains(wanted, Qt::CaseInsensitive))
        return;
    QApplication::setStyle(wanted);
}

void applyAppearance(std::optional<bool> dark) {
    // The style is switched first, so the palette set next is the last thing applied.
    matchStyleToAppearance(dark);
    // A palette without roles of its own gives the application the desktop's palette back.
    QApplication::setPalette(dark ? appearancePalette(*dark) : QPalette());
}

} // namespace brax::ui
