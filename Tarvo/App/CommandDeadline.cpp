// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandDeadline.h"

#include <QCoreApplication>

#include <QtGlobal>

namespace tarvo::app {

CommandDeadline::CommandDeadline(std::chrono::milliseconds limit,
                                 std::function<int()> writesStarted, Expired expired)
    : m_limit(limit)
    , m_writesStarted(std::move(writesStarted))
    , m_writesBefore(m_writesStarted ? m_writesStarted() : 0)
    , m_expired(std::move(expired)) {
    // The thread is started last, once every member that watch() reads is set.
    m_thread = std::thread([this] { watch(); });
}

CommandDeadline::~CommandDeadline() {
    {
        std::lock_guard lock(m_mutex);
        State waiting = State::waiting;
        // The state becomes answered only while it is still waiting, so an expired state stays
        // expired.
        m_state.compare_exchange_strong(waiting, State::answered);
    }
    m_stopped.notify_all();
    // When the expired callback destroys the deadline on the deadline's own thread, joining itself
    // is not possible, so the thread is detached instead.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

bool CommandDeadline::answer() {
    State waiting = State::waiting;
    {
        std::lock_guard lock(m_mutex);
        if (!m_state.compare_exchange_strong(waiting, State::answered))
            return waiting == State::answered;
    }
    m_stopped.notify_all();
    return true;
}

void CommandDeadline::watch() {
    {
        std::unique_lock lock(m_mutex);
        // The predicate is true as soon as answer() or the destructor has moved the state, which
        // also covers spurious wakeups.
        if (m_stopped.wait_for(lock, m_limit, [this] { return m_state != State::waiting; }))
            return;
        // The state is set under the mutex that answer() holds, so only one of the two sides can
        // win.
        m_state = State::expired;
    }
    const bool mayHaveWritten = m_writesStarted && m_writesStarted() != m_writesBefore;
    // A limit of 60000 ms reads as "60", and 1500 ms reads as "1.5".
    const QString limit = QString::number(double(m_limit.count()) / 1000.0);
    if (mayHaveWritten) {
        m_expired(3,
                  QCoreApplication::translate(
                      "CommandDeadline", "tarvo: the task store did not answer within %1 s; check "
                                         "with 'tarvo list' whether the change was made\n")
                      .arg(limit));
    } else {
        m_expired(1, QCoreApplication::translate(
                         "CommandDeadline",
                         "tarvo: the task store did not answer within %1 s; nothing "
                         "was changed\n")
                         .arg(limit));
    }
}

std::chrono::milliseconds CommandDeadline::defaultLimit() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("TARVO_STORE_TIMEOUT_MS", &ok);
    // A value that is missing, not a number, zero or negative falls back to 60000 ms.
    return std::chrono::milliseconds(ok && fromEnvironment > 0 ? fromEnvironment : 60000);
}

} // namespace tarvo::app
