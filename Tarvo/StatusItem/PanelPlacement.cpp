// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelPlacement.h"

#include <algorithm>

namespace tarvo::app {
namespace {

// Centred on the icon, under it when the icon is in the upper half of its screen, else above it.
QRect hangFromTray(const QRect& tray, const ScreenArea& screen, const QSize& size) {
    // The panel is centred on the icon. For example, an icon at x 1000 and 24 wide with a 280-wide
    // panel gives 1000 − 140 + 12 = 872.
    const int x = tray.x() - size.width() / 2 + tray.width() / 2;
    const bool trayAtTop = tray.center().y() < screen.geometry.center().y();
    // Under the icon, the panel's top is the icon's bottom edge. Above it, the panel's bottom is
    // the icon's top edge.
    const int y = trayAtTop ? tray.y() + tray.height() : tray.y() - size.height();
    return {QPoint(x, y), size};
}

QRect keepInside(QRect frame, const QRect& area) {
    // An empty area gives no bounds, so the frame is left where it is.
    if (area.isEmpty())
        return frame;
    // min() first pulls the right edge back into the area, then max() pushes the left edge in, so
    // the left edge wins for a frame wider than the area. For example, an area from 0 that is 1920
    // wide and a frame at 1800 that is 280 wide give min(1800, 1640) = 1640.
    const int x = std::max(std::min(frame.x(), area.x() + area.width() - frame.width()), area.x());
    const int y =
        std::max(std::min(frame.y(), area.y() + area.height() - frame.height()), area.y());
    frame.moveTo(x, y);
    return frame;
}

// The first screen in list order that holds the point wins, so with screens listed primary first,
// the primary wins where screens overlap. The returned pointer points into `screens`.
const ScreenArea* screenHolding(const QPoint& point, const QList<ScreenArea>& screens) {
    const auto it = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return screen.geometry.contains(point);
    });
    return it == screens.end() ? nullptr : &*it;
}

} // namespace

std::optional<ScreenArea> PanelPlacement::trayScreen(const QRect& trayGeometry,
                                                     const QList<ScreenArea>& screens) {
    if (trayGeometry.isEmpty())
        return std::nullopt;
    if (const ScreenArea* screen = screenHolding(trayGeometry.center(), screens))
        return *screen;
    return std::nullopt;
}

QRect PanelPlacement::mainPanelFrame(const QRect& trayGeometry, const QList<ScreenArea>& screens,
                                     const QRect& savedFrame) {
    // An unsaved frame has size 0×0 and so becomes the minimum size.
    const QSize size = savedFrame.size().expandedTo(minimumPanelSize);
    if (const auto screen = trayScreen(trayGeometry, screens))
        return keepInside(hangFromTray(trayGeometry, *screen, size), screen->available);

    // The tray icon's place is unknown here, so the saved top-left is kept.
    const QRect frame(savedFrame.topLeft(), size);
    if (screens.isEmpty())
        return frame;
    // The screen holding the frame's centre is used, or the primary when the frame lies off every
    // screen.
    const ScreenArea* screen = screenHolding(frame.center(), screens);
    return keepInside(frame, (screen ? *screen : screens.first()).available);
}

QRect PanelPlacement::popoverFrame(const QRect& trayGeometry, const QList<ScreenArea>& screens,
                                   const QSize& size) {
    if (const auto screen = trayScreen(trayGeometry, screens))
        return keepInside(hangFromTray(trayGeometry, *screen, size), screen->available);
    // With no screens at all, the popup is put at the origin.
    if (screens.isEmpty())
        return {QPoint(0, 0), size};
    return centredFrame(screens.first().available, size);
}

QRect PanelPlacement::keptInside(QRect frame, const QRect& area) {
    if (area.isEmpty())
        return frame;
    // The frame is shrunk to the area before moving, so the whole frame fits. keepInside alone
    // would let a too-large frame spill over the right and bottom.
    frame.setSize(frame.size().boundedTo(area.size()));
    return keepInside(frame, area);
}

QRect PanelPlacement::centredFrame(const QRect& screenGeometry, const QSize& size) {
    // The frame is centred on the given geometry. A 340×200 size on a 1920×1080 screen at the
    // origin gives (790, 440). A size larger than the screen gives negative offsets.
    return {QPoint(screenGeometry.x() + (screenGeometry.width() - size.width()) / 2,
                   screenGeometry.y() + (screenGeometry.height() - size.height()) / 2),
            size};
}

} // namespace tarvo::app
