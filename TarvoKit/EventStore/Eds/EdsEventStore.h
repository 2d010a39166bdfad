// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/EventStore/StoreConnection.h>

#include <QString>

#include <memory>

namespace tarvo {

// The event store of the desktop: Evolution Data Server (EDS), which GNOME's online accounts and
// other programs (Evolution, GNOME To Do, Planify) share. Every enabled task list of EDS is a
// list; a list's source is the account that holds it ("On This Computer", a Nextcloud account,
// a CalDAV server); every VTODO of a list is a reminder. EDS itself syncs the accounts with
// their servers.
//
// - A save patches the VTODO as EDS last answered it: properties the reminder does not cover
//   (RRULE, RELATED-TO, X- properties, other programs' alarms) stay as they were.
// - A save or removal of a reminder that another client changed or removed since it was read
//   is refused with EventStoreError::Code::conflict; nothing is written for it.
// - Writes to a read-only list are refused with EventStoreError::Code::invalidObject.
// - New lists are made on this computer (the "local" backend); lists of accounts are renamed,
//   coloured and removed through EDS, as the account allows.
// - Changes made by other clients (seen through one live view per list) and to the lists
//   themselves are announced as changedNotification, 20 ms after the first report of a burst
//   (the views gather a burst already); the store's own writes are not announced. An
//   announcement of reminders' changes alone names them (ChangedReminders). When an EDS
//   process stops (the source registry or a list's backend), the store drops its connections,
//   announces a change and connects again on the next use; the first time, it also posts
//   connectionLostNotification.
// - Authorisation: authorized while the EDS source registry answers on the session bus, denied
//   when it cannot be reached (reachabilityError() says why); requestAccess tries again.
//
// The GLib objects of the EDS client libraries live on a thread of the store's own, which also
// answers fetches and posts the change notification.
class EdsEventStore final : public EventStore {
public:
    // Posted (on the store's own thread) the first time the store loses its connection to EDS;
    // the object is the store, the payload a QString to show to the user.
    static constexpr const char* connectionLostNotification = storeConnectionLostNotification;

    EdsEventStore();
    ~EdsEventStore() override;
    EdsEventStore(const EdsEventStore&) = delete;
    EdsEventStore& operator=(const EdsEventStore&) = delete;

    // Why EDS cannot be used, ready to be shown to the user; empty while it answers.
    QString reachabilityError() const;

    std::shared_ptr<EventStore> newConnection() const override;

    AuthorizationStatus authorizationStatus() const override;
    void requestAccess(AccessCompletion completion) override;
    // The accounts in which new lists can be made: this computer's.
    QList<Source> sources() const override;
    // The enabled task lists, ordered by title (ignoring case), then identifier.
    QList<Calendar> calendars() const override;
    // EDS's default task list when it is enabled and writable, else the first writable list.
    Calendar defaultCalendarForNewReminders() const override;
    Calendar calendarWithIdentifier(const QString& identifier) const override;
    // Asks each list of a remote account to sync with its server, at most once a minute.
    void refreshSourcesIfNecessary() override;
    void reset() override;
    void fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) override;
    // Of a list whose view runs, parses and makes only the named reminders.
    void fetchNamedReminders(const ReminderPredicate& predicate, const QSet<QString>& identifiers,
                             FetchCompletion completion) override;
    Reminder newReminder() override;
    Calendar newCalendar() override;
    void saveReminder(const Reminder& reminder, bool commit) override;
    void removeReminder(const Reminder& reminder, bool commit) override;
    void saveCalendar(const Calendar& calendar, bool commit) override;
    void removeCalendar(const Calendar& calendar, bool commit) override;
    void commit() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tarvo
