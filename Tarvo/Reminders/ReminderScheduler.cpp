// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReminderScheduler.h"

#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/Reminders/ReminderLog.h>
#include <TarvoKit/Reminders/ReminderText.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/Dispatch.h>
#include <BraxCore/Log.h>

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace tarvo::app {
namespace {

const QLoggingCategory& log() {
    return brax::logCategory("Reminders");
}

// A change written to the store reaches this scheduler's reads after its folder watcher's delay
// and the reload delay: a read may miss what was written this long before it started.
constexpr qint64 announceMarginMs = 2000;

QString momentText(qint64 moment) {
    return QDateTime::fromMSecsSinceEpoch(moment).toString(Qt::ISODateWithMs);
}

// These keys link the buttons made in deliver to the branches in notificationAction. The two must
// stay equal.
const QString completeAction = QStringLiteral("complete");
const QString snoozeAction = QStringLiteral("snooze");
// Changes that arrive within 150 ms of each other restart the single-shot timer, so they cause a
// single read.
constexpr int reloadDelayMs = 150;

} // namespace

ReminderScheduler::ReminderScheduler(CalendarIO& engine, UserNotificationCenter& notifications,
                                     brax::UserDefaults& defaults,
                                     brax::ManagedObjectContext& context, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_notifications(notifications)
    , m_defaults(defaults)
    , m_context(context) {
    // A single-shot timer set in deliverAndSchedule for the next reminder moment. Each firing
    // plans again and re-arms it.
    m_timer.setSingleShot(true);
    // A coarse timer may fire minutes late over a wait of hours.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { deliverAndSchedule(); });
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(reloadDelayMs);
    connect(&m_reloadDelay, &QTimer::timeout, this, [this] { read(); });
    connect(&m_notifications, &UserNotificationCenter::actionInvoked, this,
            &ReminderScheduler::notificationAction);
    // A closed notification is dropped from m_shown, so a late action on it is ignored.
    connect(&m_notifications, &UserNotificationCenter::closed, this,
            [this](UserNotificationCenter::Id id) { m_shown.remove(id); });
}

// The observers are removed first, so no further reloads can be queued while the object is being
// torn down.
ReminderScheduler::~ReminderScheduler() {
    m_storeObserver.reset();
    m_refreshObserver.reset();
    for (const auto token : m_defaultsObservers)
        m_defaults.removeObserver(token);
    // Waits for a read under way on the store's thread; what it queued here is dropped with
    // this object.
    m_store.reset();
}

// Reminders are shown by default, and all-day tasks are reminded at hour 9 unless the user changes
// it.
void ReminderScheduler::registerDefaults(brax::UserDefaults& defaults) {
    defaults.registerDefaults({{QString::fromLatin1(showNotificationsKey), true},
                               {QString::fromLatin1(morningHourKey), 9}});
}

// Calling start a second time does nothing. Reload also does nothing until start has run.
void ReminderScheduler::start() {
    if (m_started)
        return;
    m_started = true;
    m_store = m_engine.eventStore().newConnection();
    // This connection sees every write to the store as a change, the application's own too.
    auto& center = brax::NotificationCenter::defaultCenter();
    // Each notification is turned into a queued call, so reload runs later on this object's
    // thread, not inside the code that posted the notification.
    m_storeObserver =
        brax::ObserverGuard(center, center.addObserver(
                                        QString::fromLatin1(EventStore::changedNotification),
                                        [this](const brax::Notification&) {
                                            QMetaObject::invokeMethod(
                                                this, [this] { reload(); }, Qt::QueuedConnection);
                                        },
                                        m_store.get()));
    // Access granted later, or a refresh after another program's change: read again.
    m_refreshObserver =
        brax::ObserverGuard(center, center.addObserver(
                                        QString::fromLatin1(CalendarIO::refreshedNotification),
                                        [this](const brax::Notification&) {
                                            QMetaObject::invokeMethod(
                                                this, [this] { reload(); }, Qt::QueuedConnection);
                                        },
                                        &m_engine));
    // A new morning hour moves the reminder moments of all-day tasks, so the reminders are read
    // again.
    for (const char* key : {morningHourKey}) {
        m_defaultsObservers.push_back(
            m_defaults.observe(QString::fromLatin1(key), [this](const QString&, const QVariant&) {
                QMetaObject::invokeMethod(
                    this, [this] { reload(); }, Qt::QueuedConnection);
            }));
    }
    read();
}

void ReminderScheduler::reload() {
    if (m_started)
        m_reloadDelay.start();
}

void ReminderScheduler::clockChanged() {
    // Floating due dates and mornings move with the zone: the moments are worked out anew.
    reload();
}

std::optional<QDateTime> ReminderScheduler::nextReminderDate() const {
    if (!m_next)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*m_next);
}

// Only one read runs at a time. A request during a read sets m_reloadAgain, and itemsRead then
// starts one more read, however many requests came in.
void ReminderScheduler::read() {
    if (m_loading) {
        m_reloadAgain = true;
        return;
    }
    m_loading = true;
    // The start time is taken before fetching. Anything written after it may be missing from this
    // read, and itemsRead keeps this time to detect that.
    m_readStartedAt = brax::Clock::now().toMSecsSinceEpoch();
    if (m_store->authorizationStatus() != AuthorizationStatus::authorized) {
        QMetaObject::invokeMethod(
            this, [this] { itemsRead({}); }, Qt::QueuedConnection);
        return;
    }
    // The morning hour is read here on the main thread and captured by value for the store's
    // thread.
    const int morningHour = m_defaults.integer(QString::fromLatin1(morningHourKey));
    m_store->fetchReminders(
        EventStore::predicateForIncompleteReminders(std::nullopt, std::nullopt, {}),
        [this, morningHour](const std::optional<QList<Reminder>>& reminders) {
            // On the store's thread: the moments are worked out here, off the main thread.
            std::optional<std::vector<ReminderItem>> items;
            // A null result means the read failed. items then stays empty rather than becoming an
            // empty list.
            if (reminders) {
                items.emplace();
                items->reserve(static_cast<std::size_t>(reminders->size()));
                for (const Reminder& reminder : *reminders) {
                    if (auto item = ReminderPlanner::item(reminder, morningHour))
                        items->push_back(std::move(*item));
                }
            }
            QMetaObject::invokeMethod(
                this,
                [this, items = std::move(items)]() mutable {
                    // A failed read keeps the reminders known so far.
                    if (!items)
                        BRAX_LOG_ERROR(log()) << "Could not read the reminders; the ones known "
                                                 "so far stay planned";
                    const bool fresh = items.has_value();
                    // After a failure, the old m_items goes in with fresh set to false, so the
                    // catch-up check and m_itemsReadAt are skipped.
                    itemsRead(items ? std::move(*items) : std::move(m_items), fresh);
                },
                Qt::QueuedConnection);
        });
}

void ReminderScheduler::itemsRead(std::vector<ReminderItem> items, bool fresh) {
    m_loading = false;
    m_catchUp.clear();
    // There is no catch-up on the first fresh read, since there is no earlier read to compare
    // with.
    if (fresh && m_itemsReadAt) {
        // What the previous read knew stood as of its start: a moment after that (less the time
        // a change takes to be announced) that it did not know may have passed unseen.
        QSet<QPair<QString, qint64>> known;
        for (const ReminderItem& item : m_items) {
            for (const qint64 moment : item.moments)
                known.insert({item.place, moment});
        }
        // Suppose the previous read started at 10,000 ms and it is now 15,000. A moment at 9,000
        // that the old items lacked is caught up, but one at 7,500 is not. Moments are matched by
        // place and moment, so a moved moment counts as new.
        const qint64 unseenFrom = *m_itemsReadAt - announceMarginMs;
        const qint64 now = brax::Clock::now().toMSecsSinceEpoch();
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (const qint64 moment : items[i].moments) {
                if (moment > unseenFrom && moment <= now &&
                    !known.contains({items[i].place, moment}))
                    m_catchUp.push_back({i, moment});
            }
        }
    }
    m_items = std::move(items);
    // Only fresh reads move the read time forward.
    if (fresh)
        m_itemsReadAt = m_readStartedAt;
    deliverAndSchedule();
    emit planned();
    // std::exchange clears the flag before reading, so a request made during that read sets it
    // again.
    if (std::exchange(m_reloadAgain, false))
        read();
}

void ReminderScheduler::deliverAndSchedule() {
    const QDateTime nowDate = brax::Clock::now();
    const qint64 now = nowDate.toMSecsSinceEpoch();
    std::optional<QDateTime> deliveredUntil;
    try {
        ReminderLog record(m_context);
        // The log holds how far delivery has got, and it survives restarts in the context. Moments
        // between that point and now are delivered.
        deliveredUntil = record.deliveredUntil();
        // Before the first delivery ever, reminders of the past are no news.
        const qint64 from = deliveredUntil ? deliveredUntil->toMSecsSinceEpoch() : now;
        ReminderPlanner::Plan plan = ReminderPlanner::plan(m_items, from, now);
        // Moments passed before they were read: once each, and one reminder per task.
        for (const ReminderPlanner::Due& late : std::exchange(m_catchUp, {})) {
            // Moments after "from" are already in the plan. Without an earlier delivery, late
            // moments are dropped like other past ones.
            if (late.moment > from || !deliveredUntil)
                continue; // in the plan already, or before the first delivery ever
            // A task that is already due in the plan gets no second notification for a late
            // moment.
            if (std::none_of(
                    plan.due.begin(), plan.due.end(),
                    [&late](const ReminderPlanner::Due& due) { return due.item == late.item; })) {
                BRAX_LOG_INFO(log()).noquote()
                    << QStringLiteral("The reminder of \"%1\" for %2 was read after its moment")
                           .arg(m_items[late.item].title, momentText(late.moment));
                plan.due.push_back(late);
            }
        }
        // stable_sort orders by moment and keeps the plan's order for equal moments.
        std::stable_sort(plan.due.begin(), plan.due.end(),
                         [](const ReminderPlanner::Due& a, const ReminderPlanner::Due& b) {
                             return a.moment < b.moment;
                         });
        logPlans(now);
        const bool shown = m_defaults.boolValue(QString::fromLatin1(showNotificationsKey));
        for (const ReminderPlanner::Due& due : plan.due) {
            BRAX_LOG_INFO(log()).noquote()
                << (shown ? QStringLiteral("Delivering the reminder of \"%1\" (%2) for %3")
                          : QStringLiteral("Not showing the reminder of \"%1\" (%2) for %3: "
                                           "reminders are turned off"))
                       .arg(m_items[due.item].title, m_items[due.item].id, momentText(due.moment));
        }
        // When reminders are turned off, delivered-until still moves forward, so those moments are
        // not shown later when reminders are turned on again.
        if (!plan.due.empty() && shown)
            deliver(plan.due, now);
        if (from < now || !deliveredUntil)
            record.setDeliveredUntil(nowDate);
        // The context is saved only when something was due, which is when the log was written for
        // a delivery.
        if (!plan.due.empty() && save)
            save();
        m_next = plan.next;
    } catch (const std::exception& error) {
        BRAX_LOG_ERROR(log()) << "Could not plan the reminders:" << error.what();
        m_next.reset();
    }
    if (m_next) {
        // A past moment fires at once. Waits beyond INT_MAX ms, about 24.8 days, fire early, plan
        // again and re-arm.
        const qint64 wait = std::clamp<qint64>(*m_next - now, 0, INT_MAX);
        m_timer.start(static_cast<int>(wait));
    } else {
        m_timer.stop();
    }
}

// Each item's moments must be in ascending order for upper_bound. With moments {100, 200} and from
// 150, the next moment is 200. Only next moments not logged last time are logged.
void ReminderScheduler::logPlans(qint64 from) {
    QSet<QPair<QString, qint64>> planned;
    for (const ReminderItem& item : m_items) {
        const auto next = std::upper_bound(item.moments.begin(), item.moments.end(), from);
        if (next == item.moments.end())
            continue;
        const QPair<QString, qint64> key{item.place, *next};
        planned.insert(key);
        if (!m_plannedMoments.contains(key)) {
            BRAX_LOG_INFO(log()).noquote()
                << QStringLiteral("Planned the reminder of \"%1\" (%2) for %3")
                       .arg(item.title, item.id, momentText(*next));
        }
    }
    m_plannedMoments = std::move(planned);
}

void ReminderScheduler::deliver(const std::vector<ReminderPlanner::Due>& due, qint64 now) {
    const QDateTime nowDate = QDateTime::fromMSecsSinceEpoch(now);
    // An id of 0 means the notification was not shown, so nothing is kept for it.
    auto remember = [this](const Reminded& reminded) {
        return [this, reminded](UserNotificationCenter::Id id) {
            if (id)
                m_shown.insert(id, reminded);
        };
    };
    // Above the limit, one summary replaces every single notification. With 5 due it lists the
    // first three titles "and 2 more". Its empty Reminded makes Complete and Snooze ignored, and a
    // click calls openTask with an empty id.
    if (due.size() > static_cast<std::size_t>(maximumSingleNotifications)) {
        QStringList titles;
        for (std::size_t i = 0; i < due.size() && i < 3; ++i)
            titles << m_items[due[i].item].title;
        UserNotification summary;
        summary.category = QStringLiteral("Reminder");
        summary.title = tr("%n tasks are due", "Reminder summary notification title",
                           static_cast<int>(due.size()));
        summary.body = tr("%1 and %n more",
                          "Reminder summary notification body; %1 is a list "
                          "of task titles",
                          static_cast<int>(due.size() - 3))
                           .arg(titles.join(QStringLiteral(", ")));
        summary.clickable = true;
        BRAX_LOG_INFO(log()) << "Showing one summary of" << due.size() << "reminders";
        m_notifications.add(summary, remember({}));
        return;
    }
    for (const ReminderPlanner::Due& entry : due) {
        const ReminderItem& item = m_items[entry.item];
        UserNotification notification;
        notification.category = QStringLiteral("Reminder");
        notification.title = item.title.isEmpty()
                                 ? tr("Untitled task", "Reminder notification without a title")
                                 : item.title;
        const QString when = item.dueDate
                                 ? ReminderText::dueText(*item.dueDate, item.dueHasTime, nowDate)
                                 : QString();
        // The body is "list · when" when both exist, otherwise whichever one is present, and empty
        // when neither is.
        notification.body = when.isEmpty() ? item.listTitle
                            : item.listTitle.isEmpty()
                                ? when
                                : tr("%1 · %2", "Reminder notification body: the list, then when "
                                                "the task is due")
                                      .arg(item.listTitle, when);
        notification.actions = {
            {completeAction, tr("Complete", "Reminder notification button")},
            {snoozeAction, tr("Snooze 10 minutes", "Reminder notification button")}};
        notification.clickable = true;
        m_notifications.add(notification, remember({item.id, item.place}));
    }
}

// Unknown ids and unknown action keys return early and leave the notification where it is. Handled
// actions remove it from the centre and from m_shown.
void ReminderScheduler::notificationAction(UserNotificationCenter::Id id,
                                           const QString& actionKey) {
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.constEnd())
        return;
    const Reminded reminded = *shown;
    if (actionKey == completeAction && !reminded.id.isEmpty()) {
        complete(reminded);
    } else if (actionKey == snoozeAction && !reminded.id.isEmpty()) {
        snooze(reminded);
    } else if (actionKey == QLatin1String(UserNotificationCenter::defaultActionKey)) {
        if (openTask)
            openTask(reminded.id);
    } else {
        return;
    }
    m_notifications.remove(id);
    m_shown.remove(id);
}

// The engine's cached tasks are searched first, unless the panel is in completed-only mode.
// Otherwise the open tasks are fetched, the work runs on the main thread, and the completed-only
// fetch is repeated afterwards.
void ReminderScheduler::withOpenTask(const Reminded& reminded, std::function<void(Task*)> work) {
    const QString reminderId = reminded.id;
    // By place as well: copies of one task file share the identifier.
    auto find = [reminded](const std::vector<Task*>& tasks) -> Task* {
        const auto found = std::find_if(tasks.begin(), tasks.end(), [&](const Task* task) {
            const Reminder reminder = task->reminder();
            return reminder.calendarItemExternalIdentifier() == reminded.id &&
                   (reminded.place.isEmpty() ||
                    ReminderPlanner::placeOf(reminder) == reminded.place);
        });
        return found == tasks.end() ? nullptr : *found;
    };
    const FetchResults cached = m_engine.cachedResults();
    if (!cached.completedOnly) {
        if (Task* task = find(cached.tasks))
            return work(task);
    }
    // Not among the tasks the engine holds (the panel may show completed ones): fetch the open
    // ones, and give the panel its mode back afterwards.
    const bool restoreCompleted = cached.completedOnly;
    // find runs where the fetch callback runs, as part of building the lambda. Only the work, the
    // log message and the restoring fetch run on the main thread.
    m_engine.fetch(
        std::nullopt, false,
        [this, find, work = std::move(work), restoreCompleted,
         reminderId](const std::vector<Task*>& tasks) {
            brax::dispatchMain([this, task = find(tasks), work, restoreCompleted, reminderId] {
                if (task)
                    work(task);
                else
                    BRAX_LOG_DEFAULT(log())
                        << "The reminded task" << reminderId << "is no longer open";
                if (restoreCompleted)
                    m_engine.fetch(std::nullopt, true, [](const std::vector<Task*>&) {});
            });
        });
}

// The shared context is saved and the reminders read again even when the engine's save threw.
void ReminderScheduler::complete(const Reminded& reminded) {
    withOpenTask(reminded, [this](Task* task) {
        task->setIsCompleted(true);
        try {
            m_engine.save(task, false);
        } catch (const std::exception& error) {
            if (presentError)
                presentError(QString::fromUtf8(error.what()));
        }
        if (save)
            save();
        reload();
    });
}

void ReminderScheduler::snooze(const Reminded& reminded) {
    withOpenTask(reminded, [this](Task* task) {
        // The snooze time is cut to whole seconds. A current time 30.75 s past a minute gives an
        // alarm at 30 s past the minute, ten minutes later.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(
            brax::Clock::now().addSecs(snoozeMinutes * 60).toSecsSinceEpoch());
        Reminder reminder = task->reminder();
        reminder.addAlarm(Alarm::withAbsoluteDate(at));
        try {
            m_engine.save(task, false);
        } catch (const std::exception& error) {
            // On failure the added alarm is taken off again before the error is shown.
            reminder.removeAlarm(Alarm::withAbsoluteDate(at));
            if (presentError)
                presentError(QString::fromUtf8(error.what()));
        }
        reload();
    });
}

} // namespace tarvo::app
