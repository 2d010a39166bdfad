// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

namespace brax::ui {

// Colours named by their role in the interface rather than by value. Text roles follow the
// palette's text colour, the accent follows its highlight, and the system hues come in a light
// and a dark variant chosen by the palette's brightness.
enum class SemanticColor {
    Label,            // primary text
    SecondaryLabel,   // notes, secondary counts
    TertiaryLabel,    // text of finished items
    SystemOrange,     // due soon
    SystemRed,        // overdue
    SystemGreen,      // time left
    SystemGray,       // neutral swatch
    ControlAccent,    // selection, accent of the desktop theme
    WindowBackground, // panel and badge background
    ControlShadow,    // thin outlines around controls
};

// The colour of a role in the given palette, taken from the palette's current colour group.
// Colours given as explicit RGB values need no mapping: use them as a QColor directly.
QColor semanticColor(SemanticColor role, const QPalette& palette);

// The colour of a role in the standard light or dark palette, for drawing that belongs to no
// widget (tray icons, images).
QColor semanticColor(SemanticColor role, bool dark);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black on
// white); alpha is ignored.
double contrastRatio(const QColor& first, const QColor& second);

// `color` as it shows over `background` (its alpha blended in), made just as much darker or
// lighter as it needs to reach `ratio` against it (4.5 is WCAG AA for text), keeping its hue.
QColor withContrast(const QColor& color, const QColor& background, double ratio = 4.5);

// A complete light or dark palette with the same roles as the desktop's, for windows that force
// an appearance of their own.
QPalette appearancePalette(bool dark);

// Some desktop styles (Adwaita and its high-contrast forms) paint their buttons in colours of
// their own light or dark variant and only the text from the palette: under a forced appearance
// of the other kind that text is unreadable. Switches the application to the style's variant of
// `dark`'s kind, or back to the desktop's own style when none is forced; styles that paint from
// the palette are left alone.
void matchStyleToAppearance(std::optional<bool> dark);

// Gives the whole application a light or dark appearance, or with none the desktop's own (which
// then follows the desktop's changes again): every window, open or opened later, takes it.
void applyAppearance(std::optional<bool> dark);

} // namespace brax::ui
