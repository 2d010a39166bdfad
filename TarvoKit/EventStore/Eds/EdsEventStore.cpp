// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsStorePrivate.h"

#include <QUuid>

namespace tarvo {

EdsEventStore::EdsEventStore()
    : d(std::make_unique<Private>(this)) {
    {
        // The Private is listed before connectRegistry runs, so it is already listed on the first
        // connection; the destructor removes it first, under the same mutex.
        const std::lock_guard reached(registryHandlerMutex());
        storesReachedByRegistry().insert(d.get());
    }
    d->connectRegistry();
    // watchRegistry runs through the loop rather than on the calling thread.
    d->loop.call([this] {
        d->watchRegistry();
        return true;
    });
}

EdsEventStore::~EdsEventStore() {
    {
        const std::lock_guard reached(registryHandlerMutex());
        storesReachedByRegistry().remove(d.get());
    }
    d->loop.call([this] {
        // A zero watch id means no watch was set up, so there is nothing to unwatch.
        if (d->registryWatch)
            g_bus_unwatch_name(d->registryWatch);
        d->disconnectAll();
        return true;
    });
    // Work still queued on the loop (a list's connection to drop) runs while the members it
    // uses are alive.
    d->loop.stop();
}

QString EdsEventStore::reachabilityError() const {
    std::lock_guard lock(d->mutex);
    // Empty while a registry object is held, else the last registry error; both are read under the
    // mutex.
    return d->registry ? QString() : d->registryError;
}

std::shared_ptr<EventStore> EdsEventStore::newConnection() const {
    // Each connection is a store of its own, with its own loop and registry connection; nothing is
    // shared with this one.
    return std::make_shared<EdsEventStore>();
}

AuthorizationStatus EdsEventStore::authorizationStatus() const {
    return d->currentRegistry() ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

void EdsEventStore::requestAccess(AccessCompletion completion) {
    d->loop.post([this, completion = std::move(completion)] {
        // On failure the completion gets the exception made from unreachable(); the completion is
        // called from the loop's thread.
        const bool granted = d->connectRegistry();
        completion(granted, granted ? nullptr : std::make_exception_ptr(d->unreachable()));
    });
}

QList<Source> EdsEventStore::sources() const {
    const Ref<ESourceRegistry> reg = d->currentRegistry();
    // Used when there is no registry or it has no source for kLocalParent. The answer is always
    // this one source.
    QString title = QStringLiteral("On This Computer");
    if (reg) {
        if (ESource* local = e_source_registry_ref_source(reg.get(), kLocalParent)) {
            title = takeString(e_source_dup_display_name(local));
            g_object_unref(local);
        }
    }
    return {Source(SourceType::local, QString::fromLatin1(kLocalParent), title)};
}

QList<Calendar> EdsEventStore::calendars() const {
    return d->loadCalendars();
}

Calendar EdsEventStore::defaultCalendarForNewReminders() const {
    const QList<Calendar> lists = d->loadCalendars();
    QString preferred;
    if (const Ref<ESourceRegistry> reg = d->currentRegistry()) {
        // The default list found through the registry is a reference, released once its UID is
        // copied.
        if (ESource* source = e_source_registry_ref_default_task_list(reg.get())) {
            preferred = toQString(e_source_get_uid(source));
            g_object_unref(source);
        }
    }
    // Two passes: EDS's default list if it is writable, else the first writable list in
    // loadCalendars() order; a null handle when none is writable.
    for (const Calendar& calendar : lists) {
        if (calendar.calendarIdentifier() == preferred && calendar.allowsContentModifications())
            return calendar;
    }
    for (const Calendar& calendar : lists) {
        if (calendar.allowsContentModifications())
            return calendar;
    }
    return {};
}

Calendar EdsEventStore::calendarWithIdentifier(const QString& identifier) const {
    return d->calendarOf(identifier);
}

void EdsEventStore::refreshSourcesIfNecessary() {
    d->loop.post([this] {
        const qint64 now = Private::nowMs();
        for (Connection& connection : d->connections) {
            EClient* client = E_CLIENT(connection.client.get());
            // Skipped when the client cannot refresh or its last refresh is less than
            // kRemoteRefreshIntervalMs ago; a negative stamp means never refreshed.
            if (!e_client_check_refresh_supported(client) ||
                (connection.lastRemoteRefreshMs >= 0 &&
                 now - connection.lastRemoteRefreshMs < kRemoteRefreshIntervalMs))
                continue;
            // The stamp is set before the refresh starts, so a refresh that fails also waits a
            // full interval before the next try.
            connection.lastRemoteRefreshMs = now;
            e_client_refresh(client, nullptr, &Private::onRefreshed, nullptr);
        }
    });
}

void EdsEventStore::reset() {
    std::lock_guard lock(d->mutex);
    // Drops uncommitted changes and the cached lists together, under the mutex.
    d->pending.clear();
    d->calendars.reset();
}

void EdsEventStore::fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) {
    d->loop.post([this, predicate, completion = std::move(completion)] {
        d->fetchOnLoop(predicate, nullptr, completion);
    });
}

void EdsEventStore::fetchNamedReminders(const ReminderPredicate& predicate,
                                        const QSet<QString>& identifiers,
                                        FetchCompletion completion) {
    // The set is copied into the task, so the pointer handed to fetchOnLoop stays valid for the
    // whole call.
    d->loop.post([this, predicate, identifiers, completion = std::move(completion)] {
        d->fetchOnLoop(predicate, &identifiers, completion);
    });
}

void EdsEventStore::Private::fetchOnLoop(const ReminderPredicate& predicate,
                                         const QSet<QString>* identifiers,
                                         const FetchCompletion& completion) {
    // Stays empty when EDS cannot be reached, so the completion can tell failure from a store with
    // no reminders.
    std::optional<QList<Reminder>> reminders;
    // Connects again only when there is no current registry.
    if (currentRegistry() || connectRegistry()) {
        reminders.emplace();
        for (const Calendar& calendar : loadCalendars()) {
            if (!predicate.includesCalendar(calendar))
                continue;
            try {
                // A list that fails to read is logged and skipped, so the other lists' reminders
                // are still returned.
                readList(calendar, predicate, *reminders, identifiers);
            } catch (const EventStoreError& error) {
                qCWarning(storeLog).noquote() << error.message();
            }
        }
    } else {
        qCWarning(storeLog).noquote() << "Cannot fetch reminders:" << unreachable().message();
    }
    completion(reminders);
}

Reminder EdsEventStore::newReminder() {
    // One fresh UUID without braces is passed as both identifiers of the new reminder.
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return Reminder::create(uid, uid);
}

Calendar EdsEventStore::newCalendar() {
    // A new list has a fresh UUID and an empty Source.
    return Calendar::create(QUuid::createUuid().toString(QUuid::WithoutBraces), Source());
}

void EdsEventStore::saveReminder(const Reminder& reminder, bool commit) {
    // Throws before anything is queued or written; a removal of a null reminder, by contrast, is
    // silently ignored.
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to save."));
    if (reminder.calendar().isNull()) {
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The reminder \"%1\" is in no list.").arg(reminder.title()));
    }
    d->enqueueOrApply({PendingChange::Kind::saveReminder, reminder, {}}, commit);
}

void EdsEventStore::removeReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        return;
    d->enqueueOrApply({PendingChange::Kind::removeReminder, reminder, {}}, commit);
}

void EdsEventStore::saveCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to save."));
    d->enqueueOrApply({PendingChange::Kind::saveCalendar, {}, calendar}, commit);
}

void EdsEventStore::removeCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        return;
    d->enqueueOrApply({PendingChange::Kind::removeCalendar, {}, calendar}, commit);
}

void EdsEventStore::commit() {
    std::vector<PendingChange> changes;
    {
        std::lock_guard lock(d->mutex);
        // The queue is moved out under the mutex and cleared, as a moved-from vector's contents
        // are unspecified. The changes are applied outside the lock, so a change queued meanwhile
        // waits for the next commit.
        changes = std::move(d->pending);
        d->pending.clear();
    }
    std::vector<EventStoreError> failures;
    for (const PendingChange& change : changes) {
        // Every change is tried even after one fails, and each failure is logged.
        try {
            d->apply(change);
        } catch (const EventStoreError& error) {
            qCWarning(storeLog).noquote() << error.message();
            failures.push_back(error);
        }
    }
    if (failures.empty())
        return;
    const EventStoreError& first = failures.front();
    // A single failure is rethrown as it is.
    if (failures.size() == 1)
        throw first;
    // Several failures give the first one's code and message plus a count: with 3 failures the
    // message ends in " 2 more changes could not be written either."
    throw EventStoreError(first.code(),
                          first.message() +
                              QStringLiteral(" %1 more changes could not be written either.")
                                  .arg(failures.size() - 1));
}

} // namespace tarvo
