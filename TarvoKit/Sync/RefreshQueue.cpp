// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefreshQueue.h"

#include <QMetaObject>

#include <memory>

namespace tarvo {

RefreshQueue::RefreshQueue() {
    m_thread.setObjectName(QStringLiteral("CalendarIO refresh"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

RefreshQueue::~RefreshQueue() {
    stop();
    delete m_context;
}

void RefreshQueue::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
    }
    m_thread.quit();
    m_thread.wait();
}

void RefreshQueue::enqueue(Job job) {
    ++m_pending;
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (!m_running) {
        m_running = true;
        startNext();
    }
}

void RefreshQueue::runOnThread(std::function<void()> work) {
    QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

// Called with the mutex held and a job queued.
void RefreshQueue::startNext() {
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    QMetaObject::invokeMethod(
        m_context,
        [this, job = std::move(job)] {
            // A job that forgets to call done would stall the queue; one that calls it twice
            // would start two jobs at once: `done` acts once.
            auto called = std::make_shared<std::atomic<bool>>(false);
            job([this, called] {
                if (!called->exchange(true))
                    finished();
            });
        },
        Qt::QueuedConnection);
}

void RefreshQueue::finished() {
    {
        std::lock_guard lock(m_mutex);
        if (m_jobs.empty())
            m_running = false;
        else
            startNext();
    }
    --m_pending;
}

} // namespace tarvo
