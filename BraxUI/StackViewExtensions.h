// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QBoxLayout;
class QWidget;

namespace brax::ui {

// How long an animated show or hide of a stacked widget takes.
inline constexpr int kSubviewVisibilityDurationMs = 250;

// Shows or hides `view`, one of the widgets arranged by `stack`, and does nothing when the view
// is already in the wished state (or is already animating towards it). Without animation, or
// while the stack's widget is not on screen, the change is immediate. Animated, the view's
// extent along the box's direction (its height in a vertical box) grows from 0 to its laid-out
// extent, or shrinks to 0 before the view is hidden, with ease-in-ease-out timing; the view's
// own minimum and maximum sizes are restored when the animation ends. A call with the opposite
// wish during an animation turns it around from the current extent.
void setSubviewVisibility(QBoxLayout* stack, QWidget* view, bool show, bool animated);

} // namespace brax::ui
