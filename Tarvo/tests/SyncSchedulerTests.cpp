// SPDX-License-Identifier: GPL-3.0-or-later
// When the tray application syncs: at start, after changes (coalesced), and with growing waits
// while the server cannot be reached.
#include "Tarvo/Accounts/SyncScheduler.h"

#include <WaitUntil.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

using namespace tarvo;
using namespace tarvo::app;

namespace {

// Counts the syncs; answers "offline" while told to.
class CountingService : public AccountService {
public:
    // Holds references to the fixture's counters, so every service the scheduler's factory makes
    // reports into the same two atomics, and none may outlive the fixture.
    CountingService(std::atomic<int>& syncs, std::atomic<bool>& offline)
        : m_syncs(syncs)
        , m_offline(offline) {}
    AccountSummary addAccount(const QString&, const QString&, const QString&) override {
        return {};
    }
    std::vector<AccountSummary> accounts() override { return {}; }
    void removeAccount(const QString&, bool) override {}
    SyncSummary moveList(const QString&, const QString&) override { return {}; }
    // Each call counts as one sync and yields one summary. While offline is set, the summary is
    // marked offline with an error, which the tests expect to make the scheduler wait for the
    // server.
    std::vector<SyncSummary> syncAll() override {
        ++m_syncs;
        SyncSummary summary;
        summary.account = QStringLiteral("me@server");
        if (m_offline) {
            summary.offline = true;
            summary.error = QStringLiteral("Could not reach server");
        }
        return {summary};
    }

private:
    std::atomic<int>& m_syncs;
    std::atomic<bool>& m_offline;
};

class SyncSchedulerTest : public ::testing::Test {
protected:
    // Short delays keep the tests fast. The one-hour interval is far beyond any wait here, so no
    // periodic sync can be mistaken for one under test.
    SyncScheduler::Timing timing() const {
        SyncScheduler::Timing t;
        t.startDelayMs = 10;
        t.intervalMs = 60 * 60 * 1000;
        t.changeDelayMs = 150;
        t.firstRetryMs = 300;
        return t;
    }
    std::unique_ptr<SyncScheduler> makeScheduler() {
        return std::make_unique<SyncScheduler>(
            [this] { return std::make_unique<CountingService>(syncs, offline); }, timing());
    }
    // Lets the event loop run for `milliseconds`. The scheduler's waits are timers: a sync that
    // does not come shows only as time passing without it.
    static void pass(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        // The timeout is a second longer than the span, so the wait ends because the time has
        // passed, not because it gave up.
        waitUntil([&] { return timer.elapsed() >= milliseconds; }, milliseconds + 1000);
    }

    std::atomic<int> syncs{0};
    std::atomic<bool> offline{false};
};

} // namespace

TEST_F(SyncSchedulerTest, SyncsAtStartAndOnceForABurstOfChanges) {
    auto scheduler = makeScheduler();
    scheduler->start();
    ASSERT_TRUE(waitUntil([&] { return syncs == 1; }, 5000));
    // Waits 50 ms after the start sync, so the burst below is not folded into it.
    pass(50);
    // Five calls inside the 150 ms change delay must coalesce into a single sync.
    for (int i = 0; i < 5; ++i)
        scheduler->localChange();
    ASSERT_TRUE(waitUntil([&] { return syncs == 2; }, 5000));
    // 400 ms is well past the change delay, so a second sync from the same burst would have come
    // by now.
    pass(400);
    EXPECT_EQ(syncs, 2);
    EXPECT_FALSE(scheduler->isWaitingForServer());
}

TEST_F(SyncSchedulerTest, WaitsLongerEachTimeTheServerCannotBeReachedAndGoesOnWhenItAnswers) {
    offline = true;
    auto scheduler = makeScheduler();
    scheduler->start();
    // Waiting until the sync has also ended makes sure its offline result has been taken in before
    // the state is checked.
    ASSERT_TRUE(waitUntil([&] { return syncs == 1 && !scheduler->isSyncing(); }, 5000));
    EXPECT_TRUE(scheduler->isWaitingForServer());
    // A change waits for the retry instead of failing again at once.
    scheduler->localChange();
    // 200 ms is past the 150 ms change delay but short of the 300 ms first retry, so a sync by now
    // would mean the change did not wait.
    pass(200);
    EXPECT_EQ(syncs, 1);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return syncs == 2; }, 5000));
    // Measured from after the 200 ms pass, firstWait is only the rest of the first retry, so
    // firstWait + 200 ms below stands for about the whole first wait.
    const qint64 firstWait = timer.elapsed();
    timer.restart();
    offline = false;
    ASSERT_TRUE(waitUntil([&] { return syncs == 3; }, 5000));
    EXPECT_GE(timer.elapsed(), firstWait + 200) << "the second wait is not longer";
    ASSERT_TRUE(waitUntil([&] { return !scheduler->isSyncing(); }, 5000));
    EXPECT_FALSE(scheduler->isWaitingForServer());
    EXPECT_EQ(scheduler->lastResults().front().error, QString());
}

TEST_F(SyncSchedulerTest, AChangeInTheTaskFolderStartsASync) {
    QTemporaryDir root;
    // The list folder exists before watchFolder is called; the later one is made only afterwards.
    QDir(root.path()).mkdir(QStringLiteral("list"));
    auto scheduler = makeScheduler();
    scheduler->watchFolder(root.path());
    QFile file(root.path() + QStringLiteral("/list/new.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(waitUntil([&] { return syncs == 1; }, 5000));
    // A list folder made later is watched too.
    QDir(root.path()).mkdir(QStringLiteral("later"));
    ASSERT_TRUE(waitUntil([&] { return syncs == 2 && !scheduler->isSyncing(); }, 5000));
    // 300 ms lets the new folder's own sync and the change delay go by, so the third sync can only
    // come from the file written in the new folder.
    pass(300);
    QFile later(root.path() + QStringLiteral("/later/new.ics"));
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.close();
    EXPECT_TRUE(waitUntil([&] { return syncs == 3; }, 5000));
}
