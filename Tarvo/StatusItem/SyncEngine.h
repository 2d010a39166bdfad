// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

namespace tarvo::app {

// The part of the sync engine that the tray item and the access request use. shared() passes
// every call to tarvo::CalendarIO::shared(); tests put a double in its place.
class SyncEngine {
public:
    virtual ~SyncEngine() = default;

    // The adapter over the shared engine (created on its first call).
    static SyncEngine& shared();

    virtual AuthorizationStatus authorizationStatus() const = 0;
    // The completion may run on any thread.
    virtual void requestAccess(CalendarIO::AccessCompletion completion) = 0;
    // The completion runs on the main thread, and only when a refresh ran.
    virtual void refresh(bool force, CalendarIO::Completion completion) = 0;
    virtual int totalTaskCount() const = 0;
    virtual int overdueTaskCount() const = 0;
};

} // namespace tarvo::app
