// SPDX-License-Identifier: GPL-3.0-or-later
#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>
#include <BraxCore/NotificationCenter.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace brax;

// The observer with no sender hears both "X.Changed" posts, so any becomes 2. The one bound to &a
// hears only the first, so fromA becomes 1. "Y.Changed" reaches neither. After t1 is removed, the
// next post from &a raises only fromA, to 2.
TEST(NotificationCenter, DeliversByNameAndSenderAndStopsAfterRemoval) {
    NotificationCenter center;
    int any = 0, fromA = 0;
    int a = 0, b = 0;
    auto t1 = center.addObserver("X.Changed", [&](const Notification&) { ++any; });
    // This observer's token is discarded, so it stays registered for the rest of the test.
    center.addObserver(
        "X.Changed", [&](const Notification& n) { fromA += n.object == &a; }, &a);
    center.post("X.Changed", &a);
    center.post("X.Changed", &b);
    center.post("Y.Changed", &a);
    EXPECT_EQ(any, 2);
    EXPECT_EQ(fromA, 1);
    center.removeObserver(t1);
    center.post("X.Changed", &a);
    EXPECT_EQ(any, 2);
    EXPECT_EQ(fromA, 2);
}

TEST(NotificationCenter, HandlerMayRemoveItselfWhileBeingCalled) {
    NotificationCenter center;
    int calls = 0;
    NotificationCenter::Token token = 0;
    // The lambda captures token by reference, so it reads the real token that is assigned here
    // before any post.
    token = center.addObserver("N", [&](const Notification&) {
        ++calls;
        center.removeObserver(token);
    });
    center.post("N");
    // The second post finds no observer left, so calls stays at 1.
    center.post("N");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, ObserverGuardRemovesOnDestruction) {
    NotificationCenter center;
    int calls = 0;
    {
        // The guard holds the token and removes the observer when this block ends, so only the
        // first post is counted.
        ObserverGuard guard(center, center.addObserver("N", [&](const Notification&) { ++calls; }));
        center.post("N");
    }
    center.post("N");
    EXPECT_EQ(calls, 1);
}

TEST(UserDefaults, RegisteredDefaultsAnswerUntilAValueIsWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.conf");
    {
        UserDefaults defaults(file);
        defaults.registerDefaults(
            {{"ViewMode", 1}, {"ShowListHeaders", true}, {"DefaultListId", ""}});
        // Registered defaults answer their keys. A key that was never registered reads as false
        // and as an invalid QVariant.
        EXPECT_EQ(defaults.integer("ViewMode"), 1);
        EXPECT_TRUE(defaults.boolValue("ShowListHeaders"));
        EXPECT_FALSE(defaults.boolValue("NeverRegistered"));
        EXPECT_FALSE(defaults.value("NeverRegistered").isValid());
        defaults.set("ShowListHeaders", false);
        defaults.set("WindowWidth", 412.5);
        EXPECT_FALSE(defaults.boolValue("ShowListHeaders"));
        defaults.remove("ViewMode");
        // Removing a key that has a registered default falls back to that default, 1.
        EXPECT_EQ(defaults.integer("ViewMode"), 1);
    }
    // A new instance on the same file sees the values written by the first one, so they persist
    // beyond the object that wrote them.
    UserDefaults reopened(file);
    EXPECT_FALSE(reopened.boolValue("ShowListHeaders"));
    EXPECT_DOUBLE_EQ(reopened.doubleValue("WindowWidth"), 412.5);
    // integer truncates 412.5 to 412.
    EXPECT_EQ(reopened.integer("WindowWidth"), 412);
}

TEST(UserDefaults, ValuesOfTheWrongTypeReadAsTheirDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.conf");
    {
        QFile edited(file);
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write("[General]\nViewMode=wide\nShowListHeaders=maybe\nHideEmptyLists=yes\n"
                     "WindowWidth=400.5\nSortMode=\nColorizeTaskTitles=0\n");
    }
    // Values in the file that do not parse as their default's type read as the default: "wide"
    // gives 1, "maybe" gives true, and the empty SortMode gives 2. Values that do parse win: "yes"
    // reads true, "0" reads false, and 400.5 as an integer reads 400.
    UserDefaults defaults(file);
    defaults.registerDefaults({{"ViewMode", 1},
                               {"ShowListHeaders", true},
                               {"HideEmptyLists", false},
                               {"WindowWidth", 381},
                               {"SortMode", 2},
                               {"ColorizeTaskTitles", true}});
    EXPECT_EQ(defaults.integer("ViewMode"), 1);
    EXPECT_TRUE(defaults.boolValue("ShowListHeaders"));
    EXPECT_TRUE(defaults.boolValue("HideEmptyLists"));
    EXPECT_EQ(defaults.integer("WindowWidth"), 400);
    EXPECT_EQ(defaults.integer("SortMode"), 2);
    EXPECT_FALSE(defaults.boolValue("ColorizeTaskTitles"));
    // Read as an integer, the Boolean default true gives 1.
    EXPECT_EQ(defaults.integer("ShowListHeaders"), 1);
}

TEST(UserDefaults, ObserversSeeOnlyTheirKey) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("s.conf"));
    std::vector<QVariant> seen;
    // Only the two LaunchAtLogin writes made while the observer is registered reach the handler.
    // The LaunchCount write and the write after removal do not.
    auto token = defaults.observe("LaunchAtLogin",
                                  [&](const QString&, const QVariant& v) { seen.push_back(v); });
    defaults.set("LaunchAtLogin", true);
    defaults.set("LaunchCount", 3);
    defaults.set("LaunchAtLogin", false);
    defaults.removeObserver(token);
    defaults.set("LaunchAtLogin", true);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].toBool());
    EXPECT_FALSE(seen[1].toBool());
}

TEST(Log, CategoriesCarryTheApplicationId) {
    EXPECT_STREQ(logCategory("UI").categoryName(), "org.tarvo.Tarvo.UI");
    // The same name returns the same object both times, so each category is created once and then
    // reused.
    EXPECT_EQ(&logCategory("UI"), &logCategory("UI"));
}

TEST(Dispatch, BackgroundWorkHandsBackToTheMainThread) {
    QEventLoop loop;
    std::atomic<bool> ranInBackground{false};
    bool ranOnMain = false;
    // The outer block must run off the main thread and the inner one on it. The nested
    // dispatchMain only runs once the event loop below turns.
    dispatchGlobal([&] {
        ranInBackground = !isMainThread();
        dispatchMain([&] {
            ranOnMain = isMainThread();
            loop.quit();
        });
    });
    // A five-second timer ends the loop if the main-thread block never arrives, so the test fails
    // instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(ranInBackground);
    EXPECT_TRUE(ranOnMain);
}

TEST(NotificationCenter, RemovalWaitsForACallUnderWayOnAnotherThread) {
    NotificationCenter center;
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    // removeObserver must block until the handler running on poster finishes its 100 ms sleep. A
    // post made afterwards must not call the handler again.
    const auto token = center.addObserver("Slow", [&](const Notification&) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    std::thread poster([&] { center.post("Slow"); });
    // Spins until the handler has started, so the removal really happens during the call.
    while (!entered)
        std::this_thread::yield();
    center.removeObserver(token);
    EXPECT_TRUE(finished) << "the handler was still running after its removal";
    poster.join();
    finished = false;
    center.post("Slow");
    EXPECT_FALSE(finished);
}
