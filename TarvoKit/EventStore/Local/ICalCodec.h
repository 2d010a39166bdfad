// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReminderFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace tarvo::local {

// Reads and writes the iCalendar text of one reminder file (one VCALENDAR holding a VTODO and
// the VTIMEZONEs it needs; some programs put several to-dos into one file) with libical, under
// the one lock of the process's libical calls (ICalDocument).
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
    // and a start that is a whole day becomes the due date's day. A start that was the due
    // date and is not changed moves with it. `start` itself otherwise.
    static std::optional<DateComponents>
    startForDue(const std::optional<DateComponents>& previousStart,
                const std::optional<DateComponents>& previousDue,
                const std::optional<DateComponents>& start,
                const std::optional<DateComponents>& due);
};

} // namespace tarvo::local
