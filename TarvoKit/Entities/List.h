// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/Entities/Color.h>
#include <TarvoKit/Entities/Item.h>
#include <TarvoKit/EventStore/Calendar.h>

#include <BraxCore/FetchRequest.h>

#include <QString>

#include <optional>

namespace brax {
class ManagedObjectContext;
}

namespace tarvo {

// The mirror of one reminder list (a calendar of the event store): its place among the lists,
// whether it is shown, and the identifier that ties it to its calendar. Title and colour are the
// attached calendar's, which the sync engine or fetch() attaches after each lookup.
class List : public Item {
public:
    static brax::FetchRequest fetchRequest() { return brax::FetchRequest(QStringLiteral("List")); }

    // The mirror of `calendar`: the oldest list with its identifier under its source's identifier
    // or title, with the calendar attached; younger duplicates are deleted. Null when there is
    // none. Throws brax::PersistenceError when the fetch fails.
    static List* fetch(const Calendar& calendar, brax::ManagedObjectContext& managedContext);
    // A new mirror of `calendar` in the context.
    static List* create(const Calendar& calendar, brax::ManagedObjectContext& managedContext);

    QString calendarId() const;
    void setCalendarId(const QString& calendarId);
    // Shown in the panel (new lists are).
    bool visible() const;
    void setVisible(bool visible);
    bool collapsed() const;
    void setCollapsed(bool collapsed);
    // Position among the lists; -1 until the sync engine places a new list.
    qint16 order() const;
    void setOrder(qint16 order);
    // How many of the list's tasks pass the panel's filters; nothing until counted.
    std::optional<int> filteredCount() const;
    void setFilteredCount(std::optional<int> count);

    // The attached calendar; null after creation and after every refetch.
    Calendar calendar() const { return m_calendar; }
    void setCalendar(const Calendar& calendar) { m_calendar = calendar; }

    // The calendar's title, "" without one; setting without a calendar does nothing.
    QString title() const;
    void setTitle(const QString& title);
    // The calendar's colour, or the label colour when it has none (or there is no calendar).
    // Setting a semantic role clears the calendar's own colour.
    Color color() const;
    void setColor(const Color& color);
    // filteredCount for display, from the application's string table (key "task_count").
    QString filteredCountTitle() const;

private:
    Calendar m_calendar;
};

} // namespace tarvo
