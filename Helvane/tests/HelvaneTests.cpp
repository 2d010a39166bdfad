// SPDX-License-Identifier: GPL-3.0-or-later
#include <Helvane/Helvane.h>
#include <Helvane/HelvaneViewController.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace helvane;

namespace {

// This is the Title of the current outline entry, or empty when no entry is current.
QString selectedLabel(HelvaneViewController* controller) {
    const QModelIndex current = controller->sourceList()->selectionModel()->currentIndex();
    return current.data(int(QPdfBookmarkModel::Role::Title)).toString();
}

} // namespace

// The singleton keeps its window between tests; with an empty URL, openTopic creates the window
// but returns before showing it.
TEST(Helvane, WithoutAManualNothingOpens) {
    Helvane::shared().registerHelvane({});
    Helvane::shared().openTopic("Troubleshooting");
    ASSERT_NE(Helvane::shared().window(), nullptr);
    EXPECT_FALSE(Helvane::shared().window()->isVisible());
}

TEST(Helvane, OpensTopicsInOneWindowAndANewOneAfterClosing) {
    Helvane::shared().registerHelvane(QUrl::fromLocalFile(TARVO_MANUAL_PATH));
    // An empty topic matches no entry, so nothing is selected.
    Helvane::shared().openTopic("");
    QPointer<QWidget> first = Helvane::shared().window();
    auto* controller = qobject_cast<HelvaneViewController*>(first.data());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(controller->document()->status(), QPdfDocument::Status::Ready);
    // The outline must have at least six top-level entries.
    EXPECT_GE(controller->sourceList()->model()->rowCount(), 6);
    EXPECT_TRUE(selectedLabel(controller).isEmpty());

    Helvane::shared().openTopic("Troubleshooting");
    EXPECT_EQ(Helvane::shared().window(), first.data());
    EXPECT_EQ(selectedLabel(controller), "Troubleshooting");

    // openTopic reloads the document, and load restores the old selection by position, so the
    // previous entry stays selected.
    Helvane::shared().openTopic("No Such Chapter");
    EXPECT_EQ(selectedLabel(controller), "Troubleshooting");

    first->close();
    // WA_DeleteOnClose posts a deferred delete; flushing it here lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    Helvane::shared().openTopic("Quick Entry");
    auto* second = qobject_cast<HelvaneViewController*>(Helvane::shared().window());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(selectedLabel(second), "Quick Entry");
    // Closing schedules this controller's deletion too, which leaves the singleton's pointer null
    // once the delete is processed.
    second->close();
}

// Ctrl+F, a word, then Return and Shift+Return through its matches, round at the ends.
TEST(Helvane, SearchGoesThroughTheMatches) {
    HelvaneViewController controller;
    controller.resize(900, 700);
    controller.show();
    controller.load(TARVO_MANUAL_PATH);
    controller.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&controller));
    QTest::keyClick(&controller, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(controller.searchField()->hasFocus());
    QTest::keyClicks(controller.searchField(), "vdirsyncer");
    // The loop polls every 200 ms for up to 10 seconds and stops when two reads agree on more than
    // one match.
    QDeadlineTimer deadline(10000);
    int count = 0;
    // Matches are found page by page: wait until the count stays.
    while (!deadline.hasExpired()) {
        QTest::qWait(200);
        const int now = controller.searchModel()->rowCount({});
        if (now > 1 && now == count)
            break;
        count = now;
    }
    ASSERT_GT(count, 1);
    // The first match is shown automatically as the rows arrive.
    EXPECT_EQ(controller.currentMatch(), 0);
    EXPECT_EQ(controller.searchStatus(), QString("1 of %1").arg(count));
    QTest::keyClick(controller.searchField(), Qt::Key_Return);
    EXPECT_EQ(controller.currentMatch(), 1);
    // Two steps back from 1 go to 0 and then wrap to count - 1.
    QTest::keyClick(controller.searchField(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(controller.searchField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(controller.currentMatch(), count - 1);
    EXPECT_EQ(controller.searchStatus(), QString("%1 of %1").arg(count));

    // setText emits textChanged just as typing does.
    controller.searchField()->setText("no such words anywhere");
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.searchStatus() == "Not found"; }, 10000));
    // searchChanged resets the match to -1, and with no rows nothing is shown again.
    EXPECT_EQ(controller.currentMatch(), -1);
}

// A chapter chosen in the outline starts at the top of the view, not its page: two chapters
// that start on one page scroll the view to two places.
TEST(Helvane, AnOutlineEntryPutsItsHeadingAtTheTop) {
    HelvaneViewController controller;
    controller.resize(900, 700);
    controller.show();
    controller.load(TARVO_MANUAL_PATH);
    const QAbstractItemModel* outline = controller.sourceList()->model();
    QString first;
    QString second;
    // This finds two adjacent top-level entries on the same page, so only the scroll offset can
    // tell them apart.
    for (int row = 1; row < outline->rowCount() && second.isEmpty(); ++row) {
        const auto page = [&](int r) {
            return outline->index(r, 0).data(int(QPdfBookmarkModel::Role::Page)).toInt();
        };
        if (page(row) == page(row - 1)) {
            first = outline->index(row - 1, 0).data().toString();
            second = outline->index(row, 0).data().toString();
        }
    }
    ASSERT_FALSE(second.isEmpty()) << "no two chapters start on one page";
    QScrollBar* bar = controller.pdfView()->verticalScrollBar();
    ASSERT_TRUE(controller.selectTopic(first));
    // The wait lets the deferred second scroll run.
    QTest::qWait(50);
    const int firstTop = bar->value();
    ASSERT_TRUE(controller.selectTopic(second));
    // The later heading must land more than 20 pixels lower; the value is polled because the
    // scroll repeats after layout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > firstTop + 20; }, 2000))
        << bar->value() << " after " << firstTop;
}
