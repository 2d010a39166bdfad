// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncScheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>

#include <algorithm>

namespace tarvo::app {

// The state used on the worker thread is held by a shared_ptr, so lambdas queued there keep it
// alive after the scheduler is gone. The worker has no parent because a QObject with a parent
// cannot be moved to another thread.
SyncScheduler::SyncScheduler(OpenService open, Timing timing, QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<WorkerState>())
    , m_timing(timing)
    , m_thread(new QThread)
    , m_worker(new QObject) {
    m_state->open = std::move(open);
    m_thread->setObjectName(QStringLiteral("Account sync"));
    // Work queued to m_worker through invokeMethod runs on this thread, so the service is opened,
    // used and reset on one thread.
    m_worker->moveToThread(m_thread);
    m_thread->start();
    m_changeTimer.setSingleShot(true);
    m_retryTimer.setSingleShot(true);
    // The interval tick is skipped while a retry is pending, because the retry timer drives syncs
    // then.
    connect(&m_intervalTimer, &QTimer::timeout, this, [this] {
        if (!m_waitingForServer)
            runSync();
    });
    connect(&m_changeTimer, &QTimer::timeout, this, &SyncScheduler::runSync);
    connect(&m_retryTimer, &QTimer::timeout, this, &SyncScheduler::runSync);
    // A change in the root itself may add a list folder, so new subfolders are watched before the
    // sync is scheduled.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        if (path == m_root)
            watchListFolders();
        localChange();
    });
}

SyncScheduler::~SyncScheduler() {
    // The service goes with the thread it was made on; a sync under way finishes first, unless
    // the server keeps it waiting, in which case the process ends with it (a sync stopped at any
    // point loses nothing).
    QMetaObject::invokeMethod(m_worker, [state = m_state, thread = m_thread] {
        state->service.reset();
        thread->quit();
    });
    // If the thread has not ended after 5 seconds, the worker and thread are left allocated,
    // because a QThread must not be deleted while it is running.
    if (m_thread->wait(5000)) {
        delete m_worker;
        delete m_thread;
    }
}

void SyncScheduler::start() {
    // The first sync goes through the change timer, so a local change before then finds the timer
    // active and adds no second sync.
    m_changeTimer.start(m_timing.startDelayMs);
    m_intervalTimer.start(m_timing.intervalMs);
}

void SyncScheduler::watchFolder(const QString& root) {
    // cleanPath makes the root match the paths that directoryChanged reports; for example, "/a/b/"
    // becomes "/a/b".
    m_root = QDir::cleanPath(root);
    if (QDir(m_root).exists())
        m_watcher.addPath(m_root);
    watchListFolders();
}

void SyncScheduler::watchListFolders() {
    if (m_root.isEmpty())
        return;
    // The root is added again if the watcher no longer lists it and it exists.
    if (!m_watcher.directories().contains(m_root) && QDir(m_root).exists())
        m_watcher.addPath(m_root);
    QStringList folders;
    // Only direct subfolders are watched, not deeper levels.
    for (const QString& name : QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = m_root + u'/' + name;
        if (!m_watcher.directories().contains(folder))
            folders << folder;
    }
    if (!folders.isEmpty())
        m_watcher.addPaths(folders);
}

// Stopping the delayed sync keeps it from running again right after this one.
void SyncScheduler::syncNow() {
    m_changeTimer.stop();
    runSync();
}

void SyncScheduler::localChange() {
    // During a sync the change is only remembered, and finished() schedules another sync for it.
    if (m_syncing) {
        m_changePending = true;
        return;
    }
    // While the server cannot be reached the retry takes the change along.
    if (m_waitingForServer || m_changeTimer.isActive())
        return;
    // A change that arrives while the timer is already running adds nothing, so a burst of file
    // events collapses into one sync, changeDelayMs after the first.
    m_changeTimer.start(m_timing.changeDelayMs);
}

void SyncScheduler::perform(std::function<void(AccountService*, const QString&)> work) {
    QMetaObject::invokeMethod(m_worker, [state = m_state, work = std::move(work)] {
        // Opening is tried only once: after a failure, openError stays set, and every later work
        // item gets a null service with that message.
        if (!state->service && state->openError.isEmpty()) {
            try {
                state->service = state->open();
            } catch (const std::exception& error) {
                state->openError = QString::fromUtf8(error.what());
            }
        }
        work(state->service.get(), state->openError);
    });
}

void SyncScheduler::runSync() {
    if (m_syncing) {
        m_changePending = true;
        return;
    }
    m_syncing = true;
    m_changePending = false;
    m_retryTimer.stop();
    emit syncStarted();
    // The QPointer covers the case where the scheduler is destroyed while the worker runs; the
    // results are posted to qApp's thread, where self is checked before use.
    perform([self = QPointer<SyncScheduler>(this)](AccountService* service, const QString& error) {
        std::vector<SyncSummary> results;
        if (service) {
            try {
                results = service->syncAll();
            } catch (const std::exception& failure) {
                // A failure becomes one summary that carries only the error, so finished() always
                // receives at least one result.
                results.push_back({});
                results.back().error = QString::fromUtf8(failure.what());
            }
        } else {
            results.push_back({});
            results.back().error = error;
        }
        QMetaObject::invokeMethod(qApp, [self, results = std::move(results)]() mutable {
            if (self)
                self->finished(std::move(results));
        });
    });
}

void SyncScheduler::finished(std::vector<SyncSummary> results) {
    m_syncing = false;
    m_lastResults = std::move(results);
    // A single offline summary puts the scheduler into retry mode.
    m_waitingForServer = std::any_of(m_lastResults.begin(), m_lastResults.end(),
                                     [](const SyncSummary& summary) { return summary.offline; });
    if (m_waitingForServer) {
        // The wait doubles up to intervalMs; for example, with firstRetryMs 5000 and intervalMs
        // 60000 the waits are 5, 10, 20, 40, 60 and then 60 seconds.
        m_retryMs =
            m_retryMs == 0 ? m_timing.firstRetryMs : std::min(2 * m_retryMs, m_timing.intervalMs);
        m_retryTimer.start(m_retryMs);
    } else {
        m_retryMs = 0;
        // A successful sync with pending changes starts one more delayed sync; while offline, the
        // retry covers those changes instead.
        if (m_changePending) {
            m_changePending = false;
            m_changeTimer.start(m_timing.changeDelayMs);
        }
    }
    emit syncFinished();
}

} // namespace tarvo::app
