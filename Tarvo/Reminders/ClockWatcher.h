// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarvo::app {

// Tells when the calendar day changes, when the wall clock or the time zone is set, and when the
// machine wakes from sleep, without waking the process in between: one kernel timer at the next
// local midnight that the kernel also cancels when the clock is set, and the session manager's
// sleep signal on the system bus.
class ClockWatcher : public QObject {
    Q_OBJECT
public:
    explicit ClockWatcher(QObject* parent = nullptr);
    ~ClockWatcher() override;

signals:
    // Local midnight passed.
    void dayChanged();
    // The wall clock or the time zone was set.
    void clockChanged();
    // The machine woke from sleep.
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);
    void timeZoneSettingsChanged();

private:
    void armForNextMidnight();
    void timerReady();

    int m_timerFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tarvo::app
