// SPDX-License-Identifier: GPL-3.0-or-later
#include <Helvane/Helvane.h>
#include <Helvane/HelvaneViewController.h>

#include <QApplication>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPointer>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace helvane;

namespace {

QString selectedLabel(HelvaneViewController* controller) {
    const QModelIndex current = controller->sourceList()->selectionModel()->currentIndex();
    return current.data(int(QPdfBookmarkModel::Role::Title)).toString();
}

} // namespace

TEST(Helvane, WithoutAManualNothingOpens) {
    Helvane::shared().registerHelvane({});
    Helvane::shared().openTopic("Troubleshooting");
    ASSERT_NE(Helvane::shared().window(), nullptr);
    EXPECT_FALSE(Helvane::shared().window()->isVisible());
}

TEST(Helvane, OpensTopicsInOneWindowAndANewOneAfterClosing) {
    Helvane::shared().registerHelvane(QUrl::fromLocalFile(TARVO_MANUAL_PATH));
    Helvane::shared().openTopic("");
    QPointer<QWidget> first = Helvane::shared().window();
    auto* controller = qobject_cast<HelvaneViewController*>(first.data());
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(controller->document()->status(), QPdfDocument::Status::Ready);
    EXPECT_GE(controller->sourceList()->model()->rowCount(), 6);
    EXPECT_TRUE(selectedLabel(controller).isEmpty());

    Helvane::shared().openTopic("Troubleshooting");
    EXPECT_EQ(Helvane::shared().window(), first.data());
    EXPECT_EQ(selectedLabel(controller), "Troubleshooting");

    Helvane::shared().openTopic("No Such Chapter");
    EXPECT_EQ(selectedLabel(controller), "Troubleshooting");

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    Helvane::shared().openTopic("Quick Entry");
    auto* second = qobject_cast<HelvaneViewController*>(Helvane::shared().window());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(selectedLabel(second), "Quick Entry");
    second->close();
}
