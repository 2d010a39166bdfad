// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderSupport.h"

#include <BraxUI/ImageExtensions.h>

#include <gtest/gtest.h>

using namespace brax::ui;

TEST(ImageExtensions, CircleIsFilledAndOutlinedInTheShadowOfItsColour) {
    const QColor orange(255, 160, 0);
    for (const qreal ratio : {1.0, 2.0}) {
        // 12 points give 12 by 12 pixels at ratio 1 and 24 by 24 at ratio 2, with the
        // device-independent size 12 by 12 both times.
        const QImage circle = makeCircle(orange, 12, ratio);
        EXPECT_EQ(circle.size(), QSize(12, 12) * ratio);
        EXPECT_EQ(circle.devicePixelRatio(), ratio);
        EXPECT_EQ(circle.deviceIndependentSize(), QSizeF(12, 12));
        EXPECT_EQ(colorAt(circle, 6, 6), orange);
        // The top-left corner and the last pixel before the bottom-right corner lie outside the
        // circle.
        EXPECT_EQ(colorAt(circle, 0, 0).alpha(), 0);
        EXPECT_EQ(colorAt(circle, 11.5, 11.5).alpha(), 0);
    }
    // At 2 pixels per point the outline covers the pixel between 1 and 1.5 points fully.
    const QImage sharp = makeCircle(orange, 12, 2.0);
    // The outline colour expected is orange with each channel about halved, 255 to 128 and 160 to
    // 80.
    EXPECT_TRUE(sameHue(colorAt(sharp, 1.0, 6), QColor(128, 80, 0)));
    // A diameter of 0 gives a null image.
    EXPECT_TRUE(makeCircle(orange, 0).isNull());
}

TEST(ImageExtensions, TintedKeepsEachPixelsOpacity) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.setPixelColor(0, 0, Qt::transparent);
    // A half-transparent pixel checks that tinting changes the colour but keeps alpha 128.
    image.setPixelColor(1, 0, QColor(0, 0, 255, 128));
    image.setPixelColor(2, 0, QColor(0, 200, 0));

    const QColor red(255, 0, 0);
    const QImage result = tinted(image, red);
    EXPECT_EQ(result.devicePixelRatio(), 2.0);
    EXPECT_EQ(result.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(result.pixelColor(1, 0).alpha(), 128);
    EXPECT_TRUE(sameHue(result.pixelColor(1, 0), red));
    // An opaque pixel becomes exactly the tint colour.
    EXPECT_EQ(result.pixelColor(2, 0), red);
    EXPECT_EQ(image.pixelColor(2, 0), QColor(0, 200, 0)) << "the original is unchanged";
    // A null image in gives a null image out.
    EXPECT_TRUE(tinted(QImage(), red).isNull());
}
