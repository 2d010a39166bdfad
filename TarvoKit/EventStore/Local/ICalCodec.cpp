// SPDX-License-Identifier: GPL-3.0-or-later
#include "ICalCodec.h"

#include "ICalDocument.h"
#include "LinePatcher.h"
#include "RepeatedProperties.h"

#include <QByteArrayView>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace tarvo::local {

namespace {

using namespace ical;

constexpr const char* kProductId = "-//Tarvo//Tarvo//EN";

// The moment a DATE-TIME (or DATE: local midnight) value names.
std::optional<QDateTime> momentOf(const icaltimetype& time, const char* tzid,
                                  icalcomponent* calendar) {
    if (icaltime_is_null_time(time) || !dateOf(time).isValid())
        return std::nullopt;
    if (time.is_date)
        return QDateTime(dateOf(time), QTime(0, 0), Qt::LocalTime);
    if (!timeOf(time).isValid())
        return std::nullopt;
    if (icaltime_is_utc(time))
        return QDateTime(dateOf(time), timeOf(time), Qt::UTC);
    if (tzid) {
        const QTimeZone zone = zoneForTzid(tzid);
        if (zone.isValid())
            return QDateTime(dateOf(time), timeOf(time), zone);
        if (icaltimezone* icalZone = icalZoneForTzid(calendar, tzid)) {
            icaltimetype wall = time;
            wall.zone = nullptr;
            return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(wall, icalZone),
                                                 Qt::UTC);
        }
    }
    return QDateTime(dateOf(time), timeOf(time), Qt::LocalTime);
}

std::optional<QDateTime> propertyMoment(icalcomponent* component, icalproperty_kind kind,
                                        icalcomponent* calendar) {
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (!property)
        return std::nullopt;
    return momentOf(icalvalue_get_datetime(icalproperty_get_value(property)), tzidOf(property),
                    calendar);
}

// A DUE or DTSTART as date components: a whole day, or a wall time with its zone.
std::optional<DateComponents> readDateProperty(icalcomponent* todo, icalcomponent* calendar,
                                               icalproperty_kind kind, const QString& what,
                                               QStringList& warnings) {
    // For DUE not icalcomponent_get_due: it falls back to DTSTART + DURATION.
    icalproperty* property = icalcomponent_get_first_property(todo, kind);
    if (!property)
        return std::nullopt;
    const icaltimetype time = kind == ICAL_DUE_PROPERTY ? icalproperty_get_due(property)
                                                        : icalproperty_get_dtstart(property);
    if (icaltime_is_null_time(time) || !dateOf(time).isValid()) {
        warnings << QStringLiteral("its %1 cannot be read").arg(what);
        return std::nullopt;
    }
    DateComponents components = DateComponents::fromDate(dateOf(time));
    if (time.is_date)
        return components;
    components.hour = time.hour;
    components.minute = time.minute;
    components.second = qMin(time.second, 59);
    if (icaltime_is_utc(time)) {
        components.timeZone = QTimeZone::utc();
        return components;
    }
    const char* tzid = tzidOf(property);
    if (!tzid)
        return components;
    const QTimeZone zone = zoneForTzid(tzid);
    if (zone.isValid()) {
        components.timeZone = zone;
        return components;
    }
    // A zone only the file defines: keep the moment, seen in UTC.
    if (const auto moment = momentOf(time, tzid, calendar); moment && moment->timeSpec() == Qt::UTC)
        return DateComponents::fromDateTime(*moment, QTimeZone::utc());
    warnings << QStringLiteral("its %1 names the unknown time zone \"%2\"; read as local time")
                    .arg(what, QString::fromUtf8(tzid));
    return components;
}

// The first RRULE in libical's own spelling; empty when there is none or it cannot be read.
QString readRecurrenceRule(icalcomponent* todo) {
    icalproperty* property = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY);
    if (!property)
        return {};
    const icalrecurrencetype rule = icalproperty_get_rrule(property);
    return rule.freq == ICAL_NO_RECURRENCE ? QString() : ruleString(rule);
}

// What a display alarm says: an absolute moment, or an offset from the due date. A
// start-relative alarm of a to-do with a start date is another program's business, and so are
// sounds and e-mails. A trigger that cannot be read adds a warning when `warnings` is given.
struct DisplayAlarm {
    std::optional<QDateTime> absoluteDate;
    std::optional<qint64> dueOffset;
};

DisplayAlarm displayAlarm(icalcomponent* alarm, icalcomponent* todo, icalcomponent* calendar,
                          QStringList* warnings) {
    icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (action && icalproperty_get_action(action) != ICAL_ACTION_DISPLAY)
        return {};
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger) {
        // libical drops a trigger it cannot read and leaves an error note in its place.
        if (warnings && icalcomponent_count_errors(alarm) > 0)
            *warnings << QStringLiteral("an alarm's trigger cannot be read; that alarm is skipped");
        return {};
    }
    const icaltriggertype value = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(value.time))
        return {momentOf(value.time, tzidOf(trigger), calendar), std::nullopt};
    icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
    const bool fromDue = related && icalparameter_get_related(related) == ICAL_RELATED_END;
    if (!fromDue && icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        return {};
    return {std::nullopt, icaldurationtype_as_int(value.duration)};
}

// Marks the alarms Tarvo writes, so that it later replaces or removes only those.
constexpr const char* kOwnAlarmProperty = "X-TARVO-ALARM";

bool hasOwnAlarmMark(icalcomponent* alarm) {
    for (icalproperty* property = icalcomponent_get_first_property(alarm, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(alarm, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(property);
        if (name && qstricmp(name, kOwnAlarmProperty) == 0)
            return true;
    }
    return false;
}

// An alarm Tarvo shows as one of the reminder's alarms: a display alarm at an absolute moment.
// It is Tarvo's own when it carries Tarvo's mark, or, as Tarvo wrote it before it marked its
// alarms, when it fires exactly at the due date.
std::optional<Alarm> absoluteAlarm(icalcomponent* alarm, icalcomponent* todo,
                                   icalcomponent* calendar, const std::optional<QDateTime>& due,
                                   QStringList* warnings) {
    const std::optional<QDateTime> date =
        displayAlarm(alarm, todo, calendar, warnings).absoluteDate;
    if (!date)
        return std::nullopt;
    const bool own = hasOwnAlarmMark(alarm) || (due && *due == *date);
    return Alarm::withAbsoluteDate(*date, own ? Alarm::Origin::tarvo : Alarm::Origin::otherProgram);
}

std::optional<QDateTime> dueMoment(const std::optional<DateComponents>& due) {
    return due && due->hasTime() ? due->date() : std::nullopt;
}

// The due date a start and a DURATION give a to-do without DUE: a whole day stays a whole day
// (its duration counts in days), a time moves by wall-clock days and exact seconds.
std::optional<DateComponents> dueFromDuration(const DateComponents& start,
                                              const icaldurationtype& duration) {
    const int sign = duration.is_neg ? -1 : 1;
    const qint64 days = sign * (qint64(duration.weeks) * 7 + duration.days);
    const qint64 seconds =
        sign * (qint64(duration.hours) * 3600 + qint64(duration.minutes) * 60 + duration.seconds);
    const QDate date = start.calendarDate().addDays(days);
    if (!date.isValid())
        return std::nullopt;
    if (!start.hasTime())
        return DateComponents::fromDate(date);
    if (const auto moment = start.date(); moment && seconds != 0 && start.timeZone) {
        // An exact duration in a zone: the same number of seconds later, seen in that zone.
        DateComponents shiftedStart = start;
        shiftedStart.year = date.year();
        shiftedStart.month = date.month();
        shiftedStart.day = date.day();
        if (const auto day = shiftedStart.date())
            return DateComponents::fromDateTime(day->addSecs(seconds), *start.timeZone);
        return std::nullopt;
    }
    const QDateTime wall =
        QDateTime(date,
                  QTime(start.hour.value_or(0), start.minute.value_or(0), start.second.value_or(0)),
                  Qt::UTC)
            .addSecs(seconds);
    DateComponents due = DateComponents::fromDateTime(wall, QTimeZone::utc());
    due.timeZone = start.timeZone;
    return due;
}

Reminder::Status statusOf(icalproperty_status status) {
    switch (status) {
    case ICAL_STATUS_COMPLETED:
        return Reminder::Status::completed;
    case ICAL_STATUS_INPROCESS:
        return Reminder::Status::inProcess;
    case ICAL_STATUS_CANCELLED:
        return Reminder::Status::cancelled;
    default:
        return Reminder::Status::needsAction;
    }
}

// Tarvo's alarm at the due date follows the due date: when another program moved DUE, the
// alarm still names the old moment. Tarvo's earliest alarm is that one (its others are snoozes,
// made after the due alarm fired), and it is read at the due date it stands for.
void alignOwnDueAlarm(QList<Alarm>& alarms, const std::optional<QDateTime>& due) {
    if (!due)
        return;
    Alarm* earliest = nullptr;
    for (Alarm& alarm : alarms) {
        if (alarm.isOwn() && alarm.absoluteDate().isValid() &&
            (!earliest || alarm.absoluteDate() < earliest->absoluteDate()))
            earliest = &alarm;
    }
    if (earliest && earliest->absoluteDate() != *due)
        *earliest = Alarm::withAbsoluteDate(*due, Alarm::Origin::tarvo);
}

// Tags and parent. libical gives each value of a comma list as a property of its own.
void readRelations(icalcomponent* todo, ReminderFields& fields) {
    for (icalproperty* category : properties(todo, ICAL_CATEGORIES_PROPERTY)) {
        const QString value = textOf(icalproperty_get_categories(category));
        if (!value.isEmpty())
            fields.categories.append(value);
    }
    for (icalproperty* related : properties(todo, ICAL_RELATEDTO_PROPERTY)) {
        icalparameter* type = icalproperty_get_first_parameter(related, ICAL_RELTYPE_PARAMETER);
        if (type && icalparameter_get_reltype(type) != ICAL_RELTYPE_PARENT)
            continue;
        const QString uid = textOf(icalproperty_get_relatedto(related)).trimmed();
        if (!uid.isEmpty()) {
            fields.parent = uid;
            break;
        }
    }
}

// What a to-do says. With `alignAlarms` Tarvo's alarm at the due date is read at the due date
// (alignOwnDueAlarm); without, every alarm is read as its trigger says.
ReminderFields readFields(icalcomponent* todo, icalcomponent* calendar, QStringList& warnings,
                          bool alignAlarms = true) {
    ReminderFields fields;
    if (icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY))
        fields.uid = textOf(icalproperty_get_uid(uid));
    if (icalproperty* summary = icalcomponent_get_first_property(todo, ICAL_SUMMARY_PROPERTY))
        fields.title = textOf(icalproperty_get_summary(summary));
    if (icalproperty* notes = icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY)) {
        const QString text = textOf(icalproperty_get_description(notes));
        if (!text.isEmpty())
            fields.notes = text;
    }
    if (icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
        fields.priority = icalproperty_get_priority(priority);
    fields.due =
        readDateProperty(todo, calendar, ICAL_DUE_PROPERTY, QStringLiteral("due date"), warnings);
    fields.start = readDateProperty(todo, calendar, ICAL_DTSTART_PROPERTY,
                                    QStringLiteral("start date"), warnings);
    if (!fields.due && fields.start) {
        // A start and a duration name the due date as well as DUE does.
        if (icalproperty* duration = icalcomponent_get_first_property(todo, ICAL_DURATION_PROPERTY))
            fields.due = dueFromDuration(*fields.start, icalproperty_get_duration(duration));
    }
    fields.recurrenceRule = readRecurrenceRule(todo);
    readRelations(todo, fields);
    const std::optional<QDateTime> due = dueMoment(fields.due);
    for (icalcomponent* alarm : children(todo, ICAL_VALARM_COMPONENT)) {
        if (const auto absolute = absoluteAlarm(alarm, todo, calendar, due, &warnings))
            fields.alarms.append(*absolute);
        else if (const auto offset = displayAlarm(alarm, todo, calendar, nullptr).dueOffset)
            fields.dueRelativeAlarmOffsets.append(*offset);
    }
    fields.creationDate = propertyMoment(todo, ICAL_CREATED_PROPERTY, calendar);
    fields.lastModifiedDate = propertyMoment(todo, ICAL_LASTMODIFIED_PROPERTY, calendar);
    fields.completionDate = propertyMoment(todo, ICAL_COMPLETED_PROPERTY, calendar);
    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    fields.status = statusOf(status ? icalproperty_get_status(status) : ICAL_STATUS_NONE);
    if (icalproperty* percent =
            icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY))
        fields.percentComplete = std::clamp(icalproperty_get_percentcomplete(percent), 0, 100);
    if (fields.status == Reminder::Status::cancelled) {
        // Cancelled is not done: it is closed without a completion, whatever else was left.
        fields.completionDate.reset();
    } else {
        fields.completed = fields.completionDate || fields.status == Reminder::Status::completed;
    }
    if (fields.completed) {
        fields.status = Reminder::Status::completed;
        if (!fields.completionDate) {
            fields.completionDate = fields.lastModifiedDate
                                        ? fields.lastModifiedDate
                                        : propertyMoment(todo, ICAL_DTSTAMP_PROPERTY, calendar);
        }
    }
    if (alignAlarms && !fields.completed)
        alignOwnDueAlarm(fields.alarms, due);
    return fields;
}

// The lines libical dropped anywhere under `top`, walked without recursion.
void errorsOf(icalcomponent* top, QStringList& warnings) {
    std::vector<icalcomponent*> pending{top};
    while (!pending.empty()) {
        icalcomponent* component = pending.back();
        pending.pop_back();
        for (icalproperty* error : properties(component, ICAL_XLICERROR_PROPERTY))
            warnings << QStringLiteral("a line was dropped (%1)")
                            .arg(textOf(icalproperty_get_xlicerror(error)).trimmed());
        for (icalcomponent* child =
                 icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
             child; child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
            pending.push_back(child);
    }
}

// The content line(s) of a property, which is freed.
QByteArray propertyText(icalproperty* property) {
    char* buffer = icalproperty_as_ical_string_r(property);
    QByteArray text(buffer);
    icalmemory_free_buffer(buffer);
    icalproperty_free(property);
    return text;
}

QByteArray componentText(icalcomponent* component) {
    char* buffer = icalcomponent_as_ical_string_r(component);
    QByteArray text(buffer);
    icalmemory_free_buffer(buffer);
    icalcomponent_free(component);
    return text;
}

// The TZID of the calendar's definition of `zone`: one of that very name, else one whose name
// stands for the same zone ("/freeassociation.sourceforge.net/Europe/Berlin"); empty when the
// calendar defines none.
QByteArray timezoneIdIn(icalcomponent* calendar, const QTimeZone& zone) {
    QByteArray alias;
    for (icalcomponent* definition : children(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* property = icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY);
        const char* tzid = property ? icalproperty_get_tzid(property) : nullptr;
        if (!tzid)
            continue;
        if (zone.id() == tzid)
            return zone.id();
        if (alias.isEmpty() && zoneForTzid(tzid) == zone)
            alias = tzid;
    }
    return alias;
}

// libical's definition of a zone under its plain IANA name, cut to the years since 1970.
QByteArray timezoneDefinition(const QByteArray& id, icaltimezone* builtin) {
    icalcomponent* definition = icalcomponent_new_clone(icaltimezone_get_component(builtin));
    if (icalproperty* tzid = icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, id.constData());
    icaltimezone_truncate_vtimezone(definition, utcTime(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)),
                                    icaltime_null_time(), 0);
    return componentText(definition);
}

icalproperty* newDateProperty(icalproperty_kind kind, const icaltimetype& time) {
    return kind == ICAL_DUE_PROPERTY ? icalproperty_new_due(time) : icalproperty_new_dtstart(time);
}

// The DUE or DTSTART property for `components`; adds the definition of its zone to `timezones`
// when neither the calendar nor `timezones` has it. Nothing for components that name no valid
// day.
icalproperty* dateProperty(icalproperty_kind kind, const DateComponents& components,
                           icalcomponent* calendar, QByteArray& timezones) {
    const QDate date = components.calendarDate();
    if (!date.isValid())
        return nullptr;
    if (!components.hasTime()) {
        icaltimetype day = icaltime_null_date();
        day.year = date.year();
        day.month = date.month();
        day.day = date.day();
        return newDateProperty(kind, day);
    }
    icaltimetype wall = icaltime_null_time();
    wall.year = date.year();
    wall.month = date.month();
    wall.day = date.day();
    wall.hour = components.hour.value_or(0);
    wall.minute = components.minute.value_or(0);
    wall.second = components.second.value_or(0);
    if (!components.timeZone || !components.timeZone->isValid())
        return newDateProperty(kind, wall);
    const QTimeZone& zone = *components.timeZone;
    const QByteArray id = zone.id();
    icaltimezone* builtin =
        isUtc(zone) ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
    if (!builtin || !icaltimezone_get_component(builtin)) {
        // UTC, or a zone libical does not know: the same moment in UTC.
        const auto moment = components.date();
        return moment ? newDateProperty(kind, utcTime(*moment)) : nullptr;
    }
    // The file's own definition of the zone, under whatever name it gives it, is used first.
    QByteArray tzid = timezoneIdIn(calendar, zone);
    if (tzid.isEmpty()) {
        tzid = id;
        if (!timezones.contains("\nTZID:" + id + "\r\n"))
            timezones += timezoneDefinition(id, builtin);
    }
    icalproperty* property = newDateProperty(kind, wall);
    icalproperty_add_parameter(property, icalparameter_new_tzid(tzid.constData()));
    return property;
}

// The RRULE line for `rule`. When the to-do's present rule says the same but for its count,
// that line is kept as it was written with only the count changed, so that a series counting
// down stays in the spelling of the program that wrote it.
QByteArray ruleLine(const QByteArray& text, int todoIndex, const QString& rule) {
    if (rule.isEmpty())
        return {};
    static const QRegularExpression count(QStringLiteral("(^|;)COUNT=\\d+"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString line = QString::fromUtf8(LinePatcher::propertyLine(text, todoIndex, "RRULE"));
    const qsizetype colon = line.indexOf(u':');
    const QRegularExpressionMatch wanted = count.match(rule);
    if (colon > 0 && wanted.hasMatch()) {
        QString value = line.mid(colon + 1);
        value.replace(count, wanted.captured(0));
        const icalrecurrencetype patched =
            icalrecurrencetype_from_string(value.toUtf8().constData());
        if (patched.freq != ICAL_NO_RECURRENCE && ruleString(patched) == rule)
            return (line.left(colon + 1) + value).toUtf8() + "\r\n";
    }
    const icalrecurrencetype parsed = icalrecurrencetype_from_string(rule.toUtf8().constData());
    if (parsed.freq == ICAL_NO_RECURRENCE)
        return {};
    return propertyText(icalproperty_new_rrule(parsed));
}

QByteArray alarmText(const Alarm& value, const QString& title) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    const QString description = title.isEmpty() ? QStringLiteral("Reminder") : title;
    icalcomponent_add_property(alarm,
                               icalproperty_new_description(description.toUtf8().constData()));
    icaltriggertype trigger{};
    trigger.time = utcTime(value.absoluteDate());
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    if (value.isOwn()) {
        icalproperty* mark = icalproperty_new_x("TRUE");
        icalproperty_set_x_name(mark, kOwnAlarmProperty);
        icalcomponent_add_property(alarm, mark);
    }
    return componentText(alarm);
}

// A text property with a new value; an existing one keeps its parameters (LANGUAGE, ...).
QByteArray textPropertyText(icalcomponent* todo, icalproperty_kind kind, const QString& text) {
    if (text.isEmpty())
        return {};
    icalproperty* existing = icalcomponent_get_first_property(todo, kind);
    icalproperty* property = existing ? icalproperty_new_clone(existing) : icalproperty_new(kind);
    const QByteArray utf8 = text.toUtf8();
    if (kind == ICAL_SUMMARY_PROPERTY)
        icalproperty_set_summary(property, utf8.constData());
    else
        icalproperty_set_description(property, utf8.constData());
    return propertyText(property);
}

QDateTime wholeSeconds(const QDateTime& moment) {
    return QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch(), Qt::UTC);
}

// Fields as a file can hold them: dates to the second, no empty notes.
ReminderFields normalized(ReminderFields fields) {
    if (fields.notes && fields.notes->isEmpty())
        fields.notes.reset();
    for (std::optional<QDateTime>* date :
         {&fields.completionDate, &fields.creationDate, &fields.lastModifiedDate}) {
        if (*date)
            **date = wholeSeconds(**date);
    }
    for (Alarm& alarm : fields.alarms)
        alarm = Alarm::withAbsoluteDate(wholeSeconds(alarm.absoluteDate()), alarm.origin());
    // A completed to-do is complete in every property that says so.
    fields.completed = fields.isCompleted();
    if (fields.completed) {
        fields.status = Reminder::Status::completed;
        fields.percentComplete = 100;
    } else if (fields.status == Reminder::Status::completed) {
        fields.status = Reminder::Status::needsAction;
    }
    return fields;
}

icalproperty_status icalStatus(Reminder::Status status) {
    switch (status) {
    case Reminder::Status::completed:
        return ICAL_STATUS_COMPLETED;
    case Reminder::Status::inProcess:
        return ICAL_STATUS_INPROCESS;
    case Reminder::Status::cancelled:
        return ICAL_STATUS_CANCELLED;
    case Reminder::Status::needsAction:
        break;
    }
    return ICAL_STATUS_NEEDSACTION;
}

QByteArray triggerText(const QDateTime& moment) {
    icaltriggertype trigger{};
    trigger.time = utcTime(moment);
    trigger.duration = icaldurationtype_null_duration();
    return propertyText(icalproperty_new_trigger(trigger));
}

QByteArray ownAlarmMarkText() {
    icalproperty* mark = icalproperty_new_x("TRUE");
    icalproperty_set_x_name(mark, kOwnAlarmProperty);
    return propertyText(mark);
}

// The alarm edits that take the to-do's alarms as written to `after.alarms`. Alarms that stay
// keep their lines. An alarm that only moved (to a new due date, to the next occurrence) keeps
// its component and gets a new TRIGGER line, so that what another program put into it (its
// DESCRIPTION, ACTION, ...) stays; only alarms that went are removed and new ones written.
void patchAlarms(icalcomponent* todo, icalcomponent* calendar, const ReminderFields& before,
                 const ReminderFields& after, LinePatcher::Edits& edits) {
    const std::optional<QDateTime> due = dueMoment(before.due);
    const std::vector<icalcomponent*> components = children(todo, ICAL_VALARM_COMPONENT);
    std::vector<std::optional<Alarm>> existing;
    for (icalcomponent* alarm : components) {
        std::optional<Alarm> written = absoluteAlarm(alarm, todo, calendar, due, nullptr);
        if (written)
            written =
                Alarm::withAbsoluteDate(wholeSeconds(written->absoluteDate()), written->origin());
        existing.push_back(written);
    }
    QList<Alarm> wanted = after.alarms;
    wanted.removeIf([](const Alarm& alarm) { return !alarm.absoluteDate().isValid(); });
    std::vector<bool> settled(existing.size(), false);
    for (std::size_t i = 0; i < existing.size(); ++i) {
        const qsizetype kept = existing[i] ? wanted.indexOf(*existing[i]) : -1;
        if (kept >= 0)
            wanted.removeAt(kept);
        settled[i] = !existing[i] || kept >= 0;
    }
    if (wanted.isEmpty() && std::all_of(settled.begin(), settled.end(), [](bool s) { return s; }))
        return;
    edits.removedAlarms.assign(existing.size(), false);
    for (std::size_t i = 0; i < existing.size(); ++i) {
        if (settled[i])
            continue;
        qsizetype match = -1;
        for (qsizetype k = 0; k < wanted.size(); ++k) {
            if (wanted[k].origin() == existing[i]->origin()) {
                match = k;
                break;
            }
        }
        if (match < 0) {
            edits.removedAlarms[i] = true;
            continue;
        }
        QMap<QByteArray, QByteArray>& properties = edits.alarmProperties[i];
        properties.insert("TRIGGER", triggerText(wanted[match].absoluteDate()));
        // An alarm Tarvo wrote before it marked its alarms gets the mark when it moves away
        // from the due date, by which it was known.
        if (wanted[match].isOwn() && !hasOwnAlarmMark(components[i]))
            properties.insert(kOwnAlarmProperty, ownAlarmMarkText());
        wanted.removeAt(match);
    }
    for (const Alarm& alarm : wanted)
        edits.addedAlarms += alarmText(alarm, after.title);
}

// The position of the document's to-do among all VTODOs of the file, in file order.
int todoIndexOf(const Document& document) {
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(document.root.get()) == ICAL_XROOT_COMPONENT)
        calendars = children(document.root.get(), ICAL_VCALENDAR_COMPONENT);
    else
        calendars.push_back(document.root.get());
    int index = 0;
    for (icalcomponent* calendar : calendars) {
        for (icalcomponent* todo : children(calendar, ICAL_VTODO_COMPONENT)) {
            if (todo == document.todo)
                return index;
            ++index;
        }
    }
    return index;
}

} // namespace

ICalCodec::ParseResult ICalCodec::parse(const QByteArray& text) {
    ParseResult result;
    if (!QByteArrayView(text).isValidUtf8())
        result.warnings << QStringLiteral(
            "it is not valid UTF-8; unreadable characters are replaced");

    const auto locked = ical::lock();
    Document document = openDocument(text, result.warnings);
    if (!document.todo)
        return result;
    std::vector<icalcomponent*> calendars;
    for (const Document::Todo& todo : document.todos) {
        if (std::find(calendars.begin(), calendars.end(), todo.calendar) == calendars.end())
            calendars.push_back(todo.calendar);
    }
    for (icalcomponent* calendar : calendars)
        errorsOf(calendar, result.warnings);
    result.fields = readFields(document.todo, document.calendar, result.warnings);
    for (std::size_t i = 1; i < document.todos.size(); ++i) {
        ReminderFields fields =
            readFields(document.todos[i].todo, document.todos[i].calendar, result.warnings);
        // Without a UID a further to-do could not be told apart from the first.
        if (fields.uid.isEmpty() || result.fields->uid.isEmpty()) {
            result.warnings << QStringLiteral("a further to-do without a UID is skipped");
            continue;
        }
        result.others.append(std::move(fields));
    }
    return result;
}

QByteArray ICalCodec::write(const QByteArray& original, const ReminderFields& fields,
                            const QDateTime& now) {
    const auto locked = ical::lock();
    static const QByteArray skeleton = QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:") +
                                       kProductId +
                                       "\r\nBEGIN:VTODO\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    QStringList ignored;
    QByteArray text = original;
    Document document;
    if (!text.isEmpty())
        document = openDocument(text, ignored, fields.uid);
    if (document.todo && document.bare) {
        // A bare VTODO: put it into a calendar, where its zones can go.
        text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:" + QByteArray(kProductId) + "\r\n" +
               text + (text.endsWith('\n') ? "" : "\r\n") + "END:VCALENDAR\r\n";
        document = openDocument(text, ignored, fields.uid);
    }
    const bool isNew = !document.todo;
    if (isNew) {
        text = skeleton;
        document = openDocument(text, ignored);
    }
    icalcomponent* calendar = document.calendar;
    icalcomponent* todo = document.todo;
    const ReminderFields before = normalized(readFields(todo, calendar, ignored));
    ReminderFields after = normalized(fields);
    const bool datesChange = after.due != before.due || after.start != before.start;
    if (datesChange)
        after.start = ICalCodec::startForDue(before.start, before.due, after.start, after.due);

    LinePatcher::Edits edits;
    if (!icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY) && !after.uid.isEmpty())
        edits.properties.insert("UID",
                                propertyText(icalproperty_new_uid(after.uid.toUtf8().constData())));
    if (after.title != before.title)
        edits.properties.insert("SUMMARY",
                                textPropertyText(todo, ICAL_SUMMARY_PROPERTY, after.title));
    if (after.notes != before.notes) {
        edits.properties.insert("DESCRIPTION", textPropertyText(todo, ICAL_DESCRIPTION_PROPERTY,
                                                                after.notes.value_or(QString())));
    }
    if (after.priority != before.priority) {
        edits.properties.insert(
            "PRIORITY", after.priority ? propertyText(icalproperty_new_priority(after.priority))
                                       : QByteArray());
    }
    // A due date given as a duration from the start is written as DUE once either changes: a
    // to-do with both DUE and DURATION is invalid, and servers refuse it.
    const bool replacesDuration =
        datesChange && icalcomponent_get_first_property(todo, ICAL_DURATION_PROPERTY);
    if (replacesDuration)
        edits.properties.insert("DURATION", QByteArray());
    if (after.due != before.due || replacesDuration) {
        icalproperty* due =
            after.due ? dateProperty(ICAL_DUE_PROPERTY, *after.due, calendar, edits.timezones)
                      : nullptr;
        edits.properties.insert("DUE", due ? propertyText(due) : QByteArray());
    }
    if (after.start != before.start) {
        icalproperty* start = after.start ? dateProperty(ICAL_DTSTART_PROPERTY, *after.start,
                                                         calendar, edits.timezones)
                                          : nullptr;
        edits.properties.insert("DTSTART", start ? propertyText(start) : QByteArray());
    }
    if (after.recurrenceRule != before.recurrenceRule)
        edits.properties.insert("RRULE",
                                ruleLine(text, todoIndexOf(document), after.recurrenceRule));
    if (after.categories != before.categories) {
        edits.properties.insert(
            "CATEGORIES", RepeatedProperties::categoriesText(
                              LinePatcher::propertyLines(text, todoIndexOf(document), "CATEGORIES"),
                              after.categories));
    }
    if (after.parent != before.parent) {
        edits.properties.insert(
            "RELATED-TO", RepeatedProperties::relatedToText(
                              LinePatcher::propertyLines(text, todoIndexOf(document), "RELATED-TO"),
                              after.parent));
    }
    patchAlarms(todo, calendar, before, after, edits);
    if (after.completed != before.completed ||
        (after.completed && after.completionDate != before.completionDate)) {
        if (after.completed) {
            edits.properties.insert("COMPLETED", propertyText(icalproperty_new_completed(
                                                     utcTime(after.completionDate.value_or(now)))));
        } else {
            edits.properties.insert("COMPLETED", QByteArray());
        }
    }
    if (after.status != before.status) {
        edits.properties.insert("STATUS",
                                propertyText(icalproperty_new_status(icalStatus(after.status))));
    }
    if (after.percentComplete != before.percentComplete) {
        edits.properties.insert(
            "PERCENT-COMPLETE",
            after.percentComplete
                ? propertyText(icalproperty_new_percentcomplete(*after.percentComplete))
                : QByteArray());
    }
    if (!isNew && edits.isEmpty())
        return original;

    if (isNew) {
        edits.properties.insert("CREATED", propertyText(icalproperty_new_created(
                                               utcTime(after.creationDate.value_or(now)))));
    } else {
        icalproperty* sequence = icalcomponent_get_first_property(todo, ICAL_SEQUENCE_PROPERTY);
        edits.properties.insert("SEQUENCE",
                                propertyText(icalproperty_new_sequence(
                                    sequence ? icalproperty_get_sequence(sequence) + 1 : 1)));
    }
    edits.properties.insert("DTSTAMP", propertyText(icalproperty_new_dtstamp(utcTime(now))));
    edits.properties.insert("LAST-MODIFIED",
                            propertyText(icalproperty_new_lastmodified(utcTime(now))));
    const QByteArray patched = LinePatcher::patch(text, todoIndexOf(document), std::move(edits));
    // A zone definition that only the changed lines used goes with them.
    QSet<QByteArray> unused = LinePatcher::usedTimezones(text);
    unused.subtract(LinePatcher::usedTimezones(patched));
    return unused.isEmpty() ? patched : LinePatcher::withoutTimezones(patched, unused);
}

std::optional<DateComponents>
ICalCodec::startForDue(const std::optional<DateComponents>& previousStart,
                       const std::optional<DateComponents>& previousDue,
                       const std::optional<DateComponents>& start,
                       const std::optional<DateComponents>& due) {
    if (!start || !due)
        return start;
    // A start equal to the due date anchors a repeating task's series (a series needs a start):
    // it moves with the due date, whichever way.
    if (previousDue && start == previousStart && previousStart == previousDue)
        return due;
    const std::optional<QDateTime> startMoment = start->date();
    const std::optional<QDateTime> dueMoment = due->date();
    if (!startMoment || !dueMoment || *dueMoment >= *startMoment)
        return start;
    if (!start->hasTime())
        return DateComponents::fromDate(due->calendarDate());
    qint64 distance = 0;
    if (previousStart && previousDue) {
        const auto from = previousStart->date();
        const auto to = previousDue->date();
        if (from && to)
            distance = std::max<qint64>(0, from->secsTo(*to));
    }
    const QDateTime moved = dueMoment->addSecs(-distance);
    if (start->timeZone && start->timeZone->isValid())
        return DateComponents::fromDateTime(moved, *start->timeZone);
    // A floating start stays floating: the wall time here.
    DateComponents floating = DateComponents::fromDateTime(moved, QTimeZone::systemTimeZone());
    floating.timeZone.reset();
    return floating;
}

} // namespace tarvo::local
