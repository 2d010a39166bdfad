// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReminderFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace tarvo::local {

// One occurrence of a repeating reminder: its start and due date, and the rule that is left of
// the series from there on.
struct Occurrence {
    std::optional<DateComponents> start;
    std::optional<DateComponents> due;
    QString rule;
};

// Reads and writes the iCalendar text of one reminder file (one VCALENDAR holding a VTODO and
// the VTIMEZONEs it needs; some programs put several to-dos into one file) with libical. All
// libical calls of the process go through here and are serialised by one lock.
class ICalCodec {
public:
    struct ParseResult {
        // The file's first to-do; nothing when the text holds no to-do that can be read.
        std::optional<ReminderFields> fields;
        // The file's further to-dos (other UIDs), in file order.
        QList<ReminderFields> others;
        // What was wrong with the text: the reason it was skipped, or what was read leniently.
        QStringList warnings;
    };

    static ParseResult parse(const QByteArray& text);

    // The text of `original` (empty for a new reminder) with the properties of `fields` that
    // differ from what `original` says written in, the modification stamps updated at `now`,
    // and everything else left as it was. In a file of several to-dos only the one with
    // `fields.uid` changes.
    static QByteArray write(const QByteArray& original, const ReminderFields& fields,
                            const QDateTime& now);

    // The start a to-do keeps when its due date becomes `due`: a due date is never before the
    // start, so a due date set earlier than `start` takes the start with it, at the distance
    // the two had (`previousStart` to `previousDue`; none when that is unknown or negative),
    // and a start that is a whole day becomes the due date's day. `start` itself otherwise.
    static std::optional<DateComponents>
    startForDue(const std::optional<DateComponents>& previousStart,
                const std::optional<DateComponents>& previousDue,
                const std::optional<DateComponents>& start,
                const std::optional<DateComponents>& due);

    // The occurrence after the current one of a reminder that repeats by `rule`. The current
    // occurrence is the start, or without one the due date; the due date keeps its distance to
    // the start and both keep their form (a whole day stays a whole day, a zone its wall time).
    // `original` is the text of the reminder (the to-do with `uid`), for the dates its series
    // leaves out (EXDATE). Nothing when the current occurrence is the last one, when there is no
    // date to count from, or when the rule cannot be read.
    static std::optional<Occurrence> nextOccurrence(const QByteArray& original, const QString& uid,
                                                    const QString& rule,
                                                    const std::optional<DateComponents>& start,
                                                    const std::optional<DateComponents>& due);
};

} // namespace tarvo::local
