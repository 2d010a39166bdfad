// SPDX-License-Identifier: GPL-3.0-or-later
#include <Tarvo/StatusItem/CountBadge.h>

#include <BraxUI/Colors.h>

#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

using tarvo::app::CountBadge;
using tarvo::app::CountBadgeStyle;

namespace {

// Colours far apart from each other, so every pixel and run tells which role it came from.
CountBadgeStyle testStyle() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return {.label = QColor(20, 20, 20),
            .secondaryLabel = QColor(120, 120, 120),
            .orange = QColor(255, 140, 0),
            .windowBackground = QColor(0, 200, 255),
            .controlShadow = QColor(90, 0, 90),
            .font = font,
            .defaultFont = QGuiApplication::font()};
}

int orangePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.red() > 200 && pixel.green() > 100 && pixel.green() < 180 &&
                     pixel.blue() < 60;
        }
    }
    return count;
}

struct Run {
    QString text;
    QColor color;
};

struct BadgeCase {
    const char* name;
    int total;
    bool totalHidden;
    int due;
    bool dueHidden;
    bool colorize;
    std::vector<Run> runs;
};

} // namespace

TEST(CountBadge, TextAndColoursOfEveryCombination) {
    const CountBadgeStyle style = testStyle();
    const QColor label = style.label;
    const QColor secondary = style.secondaryLabel;
    const QColor orange = style.orange;
    const QString bullet = QStringLiteral(" \u2022 ");
    const std::vector<BadgeCase> cases = {
        {"both hidden: empty bubble", 5, true, 2, true, true, {}},
        {"total 5, due 0, colorized",
         5,
         false,
         0,
         false,
         true,
         {{"5", label}, {bullet, label}, {"0", secondary}}},
        {"total 5, due 2, colorized",
         5,
         false,
         2,
         false,
         true,
         {{"5", label}, {bullet, label}, {"2", orange}}},
        {"due 2 without colour",
         5,
         false,
         2,
         false,
         false,
         {{"5", label}, {bullet, label}, {"2", secondary}}},
        {"due only, no separator", 7, true, 3, false, true, {{"3", orange}}},
        {"a zero total is still drawn", 0, false, 4, true, true, {{"0", label}}},
        {"large counts",
         1234,
         false,
         56,
         false,
         false,
         {{"1234", label}, {bullet, label}, {"56", secondary}}},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CountBadge badge(c.total, c.totalHidden, c.due, c.dueHidden, c.colorize, style);
        ASSERT_EQ(badge.runs().size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(badge.runs()[i].text, c.runs[i].text) << "run " << i;
            EXPECT_EQ(badge.runs()[i].color, c.runs[i].color) << "run " << i;
        }
    }
}

TEST(CountBadge, DueCountIsDrawnInTheDefaultFont) {
    const CountBadgeStyle style = testStyle();
    const CountBadge badge(5, false, 2, false, true, style);
    EXPECT_EQ(badge.runs().front().font, style.font);
    EXPECT_EQ(badge.runs().back().font, style.defaultFont);
}

TEST(CountBadge, SizeIsTextWidthPlusSixteenByThickness) {
    const CountBadgeStyle style = testStyle();
    const CountBadge empty(0, true, 0, true, false, style);
    EXPECT_EQ(empty.size(), QSizeF(16, 20));
    EXPECT_EQ(empty.size(24), QSizeF(16, 24));

    const CountBadge counts(12, false, 3, false, false, style);
    const qreal expected =
        QFontMetricsF(style.font).horizontalAdvance(QStringLiteral("12 \u2022 ")) +
        QFontMetricsF(style.defaultFont).horizontalAdvance(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(counts.size().width(), expected + 16);
    EXPECT_GT(counts.size().width(), empty.size().width());
}

TEST(CountBadge, ImageHasTheBubbleAndTheColouredCount) {
    const CountBadgeStyle style = testStyle();
    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const CountBadge badge(5, false, 2, false, true, style);
        const QImage image = badge.image(20, scale);
        const QSizeF size = badge.size(20);
        EXPECT_EQ(image.width(), qCeil(size.width() * scale));
        EXPECT_EQ(image.height(), qCeil(20 * scale));
        EXPECT_EQ(image.devicePixelRatio(), scale);

        // Outside the bubble the image is clear; inside, left of the text, it is the background.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(qRound(5 * scale), qRound(10 * scale)).rgb(),
                  style.windowBackground.rgb());
        EXPECT_GT(orangePixels(image), 0);
    }
}

TEST(CountBadge, TrayImageStacksCountsThatAreTooWideForTheSlot) {
    const CountBadgeStyle style = testStyle();
    const CountBadge narrow(0, true, 3, false, true, style);
    ASSERT_LE(narrow.size(24).width(), 24);
    EXPECT_EQ(narrow.trayImage(QSize(24, 24), 2), narrow.image(24, 2));

    const CountBadge wide(12, false, 3, false, true, style);
    for (const QSize slot : {QSize(32, 32), QSize(22, 22)}) {
        SCOPED_TRACE(slot.width());
        const QImage image = wide.trayImage(slot, 2);
        EXPECT_EQ(image.size(), slot * 2) << "square, as tray slots are";
        EXPECT_GT(orangePixels(image), 0);
        // The total on the upper row, the overdue count on the lower one; in the smaller slot
        // two rows would be too small to read, and the overdue count stands alone.
        const int upper = orangePixels(image.copy(0, 0, image.width(), image.height() / 2));
        EXPECT_EQ(upper == 0, slot.width() == 32);
        EXPECT_EQ(wide.trayLayout(slot).rows.size(), slot.width() == 32 ? 2u : 1u);
    }
}

// At the usual 22 pixels the digits stay readable: when two counts do not fit at a readable
// size, the one that matters stands alone, large; counts above 99 are shortened.
TEST(CountBadge, TrayCountsStayLegibleInASmallSlot) {
    const CountBadgeStyle style = testStyle();
    struct Case {
        int total;
        int due;
        bool dueHidden;
        QStringList rows;
        bool dueRow; // the row shown is the overdue count
    };
    const Case cases[] = {
        {12, 3, false, {"3"}, true},    // overdue tasks: their count
        {12, 0, false, {"12"}, false},  // none overdue: the open tasks
        {123, 0, true, {"99+"}, false}, // only the total is shown
        {456, 123, false, {"99+"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const CountBadge badge(c.total, false, c.due, c.dueHidden, true, style);
        const auto layout = badge.trayLayout(QSize(22, 22));
        QStringList rows;
        for (const auto& row : layout.rows)
            rows << row.text;
        EXPECT_EQ(rows, c.rows);
        // Only "99+" is too wide for the readable size.
        EXPECT_GE(layout.pixelSize, rows.front().size() > 2 ? CountBadge::narrowPixelSize
                                                            : CountBadge::minimumPixelSize);
        EXPECT_EQ(layout.rows.back().color == style.orange, c.dueRow && c.due > 0);
    }
}

// Every count reads on the badge with WCAG AA contrast, the overdue one included, in the light
// and the dark appearance.
TEST(CountBadge, CountsHaveTextContrastOnTheBadge) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const CountBadgeStyle style =
            CountBadgeStyle::fromPalette(brax::ui::appearancePalette(dark), QFont());
        for (const QColor& ink : {style.label, style.secondaryLabel, style.orange})
            EXPECT_GE(brax::ui::contrastRatio(ink, style.windowBackground), 4.5);
    }
}
