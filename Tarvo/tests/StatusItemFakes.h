// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Tarvo/StatusItem/SyncEngine.h>
#include <Tarvo/StatusItem/TrayIcon.h>

#include <QIcon>

// A tray that shows nothing and remembers what it was given.
class FakeTrayIcon : public tarvo::app::TrayIcon {
public:
    bool available = true;
    QRect trayGeometry;
    // Counts every setIcon call, including one that passes the icon already held, so a test can
    // tell how often the icon was set and not only what it shows.
    int iconChanges = 0;
    QIcon icon;
    QString toolTip;
    QMenu* menu = nullptr;

    bool isAvailable() const override { return available; }
    QRect geometry() const override { return trayGeometry; }
    void setIcon(const QIcon& newIcon) override {
        ++iconChanges;
        icon = newIcon;
    }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setContextMenu(QMenu* newMenu) override { menu = newMenu; }
    void show() override {}
    void click() { emit clicked(); }
    // The new state is stored before availabilityChanged is emitted, so a handler that asks
    // isAvailable during the signal already gets the new value.
    void setAvailable(bool now) {
        available = now;
        emit availabilityChanged(now);
    }
};

// An engine with settable answers. Access requests are answered at once with `grantAccess`
// (which also authorises), refreshes run their completion at once.
class FakeSyncEngine : public tarvo::app::SyncEngine {
public:
    tarvo::AuthorizationStatus status = tarvo::AuthorizationStatus::authorized;
    bool grantAccess = true;
    int total = 0;
    int overdue = 0;
    int accessRequests = 0;
    int forcedRefreshes = 0;

    tarvo::AuthorizationStatus authorizationStatus() const override { return status; }
    // Answers at once, inside the call. With grantAccess set, the status becomes authorized before
    // the completion runs, so code reacting to the completion reads the authorised state. A
    // refusal leaves the status as it was. The completion always gets a null second argument.
    void requestAccess(tarvo::CalendarIO::AccessCompletion completion) override {
        ++accessRequests;
        if (grantAccess)
            status = tarvo::AuthorizationStatus::authorized;
        completion(grantAccess, nullptr);
    }
    void refresh(bool force, tarvo::CalendarIO::Completion completion) override {
        // Only forced refreshes are counted. The completion may be empty, so it is checked before
        // it is run at once.
        forcedRefreshes += force ? 1 : 0;
        if (completion)
            completion();
    }
    int totalTaskCount() const override { return total; }
    int overdueTaskCount() const override { return overdue; }
};
