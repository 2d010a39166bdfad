// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace tarvo::app {

// Hands the memory the allocator keeps after large, short-lived work back to the system. A
// refresh of ten thousand tasks, or a command's listing of them, frees tens of megabytes at
// once; glibc keeps such freed pages in its arenas (one per thread that allocated them) for
// reuse, so without this the resident set of a long-running tray application only grows with
// its busiest moment. Main thread only.
class MemoryRelease : public QObject {
public:
    explicit MemoryRelease(QObject* parent = nullptr);

    // Releases the free memory a second from now, on a thread of the shared pool; during a
    // burst of work at most once a second.
    void schedule();

private:
    QTimer m_timer;
};

} // namespace tarvo::app
