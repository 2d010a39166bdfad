// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Reminder.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvo::local {

// The properties of a reminder that the local store reads from and writes to a VTODO, as one
// plain value: what a file says, or what a reminder holds at the moment it is saved.
struct ReminderFields {
    QString uid;
    QString title;
    std::optional<QString> notes;
    int priority = 0;
    std::optional<DateComponents> due;
    std::optional<DateComponents> start;
    // The RRULE as libical writes it; empty when the reminder does not repeat.
    QString recurrenceRule;
    // CATEGORIES values in file order, unescaped.
    QStringList categories;
    // The UID of the parent to-do (RELATED-TO;RELTYPE=PARENT, or RELATED-TO without RELTYPE).
    QString parent;
    QList<Alarm> alarms;
    // Read only: a save leaves these alarms in the file as they are.
    QList<qint64> dueRelativeAlarmOffsets;
    bool completed = false;
    // STATUS as the file says it; a completed to-do is `completed` whatever it says.
    Reminder::Status status = Reminder::Status::needsAction;
    std::optional<int> percentComplete;
    std::optional<QDateTime> completionDate;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> lastModifiedDate;

    // A completion date marks the to-do completed whatever its status says.
    bool isCompleted() const { return completed || completionDate.has_value(); }
    // Completed or cancelled: no longer open.
    bool isClosed() const { return isCompleted() || status == Reminder::Status::cancelled; }

    static ReminderFields of(const Reminder& reminder) {
        ReminderFields fields;
        fields.uid = reminder.calendarItemExternalIdentifier();
        fields.title = reminder.title();
        fields.notes = reminder.notes();
        fields.priority = reminder.priority();
        fields.due = reminder.dueDateComponents();
        fields.start = reminder.startDateComponents();
        fields.recurrenceRule = reminder.recurrenceRule();
        fields.categories = reminder.categories();
        fields.parent = reminder.parentIdentifier();
        fields.alarms = reminder.alarms();
        fields.dueRelativeAlarmOffsets = reminder.dueRelativeAlarmOffsets();
        fields.completed = reminder.isCompleted();
        fields.status = reminder.status();
        fields.percentComplete = reminder.percentComplete();
        fields.completionDate = reminder.completionDate();
        fields.creationDate = reminder.creationDate();
        fields.lastModifiedDate = reminder.lastModifiedDate();
        return fields;
    }

    // Everything but the identifiers, which the reminder was created with.
    void applyTo(Reminder& reminder) const {
        reminder.setTitle(title);
        reminder.setNotes(notes);
        reminder.setPriority(priority);
        reminder.setDueDateComponents(due);
        reminder.setStartDateComponents(start);
        reminder.setRecurrenceRule(recurrenceRule);
        reminder.setCategories(categories);
        reminder.setParentIdentifier(parent);
        reminder.setAlarms(alarms);
        reminder.setDueRelativeAlarmOffsets(dueRelativeAlarmOffsets);
        reminder.setStatus(isCompleted() ? Reminder::Status::completed : status);
        reminder.setPercentComplete(percentComplete);
        reminder.setCompletionDate(completionDate);
        reminder.setCreationDate(creationDate);
        reminder.setLastModifiedDate(lastModifiedDate);
    }
};

} // namespace tarvo::local
