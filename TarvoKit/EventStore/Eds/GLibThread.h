// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GLib types only; include before any Qt header (GLib's headers use the word `signals`).
#include <glib.h>

#include <functional>
#include <future>
#include <thread>

namespace tarvo::eds {

// A thread of its own that runs a GLib main loop on a private main context. Objects of the
// Evolution Data Server client libraries deliver their signals on the context they were created
// on, so they are created here and their signals arrive on this thread; Qt's own event loop is
// left alone.
class GLibThread {
public:
    GLibThread();
    // Runs the work queued so far, then stops the loop and joins the thread.
    ~GLibThread();
    // The same, ahead of the destructor: an owner whose signal handlers point at members it is
    // about to free stops the thread first, so that no signal still queued on the context can
    // reach them. Nothing may be posted afterwards.
    void stop();
    GLibThread(const GLibThread&) = delete;
    GLibThread& operator=(const GLibThread&) = delete;

    GMainContext* context() const { return m_context; }
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

    // Queues `work` on the thread.
    void post(std::function<void()> work);
    // Runs `work` on the thread and waits for its result (at once when called there).
    template <class Work>
    auto call(Work work) -> decltype(work()) {
        if (isCurrent())
            return work();
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        post([&task] { task(); });
        return result.get();
    }
    // Calls `work` on the thread after `milliseconds`.
    void postDelayed(unsigned milliseconds, std::function<void()> work);

private:
    GMainContext* m_context;
    GMainLoop* m_loop;
    std::thread m_thread;
};

} // namespace tarvo::eds
