// SPDX-License-Identifier: GPL-3.0-or-later
#include <BraxUI/Colors.h>
#include <BraxUI/Log.h>
#include <BraxUI/StackViewExtensions.h>
#include <BraxUI/ViewExtensions.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace brax::ui;

namespace {

// root ─ a ─ a1, a2;  b ─ b1;  c;  and a dialog parented to root (a window, not a subview).
struct Tree {
    // Members are initialised in declaration order, so root exists before the named children are
    // parented to it; deleting root deletes them all.
    QWidget root;
    QWidget* a = named(&root, "a");
    QWidget* a1 = named(a, "a1");
    QWidget* a2 = named(a, "a2");
    QWidget* b = named(&root, "b");
    QWidget* b1 = named(b, "b1");
    QWidget* c = named(&root, "c");
    // A QDialog is a window, so traverse skips it and it appears in none of the expected lists.
    QDialog* dialog = new QDialog(&root);

    // Each child is owned by its parent and carries an object name, so a visit order can be
    // compared as a list of names.
    static QWidget* named(QWidget* parent, const char* name) {
        auto* widget = new QWidget(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
};

// Collects object names in visiting order; `also` lets a test act on each view during the walk.
QStringList visit(QWidget* start, const std::function<bool(QWidget*)>& unless,
                  const std::function<void(QWidget*)>& also = {}) {
    QStringList visited;
    traverse(start, unless, [&](QWidget* view) {
        visited << view->objectName();
        if (also)
            also(view);
    });
    return visited;
}

// Relative-luminance contrast ratio of two colours, from 1 for equal colours to 21 for black on
// white: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& color) {
        auto channel = [](double c) {
            // Decodes an sRGB channel to linear light: a straight line for very dark values and a
            // power curve above them.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(Traverse, VisitsDescendantsDepthFirstAndPrunesWherePredicateAnswersTrue) {
    Tree tree;
    auto is = [](const char* name) {
        return [name](QWidget* view) { return view->objectName() == QLatin1String(name); };
    };
    const QStringList all{"a", "a1", "a2", "b", "b1", "c"};
    // A null predicate and one that always answers false both visit all six views depth first; the
    // dialog never appears.
    EXPECT_EQ(visit(&tree.root, nullptr), all);
    EXPECT_EQ(visit(&tree.root, [](QWidget*) { return false; }), all);
    // The action runs on the pruned view itself, but not below it.
    EXPECT_EQ(visit(&tree.root, is("a")), (QStringList{"a", "b", "b1", "c"}));
    // Pruning at the leaf b1 changes nothing, since it has no children.
    EXPECT_EQ(visit(&tree.root, is("b1")), all);
    EXPECT_TRUE(visit(&tree.root, [&](QWidget* view) { return view == &tree.root; }).isEmpty());
    EXPECT_EQ(visit(tree.a, nullptr), (QStringList{"a1", "a2"}));
    EXPECT_TRUE(visit(nullptr, nullptr).isEmpty());
}

TEST(Traverse, SurvivesAnActionThatDeletesViewsStillToBeVisited) {
    Tree tree;
    const QStringList visited = visit(&tree.root, nullptr, [&](QWidget* view) {
        if (view == tree.a1) {
            // Deleting a2 and b while at a1 nulls their guarded entries, so a2, b and b1 (deleted
            // with b) are never visited, while c still is.
            delete tree.a2;
            delete tree.b;
        }
    });
    EXPECT_EQ(visited, (QStringList{"a", "a1", "c"}));
}

class SubviewVisibility : public ::testing::Test {
protected:
    // Each row asks for 30 points of height.
    struct Row : QWidget {
        QSize sizeHint() const override { return {80, 30}; }
    };

    // Three rows 30 points high; the middle one carries limits of its own (0 to 40), which an
    // animation must hand back.
    void SetUp() override {
        // No margins and no spacing, so each row's y position is an exact multiple of 30.
        stack = new QVBoxLayout(&host);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        for (QWidget*& row : rows) {
            row = new Row;
            stack->addWidget(row);
        }
        middle()->setMinimumHeight(0);
        middle()->setMaximumHeight(40);
        // The stretch takes the leftover height of the 200-point host, so the rows keep their 30
        // points.
        stack->addStretch();
        host.resize(100, 200);
    }

    void showHost() {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    QWidget* middle() const { return rows[1]; }
    QVariantAnimation* animation() const {
        // The animation is found as a direct child of the view, and at most one is expected there.
        return middle()->findChild<QVariantAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    }
    int animations() const {
        return int(middle()
                       ->findChildren<QVariantAnimation*>(QString(), Qt::FindDirectChildrenOnly)
                       .size());
    }
    // Settled means no animation is left and the hidden state matches the wish.
    bool settled(bool shown) const { return !animation() && middle()->isHidden() == !shown; }
    void expectOwnLimits() const {
        EXPECT_EQ(middle()->minimumHeight(), 0);
        EXPECT_EQ(middle()->maximumHeight(), 40);
    }

    QWidget host;
    QVBoxLayout* stack = nullptr;
    QWidget* rows[3] = {};
};

TEST_F(SubviewVisibility, ImmediateChangeAndRepeatedWishes) {
    showHost();
    setSubviewVisibility(stack, middle(), false, false);
    EXPECT_TRUE(middle()->isHidden());
    // The row below moves from 60 to 30.
    EXPECT_EQ(rows[2]->y(), 30) << "the row below moves up at once";
    setSubviewVisibility(stack, middle(), false, false);
    // Asking to hide a hidden view again, even animated, creates no animation.
    setSubviewVisibility(stack, middle(), false, true);
    EXPECT_TRUE(settled(false)) << "hiding a hidden view changes nothing";

    setSubviewVisibility(stack, middle(), true, false);
    EXPECT_FALSE(middle()->isHidden());
    EXPECT_EQ(middle()->height(), 30);
    // Showing an already shown view with animation also creates nothing.
    setSubviewVisibility(stack, middle(), true, true);
    EXPECT_TRUE(settled(true));
    expectOwnLimits();
}

TEST_F(SubviewVisibility, AnimatedHideShrinksThenHidesAndHandsBackTheLimits) {
    showHost();
    setSubviewVisibility(stack, middle(), false, true);
    ASSERT_NE(animation(), nullptr);
    EXPECT_FALSE(middle()->isHidden()) << "hidden only at the end";
    setSubviewVisibility(stack, middle(), false, true);
    EXPECT_EQ(animations(), 1) << "the same wish again changes nothing";

    animation()->pause();
    // Pausing and seeking to half the duration makes the midpoint readable at a fixed time.
    animation()->setCurrentTime(kSubviewVisibilityDurationMs / 2);
    // With ease-in-ease-out timing the progress at half time is 0.5, so the height is 30 × 0.5 =
    // 15; the minimum and maximum are both set to pin it.
    EXPECT_EQ(middle()->maximumHeight(), 15) << "half-way with ease-in-ease-out timing";
    EXPECT_EQ(middle()->minimumHeight(), 15);
    animation()->resume();

    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(false); }, 2000));
    expectOwnLimits();

    setSubviewVisibility(stack, middle(), true, true);
    EXPECT_FALSE(middle()->isHidden());
    // A shown view starts with a maximum of 0 and grows from there.
    EXPECT_EQ(middle()->maximumHeight(), 0) << "grows from nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(true); }, 2000));
    expectOwnLimits();
    // After the animation the layout gives the row its full 30 points again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return middle()->height() == 30; }, 1000));
}

TEST_F(SubviewVisibility, OppositeWishDuringAnAnimationTurnsItAround) {
    showHost();
    setSubviewVisibility(stack, middle(), false, true);
    animation()->pause();
    animation()->setCurrentTime(kSubviewVisibilityDurationMs / 2);
    // The opposite wish at half way reuses the running animation, so there is still only one,
    // starting from 15.
    setSubviewVisibility(stack, middle(), true, true);
    EXPECT_EQ(animations(), 1);
    EXPECT_EQ(middle()->maximumHeight(), 15) << "turns around where the first one stood";
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(true); }, 2000));
    // Waiting another full duration gives the first animation's hide a chance to fire, had it
    // stayed pending.
    QTest::qWait(kSubviewVisibilityDurationMs);
    EXPECT_FALSE(middle()->isHidden()) << "the first animation no longer hides it";
    expectOwnLimits();
}

TEST_F(SubviewVisibility, OffScreenOrForeignViewsAreNotAnimated) {
    // The host was never shown, so the hide happens immediately.
    setSubviewVisibility(stack, middle(), false, true);
    EXPECT_TRUE(settled(false)) << "nothing to animate while the host is not shown";
    expectOwnLimits();

    auto* stranger = new QWidget(&host);
    // A widget that is not in the stack is left as it is.
    setSubviewVisibility(stack, stranger, false, false);
    EXPECT_FALSE(stranger->isHidden());
    // A null stack is ignored: the middle row, hidden above, stays hidden.
    setSubviewVisibility(nullptr, middle(), true, false);
    EXPECT_TRUE(middle()->isHidden());
}

TEST(Appearance, DarkModeFollowsTheEffectivePalette) {
    EXPECT_TRUE(isDarkMode(appearancePalette(true)));
    EXPECT_FALSE(isDarkMode(appearancePalette(false)));

    // The application palette is saved and restored, so other tests see it unchanged.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(appearancePalette(false));
    QWidget window;
    QWidget* child = new QWidget(&window);
    EXPECT_FALSE(isDarkMode(child));
    // The cast picks the widget overload; a null widget answers for the application palette, here
    // set to light.
    EXPECT_FALSE(isDarkMode(static_cast<const QWidget*>(nullptr)));
    // The window's palette reaches its child, so the child now answers dark.
    window.setPalette(appearancePalette(true));
    EXPECT_TRUE(isDarkMode(child)) << "a window that forces the dark palette";
    QApplication::setPalette(saved);
}

TEST(Appearance, SemanticColorsStayReadableInBothPalettes) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette palette = appearancePalette(dark);
        const QColor window = palette.color(QPalette::Window);
        const QColor label = semanticColor(SemanticColor::Label, palette);
        EXPECT_EQ(label, palette.color(QPalette::WindowText));
        // Label text needs a contrast of at least 7 against the window, the coloured hues at least
        // 3.
        EXPECT_GE(contrast(label, window), 7.0);
        // The secondary label is less opaque than the label, and the tertiary label less opaque
        // than the secondary one.
        EXPECT_LT(semanticColor(SemanticColor::SecondaryLabel, palette).alpha(), label.alpha());
        EXPECT_LT(semanticColor(SemanticColor::TertiaryLabel, palette).alpha(),
                  semanticColor(SemanticColor::SecondaryLabel, palette).alpha());
        for (const SemanticColor hue :
             {SemanticColor::SystemOrange, SemanticColor::SystemRed, SemanticColor::SystemGreen})
            EXPECT_GE(contrast(semanticColor(hue, palette), window), 3.0) << int(hue);
        EXPECT_EQ(semanticColor(SemanticColor::ControlAccent, palette),
                  palette.color(QPalette::Highlight));
    }
    // Orange is a different colour in each palette.
    EXPECT_NE(semanticColor(SemanticColor::SystemOrange, appearancePalette(true)),
              semanticColor(SemanticColor::SystemOrange, appearancePalette(false)));
}

TEST(Appearance, WithContrastMakesColoursReadableOnTheirGround) {
    struct Case {
        QColor color;
        QColor ground;
    };
    // The cases are translucent text, a mid orange, dark blue on a dark window and a pale yellow
    // on white.
    const Case cases[] = {
        {QColor(38, 38, 38, 128), QColor(236, 236, 236)}, // secondary text on a light window
        {QColor(205, 100, 0), QColor(255, 255, 255)},     // orange on white
        {QColor(0x1f, 0x3a, 0x93), QColor(50, 50, 50)},   // a dark blue list on a dark window
        {QColor(255, 230, 0), QColor(255, 255, 255)},     // yellow on white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color.name(QColor::HexArgb).toStdString());
        const QColor readable = withContrast(c.color, c.ground);
        // The result is always fully opaque, even for translucent input.
        EXPECT_EQ(readable.alpha(), 255);
        EXPECT_GE(contrastRatio(readable, c.ground), 4.5);
        // Still the same hue where it had one.
        if (c.color.hsvSaturation() > 100) {
            EXPECT_NEAR(readable.hsvHue(), c.color.hsvHue(), 12);
        }
    }
    // What is readable already stays as it is.
    EXPECT_EQ(withContrast(QColor(20, 20, 20), Qt::white), QColor(20, 20, 20));
    // Black on white gives the largest possible ratio, 21.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
}

TEST(Log, SharedUiCategory) {
    // Every part of the UI logs under one category, and log() returns the same object on every
    // call.
    EXPECT_STREQ(log().categoryName(), "org.tarvo.Tarvo.UI");
    EXPECT_EQ(&log(), &log());
}
