// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace tarvo::app {

// A screen in global coordinates (y grows downwards): its whole area and the part of it that
// panels and docks leave free.
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// Where the windows of the tray item go, as pure functions of the tray icon's geometry, the
// screens and the saved frame. The tray icon's geometry is empty when the tray host does not
// tell it (StatusNotifierItem hosts never do). Screens are listed primary first.
class PanelPlacement {
public:
    // The smallest size the main panel takes, whatever size was saved.
    static constexpr QSize minimumPanelSize{280, 240};

    // The screen that shows the tray icon: the one holding the icon's centre. None when the
    // geometry is empty or the icon lies off every screen (an auto-hidden panel).
    static std::optional<ScreenArea> trayScreen(const QRect& trayGeometry,
                                                const QList<ScreenArea>& screens);

    // The main panel's frame in the saved size (never below minimumPanelSize). With the tray
    // icon on a screen, the panel is centred on the icon and hangs under it, or stands above it
    // when the tray is in the lower half of the screen. Otherwise the saved frame is used. Either
    // way the frame is then kept inside the free area of its screen (the right and bottom edges
    // first, so the left and top edges win for a panel larger than the screen); with no screen
    // known it is returned as is.
    static QRect mainPanelFrame(const QRect& trayGeometry, const QList<ScreenArea>& screens,
                                const QRect& savedFrame);

    // A popup of `size` anchored at the tray icon as the main panel is; centred on the primary
    // screen's free area when the icon's place is unknown.
    static QRect popoverFrame(const QRect& trayGeometry, const QList<ScreenArea>& screens,
                              const QSize& size);

    // `frame` no larger than `area` and moved inside it (unchanged when the area is empty).
    static QRect keptInside(QRect frame, const QRect& area);

    // `size` centred on `screenGeometry`.
    static QRect centredFrame(const QRect& screenGeometry, const QSize& size);
};

} // namespace tarvo::app
