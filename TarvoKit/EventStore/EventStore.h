// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/EventStoreError.h>
#include <TarvoKit/EventStore/Reminder.h>
#include <TarvoKit/EventStore/ReminderPredicate.h>
#include <TarvoKit/EventStore/Source.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

// Whether the program may use the user's reminders.
enum class AuthorizationStatus { notDetermined, restricted, denied, authorized };

// The store of the user's reminder lists and reminders, implemented by backends (the local
// folder store, later CalDAV accounts, test doubles). Every function may be called from any
// thread. Operations marked "throws" raise EventStoreError.
//
// Saves and removals with commit false are held until commit() (or dropped by reset()); with
// commit true they and every change held before them are written at once.
//
// When another program changes the store, the store posts changedNotification on
// brax::NotificationCenter::defaultCenter() with the store as object, on the store's own thread;
// bursts of changes are coalesced, and the store's own writes are not announced. A store that
// knows which reminders changed gives them as the payload (ChangedReminders); a notification
// without one may stand for any change, to the lists as well.
class EventStore {
public:
    static constexpr const char* changedNotification = "EventStore.Changed";

    // The reminders another program added, changed or removed, by list identifier and the
    // reminders' calendarItemIdentifier; nothing else changed.
    struct ChangedReminders {
        QHash<QString, QSet<QString>> byList;

        void add(const ChangedReminders& other) {
            for (auto it = other.byList.cbegin(); it != other.byList.cend(); ++it)
                byList[it.key()].unite(it.value());
        }
    };

    using AccessCompletion = std::function<void(bool granted, std::exception_ptr error)>;
    // Nothing when the fetch failed; the reason is logged.
    using FetchCompletion = std::function<void(const std::optional<QList<Reminder>>& reminders)>;

    virtual ~EventStore();

    // A separate connection to the same store, with objects and uncommitted changes of its own.
    virtual std::shared_ptr<EventStore> newConnection() const = 0;

    virtual AuthorizationStatus authorizationStatus() const = 0;
    // Asks for access to the reminders; the completion runs on the store's own thread.
    virtual void requestAccess(AccessCompletion completion) = 0;

    virtual QList<Source> sources() const = 0;
    // Every reminder list, in the store's order.
    virtual QList<Calendar> calendars() const = 0;
    // The list that receives new reminders; null when there is none.
    virtual Calendar defaultCalendarForNewReminders() const = 0;
    // The list with that identifier; null when there is none.
    virtual Calendar calendarWithIdentifier(const QString& identifier) const = 0;

    // Brings the sources up to date with their accounts when that is due.
    virtual void refreshSourcesIfNecessary() = 0;
    // Announces at once every change by another program made before the call that is not
    // announced yet, then calls `done` on the store's own thread, and answers true. A store that
    // cannot know of every change answers false and never calls `done`.
    virtual bool announcePendingChanges(std::function<void()> done) {
        (void)done;
        return false;
    }
    // Forgets every object handed out and every change not committed; later reads come from
    // the store's saved state.
    virtual void reset() = 0;

    // Open reminders with a due date in [start, end) (no bounds: every open reminder) in
    // `calendars` (empty: every list).
    static ReminderPredicate predicateForIncompleteReminders(const std::optional<QDateTime>& start,
                                                             const std::optional<QDateTime>& end,
                                                             const QList<Calendar>& calendars);
    // Completed reminders with a completion date in [start, end) in `calendars` (empty: every
    // list).
    static ReminderPredicate predicateForCompletedReminders(const std::optional<QDateTime>& start,
                                                            const std::optional<QDateTime>& end,
                                                            const QList<Calendar>& calendars);
    // Answers the matching reminders, as new objects, through `completion` on the store's own
    // thread, later.
    virtual void fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) = 0;
    // The same, of only the reminders with those calendarItemIdentifiers: for a reader that
    // follows the reminders a change notification named. By default a whole fetch, filtered.
    virtual void fetchNamedReminders(const ReminderPredicate& predicate,
                                     const QSet<QString>& identifiers, FetchCompletion completion);

    // A new reminder of this store with a fresh external identifier, in no list yet.
    virtual Reminder newReminder() = 0;
    // A new list of this store with a fresh identifier, in no source yet.
    virtual Calendar newCalendar() = 0;

    // Throws.
    virtual void saveReminder(const Reminder& reminder, bool commit) = 0;
    // Throws.
    virtual void removeReminder(const Reminder& reminder, bool commit) = 0;
    // Throws.
    virtual void saveCalendar(const Calendar& calendar, bool commit) = 0;
    // Removes the list with all its reminders. Throws.
    virtual void removeCalendar(const Calendar& calendar, bool commit) = 0;
    // Writes every change held since the last commit. Throws.
    virtual void commit() = 0;
};

} // namespace tarvo
