// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Alarm.h>
#include <TarvoKit/EventStore/Calendar.h>
#include <TarvoKit/EventStore/DateComponents.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tarvo {

namespace local {
struct ReminderFields;
}

// Where and in which version a backend keeps a reminder. Written and read by event-store
// backends only; callers treat it as opaque.
struct ReminderStorage {
    // The backend's address of the item (the local store: the file's absolute path); empty for a
    // reminder that was never saved.
    QString location;
    // The item's version when it was last read or written (the local store: inode, size and
    // modification time of the file).
    QByteArray version;
    // The item exactly as last read or written (iCalendar text), so that a save keeps what the
    // reminder's own properties do not cover.
    QByteArray data;
};

// One reminder (a to-do item) of the event store. A handle: copies refer to the same reminder,
// so a change made through one copy is seen through all of them, and == compares identity.
// Changes reach the store only through EventStore::saveReminder. Safe to use from several
// threads. Event-store priorities run from 0 (none) over 1 (highest) to 9 (lowest).
class Reminder {
public:
    // A null handle (no reminder).
    Reminder();
    // A new reminder object with fixed identifiers; used by event-store backends (callers use
    // EventStore::newReminder).
    static Reminder create(const QString& calendarItemIdentifier,
                           const QString& calendarItemExternalIdentifier);
    // A reminder a backend read, built in one go: identifiers, list, what its item says and
    // where it is kept.
    static Reminder create(const QString& calendarItemIdentifier,
                           const QString& calendarItemExternalIdentifier, const Calendar& calendar,
                           const local::ReminderFields& fields, ReminderStorage storage);
    // The same, sharing `fields` (which nobody changes any more) until the reminder changes.
    static Reminder create(const QString& calendarItemIdentifier,
                           const QString& calendarItemExternalIdentifier, const Calendar& calendar,
                           std::shared_ptr<const local::ReminderFields> fields,
                           ReminderStorage storage);

    bool isNull() const { return !d; }

    // The store's own identifier of the reminder (the local store: its file name).
    QString calendarItemIdentifier() const;
    // The identifier shared with every other program and device (the iCalendar UID).
    QString calendarItemExternalIdentifier() const;

    Calendar calendar() const;
    void setCalendar(const Calendar& calendar);
    QString title() const;
    void setTitle(const QString& title);
    std::optional<QString> notes() const;
    void setNotes(const std::optional<QString>& notes);
    int priority() const;
    void setPriority(int priority);

    std::optional<DateComponents> dueDateComponents() const;
    // A due date earlier than the start moves the start with it (keeping their distance; a
    // start that is a whole day becomes the due date's day): a due date is never before it.
    void setDueDateComponents(const std::optional<DateComponents>& components);
    // When work on the reminder may start (iCalendar DTSTART); a repeating reminder's series
    // counts its occurrences from here.
    std::optional<DateComponents> startDateComponents() const;
    void setStartDateComponents(const std::optional<DateComponents>& components);

    // The reminder's tags (iCalendar CATEGORIES), each spelt as its file spells it, in file
    // order; a file may give them on several lines or as comma lists.
    QStringList categories() const;
    void setCategories(const QStringList& categories);
    // The external identifier (UID) of the reminder this one is a subtask of (RELATED-TO with
    // RELTYPE=PARENT or no RELTYPE); empty for a reminder without a parent. The parent need not
    // exist: readers show such a reminder at the top level.
    QString parentIdentifier() const;
    void setParentIdentifier(const QString& identifier);

    // How the reminder repeats: an iCalendar recurrence rule ("FREQ=WEEKLY;BYDAY=MO;COUNT=4");
    // empty when it does not repeat.
    QString recurrenceRule() const;
    void setRecurrenceRule(const QString& rule);
    bool hasRecurrenceRules() const { return !recurrenceRule().isEmpty(); }
    // Moves a repeating reminder on to its next occurrence: start and due date advance along the
    // rule (a count left in the rule goes down by the occurrences passed), and alarms at a fixed
    // moment move with the due date. False, and nothing changes, when the reminder does not
    // repeat, has no date to count from, or the current occurrence is the series' last.
    bool moveToNextOccurrence();

    // The alarms with an absolute date. Alarms of other kinds that another program wrote are
    // kept in the store untouched and are not listed here.
    QList<Alarm> alarms() const;
    void setAlarms(const QList<Alarm>& alarms);
    void addAlarm(const Alarm& alarm);
    // Removes every alarm equal to `alarm`.
    void removeAlarm(const Alarm& alarm);
    // Replaces the alarms Tarvo set (Alarm::isOwn) by `alarms`; other programs' alarms stay.
    void replaceOwnAlarms(const QList<Alarm>& alarms);
    // The offsets in seconds from the due date (negative: before it) of the display alarms
    // that other programs set relative to the due date. They follow the due date when it moves
    // and are kept in the store as they are; backends fill them in when reading.
    QList<qint64> dueRelativeAlarmOffsets() const;
    void setDueRelativeAlarmOffsets(const QList<qint64>& offsets);

    // Where work on the reminder stands (iCalendar STATUS). A completed reminder is
    // `completed` whatever else was set; the others are open or, when cancelled, closed
    // without being completed.
    enum class Status { needsAction, inProcess, completed, cancelled };
    Status status() const;
    // `completed` completes the reminder (setCompleted(true)); any other status reopens it
    // with that status.
    void setStatus(Status status);
    bool isCancelled() const { return status() == Status::cancelled; }
    // No longer open: completed or cancelled.
    bool isClosed() const { return isCompleted() || isCancelled(); }
    // How much of the work is done, 0 to 100 (iCalendar PERCENT-COMPLETE); nothing when not said.
    std::optional<int> percentComplete() const;
    void setPercentComplete(const std::optional<int>& percent);

    bool isCompleted() const;
    // Completing sets the completion date to now (brax::Clock, whole seconds) when there is none
    // and the percentage to 100; reopening clears the date and a percentage of 100 and leaves
    // the reminder needing action.
    void setCompleted(bool completed);
    std::optional<QDateTime> completionDate() const;
    // A date also marks the reminder completed; nothing marks it open.
    void setCompletionDate(const std::optional<QDateTime>& date);

    // Set by the store when the reminder is first saved; nothing before.
    std::optional<QDateTime> creationDate() const;
    void setCreationDate(const std::optional<QDateTime>& date);
    std::optional<QDateTime> lastModifiedDate() const;
    void setLastModifiedDate(const std::optional<QDateTime>& date);

    ReminderStorage storage() const;
    void setStorage(const ReminderStorage& storage);

    // A new, independent reminder object with the same identifiers and a copy of the state.
    Reminder detachedCopy() const;

    friend bool operator==(const Reminder& a, const Reminder& b) { return a.d == b.d; }

private:
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace tarvo
