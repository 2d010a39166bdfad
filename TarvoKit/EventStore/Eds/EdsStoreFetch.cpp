// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsStorePrivate.h"

#include "../Local/ICalCodec.h"

namespace tarvo {

using local::ICalCodec;

namespace eds {

// A new uid is appended and its position indexed. For a known uid, different text replaces the
// item and clears its parse, while the same text keeps what was parsed.
ListItem& ListItems::put(const QString& uid, const QByteArray& text) {
    const auto known = m_index.constFind(uid);
    if (known == m_index.constEnd()) {
        m_index.insert(uid, m_items.size());
        return m_items.emplace_back(ListItem{uid, text, std::nullopt, false});
    }
    ListItem& item = m_items[*known];
    if (item.text != text)
        item = ListItem{uid, text, std::nullopt, false};
    return item;
}

// Erasing shifts the later items down by one, so their positions are indexed again. Example: for
// a, b, c, removing b moves c from 2 to 1.
void ListItems::remove(const QString& uid) {
    const auto known = m_index.constFind(uid);
    if (known == m_index.constEnd())
        return;
    const std::size_t at = *known;
    m_index.erase(known);
    m_items.erase(m_items.begin() + std::ptrdiff_t(at));
    for (std::size_t i = at; i < m_items.size(); ++i)
        m_index[m_items[i].uid] = i;
}

// The pointer is valid only until the next put or remove.
const ListItem* ListItems::find(const QString& uid) const {
    const auto known = m_index.constFind(uid);
    return known == m_index.constEnd() ? nullptr : &m_items[*known];
}

} // namespace eds

// Builds a fresh set in the order EDS answered, and throws a file-system error when the query
// fails. Passing the previous set lets VTODOs with unchanged text keep their parsed fields.
ListItems EdsEventStore::Private::readItems(ECalClient* listClient, const Calendar& calendar,
                                            const char* query,
                                            const std::optional<ListItems>& previous) {
    GSList* components = nullptr;
    GErrorHolder error;
    if (!e_cal_client_get_object_list_sync(listClient, query, &components, nullptr, error.out())) {
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("Tarvo cannot read the list \"%1\" from the "
                                             "desktop's task store: %2")
                                  .arg(calendar.title(), error.message()));
    }
    ListItems items;
    for (GSList* item = components; item; item = item->next) {
        auto* component = static_cast<ICalComponent*>(item->data);
        // Changed occurrences of a repeating task travel with it and are kept by its saves.
        if (isDetachedInstance(component))
            continue;
        const QString uid = componentUid(component);
        const QByteArray text = componentText(component);
        ListItem& kept = items.put(uid, text);
        // A VTODO whose text did not change since the last read is not parsed again.
        if (const ListItem* known = previous ? previous->find(uid) : nullptr;
            known && known->parsed && known->text == text)
            kept = *known;
    }
    // The components EDS returned are freed once their text has been copied.
    freeComponents(components);
    return items;
}

// Gets the list's client, connecting it if needed and possibly throwing. It picks the set for the
// fetch's kind and reads it again when the list is not watched, not yet read, or stale. Each VTODO
// text is parsed at most once.
void EdsEventStore::Private::readList(const Calendar& calendar, const ReminderPredicate& predicate,
                                      QList<Reminder>& out, const QSet<QString>* identifiers) {
    const QString identifier = calendar.calendarIdentifier();
    const Ref<ECalClient> listClient = client(identifier, calendar.title());
    const auto connection = connections.find(identifier);
    if (connection == connections.end())
        return;
    // EDS knows completed tasks only by their completion date: the closed ones (completed and
    // cancelled) are picked from all of them by the predicate below, and a cancelled task among
    // the others is left out by it too.
    const bool all = predicate.kind() == ReminderPredicate::Kind::completed;
    std::optional<ListItems>& items = all ? connection->allItems : connection->openItems;
    bool& stale = all ? connection->allItemsStale : connection->openItemsStale;
    if (!connection->watching || !items || stale) {
        // The old set is passed as previous, so only VTODOs with changed text are parsed again.
        items = readItems(listClient.get(), calendar, all ? "#t" : "(not (is-completed?))", items);
        stale = false;
    }
    for (ListItem& item : items->items()) {
        // Filtering comes before parsing, so VTODOs that were not asked for are never parsed.
        if (identifiers && !identifiers->contains(item.uid))
            continue;
        if (!item.parsed) {
            ICalCodec::ParseResult result = ICalCodec::parse(item.text);
            item.parsed = true;
            item.fields = std::move(result.fields);
            // An unreadable VTODO stays marked as parsed, so it is skipped on later fetches
            // without another parse or warning, until its text changes.
            if (!item.fields) {
                warnOnce(QStringLiteral("parse:") + item.uid,
                         QStringLiteral("Skipped a task of the list \"%1\" that cannot be "
                                        "read (%2): %3")
                             .arg(calendar.title(), item.uid,
                                  result.warnings.join(QStringLiteral("; "))));
            }
        }
        if (!item.fields)
            continue;
        Reminder reminder = Reminder::create(item.uid, item.uid);
        item.fields->applyTo(reminder);
        reminder.setCalendar(calendar);
        // The storage keeps the text EDS gave, which later saves compare against.
        reminder.setStorage({identifier, {}, item.text});
        if (predicate.matches(reminder))
            out << reminder;
    }
}

} // namespace tarvo
