// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace tarvo {

// Runs refreshes one at a time on a thread of its own, so that a refresh waiting for its turn
// never occupies a thread of the shared pool (which painting and other work depend on). A job
// gets a `done` function that it calls once, from any thread, when it has finished, possibly
// after work it handed to other threads; the next job starts only then.
class RefreshQueue {
public:
    using Done = std::function<void()>;
    using Job = std::function<void(Done done)>;

    RefreshQueue();
    // Stops the thread; jobs not yet started are dropped. Drain first to let them finish.
    ~RefreshQueue();
    RefreshQueue(const RefreshQueue&) = delete;
    RefreshQueue& operator=(const RefreshQueue&) = delete;

    // Stops the thread as the destructor does; no job runs afterwards.
    void stop();

    void enqueue(Job job);
    // Runs more work of the job under way on the queue's thread (the job keeps its turn).
    void runOnThread(std::function<void()> work);
    // Jobs queued or running.
    int pendingCount() const { return m_pending; }
    // The thread the jobs run on.
    QThread* thread() { return &m_thread; }

private:
    void startNext();
    void finished();

    QThread m_thread;
    QObject* m_context = nullptr;
    std::mutex m_mutex;
    std::deque<Job> m_jobs;
    bool m_running = false;
    std::atomic<int> m_pending{0};
};

} // namespace tarvo
