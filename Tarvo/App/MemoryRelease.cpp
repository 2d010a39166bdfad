// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryRelease.h"

#include <BraxCore/Dispatch.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo::app {

namespace {

// Long enough that the work's last frees are done, short enough that the memory goes while the
// user still looks.
constexpr int kDelayMs = 1000;
// Twice glibc's starting bound; set, it no longer rises.
constexpr int kLargeBlock = 256 * 1024;

} // namespace

MemoryRelease::MemoryRelease(QObject* parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [] {
#if defined(__GLIBC__)
        // Off the main thread: it walks every arena, which takes some milliseconds at 100 MB.
        brax::dispatchGlobal([] { malloc_trim(0); });
#endif
    });
}

void MemoryRelease::keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void MemoryRelease::schedule() {
    // Not restarted while it runs: a steady stream of commands still releases once a second.
    if (!m_timer.isActive())
        m_timer.start();
}

} // namespace tarvo::app
