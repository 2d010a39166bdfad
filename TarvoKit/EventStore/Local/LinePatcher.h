// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>

#include <map>

#include <vector>

namespace tarvo::local {

// Edits the text of an iCalendar file line by line, without libical, so that every line a change
// does not concern stays exactly as it was written: libical's own output would reformat what it
// does not change (it splits "CATEGORIES:a,b" into two properties, which other tools cannot read).
class LinePatcher {
public:
    // What a save changes in a file: whole properties of the to-do (by name; an empty text
    // removes the property), alarms removed (by position among the to-do's alarms), properties
    // of alarms that stay (by position, then by name as for the to-do's), alarms added, and
    // zone definitions added.
    struct Edits {
        QMap<QByteArray, QByteArray> properties;
        std::vector<bool> removedAlarms;
        std::map<std::size_t, QMap<QByteArray, QByteArray>> alarmProperties;
        QByteArray addedAlarms;
        QByteArray timezones;

        bool isEmpty() const;
    };

    // Applies `edits` to the `todoIndex`-th VTODO of `text` (in file order). Inserted lines
    // follow the file's line ends.
    static QByteArray patch(const QByteArray& text, int todoIndex, Edits edits);

    // The zones (TZID parameters) that lines outside the zone definitions name.
    static QSet<QByteArray> usedTimezones(const QByteArray& text);
    // `text` without the zone definitions (VTIMEZONE) of the zones `tzids`.
    static QByteArray withoutTimezones(const QByteArray& text, const QSet<QByteArray>& tzids);

    // The first line of the property `name` of the `todoIndex`-th VTODO (not of its alarms),
    // unfolded and without its line end; empty when there is none.
    static QByteArray propertyLine(const QByteArray& text, int todoIndex, const QByteArray& name);
    // Every line of the property `name` of the `todoIndex`-th VTODO (not of its alarms), as
    // written: folds and line ends included.
    static QList<QByteArray> propertyLines(const QByteArray& text, int todoIndex,
                                           const QByteArray& name);

    // A file may hold several to-dos (different UIDs). The text split by to-do: `own` keeps only
    // the VTODO components of `uid` (its recurrence exceptions included), `others` only the rest;
    // every other line (the calendar, time zones, events) stays in both as it was.
    struct Split {
        QByteArray own;
        QByteArray others;
        // Only the VTODO components of `uid`.
        QByteArray ownTodos;
        // VTODO components of `uid` and of other UIDs.
        int ownCount = 0;
        int otherCount = 0;

        // True when the file holds the to-do and others beside it.
        bool isShared() const { return ownCount > 0 && otherCount > 0; }
    };
    static Split splitByTodo(const QByteArray& text, const QByteArray& uid);
};

} // namespace tarvo::local
