// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelStoreFollower.h"

#include "Tarvo/App/Defaults.h"

#include "MainViewModel.h"

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

namespace tarvo::app {
namespace {

// How often a change waiting for the user is tried again.
constexpr int kRetryIntervalMs = 200;

} // namespace

PanelStoreFollower::PanelStoreFollower(MainViewModel& model, std::function<bool()> isBusy,
                                       QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_isBusy(std::move(isBusy)) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &PanelStoreFollower::catchUp);

    // The notifications arrive on whichever thread posts them; the rows change on this one.
    auto& center = brax::NotificationCenter::defaultCenter();
    CalendarIO* engine = &m_model.calendarIO();
    const auto onThisThread = [this](void (PanelStoreFollower::*handler)()) {
        return [this, handler](const brax::Notification&) {
            QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection);
        };
    };
    m_refreshedObserver = brax::ObserverGuard(
        center, center.addObserver(QString::fromLatin1(CalendarIO::refreshedNotification),
                                   onThisThread(&PanelStoreFollower::tasksChanged), engine));
    m_storeChangedObserver = brax::ObserverGuard(
        center, center.addObserver(QString::fromLatin1(CalendarIO::storeChangedNotification),
                                   onThisThread(&PanelStoreFollower::tasksChanged), engine));
    m_outsideChangeObserver = brax::ObserverGuard(
        center, center.addObserver(QString::fromLatin1(EventStore::changedNotification),
                                   onThisThread(&PanelStoreFollower::storeChanged),
                                   static_cast<const EventStore*>(&engine->eventStore())));
}

PanelStoreFollower::~PanelStoreFollower() {
    // No handler runs after these return; calls already queued go with this object.
    m_refreshedObserver.reset();
    m_storeChangedObserver.reset();
    m_outsideChangeObserver.reset();
}

void PanelStoreFollower::setActive(bool active) {
    m_active = active;
    if (!active) {
        // The panel reads the tasks again when it shows.
        m_tasksChanged = false;
        m_storeChanged = false;
        m_retry.stop();
    }
}

void PanelStoreFollower::tasksChanged() {
    if (!m_active)
        return;
    m_tasksChanged = true;
    catchUp();
}

void PanelStoreFollower::storeChanged() {
    if (!m_active)
        return;
    m_storeChanged = true;
    catchUp();
}

void PanelStoreFollower::catchUp() {
    if (!m_active || !hasWaitingChanges())
        return;
    if (m_isBusy && m_isBusy()) {
        m_retry.start();
        return;
    }
    if (std::exchange(m_storeChanged, false)) {
        // The refresh announces itself when it is done; its tasks come in then.
        m_tasksChanged = false;
        m_model.calendarIO().fetchLatest(std::nullopt,
                                         m_model.defaults().boolValue(kShowCompletedTasks),
                                         [](const std::vector<Task*>&) {});
        return;
    }
    m_tasksChanged = false;
    m_model.takeEngineTasks();
}

} // namespace tarvo::app
