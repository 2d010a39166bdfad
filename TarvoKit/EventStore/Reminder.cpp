// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reminder.h"

#include "HandleAccess.h"
#include "Local/ICalCodec.h"
#include "Local/ICalRecurrence.h"
#include "Local/ReminderFields.h"

#include <BraxCore/Clock.h>

#include <algorithm>

namespace tarvo {

using detail::readMember;
using detail::writeMember;

// The reminder's properties are a ReminderFields that a fetch may share with the store's cache of
// parsed files (and a detached copy with its original), so that a read of thousands of reminders
// does not copy every property of each: the first change makes the reminder a copy of its own.
// What the reminder answers is the fields seen as a reminder sees them: a completion date makes
// it completed, and the status of an open reminder is never `completed`.
struct Reminder::Data {
    // A default Data has null fields; each create assigns them before the handle is returned.
    Data() = default;
    // Used by detachedCopy. It shares the other's fields pointer and marks it shared, so the
    // copy's first write clones it. The mutex is default-constructed, because a std::mutex cannot
    // be copied.
    Data(const Data& other)
        : identifier(other.identifier)
        , externalIdentifier(other.externalIdentifier)
        , calendar(other.calendar)
        , fields(other.fields)
        , fieldsShared(true)
        , storage(other.storage) {}

    // Caller holds the mutex; nothing is copied.
    const local::ReminderFields& read() const { return *fields; }
    // The fields to change, the reminder's own from now on.
    local::ReminderFields& write() {
        // Copy-on-write: while another reminder or the cache may hold the same object, the first
        // write clones it. Every later write goes straight to the copy.
        if (fieldsShared) {
            fields = std::make_shared<local::ReminderFields>(*fields);
            fieldsShared = false;
        }
        // Not const here: made by this reminder, or a copy of its own just above.
        auto& own = const_cast<local::ReminderFields&>(*fields);
        // Every write folds completion into `completed` alone. It pins the flag to what
        // isCompleted reports and turns a stored `completed` status into needsAction, so that
        // after any change the status field never says completed.
        own.completed = own.isCompleted();
        if (own.status == Status::completed)
            own.status = Status::needsAction;
        return own;
    }

    // Guards every member below; mutable so that const readers can lock it.
    mutable std::mutex mutex;
    QString identifier;
    QString externalIdentifier;
    Calendar calendar;
    // Never null once made.
    std::shared_ptr<const local::ReminderFields> fields;
    // Whether `fields` may be shared with others: changed only after a copy.
    mutable bool fieldsShared = false;
    // The item's location, version and raw text; it is not part of `fields`, so changing it never
    // clones them.
    ReminderStorage storage;
};

namespace {

// A property of a reminder's fields, read under the reminder's lock.
template <class Data, class T>
T readField(const std::shared_ptr<Data>& d, T local::ReminderFields::*member) {
    // A null handle reads as the default value, such as priority 0 or an empty title.
    if (!d)
        return T();
    std::lock_guard lock(d->mutex);
    return d->read().*member;
}

// Goes through write(), so assigning even an unchanged value clones shared fields and normalises
// completion. A null handle ignores the call.
template <class Data, class T, class V>
void writeField(const std::shared_ptr<Data>& d, T local::ReminderFields::*member, V&& value) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->write().*member = std::forward<V>(value);
}

} // namespace

Reminder::Reminder() = default;

// The fields start fresh and unshared, so writes need no copy.
Reminder Reminder::create(const QString& calendarItemIdentifier,
                          const QString& calendarItemExternalIdentifier) {
    Reminder reminder;
    reminder.d = std::make_shared<Data>();
    reminder.d->identifier = calendarItemIdentifier;
    reminder.d->externalIdentifier = calendarItemExternalIdentifier;
    reminder.d->fields = std::make_shared<local::ReminderFields>();
    return reminder;
}

Reminder Reminder::create(const QString& calendarItemIdentifier,
                          const QString& calendarItemExternalIdentifier, const Calendar& calendar,
                          const local::ReminderFields& fields, ReminderStorage storage) {
    Reminder reminder = create(calendarItemIdentifier, calendarItemExternalIdentifier, calendar,
                               std::make_shared<local::ReminderFields>(fields), std::move(storage));
    // A copy of its own.
    reminder.d->fieldsShared = false;
    return reminder;
}

Reminder Reminder::create(const QString& calendarItemIdentifier,
                          const QString& calendarItemExternalIdentifier, const Calendar& calendar,
                          std::shared_ptr<const local::ReminderFields> fields,
                          ReminderStorage storage) {
    Reminder reminder;
    reminder.d = std::make_shared<Data>();
    // Not shared with anyone yet: no lock.
    Data& data = *reminder.d;
    data.identifier = calendarItemIdentifier;
    data.externalIdentifier = calendarItemExternalIdentifier;
    data.calendar = calendar;
    data.fields = std::move(fields);
    // The caller's fields may be held elsewhere, such as by the store's cache; the first write
    // clones them.
    data.fieldsShared = true;
    data.storage = std::move(storage);
    return reminder;
}

QString Reminder::calendarItemIdentifier() const {
    return readMember(d, &Data::identifier);
}

QString Reminder::calendarItemExternalIdentifier() const {
    return readMember(d, &Data::externalIdentifier);
}

Calendar Reminder::calendar() const {
    return readMember(d, &Data::calendar);
}

// Changes Data, not the fields, so this never clones them.
void Reminder::setCalendar(const Calendar& calendar) {
    writeMember(d, &Data::calendar, calendar);
}

QString Reminder::title() const {
    return readField(d, &local::ReminderFields::title);
}

void Reminder::setTitle(const QString& title) {
    writeField(d, &local::ReminderFields::title, title);
}

std::optional<QString> Reminder::notes() const {
    return readField(d, &local::ReminderFields::notes);
}

void Reminder::setNotes(const std::optional<QString>& notes) {
    writeField(d, &local::ReminderFields::notes, notes);
}

int Reminder::priority() const {
    return readField(d, &local::ReminderFields::priority);
}

void Reminder::setPriority(int priority) {
    writeField(d, &local::ReminderFields::priority, priority);
}

std::optional<DateComponents> Reminder::dueDateComponents() const {
    return readField(d, &local::ReminderFields::due);
}

void Reminder::setDueDateComponents(const std::optional<DateComponents>& components) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    // The start is computed from the old start and the old due date before `due` is overwritten;
    // assigning `due` first would lose the distance the header promises to keep.
    local::ReminderFields& fields = d->write();
    // A due date never comes before the start: an earlier one takes the start with it.
    fields.start =
        local::ICalCodec::startForDue(fields.start, fields.due, fields.start, components);
    fields.due = components;
}

QStringList Reminder::categories() const {
    return readField(d, &local::ReminderFields::categories);
}

void Reminder::setCategories(const QStringList& categories) {
    writeField(d, &local::ReminderFields::categories, categories);
}

QString Reminder::parentIdentifier() const {
    return readField(d, &local::ReminderFields::parent);
}

void Reminder::setParentIdentifier(const QString& identifier) {
    writeField(d, &local::ReminderFields::parent, identifier);
}

std::optional<DateComponents> Reminder::startDateComponents() const {
    return readField(d, &local::ReminderFields::start);
}

void Reminder::setStartDateComponents(const std::optional<DateComponents>& components) {
    writeField(d, &local::ReminderFields::start, components);
}

QString Reminder::recurrenceRule() const {
    return readField(d, &local::ReminderFields::recurrenceRule);
}

void Reminder::setRecurrenceRule(const QString& rule) {
    writeField(d, &local::ReminderFields::recurrenceRule, rule);
}

// Everything that can fail is checked on read() before write() is called. A refused call therefore
// leaves the fields shared and unnormalised, as the header's "nothing changes" needs.
bool Reminder::moveToNextOccurrence() {
    if (!d)
        return false;
    std::lock_guard lock(d->mutex);
    const local::ReminderFields& current = d->read();
    if (current.recurrenceRule.isEmpty())
        return false;
    // Passes the item's raw text as last read or written, together with its UID, alongside the
    // rule and current dates.
    const std::optional<local::Occurrence> next = local::ICalRecurrence::nextOccurrence(
        d->storage.data, d->externalIdentifier, current.recurrenceRule, current.start, current.due);
    if (!next)
        return false;
    local::ReminderFields& fields = d->write();
    // Alarms at a fixed moment, Tarvo's and other programs', keep their distance to the due date
    // (or, without one, the start): they belong to the occurrence.
    const std::optional<DateComponents>& anchor = fields.due ? fields.due : fields.start;
    const std::optional<DateComponents>& moved = fields.due ? next->due : next->start;
    const std::optional<QDateTime> from = anchor ? anchor->date() : std::nullopt;
    const std::optional<QDateTime> to = moved ? moved->date() : std::nullopt;
    if (from && to) {
        const qint64 shift = from->secsTo(*to);
        for (Alarm& alarm : fields.alarms) {
            if (alarm.absoluteDate().isValid())
                alarm =
                    Alarm::withAbsoluteDate(alarm.absoluteDate().addSecs(shift), alarm.origin());
        }
    }
    fields.start = next->start;
    fields.due = next->due;
    // The rule is replaced too, since the next occurrence may carry a changed rule, such as a
    // lower COUNT.
    fields.recurrenceRule = next->rule;
    return true;
}

QList<Alarm> Reminder::alarms() const {
    return readField(d, &local::ReminderFields::alarms);
}

void Reminder::setAlarms(const QList<Alarm>& alarms) {
    writeField(d, &local::ReminderFields::alarms, alarms);
}

// Duplicates are not checked: adding the same alarm twice keeps both.
void Reminder::addAlarm(const Alarm& alarm) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->write().alarms.append(alarm);
}

void Reminder::removeAlarm(const Alarm& alarm) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->write().alarms.removeAll(alarm);
}

// Other programs' alarms keep their order; the new own alarms go at the end.
void Reminder::replaceOwnAlarms(const QList<Alarm>& alarms) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    QList<Alarm>& own = d->write().alarms;
    own.removeIf([](const Alarm& alarm) { return alarm.isOwn(); });
    own.append(alarms);
}

QList<qint64> Reminder::dueRelativeAlarmOffsets() const {
    return readField(d, &local::ReminderFields::dueRelativeAlarmOffsets);
}

void Reminder::setDueRelativeAlarmOffsets(const QList<qint64>& offsets) {
    writeField(d, &local::ReminderFields::dueRelativeAlarmOffsets, offsets);
}

// A completed reminder reports `completed` whatever its stored status. A stored `completed` status
// without completion reports needsAction.
Reminder::Status Reminder::status() const {
    if (!d)
        return Status::needsAction;
    std::lock_guard lock(d->mutex);
    const local::ReminderFields& fields = d->read();
    if (fields.isCompleted())
        return Status::completed;
    return fields.status == Status::completed ? Status::needsAction : fields.status;
}

void Reminder::setStatus(Status status) {
    // Routed through setCompleted so that the date and percentage follow.
    if (status == Status::completed) {
        setCompleted(true);
        return;
    }
    // Must come before the status is written, because setCompleted resets the status to
    // needsAction. The two calls lock separately.
    setCompleted(false);
    writeField(d, &local::ReminderFields::status, status);
}

std::optional<int> Reminder::percentComplete() const {
    return readField(d, &local::ReminderFields::percentComplete);
}

void Reminder::setPercentComplete(const std::optional<int>& percent) {
    // Out-of-range values are clamped: 150 becomes 100 and -5 becomes 0.
    writeField(d, &local::ReminderFields::percentComplete,
               percent ? std::optional<int>(std::clamp(*percent, 0, 100)) : std::nullopt);
}

bool Reminder::isCompleted() const {
    if (!d)
        return false;
    std::lock_guard lock(d->mutex);
    return d->read().isCompleted();
}

void Reminder::setCompleted(bool completed) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    local::ReminderFields& fields = d->write();
    fields.completed = completed;
    // Reset in both branches; completion lives in the `completed` flag, never in the status.
    fields.status = Status::needsAction;
    if (!completed) {
        fields.completionDate.reset();
        // A partial percentage such as 60 survives reopening; only 100 or more is cleared.
        if (fields.percentComplete && *fields.percentComplete >= 100)
            fields.percentComplete.reset();
        return;
    }
    fields.percentComplete = 100;
    // An existing completion date is kept. The new one is cut to whole seconds by its round trip
    // through epoch seconds and is set in UTC.
    if (!fields.completionDate)
        fields.completionDate =
            QDateTime::fromSecsSinceEpoch(brax::Clock::now().toSecsSinceEpoch(), Qt::UTC);
}

std::optional<QDateTime> Reminder::completionDate() const {
    return readField(d, &local::ReminderFields::completionDate);
}

void Reminder::setCompletionDate(const std::optional<QDateTime>& date) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    local::ReminderFields& fields = d->write();
    fields.completionDate = date;
    // An empty date leaves the completed flag as it was.
    if (date)
        fields.completed = true;
}

std::optional<QDateTime> Reminder::creationDate() const {
    return readField(d, &local::ReminderFields::creationDate);
}

void Reminder::setCreationDate(const std::optional<QDateTime>& date) {
    writeField(d, &local::ReminderFields::creationDate, date);
}

std::optional<QDateTime> Reminder::lastModifiedDate() const {
    return readField(d, &local::ReminderFields::lastModifiedDate);
}

void Reminder::setLastModifiedDate(const std::optional<QDateTime>& date) {
    writeField(d, &local::ReminderFields::lastModifiedDate, date);
}

ReminderStorage Reminder::storage() const {
    return readMember(d, &Data::storage);
}

void Reminder::setStorage(const ReminderStorage& storage) {
    writeMember(d, &Data::storage, storage);
}

Reminder Reminder::detachedCopy() const {
    Reminder copy;
    if (!d)
        return copy;
    std::lock_guard lock(d->mutex);
    // The copy's own constructor marks it as sharing the fields.
    copy.d = std::make_shared<Data>(*d);
    // Both share the fields now: the first change of either makes its own copy.
    d->fieldsShared = true;
    return copy;
}

} // namespace tarvo
