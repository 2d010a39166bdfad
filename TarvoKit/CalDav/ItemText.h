// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvo::caldav {

// The largest item the sync takes from a server; what is larger is skipped with a warning.
constexpr qsizetype kMaximumItemSize = 1024 * 1024;

// What an item from the server is, for the sync.
enum class ItemKind { task, notATask, invalid };

struct ItemCheck {
    ItemKind kind = ItemKind::invalid;
    // The task's UID (kind task).
    QString uid;
    // Why an item is invalid, for the warning.
    QString problem;
};

// Checks an item's text: one VCALENDAR with a VTODO that has a UID, readable by libical,
// balanced, not larger than kMaximumItemSize.
ItemCheck checkItem(const QByteArray& text);

// Whether two texts of an item say the same, line endings and folding aside.
bool sameContent(const QByteArray& a, const QByteArray& b);

struct MergeResult {
    QByteArray text;
    // Both sides changed one property differently; the server's value is in `text`.
    bool conflict = false;
};

// Merges the changes that `local` and `remote` each made to `base` (empty when the item is new
// on both sides), property by property of the VTODO (all its alarms count as one property). A
// property changed on one side takes that side's lines; changed differently on both, the
// server's. The result is the server's text with the VTODO's properties so chosen, every line
// kept byte for byte; a time zone that only the local text defines comes along.
MergeResult mergeItem(const QByteArray& base, const QByteArray& local, const QByteArray& remote);

// The local side of a conflict as a task of its own: `local` with the UID `uid` and the title
// "<title> (conflict copy)".
QByteArray conflictCopy(const QByteArray& local, const QString& uid);

// The title (SUMMARY, unescaped) of an item; empty without one.
QString titleOf(const QByteArray& text);

} // namespace tarvo::caldav
