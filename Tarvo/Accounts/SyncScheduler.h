// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/CalDav/AccountService.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace tarvo::app {

// The waits of a SyncScheduler (tests shorten them).
struct SyncTiming {
    int startDelayMs = 3000;
    int intervalMs = 5 * 60 * 1000;
    int changeDelayMs = 2000;
    int firstRetryMs = 15000;
};

// When the tray application syncs its accounts: soon after start, every five minutes, within
// two seconds after a change in the folder (several changes make one sync), and on "Sync now".
// While the server cannot be reached the automatic syncs wait, longer each time (up to the
// interval), and the changes go with the first sync that reaches it. Syncs and the other account
// operations run one at a time on a thread of the scheduler's own; results come back on the main
// thread.
class SyncScheduler : public QObject {
    Q_OBJECT
public:
    using Timing = SyncTiming;
    // Makes the accounts' service; called on the scheduler's thread, once. Throws when accounts
    // cannot be used (the syncs then report that).
    using OpenService = std::function<std::unique_ptr<AccountService>()>;

    explicit SyncScheduler(OpenService open, Timing timing = {}, QObject* parent = nullptr);
    ~SyncScheduler() override;

    void start();
    // Watches the task folder (its list folders too) for changes that other programs, or this
    // one, make.
    void watchFolder(const QString& root);
    void syncNow();
    void localChange();

    // Runs `work` on the scheduler's thread, after what was asked before; `service` is null
    // when accounts cannot be used. `work` answers on the main thread by itself (through
    // QMetaObject::invokeMethod on a QObject of the main thread).
    void perform(std::function<void(AccountService* service, const QString& error)> work);

    bool isSyncing() const { return m_syncing; }
    bool isWaitingForServer() const { return m_waitingForServer; }
    const std::vector<SyncSummary>& lastResults() const { return m_lastResults; }

signals:
    void syncStarted();
    void syncFinished();

private:
    void runSync();
    void finished(std::vector<SyncSummary> results);
    void watchListFolders();

    // What the scheduler's thread uses, kept alive by the work queued there.
    struct WorkerState {
        OpenService open;
        std::unique_ptr<AccountService> service;
        QString openError;
    };

    std::shared_ptr<WorkerState> m_state;
    Timing m_timing;
    QThread* m_thread;
    QObject* m_worker;
    QTimer m_intervalTimer;
    QTimer m_changeTimer;
    QTimer m_retryTimer;
    QFileSystemWatcher m_watcher;
    QString m_root;
    bool m_syncing = false;
    bool m_changePending = false;
    bool m_waitingForServer = false;
    int m_retryMs = 0;
    std::vector<SyncSummary> m_lastResults;
};

} // namespace tarvo::app
