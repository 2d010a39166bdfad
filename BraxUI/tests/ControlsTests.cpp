// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderSupport.h"

#include <BraxUI/CircularCheckButton.h>
#include <BraxUI/ColoredButton.h>
#include <BraxUI/Colors.h>
#include <BraxUI/RoundedLabel.h>

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace brax::ui;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

class DevicePixelRatio : public ::testing::TestWithParam<qreal> {};

// The button's drawing function painted into `rect` of a larger image, cut back to the rect.
template <typename Draw>
QImage drawnAsDelegate(const QRect& rect, qreal ratio, Draw draw) {
    // The image reaches 10 points past the rect's right and bottom edges; QRect::right() is x +
    // width - 1, so QRect(7, 5, 20, 20) gives 36 by 34 points, that many times the ratio in
    // pixels.
    QImage image(QSize(rect.right() + 10, rect.bottom() + 10) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting is finished before the rect is copied
        // out.
        QPainter painter(&image);
        draw(painter, QRectF(rect));
    }
    // copy() works in device pixels, so the rect's origin and size are scaled by the ratio;
    // setting the ratio on the result keeps colorAt reading it in points.
    QImage cut = image.copy(QRect(rect.topLeft() * ratio, rect.size() * ratio));
    cut.setDevicePixelRatio(ratio);
    return cut;
}

} // namespace

TEST_P(DevicePixelRatio, CheckButtonDrawsRingAndFillsCentreOnlyWhenChecked) {
    const qreal ratio = GetParam();
    CircularCheckButton button;
    button.resize(20, 20);
    button.setColor(kRed);
    button.setHighlightColor(kBlue);

    // The ring lies 1 point inside the edge; the dot spans the middle half (5 to 15).
    QImage off = renderWidget(button, ratio);
    EXPECT_TRUE(sameHue(colorAt(off, 1, 10), kRed));
    // sameHue ignores alpha, so opacity is checked separately; the bound stays below 255 because
    // the ring's edge is anti-aliased.
    EXPECT_GT(colorAt(off, 1, 10).alpha(), 100);
    // Unchecked, both the centre and a point inside the dot's span are fully transparent.
    EXPECT_EQ(colorAt(off, 10, 10).alpha(), 0);
    EXPECT_EQ(colorAt(off, 6, 10).alpha(), 0);
    // The corner lies outside the circle and is never painted.
    EXPECT_EQ(colorAt(off, 0, 0).alpha(), 0);

    button.setChecked(true);
    QImage on = renderWidget(button, ratio);
    // Checking the button switches the ring to the highlight colour as well as filling the dot.
    EXPECT_TRUE(sameHue(colorAt(on, 1, 10), kBlue));
    EXPECT_EQ(colorAt(on, 10, 10), kBlue);
    EXPECT_EQ(colorAt(on, 6, 10), kBlue);
    // Point 3 sits between the ring near 1 and the dot starting at 5.
    EXPECT_EQ(colorAt(on, 3, 10).alpha(), 0) << "gap between ring and dot";

    // A delegate drawing into a rect elsewhere paints exactly what the widget paints.
    const QImage drawn = drawnAsDelegate(QRect(7, 5, 20, 20), ratio, [](QPainter& p, QRectF r) {
        CircularCheckButton::draw(p, r, true, kRed, kBlue);
    });
    // Drawing at an offset of (7, 5) checks that the static draw honours the rect's origin; the
    // comparison is pixel for pixel against the widget's own rendering.
    EXPECT_EQ(drawn, on);
}

TEST_P(DevicePixelRatio, ColoredButtonIsOneFlatSwatch) {
    const qreal ratio = GetParam();
    ColoredButton button;
    button.resize(6, 24);
    button.setFillColor(kGreen);
    const QImage image = renderWidget(button, ratio);
    // Every device pixel must be exactly the fill colour, so the swatch has no rounded or
    // anti-aliased edge at either ratio.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), kGreen) << x << "," << y;
    }
    const QImage drawn = drawnAsDelegate(QRect(3, 4, 6, 24), ratio, [](QPainter& p, QRectF r) {
        ColoredButton::draw(p, r, kGreen);
    });
    EXPECT_EQ(drawn, image);
}

TEST_P(DevicePixelRatio, RoundedLabelSquaresAndClearsUntilFillColorIsSetAgain) {
    const qreal ratio = GetParam();
    RoundedLabel label;
    label.resize(40, 20);
    label.setFillColor(kGreen);

    QImage image = renderWidget(label, ratio);
    // A label is rounded by default: the corner pixel stays clear while the left edge and the
    // centre are filled.
    EXPECT_EQ(colorAt(image, 0, 0).alpha(), 0) << "rounded corner";
    EXPECT_EQ(colorAt(image, 0, 10), kGreen);
    EXPECT_EQ(colorAt(image, 20, 10), kGreen);

    // Turning rounding off drops the background too, reported as no background and a radius of 0,
    // so nothing is painted.
    label.setRounded(false);
    EXPECT_FALSE(label.hasBackground());
    EXPECT_EQ(label.cornerRadius(), 0.0);
    image = renderWidget(label, ratio);
    EXPECT_EQ(colorAt(image, 0, 10).alpha(), 0);
    EXPECT_EQ(colorAt(image, 20, 10).alpha(), 0);

    // Setting a fill colour brings the background back, now with square corners.
    label.setFillColor(kRed);
    image = renderWidget(label, ratio);
    EXPECT_EQ(colorAt(image, 0, 0), kRed) << "square corner";
    // 39.5 and 19.5 points map to the last device pixel at both ratios, for example (79, 39) at
    // 2.0.
    EXPECT_EQ(colorAt(image, 39.5, 19.5), kRed);

    // Rounding again keeps the red fill and clears the corner once more.
    label.setRounded(true);
    image = renderWidget(label, ratio);
    EXPECT_EQ(colorAt(image, 0, 0).alpha(), 0);
    EXPECT_EQ(colorAt(image, 20, 10), kRed);
}

INSTANTIATE_TEST_SUITE_P(Controls, DevicePixelRatio, ::testing::Values(1.0, 2.0));

TEST(RoundedLabel, PaddingGrowsTheSizeHintByTwiceItAndInsetsTheText) {
    QLabel plain(QStringLiteral("12 days"));
    RoundedLabel label(QStringLiteral("12 days"));
    // Without padding the hint is the same as a plain QLabel's for the same text.
    EXPECT_EQ(label.sizeHint(), plain.sizeHint());

    label.setAdditionalPadding(3);
    // The padding is added on every side, so 3 points grow each dimension by 6.
    EXPECT_EQ(label.sizeHint(), plain.sizeHint() + QSize(6, 6));
    EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint() + QSize(6, 6));

    // The text's ink starts no closer than the padding to the top-left corner.
    label.setRounded(false);
    label.resize(label.sizeHint());
    const QImage image = renderWidget(label, 1.0);
    // Starting at the image size lets an image with no ink leave `left` at the width, which the
    // last check catches.
    int left = image.width(), top = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    EXPECT_GE(left, 3);
    EXPECT_GE(top, 3);
    EXPECT_LT(left, image.width()) << "the text was drawn";
}

TEST(Controls, UnsetColoursFollowThePalette) {
    CircularCheckButton check;
    ColoredButton swatch;
    RoundedLabel label;
    for (const bool dark : {false, true}) {
        // Both palettes are tried in turn; with no colour set, each getter answers from the
        // widget's current palette, so a new palette changes every answer.
        const QPalette palette = appearancePalette(dark);
        for (QWidget* widget : std::initializer_list<QWidget*>{&check, &swatch, &label})
            widget->setPalette(palette);
        EXPECT_EQ(check.color(), palette.color(QPalette::WindowText));
        EXPECT_EQ(check.highlightColor(), palette.color(QPalette::Highlight));
        EXPECT_EQ(swatch.fillColor(), semanticColor(SemanticColor::SystemGray, palette));
        EXPECT_EQ(label.fillColor(), palette.color(QPalette::Highlight));
    }

    check.setColor(kRed);
    EXPECT_EQ(check.color(), kRed);
    // resetColor makes the button follow the palette again.
    check.resetColor();
    EXPECT_EQ(check.color(), check.palette().color(QPalette::WindowText));
}

TEST(Controls, EveryStylingPropertyRepaints) {
    CircularCheckButton check;
    ColoredButton swatch;
    RoundedLabel label(QStringLiteral("3 days"));
    // Each case names the property for the failure message, the widget to watch and the setter to
    // call.
    struct Case {
        const char* name;
        QWidget* widget;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"lineWidth", &check, [&] { check.setLineWidth(2); }},
        {"radiusFactor", &check, [&] { check.setRadiusFactor(0.3); }},
        {"color", &check, [&] { check.setColor(kRed); }},
        {"highlightColor", &check, [&] { check.setHighlightColor(kBlue); }},
        {"fillColor", &swatch, [&] { swatch.setFillColor(kRed); }},
        {"additionalPadding", &label, [&] { label.setAdditionalPadding(2); }},
        {"fillColor", &label, [&] { label.setFillColor(kRed); }},
        {"isRounded", &label, [&] { label.setRounded(false); }},
    };

    // Counts paint events without consuming them: returning false lets the widget still paint.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };
    for (const Case& c : cases) {
        // Each widget is shown and exposed first, so a change can trigger a real paint.
        c.widget->resize(40, 20);
        c.widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.widget));
        PaintCounter counter;
        c.widget->installEventFilter(&counter);
        // Paints left over from showing are let through and then forgotten, so only those caused
        // by the change are counted.
        QTest::qWait(50);
        counter.paints = 0;
        c.change();
        // qWaitFor keeps processing events for up to a second while waiting for the first paint.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 1000)) << c.name;
        c.widget->removeEventFilter(&counter);
        // Hiding restores the starting state, because the same widget is reused by later cases.
        c.widget->hide();
    }
}
