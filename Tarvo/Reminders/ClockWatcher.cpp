// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockWatcher.h"

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>

#include <QDBusConnection>
#include <QDateTime>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("Reminders");
}

} // namespace

ClockWatcher::ClockWatcher(QObject* parent)
    : QObject(parent) {
    // The timer runs on the wall clock rather than the monotonic one, so it can be set to an
    // absolute local midnight. It is non-blocking, which lets timerReady read it without stalling.
    m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        // The descriptor becomes readable both when the timer expires and when a clock change
        // cancels it. Both cases end up in timerReady.
        m_notifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { timerReady(); });
        armForNextMidnight();
    } else {
        BRAX_LOG_ERROR(log()) << "Cannot watch the clock:" << strerror(errno);
    }

    // Without a system bus, sleep, wake-up and time-zone changes go unnoticed. Only the midnight
    // timer is left.
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        system.connect(QStringLiteral("org.freedesktop.login1"),
                       QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"),
                       QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        // Any property change on the time-date service counts as a clock change, not just a change
        // of time zone.
        system.connect(QStringLiteral("org.freedesktop.timedate1"),
                       QStringLiteral("/org/freedesktop/timedate1"),
                       QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("PropertiesChanged"), this, SLOT(timeZoneSettingsChanged()));
    }
}

ClockWatcher::~ClockWatcher() {
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

// The timer is always re-armed from the current local date. A midnight 86,400,250 ms after the
// epoch becomes 86,400 s plus 250,000,000 ns. CANCEL_ON_SET makes a later read fail with ECANCELED
// if the clock is set before then.
void ClockWatcher::armForNextMidnight() {
    const QDateTime midnight =
        QDateTime(QDateTime::currentDateTime().date().addDays(1), QTime(0, 0));
    const qint64 at = midnight.toMSecsSinceEpoch();
    itimerspec nextMidnight{};
    nextMidnight.it_value.tv_sec = static_cast<time_t>(at / 1000);
    nextMidnight.it_value.tv_nsec = static_cast<long>((at % 1000) * 1000000);
    if (::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &nextMidnight,
                          nullptr) != 0)
        BRAX_LOG_ERROR(log()) << "Cannot set the midnight timer:" << strerror(errno);
}

void ClockWatcher::timerReady() {
    std::uint64_t expirations = 0;
    const ssize_t read = ::read(m_timerFd, &expirations, sizeof expirations);
    // ECANCELED means the clock was set. Any other failure, such as EAGAIN on a spurious wake-up,
    // leaves the timer armed and emits nothing.
    const bool clockWasSet = read < 0 && errno == ECANCELED;
    if (read < 0 && !clockWasSet)
        return; // nothing to read after all
    // The timer is re-armed in both cases, because an expired or cancelled timer will not fire
    // again by itself.
    armForNextMidnight();
    if (clockWasSet) {
        BRAX_LOG_INFO(log()) << "The clock was set";
        emit clockChanged();
    }
    // Setting the clock may also move it to another day.
    emit dayChanged();
}

// The signal arrives with true before sleep and false after waking. Only waking re-arms the timer
// and emits resumed.
void ClockWatcher::prepareForSleep(bool sleeping) {
    if (sleeping)
        return;
    BRAX_LOG_INFO(log()) << "The machine woke up";
    armForNextMidnight();
    emit resumed();
}

// A new time zone moves local midnight, so the timer is re-armed before both signals go out.
void ClockWatcher::timeZoneSettingsChanged() {
    armForNextMidnight();
    emit clockChanged();
    emit dayChanged();
}

} // namespace tarvo::app
