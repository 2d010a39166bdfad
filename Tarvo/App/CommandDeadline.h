// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarvo::app {

// Bounds how long a command waits for the task store. A store that never answers (a folder on
// a network share that hangs, a desktop task store that does not reply) would otherwise hold the
// command for ever, wherever it waits: in the event loop for a fetch, or in a read or write that
// blocks the main thread. The deadline counts on a thread of its own, so it expires either way.
//
// Whoever answers first wins: the command (through answer()) or the deadline, which then
// answers for it with status 1 and "nothing was changed" when no write was handed to the store
// yet, or with the outcome-unknown status 3 when one may have been.
class CommandDeadline {
public:
    // Called once, on the deadline's own thread, when the time is up before the command
    // answered: the exit status and the line to show.
    using Expired = std::function<void(int status, const QString& message)>;

    // `writesStarted` tells how many writes were handed to the store so far; the count when the
    // deadline starts is the command's baseline.
    CommandDeadline(std::chrono::milliseconds limit, std::function<int()> writesStarted,
                    Expired expired);
    ~CommandDeadline();
    CommandDeadline(const CommandDeadline&) = delete;
    CommandDeadline& operator=(const CommandDeadline&) = delete;

    // For the command about to answer: true when it may (the deadline stops), false when the
    // deadline has answered already.
    bool answer();
    // True once the deadline has answered: the command must then change nothing more.
    bool hasExpired() const { return m_state == State::expired; }

    // 60 s, or the milliseconds in TARVO_STORE_TIMEOUT_MS (for tests of a store that hangs).
    static std::chrono::milliseconds defaultLimit();

private:
    enum class State { waiting, answered, expired };

    void watch();

    const std::chrono::milliseconds m_limit;
    std::function<int()> m_writesStarted;
    const int m_writesBefore;
    Expired m_expired;
    std::atomic<State> m_state{State::waiting};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::thread m_thread;
};

} // namespace tarvo::app
