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

struct Reminder::Data {
    Data() = default;
    Data(const Data& other)
        : identifier(other.identifier)
        , externalIdentifier(other.externalIdentifier)
        , calendar(other.calendar)
        , title(other.title)
        , notes(other.notes)
        , priority(other.priority)
        , due(other.due)
        , start(other.start)
        , recurrenceRule(other.recurrenceRule)
        , categories(other.categories)
        , parentIdentifier(other.parentIdentifier)
        , alarms(other.alarms)
        , dueRelativeAlarmOffsets(other.dueRelativeAlarmOffsets)
        , completed(other.completed)
        , status(other.status)
        , percentComplete(other.percentComplete)
        , completionDate(other.completionDate)
        , creationDate(other.creationDate)
        , lastModifiedDate(other.lastModifiedDate)
        , storage(other.storage) {}

    mutable std::mutex mutex;
    QString identifier;
    QString externalIdentifier;
    Calendar calendar;
    QString title;
    std::optional<QString> notes;
    int priority = 0;
    std::optional<DateComponents> due;
    std::optional<DateComponents> start;
    QString recurrenceRule;
    QStringList categories;
    QString parentIdentifier;
    QList<Alarm> alarms;
    QList<qint64> dueRelativeAlarmOffsets;
    bool completed = false;
    // The status of an open reminder (never `completed`).
    Status status = Status::needsAction;
    std::optional<int> percentComplete;
    std::optional<QDateTime> completionDate;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> lastModifiedDate;
    ReminderStorage storage;
};

Reminder::Reminder() = default;

Reminder Reminder::create(const QString& calendarItemIdentifier,
                          const QString& calendarItemExternalIdentifier) {
    Reminder reminder;
    reminder.d = std::make_shared<Data>();
    reminder.d->identifier = calendarItemIdentifier;
    reminder.d->externalIdentifier = calendarItemExternalIdentifier;
    return reminder;
}

Reminder Reminder::create(const QString& calendarItemIdentifier,
                          const QString& calendarItemExternalIdentifier, const Calendar& calendar,
                          const local::ReminderFields& fields, ReminderStorage storage) {
    Reminder reminder;
    reminder.d = std::make_shared<Data>();
    // Not shared with anyone yet: no lock.
    Data& data = *reminder.d;
    data.identifier = calendarItemIdentifier;
    data.externalIdentifier = calendarItemExternalIdentifier;
    data.calendar = calendar;
    data.title = fields.title;
    data.notes = fields.notes;
    data.priority = fields.priority;
    data.due = fields.due;
    data.start = fields.start;
    data.recurrenceRule = fields.recurrenceRule;
    data.categories = fields.categories;
    data.parentIdentifier = fields.parent;
    data.alarms = fields.alarms;
    data.dueRelativeAlarmOffsets = fields.dueRelativeAlarmOffsets;
    data.completed = fields.isCompleted();
    data.status = fields.status == Status::completed ? Status::needsAction : fields.status;
    data.percentComplete = fields.percentComplete;
    data.completionDate = fields.completionDate;
    data.creationDate = fields.creationDate;
    data.lastModifiedDate = fields.lastModifiedDate;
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

void Reminder::setCalendar(const Calendar& calendar) {
    writeMember(d, &Data::calendar, calendar);
}

QString Reminder::title() const {
    return readMember(d, &Data::title);
}

void Reminder::setTitle(const QString& title) {
    writeMember(d, &Data::title, title);
}

std::optional<QString> Reminder::notes() const {
    return readMember(d, &Data::notes);
}

void Reminder::setNotes(const std::optional<QString>& notes) {
    writeMember(d, &Data::notes, notes);
}

int Reminder::priority() const {
    return readMember(d, &Data::priority);
}

void Reminder::setPriority(int priority) {
    writeMember(d, &Data::priority, priority);
}

std::optional<DateComponents> Reminder::dueDateComponents() const {
    return readMember(d, &Data::due);
}

void Reminder::setDueDateComponents(const std::optional<DateComponents>& components) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    // A due date never comes before the start: an earlier one takes the start with it.
    d->start = local::ICalCodec::startForDue(d->start, d->due, d->start, components);
    d->due = components;
}

QStringList Reminder::categories() const {
    return readMember(d, &Data::categories);
}

void Reminder::setCategories(const QStringList& categories) {
    writeMember(d, &Data::categories, categories);
}

QString Reminder::parentIdentifier() const {
    return readMember(d, &Data::parentIdentifier);
}

void Reminder::setParentIdentifier(const QString& identifier) {
    writeMember(d, &Data::parentIdentifier, identifier);
}

std::optional<DateComponents> Reminder::startDateComponents() const {
    return readMember(d, &Data::start);
}

void Reminder::setStartDateComponents(const std::optional<DateComponents>& components) {
    writeMember(d, &Data::start, components);
}

QString Reminder::recurrenceRule() const {
    return readMember(d, &Data::recurrenceRule);
}

void Reminder::setRecurrenceRule(const QString& rule) {
    writeMember(d, &Data::recurrenceRule, rule);
}

bool Reminder::moveToNextOccurrence() {
    if (!d)
        return false;
    std::lock_guard lock(d->mutex);
    if (d->recurrenceRule.isEmpty())
        return false;
    const std::optional<local::Occurrence> next = local::ICalRecurrence::nextOccurrence(
        d->storage.data, d->externalIdentifier, d->recurrenceRule, d->start, d->due);
    if (!next)
        return false;
    // Alarms at a fixed moment, Tarvo's and other programs', keep their distance to the due date
    // (or, without one, the start): they belong to the occurrence.
    const std::optional<DateComponents>& anchor = d->due ? d->due : d->start;
    const std::optional<DateComponents>& moved = d->due ? next->due : next->start;
    const std::optional<QDateTime> from = anchor ? anchor->date() : std::nullopt;
    const std::optional<QDateTime> to = moved ? moved->date() : std::nullopt;
    if (from && to) {
        const qint64 shift = from->secsTo(*to);
        for (Alarm& alarm : d->alarms) {
            if (alarm.absoluteDate().isValid())
                alarm =
                    Alarm::withAbsoluteDate(alarm.absoluteDate().addSecs(shift), alarm.origin());
        }
    }
    d->start = next->start;
    d->due = next->due;
    d->recurrenceRule = next->rule;
    return true;
}

QList<Alarm> Reminder::alarms() const {
    return readMember(d, &Data::alarms);
}

void Reminder::setAlarms(const QList<Alarm>& alarms) {
    writeMember(d, &Data::alarms, alarms);
}

void Reminder::addAlarm(const Alarm& alarm) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->alarms.append(alarm);
}

void Reminder::removeAlarm(const Alarm& alarm) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->alarms.removeAll(alarm);
}

void Reminder::replaceOwnAlarms(const QList<Alarm>& alarms) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->alarms.removeIf([](const Alarm& alarm) { return alarm.isOwn(); });
    d->alarms.append(alarms);
}

QList<qint64> Reminder::dueRelativeAlarmOffsets() const {
    return readMember(d, &Data::dueRelativeAlarmOffsets);
}

void Reminder::setDueRelativeAlarmOffsets(const QList<qint64>& offsets) {
    writeMember(d, &Data::dueRelativeAlarmOffsets, offsets);
}

Reminder::Status Reminder::status() const {
    if (!d)
        return Status::needsAction;
    std::lock_guard lock(d->mutex);
    return d->completed ? Status::completed : d->status;
}

void Reminder::setStatus(Status status) {
    if (status == Status::completed) {
        setCompleted(true);
        return;
    }
    setCompleted(false);
    writeMember(d, &Data::status, status);
}

std::optional<int> Reminder::percentComplete() const {
    return readMember(d, &Data::percentComplete);
}

void Reminder::setPercentComplete(const std::optional<int>& percent) {
    writeMember(d, &Data::percentComplete,
                percent ? std::optional<int>(std::clamp(*percent, 0, 100)) : std::nullopt);
}

bool Reminder::isCompleted() const {
    return readMember(d, &Data::completed);
}

void Reminder::setCompleted(bool completed) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->completed = completed;
    d->status = Status::needsAction;
    if (!completed) {
        d->completionDate.reset();
        if (d->percentComplete && *d->percentComplete >= 100)
            d->percentComplete.reset();
        return;
    }
    d->percentComplete = 100;
    if (!d->completionDate)
        d->completionDate =
            QDateTime::fromSecsSinceEpoch(brax::Clock::now().toSecsSinceEpoch(), Qt::UTC);
}

std::optional<QDateTime> Reminder::completionDate() const {
    return readMember(d, &Data::completionDate);
}

void Reminder::setCompletionDate(const std::optional<QDateTime>& date) {
    if (!d)
        return;
    std::lock_guard lock(d->mutex);
    d->completionDate = date;
    if (date)
        d->completed = true;
}

std::optional<QDateTime> Reminder::creationDate() const {
    return readMember(d, &Data::creationDate);
}

void Reminder::setCreationDate(const std::optional<QDateTime>& date) {
    writeMember(d, &Data::creationDate, date);
}

std::optional<QDateTime> Reminder::lastModifiedDate() const {
    return readMember(d, &Data::lastModifiedDate);
}

void Reminder::setLastModifiedDate(const std::optional<QDateTime>& date) {
    writeMember(d, &Data::lastModifiedDate, date);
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
    copy.d = std::make_shared<Data>(*d);
    return copy;
}

} // namespace tarvo
