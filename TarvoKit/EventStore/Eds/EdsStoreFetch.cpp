// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsStorePrivate.h"

#include "../Local/ICalCodec.h"

namespace tarvo {

using local::ICalCodec;

void EdsEventStore::Private::readList(const Calendar& calendar, const ReminderPredicate& predicate,
                                      QList<Reminder>& out) {
    const Ref<ECalClient> listClient = client(calendar.calendarIdentifier(), calendar.title());
    // EDS knows completed tasks only by their completion date: the closed ones (completed
    // and cancelled) are picked from all of them by the predicate below, and a cancelled
    // task among the others is left out by it too.
    const char* query =
        predicate.kind() == ReminderPredicate::Kind::completed ? "#t" : "(not (is-completed?))";
    GSList* components = nullptr;
    GErrorHolder error;
    if (!e_cal_client_get_object_list_sync(listClient.get(), query, &components, nullptr,
                                           error.out())) {
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("Tarvo cannot read the list \"%1\" from the "
                                             "desktop's task store: %2")
                                  .arg(calendar.title(), error.message()));
    }
    const QString cacheKey =
        calendar.calendarIdentifier() + (predicate.kind() == ReminderPredicate::Kind::completed
                                             ? QStringLiteral("/completed")
                                             : QStringLiteral("/open"));
    const QHash<QString, std::pair<QByteArray, ReminderFields>> previous =
        parsedTodos.take(cacheKey);
    QHash<QString, std::pair<QByteArray, ReminderFields>>& current = parsedTodos[cacheKey];
    for (GSList* item = components; item; item = item->next) {
        auto* component = static_cast<ICalComponent*>(item->data);
        // Changed occurrences of a repeating task travel with it and are kept by its saves.
        if (isDetachedInstance(component))
            continue;
        const QByteArray text = componentText(component);
        const QString uid = componentUid(component);
        const auto known = previous.constFind(uid);
        std::optional<ReminderFields> fields;
        if (known != previous.constEnd() && known->first == text) {
            fields = known->second;
        } else {
            ICalCodec::ParseResult result = ICalCodec::parse(text);
            if (!result.fields) {
                warnOnce(
                    QStringLiteral("parse:") + uid,
                    QStringLiteral("Skipped a task of the list \"%1\" that cannot be "
                                   "read (%2): %3")
                        .arg(calendar.title(), uid, result.warnings.join(QStringLiteral("; "))));
                continue;
            }
            fields = std::move(result.fields);
        }
        current.insert(uid, {text, *fields});
        Reminder reminder = Reminder::create(uid, uid);
        fields->applyTo(reminder);
        reminder.setCalendar(calendar);
        reminder.setStorage({calendar.calendarIdentifier(), {}, text});
        if (predicate.matches(reminder))
            out << reminder;
    }
    freeComponents(components);
}

} // namespace tarvo
