#include <Tarvo/QuickEntry/KairosParsePanel.h>
#include <Tarvo/QuickEntry/KairosParseViewController.h>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using tarvo::KairosParseItem;
using tarvo::app::KairosParsePanel;
using tarvo::app::KairosParseViewController;
using tarvo::app::KairosParseViewControllerDelegate;

namespace {

struct RecordingDelegate : KairosParseViewControllerDelegate {
    std::vector<KairosParseItem> chosen;
    void didSelectKairosItem(const KairosParseItem& item) override { chosen.push_back(item); }
};

std::vector<KairosParseItem> suggestions(int count) {
    std::vector<KairosParseItem> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(QStringLiteral("Call mum %1").arg(i),
                           QDateTime(QDate(2027, 3, 11 + i), QTime(17, 0)),
                           QStringLiteral("tomorrow 5pm"));
    return items;
}

// A window with a text field away from its top-left corner.
struct FieldWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit;
    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(30, 20, 40, 60);
        layout->addWidget(field);
        window.setGeometry(100, 100, 400, 120);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST(KairosParsePanel, hangsOnePixelBelowTheViewAsWideAsItAndAsTallAsItsRows) {
    FieldWindow host;
    auto* panel = new KairosParsePanel(host.field);
    QPointer<KairosParsePanel> guard(panel);
    auto* controller = new KairosParseViewController;
    panel->setContentViewController(controller);

    controller->setItems(suggestions(3));
    ASSERT_TRUE(panel->isVisible());
    const QPoint fieldBottomLeft = host.field->mapToGlobal(QPoint(0, host.field->height()));
    EXPECT_EQ(panel->geometry().topLeft(), fieldBottomLeft + QPoint(0, 1));
    EXPECT_EQ(panel->width(), host.field->width());
    const int rowHeight = controller->tableView()->sizeHintForRow(0);
    EXPECT_GT(rowHeight, 0);
    EXPECT_EQ(panel->height(), 3 * rowHeight);

    controller->setItems(suggestions(1));
    EXPECT_EQ(panel->height(), rowHeight);
    controller->setItems({});
    EXPECT_FALSE(panel->isVisible()) << "no suggestions, no popup";

    // A view that is not on screen: the panel stays where it was.
    controller->setItems(suggestions(2));
    const QRect before = panel->geometry();
    host.field->hide();
    panel->placeBelowAssociatedView(50);
    EXPECT_EQ(panel->geometry(), before);

    // Without a view the panel goes away.
    panel->setAssociatedView(nullptr);
    panel->placeBelowAssociatedView(50);
    EXPECT_FALSE(panel->isVisible());

    // Closing releases it.
    panel->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

TEST(KairosParseViewController, clickOrReturnChoosesTheRowAndEscapeCloses) {
    FieldWindow host;
    auto* panel = new KairosParsePanel(host.field);
    QPointer<KairosParsePanel> guard(panel);
    auto* controller = new KairosParseViewController;
    panel->setContentViewController(controller);
    RecordingDelegate delegate;
    controller->setDelegate(&delegate);
    controller->setItems(suggestions(3));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));

    QListView* table = controller->tableView();
    const QRect second = table->visualRect(table->model()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(delegate.chosen.size(), 1u);
    EXPECT_EQ(delegate.chosen[0].title(), QStringLiteral("Call mum 1"));

    // A text field that keeps the keyboard steers the list.
    EXPECT_TRUE(controller->moveSelection(+1));
    EXPECT_TRUE(controller->chooseSelectedItem());
    ASSERT_EQ(delegate.chosen.size(), 2u);
    EXPECT_EQ(delegate.chosen[1].title(), QStringLiteral("Call mum 2"));
    EXPECT_FALSE(controller->moveSelection(+1)) << "already on the last row";

    QTest::keyClick(controller, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

} // namespace
