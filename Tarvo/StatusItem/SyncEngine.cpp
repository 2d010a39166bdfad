// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncEngine.h"

namespace tarvo::app {
namespace {

// Forwards each call to CalendarIO::shared() and keeps no state of its own.
class SharedCalendarIO final : public SyncEngine {
public:
    AuthorizationStatus authorizationStatus() const override {
        return CalendarIO::shared().authorizationStatus();
    }
    void requestAccess(CalendarIO::AccessCompletion completion) override {
        CalendarIO::shared().requestAccess(std::move(completion));
    }
    void refresh(bool force, CalendarIO::Completion completion) override {
        CalendarIO::shared().refresh(force, std::move(completion));
    }
    int totalTaskCount() const override { return CalendarIO::shared().totalTaskCount(); }
    int overdueTaskCount() const override { return CalendarIO::shared().overdueTaskCount(); }
};

} // namespace

SyncEngine& SyncEngine::shared() {
    // Built on the first call and kept for the rest of the program; C++ makes this first
    // construction thread-safe.
    static SharedCalendarIO engine;
    return engine;
}

} // namespace tarvo::app
