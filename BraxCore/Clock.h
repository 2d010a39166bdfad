// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <functional>

namespace brax {

// The source of "now" for everything that depends on the current moment (due dates, overdue
// counts, creation timestamps). Production code reads the system clock; tests set a fixed moment
// or a function of their own.
class Clock {
public:
    // The current moment, in local time.
    static QDateTime now();

    // Makes now() answer `moment` until reset().
    static void setNow(const QDateTime& moment);
    // Makes now() call `source`; an empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);
    // Back to the system clock.
    static void reset();
};

} // namespace brax
