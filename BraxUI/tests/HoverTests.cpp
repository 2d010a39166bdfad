// SPDX-License-Identifier: GPL-3.0-or-later
#include <BraxUI/ActiveHoverView.h>

#include <QCoreApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace brax::ui;

namespace {

// Records each callback in call order, 'E' for an enter and 'X' for an exit, with the view that
// reported it.
struct RecordingDelegate : ActiveHoverViewDelegate {
    std::vector<std::pair<char, ActiveHoverView*>> calls;
    void activeHoverViewMouseEntered(ActiveHoverView& view) override {
        calls.emplace_back('E', &view);
    }
    void activeHoverViewMouseExited(ActiveHoverView& view) override {
        calls.emplace_back('X', &view);
    }
};

void hover(QWidget& widget) {
    // sendEvent delivers synchronously, so both calls are recorded by the time hover returns.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

} // namespace

TEST(ActiveHoverView, ReportsEnterAndExitToTheCurrentDelegate) {
    ActiveHoverWidget row;
    RecordingDelegate first, second;
    hover(row);
    // With no delegate set, hovering reaches nobody.
    EXPECT_TRUE(first.calls.empty());

    row.setHoverDelegate(&first);
    EXPECT_EQ(row.hoverDelegate(), &first);
    hover(row);
    ActiveHoverView* asView = &row;
    const std::vector<std::pair<char, ActiveHoverView*>> expected{{'E', asView}, {'X', asView}};
    EXPECT_EQ(first.calls, expected);
    // The delegate receives the ActiveHoverView base; the cast checks that it is the same widget
    // object.
    EXPECT_EQ(dynamic_cast<ActiveHoverWidget*>(first.calls.front().second), &row);

    row.setHoverDelegate(&second);
    // The report goes only to the current delegate; the replaced one keeps its two earlier calls.
    row.reportMouseExited();
    EXPECT_EQ(first.calls.size(), 2u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(second.calls.front().first, 'X');

    row.setHoverDelegate(nullptr);
    hover(row);
    EXPECT_EQ(second.calls.size(), 1u);
}

TEST(ActiveHoverView, ForgetsADelegateThatIsGone) {
    ActiveHoverWidget row, otherRow;
    auto delegate = std::make_unique<RecordingDelegate>();
    row.setHoverDelegate(delegate.get());
    otherRow.setHoverDelegate(delegate.get());
    // Deleting the delegate clears it from every view that held it; the hovers and reports that
    // follow must not reach the deleted object.
    delegate.reset();

    EXPECT_EQ(row.hoverDelegate(), nullptr);
    EXPECT_EQ(otherRow.hoverDelegate(), nullptr);
    hover(row);
    row.reportMouseEntered();
    otherRow.reportMouseExited();
}
