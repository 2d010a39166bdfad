// SPDX-License-Identifier: GPL-3.0-or-later
#include "List.h"

#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>

#include <QCoreApplication>

namespace tarvo {
namespace {

const QString kCalendarId = QStringLiteral("calendarId");
const QString kVisible = QStringLiteral("visible");
const QString kCollapsed = QStringLiteral("collapsed");
const QString kOrder = QStringLiteral("order");
const QString kFilteredCount = QStringLiteral("filteredCount");

} // namespace

List* List::fetch(const Calendar& calendar, brax::ManagedObjectContext& managedContext) {
    using brax::Predicate;
    const QString identifier = calendar.calendarIdentifier();
    const Source source = calendar.source();
    brax::FetchRequest request = fetchRequest();
    // Matches the calendar identifier under either form of the source, since create() writes the
    // source's title while a stored list may hold its identifier.
    request.predicate = Predicate::equal(kCalendarId, identifier) &&
                        (Predicate::equal(QStringLiteral("sourceId"), source.sourceIdentifier()) ||
                         Predicate::equal(QStringLiteral("sourceId"), source.title()));
    // An ascending timestamp sort puts the oldest list at the front.
    request.sortDescriptors = {{QStringLiteral("timestamp"), true}};
    // The fetch and the deletions run through the context's performAndWait. Only the list that is
    // kept gets the calendar attached.
    return managedContext.performAndWait([&]() -> List* {
        const std::vector<List*> found = managedContext.fetch<List>(request);
        if (found.empty()) {
            BRAX_LOG_DEBUG(brax::logCategory("Mirror")).noquote()
                << QStringLiteral("Calendar with calendarId '%1' not found in database")
                       .arg(identifier);
            return nullptr;
        }
        List* oldest = found.front();
        oldest->setCalendar(calendar);
        // Younger duplicates are deleted in the context only; nothing here saves it.
        for (std::size_t i = 1; i < found.size(); ++i)
            managedContext.deleteObject(found[i]);
        return oldest;
    });
}

List* List::create(const Calendar& calendar, brax::ManagedObjectContext& managedContext) {
    return brax::createObject<List>(managedContext, [&](List& list) {
        list.setCalendar(calendar);
        list.setCalendarId(calendar.calendarIdentifier());
        // Writes the source's title, which is one of the two forms fetch() matches.
        list.setSourceId(calendar.source().title());
    });
}

QString List::calendarId() const {
    return value(kCalendarId).toString();
}

void List::setCalendarId(const QString& calendarId) {
    setValue(kCalendarId, calendarId);
}

bool List::visible() const {
    return value(kVisible).toBool();
}

void List::setVisible(bool visible) {
    setValue(kVisible, visible);
}

bool List::collapsed() const {
    return value(kCollapsed).toBool();
}

void List::setCollapsed(bool collapsed) {
    setValue(kCollapsed, collapsed);
}

qint16 List::order() const {
    // The model stores order as a 16-bit integer; the QVariant is read as an int and narrowed.
    return static_cast<qint16>(value(kOrder).toInt());
}

void List::setOrder(qint16 order) {
    setValue(kOrder, order);
}

std::optional<int> List::filteredCount() const {
    const QVariant count = value(kFilteredCount);
    // An invalid QVariant means the list was never counted and reads as nullopt;
    // setFilteredCount(nullopt) stores exactly that.
    return count.isValid() ? std::optional<int>(count.toInt()) : std::nullopt;
}

void List::setFilteredCount(std::optional<int> count) {
    setValue(kFilteredCount, count ? QVariant(*count) : QVariant());
}

QString List::title() const {
    return m_calendar.title();
}

void List::setTitle(const QString& title) {
    m_calendar.setTitle(title);
}

Color List::color() const {
    const std::optional<RgbColor> rgb = m_calendar.color();
    // A calendar without a colour, or no calendar at all, shows in the label role.
    return rgb ? Color::fromRgb(*rgb) : Color::label();
}

void List::setColor(const Color& color) {
    // A semantic role has no rgb(), so nullopt is passed and clears the calendar's own colour.
    m_calendar.setColor(color.rgb());
}

QString List::filteredCountTitle() const {
    // An uncounted list shows 0. The count goes to translate() so that plural forms can be chosen.
    // For example, with a count of 3 and no string table, the result is "3".
    const int count = filteredCount().value_or(0);
    //: Do not translate. Copy as is
    const QString text =
        QCoreApplication::translate("List", "task_count", "Do not translate. Copy as is", count);
    // Without the application's string table the key itself comes back: show the number then.
    return text == QLatin1String("task_count") ? QString::number(count) : text;
}

} // namespace tarvo
