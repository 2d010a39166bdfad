// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Tarvo/Notifications/UserNotificationCenter.h>

#include <TarvoKit/Reminders/ReminderPlanner.h>

#include <BraxCore/NotificationCenter.h>
#include <BraxCore/UserDefaults.h>

#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo {
class CalendarIO;
class EventStore;
class Task;
} // namespace tarvo

namespace tarvo::app {

// Reminds the user of tasks at their due time, from the running tray process: nothing else does
// on Linux. It reads the open reminders through a connection of its own to the event store
// (which also notices every write, the application's own included, and re-plans), keeps one
// timer for the next reminder moment, and records in the mirror up to which moment reminders
// were delivered, so that reminders missed while Tarvo was not running or the machine slept are
// shown once, at start-up or resume, and never again. More than three at once become one
// summary. Main thread.
class ReminderScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr const char* showNotificationsKey = "ShowDueNotifications";
    static constexpr const char* morningHourKey = "ReminderMorningHour";
    static constexpr int snoozeMinutes = 10;
    // Up to this many reminders falling due at once are shown one by one.
    static constexpr int maximumSingleNotifications = 3;

    ReminderScheduler(CalendarIO& engine, UserNotificationCenter& notifications,
                      brax::UserDefaults& defaults, brax::ManagedObjectContext& context,
                      QObject* parent = nullptr);
    ~ReminderScheduler() override;

    // Registers the settings' defaults ("ShowDueNotifications" true, "ReminderMorningHour" 9).
    static void registerDefaults(brax::UserDefaults& defaults);

    // Reads the reminders and delivers what is due, then waits for the next moment.
    void start();
    // Reads the reminders again (soon; requests coalesce) and re-plans.
    void reload();
    // The clock jumped, the zone changed or the machine woke up: delivers what fell due
    // meanwhile and sets the timer again.
    void clockChanged();

    // Saves the shared context after the delivery record or a task changed.
    std::function<void()> save;
    // Opens the panel on the task with this external identifier (empty: just the panel).
    std::function<void(const QString& reminderId)> openTask;
    // Shows an error to the user.
    std::function<void(const QString& message)> presentError;

    // For tests and the benchmark: the moment the timer waits for, and how many reminders are
    // planned.
    std::optional<QDateTime> nextReminderDate() const;
    std::size_t plannedCount() const { return m_items.size(); }
    bool isLoading() const { return m_loading; }

signals:
    // A plan was made after reading the reminders.
    void planned();

private:
    void read();
    void itemsRead(std::vector<ReminderItem> items, bool fresh = true);
    void logPlans(qint64 from);
    void deliverAndSchedule();
    void deliver(const std::vector<ReminderPlanner::Due>& due, qint64 now);
    void notificationAction(UserNotificationCenter::Id id, const QString& actionKey);
    // The task a notification is about: its reminder's identifier and place (ReminderItem).
    struct Reminded {
        QString id;
        QString place;
    };
    void withOpenTask(const Reminded& reminded, std::function<void(Task*)> work);
    void complete(const Reminded& reminded);
    void snooze(const Reminded& reminded);

    CalendarIO& m_engine;
    UserNotificationCenter& m_notifications;
    brax::UserDefaults& m_defaults;
    brax::ManagedObjectContext& m_context;
    std::shared_ptr<EventStore> m_store;

    std::vector<ReminderItem> m_items;
    // When the read that m_items came from started (none before the first), and when the read
    // under way did.
    std::optional<qint64> m_itemsReadAt;
    qint64 m_readStartedAt = 0;
    // Moments that the last read brought and the one before did not know, which passed while
    // they were not known yet (a reminder written a moment before it is due, read after the
    // delivery record moved past it): they are shown late, once.
    std::vector<ReminderPlanner::Due> m_catchUp;
    // The moments last planned, so that the log names each new one once.
    QSet<QPair<QString, qint64>> m_plannedMoments;
    QTimer m_timer;
    QTimer m_reloadDelay;
    bool m_loading = false;
    bool m_reloadAgain = false;
    bool m_started = false;
    std::optional<qint64> m_next;
    // Shown notifications: the reminder each is about (empty for a summary).
    QHash<UserNotificationCenter::Id, Reminded> m_shown;

    brax::ObserverGuard m_storeObserver;
    brax::ObserverGuard m_refreshObserver;
    std::vector<brax::UserDefaults::Token> m_defaultsObservers;
};

} // namespace tarvo::app
