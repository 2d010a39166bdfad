// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/EventStore.h>

#include <QString>

#include <memory>

namespace tarvo {

namespace local {
class ItemCache;
}

// The event store kept in a local folder in the vdir layout that other Linux task tools
// (todoman, vdirsyncer, khal) share: one sub-folder per list with optional `displayname` and
// `color` files, one iCalendar file per reminder holding one VTODO. It has one source, of type
// local.
//
// - Files are written at commit, each atomically (temporary file in the same folder, flush,
//   rename), so a process that stops at any moment leaves every file old or new.
// - A save keeps every property and component of the file that the reminder does not cover
//   (X- properties, RRULE, CATEGORIES, other alarms, attachments, time zones) and writes only
//   the properties that changed.
// - A save or removal of a reminder whose file another program changed since it was read is
//   refused with EventStoreError::Code::conflict; nothing is written for it. A file whose
//   version (inode, size, modification time) changed but whose content did not is no conflict.
// - Files that cannot be read (no VTODO, broken iCalendar, not UTF-8, larger than
//   maximumFileSize, unreadable) are skipped or read as far as possible, with a logged warning;
//   they are never written or removed unless that very reminder is saved or removed.
// - Lists are ordered by title (ignoring case), then identifier; the default list for new
//   reminders is the first list that allows changes.
// - Authorisation: not determined while the folder does not exist, authorized when it is a
//   folder that can be read and written, denied otherwise. requestAccess creates the folder with
//   one list, "Reminders".
class LocalEventStore final : public EventStore {
public:
    // How the store learns of other programs' changes between its reads: by watching its
    // folders (an application that runs on), or not at all (a process that runs one command:
    // every fetch reads the folders anyway, and a save refuses to overwrite another program's
    // change).
    enum class Watching { folders, none };

    // Opens the store in `rootPath` (which need not exist yet).
    explicit LocalEventStore(const QString& rootPath = defaultLocation(),
                             Watching watching = Watching::folders);
    ~LocalEventStore() override;
    LocalEventStore(const LocalEventStore&) = delete;
    LocalEventStore& operator=(const LocalEventStore&) = delete;

    // The application's data folder followed by "/Reminders".
    static QString defaultLocation();
    static constexpr qint64 maximumFileSize = 10 * 1024 * 1024;
    static constexpr const char* defaultListTitle = "Reminders";

    QString rootPath() const;

    // A new LocalEventStore over the same folder, watching as this one does. It shares this
    // store's parsed files: connections read the same files.
    std::shared_ptr<EventStore> newConnection() const override;

    AuthorizationStatus authorizationStatus() const override;
    void requestAccess(AccessCompletion completion) override;
    QList<Source> sources() const override;
    QList<Calendar> calendars() const override;
    Calendar defaultCalendarForNewReminders() const override;
    Calendar calendarWithIdentifier(const QString& identifier) const override;
    // Nothing to bring up to date for a local folder.
    void refreshSourcesIfNecessary() override;
    bool announcePendingChanges(std::function<void()> done) override;
    void reset() override;
    void fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) override;
    Reminder newReminder() override;
    Calendar newCalendar() override;
    void saveReminder(const Reminder& reminder, bool commit) override;
    void removeReminder(const Reminder& reminder, bool commit) override;
    void saveCalendar(const Calendar& calendar, bool commit) override;
    void removeCalendar(const Calendar& calendar, bool commit) override;
    void commit() override;

private:
    struct Private;
    LocalEventStore(const QString& rootPath, Watching watching,
                    std::shared_ptr<local::ItemCache> cache);

    std::unique_ptr<Private> d;
};

} // namespace tarvo
