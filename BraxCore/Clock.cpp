// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <mutex>

namespace brax {
namespace {

// The mutex is a function-local static, so it is built on first use and is ready whichever static
// code calls now() first.
std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<QDateTime()>& clockSource() {
    static std::function<QDateTime()> source;
    return source;
}

} // namespace

QDateTime Clock::now() {
    // The source is copied under the lock and called after it is released, so a source that itself
    // calls setSource() cannot deadlock.
    std::function<QDateTime()> source;
    {
        std::lock_guard lock(clockMutex());
        source = clockSource();
    }
    // A set source's answer is converted to local time, so a UTC moment given by a test comes back
    // as local.
    return source ? source().toLocalTime() : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime& moment) {
    setSource([moment] { return moment; });
}

void Clock::setSource(std::function<QDateTime()> source) {
    std::lock_guard lock(clockMutex());
    clockSource() = std::move(source);
}

void Clock::reset() {
    setSource({});
}

} // namespace brax
