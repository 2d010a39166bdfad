// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsStorePrivate.h"

#include "../Local/ICalCodec.h"

#include <BraxCore/Clock.h>

#include <QDeadlineTimer>

namespace tarvo {

using local::ICalCodec;

// Reads the stored item synchronously. A not-found answer yields an empty Ref, and any other
// failure throws a fileSystem error carrying the store's message. Callers such as ensureUnchanged
// and rememberStored read an empty result as "removed by another program".
Ref<ICalComponent> EdsEventStore::Private::currentComponent(ECalClient* client,
                                                            const QString& uid) {
    ICalComponent* component = nullptr;
    GErrorHolder error;
    if (!e_cal_client_get_object_sync(client, uid.toUtf8().constData(), nullptr, &component,
                                      nullptr, error.out())) {
        if (isNotFound(error))
            return {};
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("Tarvo cannot read a reminder from the desktop's "
                                             "task store: %1")
                                  .arg(error.message()));
    }
    return Ref<ICalComponent>(component);
}

// Gives the stored text of the item, or nullopt when the store no longer has it. It is compared
// byte for byte against the text captured when the reminder was read.
std::optional<QByteArray> EdsEventStore::Private::currentText(ECalClient* client,
                                                              const QString& uid) {
    const Ref<ICalComponent> component = currentComponent(client, uid);
    if (!component)
        return std::nullopt;
    return componentText(component.get());
}

// The connection lookup and keepItem run on the loop's thread, and the caller waits for them. A
// list with no entry in connections is skipped. After a removal, nullptr is passed as the
// component.
void EdsEventStore::Private::keepWritten(const QString& listIdentifier, const QString& uid,
                                         ICalComponent* component) {
    loop.call([&] {
        const auto it = connections.find(listIdentifier);
        if (it != connections.end())
            keepItem(*it, uid, component);
        return true;
    });
}

// Guards against overwriting someone else's edit. It compares what the store holds now with
// storage.data, the text recorded when this reminder was last read or written. If another program
// edited the item, the bytes differ and the message says "changed". If it deleted the item, now is
// nullopt and the message says "removed". In both cases nothing is written.
void EdsEventStore::Private::ensureUnchanged(ECalClient* client, const Reminder& reminder,
                                             const QString& action) {
    const ReminderStorage storage = reminder.storage();
    const std::optional<QByteArray> now =
        currentText(client, reminder.calendarItemExternalIdentifier());
    if (now && *now == storage.data)
        return;
    throw EventStoreError(
        EventStoreError::Code::conflict,
        QStringLiteral("Could not %1 the reminder \"%2\": it was %3 by another program after "
                       "Tarvo read it. Nothing was written; refresh to see the other change.")
            .arg(action, reminder.title(),
                 now ? QStringLiteral("changed") : QStringLiteral("removed")));
}

// Fails before any write when the list's client reports itself read-only, so a rejected save
// leaves both lists untouched.
void EdsEventStore::Private::ensureWritable(ECalClient* client, const Calendar& calendar,
                                            const Reminder& reminder) {
    if (!e_client_is_readonly(E_CLIENT(client)))
        return;
    throw EventStoreError(EventStoreError::Code::invalidObject,
                          QStringLiteral("The list \"%1\" is read-only: the reminder \"%2\" "
                                         "cannot be changed there.")
                              .arg(calendar.title(), reminder.title()));
}

// Returns the error rather than throwing it, so each call site can write "throw writeError(...)".
// Permission denied becomes the same read-only message ensureWritable gives. Not found becomes a
// conflict. Anything else becomes a fileSystem error with the store's message.
EventStoreError EdsEventStore::Private::writeError(const GErrorHolder& error,
                                                   const Calendar& calendar,
                                                   const Reminder& reminder) {
    if (isPermissionDenied(error)) {
        return EventStoreError(EventStoreError::Code::invalidObject,
                               QStringLiteral("The list \"%1\" is read-only: the reminder "
                                              "\"%2\" cannot be changed there.")
                                   .arg(calendar.title(), reminder.title()));
    }
    if (isNotFound(error)) {
        return EventStoreError(EventStoreError::Code::conflict,
                               QStringLiteral("Could not save the reminder \"%1\": it was "
                                              "removed by another program after Tarvo read "
                                              "it. Nothing was written; refresh to see the "
                                              "other change.")
                                   .arg(reminder.title()));
    }
    return EventStoreError(EventStoreError::Code::fileSystem,
                           QStringLiteral("The desktop's task store could not save the "
                                          "reminder \"%1\" in the list \"%2\": %3")
                               .arg(reminder.title(), calendar.title(), error.message()));
}

// Merges the reminder's fields into the text it was stored with (storage.data) and parses the
// result. The VTODO is taken either from the top level or from the first VTODO inside a VCALENDAR.
// A clone of that component is returned.
Ref<ICalComponent> EdsEventStore::Private::patchedTodo(const Reminder& reminder) {
    // The timestamp is cut to whole seconds in UTC: a clock reading of 12:00:00.750 becomes
    // 12:00:00.
    const QByteArray text = ICalCodec::write(
        reminder.storage().data, ReminderFields::of(reminder),
        QDateTime::fromSecsSinceEpoch(brax::Clock::now().toSecsSinceEpoch(), Qt::UTC));
    Ref<ICalComponent> calendar(i_cal_component_new_from_string(text.constData()));
    if (!calendar) {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The reminder \"%1\" could not be written as "
                                             "iCalendar.")
                                  .arg(reminder.title()));
    }
    // A VTODO that came without a VCALENDAR is patched as it came.
    Ref<ICalComponent> todo = i_cal_component_isa(calendar.get()) == I_CAL_VTODO_COMPONENT
                                  ? calendar
                                  : Ref<ICalComponent>(i_cal_component_get_first_component(
                                        calendar.get(), I_CAL_VTODO_COMPONENT));
    // Parsing succeeded but no VTODO was found, neither at the top level nor as a child.
    if (!todo) {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The reminder \"%1\" could not be written as "
                                             "iCalendar.")
                                  .arg(reminder.title()));
    }
    // The clone is returned, not the child itself, so the result does not depend on the parsed
    // calendar wrapper, which is released when this function returns.
    return Ref<ICalComponent>(i_cal_component_clone(todo.get()));
}

// After a write, reads the item back from the store instead of keeping the text that was sent. The
// next ensureUnchanged then compares against the store's own serialization. The location becomes
// listIdentifier. Creation and modification dates are taken from the reread text. If the item
// cannot be read back, data is left empty and the dates are not touched.
void EdsEventStore::Private::rememberStored(ECalClient* client, Reminder& reminder,
                                            const QString& listIdentifier) {
    const QString uid = reminder.calendarItemExternalIdentifier();
    const Ref<ICalComponent> component = currentComponent(client, uid);
    keepWritten(listIdentifier, uid, component.get());
    const std::optional<QByteArray> text =
        component ? std::optional<QByteArray>(componentText(component.get())) : std::nullopt;
    ReminderStorage storage;
    storage.location = listIdentifier;
    storage.data = text.value_or(QByteArray());
    if (text) {
        const ICalCodec::ParseResult parsed = ICalCodec::parse(*text);
        if (parsed.fields) {
            reminder.setCreationDate(parsed.fields->creationDate);
            reminder.setLastModifiedDate(parsed.fields->lastModifiedDate);
        }
    }
    reminder.setStorage(storage);
}

// Chooses one of three writes. It creates when the reminder was never stored, modifies when it
// stays in its list, and moves (create in the target, then remove from the source) when its list
// changed. Writability and the conflict check all run before the first write. expectOwnChange is
// called before each store operation, the rollback included.
void EdsEventStore::Private::applySaveReminder(Reminder reminder) {
    const Calendar calendar = reminder.calendar();
    const ReminderStorage storage = reminder.storage();
    const QString uid = reminder.calendarItemExternalIdentifier();
    const QString target = calendar.calendarIdentifier();
    // For example, location "" means isNew. Location "A" with target "B" means moves. Location "A"
    // with target "A" means an in-place modify.
    const bool isNew = storage.location.isEmpty();
    const bool moves = !isNew && storage.location != target;

    const Ref<ECalClient> targetClient = client(target, calendar.title());
    ensureWritable(targetClient.get(), calendar, reminder);
    Ref<ECalClient> sourceClient = targetClient;
    if (moves) {
        // The old list may be unknown. Its identifier then stands in as the title, and the target
        // calendar is used for the read-only message.
        const Calendar previous = calendarOf(storage.location);
        sourceClient =
            client(storage.location, previous.isNull() ? storage.location : previous.title());
        ensureWritable(sourceClient.get(), previous.isNull() ? calendar : previous, reminder);
    }
    // A new reminder has nothing stored to compare against. A moved one is checked in the list it
    // comes from.
    if (!isNew)
        ensureUnchanged(sourceClient.get(), reminder, QStringLiteral("save"));

    const Ref<ICalComponent> todo = patchedTodo(reminder);
    GErrorHolder error;
    expectOwnChange(uid);
    if (isNew || moves) {
        gchar* createdUid = nullptr;
        if (!e_cal_client_create_object_sync(targetClient.get(), todo.get(),
                                             E_CAL_OPERATION_FLAG_NONE, &createdUid, nullptr,
                                             error.out()))
            throw writeError(error, calendar, reminder);
        // The uid the store reports is freed unused; the reminder's own uid is used for everything
        // after this.
        g_free(createdUid);
        if (moves) {
            expectOwnChange(uid);
            GErrorHolder removeError;
            // A not-found answer from the source counts as success, since the old copy is already
            // gone.
            if (!e_cal_client_remove_object_sync(
                    sourceClient.get(), uid.toUtf8().constData(), nullptr, E_CAL_OBJ_MOD_ALL,
                    E_CAL_OPERATION_FLAG_NONE, nullptr, removeError.out()) &&
                !isNotFound(removeError)) {
                // Leave the reminder where it was rather than in two lists.
                expectOwnChange(uid);
                // The rollback's own result is ignored, so the error thrown is the removal failure
                // that caused it.
                e_cal_client_remove_object_sync(targetClient.get(), uid.toUtf8().constData(),
                                                nullptr, E_CAL_OBJ_MOD_ALL,
                                                E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr);
                throw writeError(removeError, calendar, reminder);
            }
            // The source list is told the item is gone; the target is updated by rememberStored
            // below.
            keepWritten(storage.location, uid, nullptr);
        }
    } else if (!e_cal_client_modify_object_sync(targetClient.get(), todo.get(), E_CAL_OBJ_MOD_ALL,
                                                E_CAL_OPERATION_FLAG_NONE, nullptr, error.out())) {
        throw writeError(error, calendar, reminder);
    }
    // The target is the list that now holds the item, whichever of the three paths was taken.
    rememberStored(targetClient.get(), reminder, target);
}

// The list is found from storage.location, where the item actually is, rather than from
// reminder.calendar(). When that list is unknown, reminder.calendar() supplies the title for
// messages.
void EdsEventStore::Private::applyRemoveReminder(Reminder reminder) {
    const ReminderStorage storage = reminder.storage();
    if (storage.location.isEmpty())
        return; // never saved: nothing in the store
    const Calendar calendar = calendarOf(storage.location);
    const Ref<ECalClient> listClient =
        client(storage.location, calendar.isNull() ? storage.location : calendar.title());
    ensureWritable(listClient.get(), calendar.isNull() ? reminder.calendar() : calendar, reminder);
    // Removing an item another program changed since it was read would discard that change, so the
    // conflict check runs first here too.
    ensureUnchanged(listClient.get(), reminder, QStringLiteral("remove"));
    const QString uid = reminder.calendarItemExternalIdentifier();
    expectOwnChange(uid);
    GErrorHolder error;
    if (!e_cal_client_remove_object_sync(listClient.get(), uid.toUtf8().constData(), nullptr,
                                         E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr,
                                         error.out()))
        throw writeError(error, calendar.isNull() ? reminder.calendar() : calendar, reminder);
    keepWritten(storage.location, uid, nullptr);
    // Clears the storage, so a later save of this reminder takes the isNew path.
    reminder.setStorage({});
}

// An existing source is renamed and recoloured in place. A missing one is created under
// kLocalParent with kLocalBackend, but only when the calendar has no valid source or that source
// is kLocalParent. Without a colour, paletteColor derives one from the identifier.
void EdsEventStore::Private::applySaveCalendar(const Calendar& calendar) {
    const Ref<ESourceRegistry> reg = currentRegistry();
    if (!reg)
        throw unreachable();
    const QByteArray uid = calendar.calendarIdentifier().toUtf8();
    const QString title = calendar.title();
    const RgbColor color = calendar.color().value_or(paletteColor(calendar.calendarIdentifier()));
    GErrorHolder error;
    Ref<ESource> existing(e_source_registry_ref_source(reg.get(), uid.constData()));
    // The "list:" prefix keeps list keys apart from reminder uids passed to the same
    // expectOwnChange.
    expectOwnChange(QStringLiteral("list:") + calendar.calendarIdentifier());
    if (existing) {
        if (!e_source_get_writable(existing.get())) {
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("The list \"%1\" cannot be renamed or "
                                                 "recoloured: its account does not allow it.")
                                      .arg(title));
        }
        e_source_set_display_name(existing.get(), title.toUtf8().constData());
        e_source_selectable_set_color(taskListExtension(existing.get()),
                                      color.hexName().toUtf8().constData());
        if (!e_source_write_sync(existing.get(), nullptr, error.out())) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("The desktop's task store could not save the "
                                                 "list \"%1\": %2")
                                      .arg(title, error.message()));
        }
    } else {
        const Source source = calendar.source();
        if (source.isValid() && source.sourceIdentifier() != QLatin1String(kLocalParent)) {
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("Tarvo cannot make the list \"%1\" in the "
                                                 "account \"%2\"; make it in the account's "
                                                 "own settings.")
                                      .arg(title, source.title()));
        }
        Ref<ESource> scratch(e_source_new_with_uid(uid.constData(), nullptr, error.out()));
        if (!scratch) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("The desktop's task store could not make the "
                                                 "list \"%1\": %2")
                                      .arg(title, error.message()));
        }
        e_source_set_parent(scratch.get(), kLocalParent);
        e_source_set_display_name(scratch.get(), title.toUtf8().constData());
        ESourceSelectable* extension = taskListExtension(scratch.get());
        e_source_backend_set_backend_name(E_SOURCE_BACKEND(extension), kLocalBackend);
        e_source_selectable_set_color(extension, color.hexName().toUtf8().constData());
        if (!e_source_registry_commit_source_sync(reg.get(), scratch.get(), nullptr, error.out())) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("The desktop's task store could not make the "
                                                 "list \"%1\": %2")
                                      .arg(title, error.message()));
        }
        // Commit returning does not mean the registry lists the source yet. Waiting lets the next
        // calendars() read include the new list.
        waitForSource(calendar.calendarIdentifier());
    }
    // Drops the cached list of calendars so the next read rebuilds it with this change.
    std::lock_guard lock(mutex);
    calendars.reset();
}

// Polls the registry on the loop's thread every 10 ms until it knows the identifier, for at most 5
// s (about 500 polls). On timeout it returns without an error.
void EdsEventStore::Private::waitForSource(const QString& identifier) {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const bool known = loop.call([&] {
            ESource* source = e_source_registry_ref_source(currentRegistry().get(),
                                                           identifier.toUtf8().constData());
            if (!source)
                return false;
            g_object_unref(source);
            return true;
        });
        if (known)
            return;
        g_usleep(10 * 1000);
    }
}

// An identifier the registry no longer knows is treated as done. Otherwise local removal is
// preferred, remote deletion is the fallback, and a source allowing neither throws before anything
// changes.
void EdsEventStore::Private::applyRemoveCalendar(const Calendar& calendar) {
    const Ref<ESourceRegistry> reg = currentRegistry();
    if (!reg)
        throw unreachable();
    Ref<ESource> source(e_source_registry_ref_source(
        reg.get(), calendar.calendarIdentifier().toUtf8().constData()));
    if (!source)
        return; // gone already
    expectOwnChange(QStringLiteral("list:") + calendar.calendarIdentifier());
    GErrorHolder error;
    bool removed = false;
    if (e_source_get_removable(source.get()))
        removed = e_source_remove_sync(source.get(), nullptr, error.out());
    else if (e_source_get_remote_deletable(source.get()))
        removed = e_source_remote_delete_sync(source.get(), nullptr, error.out());
    else {
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The list \"%1\" cannot be removed: its account "
                                             "does not allow it.")
                                  .arg(calendar.title()));
    }
    if (!removed) {
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("The desktop's task store could not remove the "
                                             "list \"%1\": %2")
                                  .arg(calendar.title(), error.message()));
    }
    // Drops the list's connection on the loop's thread only after the source was removed, so a
    // failed removal keeps it.
    loop.call([&] {
        dropConnection(calendar.calendarIdentifier());
        return true;
    });
    std::lock_guard lock(mutex);
    calendars.reset();
}

// Dispatches one held or immediate change to its writer. Each writer throws EventStoreError on
// failure.
void EdsEventStore::Private::apply(const PendingChange& change) {
    switch (change.kind) {
    case PendingChange::Kind::saveReminder:
        applySaveReminder(change.reminder);
        break;
    case PendingChange::Kind::removeReminder:
        applyRemoveReminder(change.reminder);
        break;
    case PendingChange::Kind::saveCalendar:
        applySaveCalendar(change.calendar);
        break;
    case PendingChange::Kind::removeCalendar:
        applyRemoveCalendar(change.calendar);
        break;
    }
}

// With commitNow false, the change is only appended under the mutex. With true, q->commit() first
// writes every change held before this one, so they reach the store in order. If that commit
// throws, this change is not applied.
void EdsEventStore::Private::enqueueOrApply(PendingChange change, bool commitNow) {
    if (!commitNow) {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(change));
        return;
    }
    q->commit();
    apply(change);
}

} // namespace tarvo
