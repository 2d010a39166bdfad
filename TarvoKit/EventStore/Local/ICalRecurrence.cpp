// SPDX-License-Identifier: GPL-3.0-or-later
#include "ICalRecurrence.h"

#include "ICalDocument.h"

#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace tarvo::local {

namespace {

using namespace ical;

// A date of a series as libical iterates it: a whole day, a floating wall time, or a wall time
// in a zone libical knows; a zone only Qt knows is iterated in UTC.
struct SeriesTime {
    icaltimetype time = icaltime_null_time();
    bool viaUtc = false;
};

SeriesTime seriesTime(const DateComponents& components) {
    SeriesTime result;
    const QDate date = components.calendarDate();
    if (!date.isValid())
        return result;
    // Not icaltime_null_date(): its time fields are -1, which the iterator never gets past.
    icaltimetype time = icaltime_null_time();
    time.is_date = components.hasTime() ? 0 : 1;
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    if (!components.hasTime() || !components.date()) {
        result.time = components.hasTime() ? icaltime_null_time() : time;
        return result;
    }
    time.hour = components.hour.value_or(0);
    time.minute = components.minute.value_or(0);
    time.second = components.second.value_or(0);
    if (!components.timeZone || !components.timeZone->isValid()) {
        result.time = time;
    } else if (isUtc(*components.timeZone)) {
        result.time = icaltime_set_timezone(&time, icaltimezone_get_utc_timezone());
    } else if (icaltimezone* zone =
                   icaltimezone_get_builtin_timezone(components.timeZone->id().constData())) {
        result.time = icaltime_set_timezone(&time, zone);
    } else {
        result.time = utcTime(*components.date());
        result.viaUtc = true;
    }
    return result;
}

// An iterated time as components of the same form as `form`.
DateComponents componentsOf(const icaltimetype& time, const DateComponents& form, bool viaUtc) {
    if (!form.hasTime())
        return DateComponents::fromDate(dateOf(time));
    if (viaUtc) {
        return DateComponents::fromDateTime(QDateTime(dateOf(time), timeOf(time), Qt::UTC),
                                            *form.timeZone);
    }
    DateComponents components = DateComponents::fromDate(dateOf(time));
    components.hour = time.hour;
    components.minute = time.minute;
    components.second = time.second;
    components.timeZone = form.timeZone;
    return components;
}

// `components` moved by whole days and, when it has a time, by seconds of wall-clock time.
DateComponents shifted(const DateComponents& components, qint64 days, qint64 seconds) {
    const QDate date = components.calendarDate().addDays(days);
    if (!components.hasTime())
        return DateComponents::fromDate(date);
    // Wall-clock arithmetic: a day is a day even where the clocks change.
    const QDateTime wall =
        QDateTime(date,
                  QTime(components.hour.value_or(0), components.minute.value_or(0),
                        components.second.value_or(0)),
                  Qt::UTC)
            .addSecs(seconds);
    DateComponents result = DateComponents::fromDateTime(wall, QTimeZone::utc());
    result.timeZone = components.timeZone;
    return result;
}

// The dates the to-do's series leaves out, with their zones.
std::vector<icaltimetype> exceptionDates(icalcomponent* todo, icalcomponent* calendar) {
    std::vector<icaltimetype> dates;
    for (icalproperty* property : properties(todo, ICAL_EXDATE_PROPERTY)) {
        icaltimetype date = icalproperty_get_exdate(property);
        if (icaltime_is_null_time(date))
            continue;
        if (!date.is_date && !icaltime_is_utc(date)) {
            if (const char* tzid = tzidOf(property)) {
                if (icaltimezone* zone = icalZoneForTzid(calendar, tzid))
                    date = icaltime_set_timezone(&date, zone);
            }
        }
        dates.push_back(date);
    }
    return dates;
}

bool isExcluded(const icaltimetype& time, const std::vector<icaltimetype>& exceptions) {
    return std::any_of(exceptions.begin(), exceptions.end(), [&](const icaltimetype& exception) {
        if (exception.is_date || time.is_date)
            return icaltime_compare_date_only(exception, time) == 0;
        return icaltime_compare(exception, time) == 0;
    });
}

// A series that skips this many of its dates in a row is taken to have ended.
constexpr int kMaximumSkippedDates = 10000;

} // namespace

std::optional<Occurrence> ICalRecurrence::nextOccurrence(const QByteArray& original,
                                                         const QString& uid, const QString& rule,
                                                         const std::optional<DateComponents>& start,
                                                         const std::optional<DateComponents>& due) {
    const std::optional<DateComponents>& current = start ? start : due;
    if (rule.isEmpty() || !current)
        return std::nullopt;
    const auto locked = ical::lock();
    icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule.toUtf8().constData());
    const SeriesTime anchor = seriesTime(*current);
    if (recurrence.freq == ICAL_NO_RECURRENCE || icaltime_is_null_time(anchor.time))
        return std::nullopt;

    QStringList ignored;
    Document document;
    if (!original.isEmpty())
        document = openDocument(original, ignored, uid);
    const std::vector<icaltimetype> exceptions =
        document.todo ? exceptionDates(document.todo, document.calendar)
                      : std::vector<icaltimetype>();

    // The count is kept here: the current date always counts as the series' first, as the
    // standard has it, also where it does not fit the rule (libical would not count it).
    const int count = recurrence.count;
    recurrence.count = 0;
    // An end given as a day for a series at a time of day ends after that whole day.
    if (!anchor.time.is_date && recurrence.until.is_date &&
        !icaltime_is_null_time(recurrence.until)) {
        recurrence.until.is_date = 0;
        recurrence.until.hour = 23;
        recurrence.until.minute = 59;
        recurrence.until.second = 59;
        recurrence.until.zone = anchor.time.zone;
    }
    icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, anchor.time);
    if (!iterator)
        return std::nullopt;
    std::optional<icaltimetype> next;
    int passed = 0;
    for (int skipped = 0; skipped <= kMaximumSkippedDates;) {
        const icaltimetype candidate = icalrecur_iterator_next(iterator);
        if (icaltime_is_null_time(candidate))
            break;
        if (icaltime_compare(candidate, anchor.time) <= 0)
            continue;
        ++passed;
        if (count > 0 && passed >= count)
            break;
        if (isExcluded(candidate, exceptions)) {
            ++skipped;
            continue;
        }
        next = candidate;
        break;
    }
    icalrecur_iterator_free(iterator);
    if (!next)
        return std::nullopt;

    Occurrence occurrence;
    occurrence.rule = rule;
    if (count > 0) {
        icalrecurrencetype left = icalrecurrencetype_from_string(rule.toUtf8().constData());
        left.count = count - passed;
        occurrence.rule = ruleString(left);
    }
    const DateComponents moved = componentsOf(*next, *current, anchor.viaUtc);
    if (!start) {
        occurrence.due = moved;
        return occurrence;
    }
    occurrence.start = moved;
    if (due) {
        // The due date keeps its distance to the start.
        const qint64 days = current->calendarDate().daysTo(moved.calendarDate());
        const QTime from(current->hour.value_or(0), current->minute.value_or(0),
                         current->second.value_or(0));
        const QTime to(moved.hour.value_or(0), moved.minute.value_or(0), moved.second.value_or(0));
        occurrence.due = shifted(*due, days, from.secsTo(to));
    }
    return occurrence;
}

} // namespace tarvo::local
