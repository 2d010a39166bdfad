// SPDX-License-Identifier: GPL-3.0-or-later
#include <Tarvo/StatusItem/PanelPlacement.h>

#include <gtest/gtest.h>

using tarvo::app::PanelPlacement;
using tarvo::app::ScreenArea;

namespace {

// A 1920×1080 screen with a 28 pixel bar at the top, and one with the bar at the bottom.
const ScreenArea kTopBar{QRect(0, 0, 1920, 1080), QRect(0, 28, 1920, 1052)};
const ScreenArea kBottomBar{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1048)};
// A second screen to the right of the first.
const ScreenArea kRightScreen{QRect(1920, 0, 1280, 1024), QRect(1920, 28, 1280, 996)};

const QRect kSaved(100, 200, 381, 509);

struct PlacementCase {
    const char* name;
    QRect tray;
    QList<ScreenArea> screens;
    QRect saved;
    QRect expected;
};

} // namespace

TEST(PanelPlacement, MainPanelFrame) {
    const std::vector<PlacementCase> cases = {
        // The saved frame is used when the icon's place is unknown or off every screen.
        {"no tray geometry (StatusNotifierItem)", QRect(), {kTopBar}, kSaved, kSaved},
        {"icon above the screen (hidden bar)", QRect(1800, -40, 24, 24), {kTopBar}, kSaved, kSaved},
        {"no screen: saved frame as is",
         QRect(900, 2, 24, 24),
         {},
         QRect(-50, -60, 381, 509),
         QRect(-50, -60, 381, 509)},
        {"saved frame off the screen is brought back",
         QRect(),
         {kTopBar},
         QRect(3000, 500, 381, 509),
         QRect(1539, 500, 381, 509)},
        {"saved frame over the top bar moves under it",
         QRect(),
         {kTopBar},
         QRect(0, 0, 381, 509),
         QRect(0, 28, 381, 509)},
        {"saved frame on the second screen stays there",
         QRect(),
         {kTopBar, kRightScreen},
         QRect(2500, 300, 381, 509),
         QRect(2500, 300, 381, 509)},
        {"too small a saved size grows to the minimum",
         QRect(),
         {kTopBar},
         QRect(10, 40, 0, 0),
         QRect(10, 40, 280, 240)},
        // With the icon on screen the panel hangs under it, centred, inside the free area.
        {"centred under an icon at the top",
         QRect(900, 2, 24, 24),
         {kTopBar},
         kSaved,
         QRect(722, 28, 381, 509)},
        {"clamped to the right edge",
         QRect(1890, 2, 24, 24),
         {kTopBar},
         kSaved,
         QRect(1539, 28, 381, 509)},
        {"clamped to the left edge",
         QRect(4, 2, 24, 24),
         {kTopBar},
         kSaved,
         QRect(0, 28, 381, 509)},
        {"above an icon at the bottom",
         QRect(900, 1054, 24, 24),
         {kBottomBar},
         kSaved,
         QRect(722, 1048 - 509, 381, 509)},
        {"under an icon on the second screen",
         QRect(3180, 2, 24, 24),
         {kTopBar, kRightScreen},
         kSaved,
         QRect(3200 - 381, 28, 381, 509)},
        {"taller than the screen: the top stays visible",
         QRect(900, 1054, 24, 24),
         {kBottomBar},
         QRect(0, 0, 381, 1500),
         QRect(722, 0, 381, 1500)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PanelPlacement::mainPanelFrame(c.tray, c.screens, c.saved), c.expected);
    }
}

TEST(PanelPlacement, PopoverAndCentredFrames) {
    const QSize size(340, 200);
    EXPECT_EQ(PanelPlacement::popoverFrame(QRect(900, 2, 24, 24), {kTopBar}, size),
              QRect(742, 28, 340, 200));
    // Unknown icon place: the middle of the primary screen's free area.
    EXPECT_EQ(PanelPlacement::popoverFrame(QRect(), {kTopBar, kRightScreen}, size),
              QRect(790, 454, 340, 200));
    EXPECT_EQ(PanelPlacement::popoverFrame(QRect(), {}, size), QRect(0, 0, 340, 200));

    // The quick-entry panel is centred on its own screen, wherever that screen is.
    EXPECT_EQ(PanelPlacement::centredFrame(kRightScreen.geometry, QSize(480, 80)),
              QRect(2320, 472, 480, 80));
}
