// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/RgbColor.h>
#include <TarvoKit/EventStore/Source.h>

#include <QString>

#include <memory>
#include <optional>

namespace tarvo {

// A reminder list of the event store (a "calendar" of reminders). A handle: copies refer to the
// same list, so a title set through one copy is seen through all of them, and == compares
// identity. Changes reach the store only through EventStore::saveCalendar. Safe to use from
// several threads.
class Calendar {
public:
    // A null handle (no list).
    Calendar();
    // A new list object with a fixed identifier in `source`; used by event-store backends.
    static Calendar create(const QString& identifier, const Source& source);

    bool isNull() const { return !d; }

    // The store's identifier of the list; stable for the list's life.
    QString calendarIdentifier() const;
    QString title() const;
    void setTitle(const QString& title);
    // Nothing when the list has no colour of its own.
    std::optional<RgbColor> color() const;
    void setColor(const std::optional<RgbColor>& color);
    Source source() const;
    void setSource(const Source& source);
    // False for a list whose reminders cannot be changed (for example a read-only folder).
    bool allowsContentModifications() const;
    void setAllowsContentModifications(bool allows);

    friend bool operator==(const Calendar& a, const Calendar& b) { return a.d == b.d; }

private:
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace tarvo
