// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReminderFields.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvo::local {

// One occurrence of a repeating reminder: its start and due date, and the rule that is left of
// the series from there on.
struct Occurrence {
    std::optional<DateComponents> start;
    std::optional<DateComponents> due;
    QString rule;
};

// Walks the series of a repeating reminder with libical's recurrence iterator.
class ICalRecurrence {
public:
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
