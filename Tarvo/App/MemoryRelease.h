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

    // Once, at the start of a long-running process: blocks of 256 KiB and more (a listing's
    // text, a refresh's tables) get pages of their own, which go back to the system when they
    // are freed. glibc otherwise raises that bound to the largest block freed so far, after
    // which such blocks are carved from the heaps and leave them fragmented.
    static void keepLargeBlocksApart();

    // Releases the free memory a second from now, on a thread of the shared pool; during a
    // burst of work at most once a second.
    void schedule();

private:
    QTimer m_timer;
};

} // namespace tarvo::app
