// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

// Runs the event loop until `condition` holds or `milliseconds` pass; answers whether it held. The
// default time allows for a program started under the sanitizers on a busy machine.
// For a wait whose end the test does not require; otherwise ASSERT_WAIT_UNTIL / EXPECT_WAIT_UNTIL.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 20000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop until `condition` (an expression, evaluated again each turn) holds, and
// fails the test, naming the condition, when it does not within the time (milliseconds, 20000 when
// left out). ASSERT_ ends the test there, EXPECT_ lets it go on.
#define ASSERT_WAIT_UNTIL(condition, ...)                                                          \
    ASSERT_TRUE(                                                                                   \
        ::waitUntil([&] { return static_cast<bool>(condition); } __VA_OPT__(, ) __VA_ARGS__))      \
        << "timed out waiting until " #condition
#define EXPECT_WAIT_UNTIL(condition, ...)                                                          \
    EXPECT_TRUE(                                                                                   \
        ::waitUntil([&] { return static_cast<bool>(condition); } __VA_OPT__(, ) __VA_ARGS__))      \
        << "timed out waiting until " #condition
