// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace brax {

// The main queue: runs `work` on the main thread's event loop, after the current event.
void dispatchMain(std::function<void()> work);

// Runs `work` on the main queue after `milliseconds`.
void dispatchMainAfter(int milliseconds, std::function<void()> work);

// A global (background) queue: runs `work` on the shared thread pool.
void dispatchGlobal(std::function<void()> work);

// True on the thread of the application object.
bool isMainThread();

} // namespace brax
