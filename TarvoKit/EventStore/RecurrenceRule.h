// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace tarvo {

// An iCalendar recurrence rule (RRULE), read strictly: every part known, in range and allowed
// with the rule's frequency, none twice, not both COUNT and UNTIL. A plain value.
struct RecurrenceRule {
    enum class Frequency { secondly, minutely, hourly, daily, weekly, monthly, yearly };
    // Monday is 1 ... Sunday 7, as Qt counts them.
    struct WeekdayNumber {
        int weekday = 1;
        // 0: every such weekday; 2: the second in the month or year; -1: the last.
        int ordinal = 0;
        friend bool operator==(const WeekdayNumber&, const WeekdayNumber&) = default;
    };

    Frequency frequency = Frequency::daily;
    int interval = 1;
    std::optional<int> count;
    // UNTIL as written ("20270105" or "20270105T090000Z"); empty without an end date.
    QString until;
    QList<WeekdayNumber> byDay;
    QList<int> byMonthDay;
    QList<int> byMonth;
    QList<int> bySetPosition;
    // BYSECOND, BYMINUTE, BYHOUR, BYYEARDAY, BYWEEKNO, WKST as written ("BYHOUR=9"), in order.
    QStringList otherParts;

    // The rule `text` says ("FREQ=WEEKLY;BYDAY=MO", case ignored, "RRULE:" allowed in front),
    // or what is wrong with it, in words for the user ("COUNT and UNTIL cannot both be
    // given").
    static std::variant<RecurrenceRule, QString> parse(const QString& text);
    // The rule in iCalendar's spelling, FREQ first.
    QString toString() const;

    friend bool operator==(const RecurrenceRule&, const RecurrenceRule&) = default;
};

} // namespace tarvo
