// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/NotificationCenter.h>

#include <QObject>
#include <QTimer>

#include <functional>

namespace tarvo::app {

class MainViewModel;

// Keeps an open panel current with the store. What the application itself writes through the
// sync engine (a task added from the command line or by another application through the bus,
// quick entry, Complete on a reminder) is in the engine's cache at once, and the rows take it at
// once. A change another program makes in the store is read again by a refresh queued behind
// any refresh under way, so that a change arriving during a refresh is not lost. Neither touches
// the rows while the user is busy with them (an editor open, a drag, a menu or a dialog up): the
// change waits and shows as soon as the user is done.
class PanelStoreFollower : public QObject {
    Q_OBJECT
public:
    PanelStoreFollower(MainViewModel& model, std::function<bool()> isBusy,
                       QObject* parent = nullptr);
    ~PanelStoreFollower() override;

    // Follows while the panel is shown; a panel fetches anew each time it shows.
    void setActive(bool active);
    // True while a change waits for the user to be done with the rows.
    bool hasWaitingChanges() const { return m_tasksChanged || m_storeChanged; }

private:
    void tasksChanged();
    void storeChanged();
    void catchUp();

    MainViewModel& m_model;
    std::function<bool()> m_isBusy;
    bool m_active = false;
    bool m_tasksChanged = false;
    bool m_storeChanged = false;
    QTimer m_retry;
    brax::ObserverGuard m_refreshedObserver;
    brax::ObserverGuard m_storeChangedObserver;
    brax::ObserverGuard m_outsideChangeObserver;
};

} // namespace tarvo::app
