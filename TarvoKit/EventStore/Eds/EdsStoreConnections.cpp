// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsStorePrivate.h"

#include <BraxCore/NotificationCenter.h>

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <any>
#include <utility>

namespace tarvo {

namespace eds {

RgbColor paletteColor(const QString& identifier) {
    return kListPalette[qHash(identifier, 0) % std::size(kListPalette)];
}

std::recursive_mutex& registryHandlerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

QSet<const void*>& storesReachedByRegistry() {
    static QSet<const void*> stores;
    return stores;
}

} // namespace eds

// Runs on the loop and returns at once when a registry is already held. Otherwise it makes one
// synchronously. A failure keeps its message under the mutex, where unreachable() finds it later.
// A success connects the five source signals and only then publishes the registry.
bool EdsEventStore::Private::connectRegistry() {
    return loop.call([this] {
        if (currentRegistry())
            return true;
        GErrorHolder error;
        // The registry comes with a reference of its own, which the Ref takes over; on failure it
        // is null and the GError holds the reason.
        Ref<ESourceRegistry> made(e_source_registry_new_sync(nullptr, error.out()));
        if (!made) {
            std::lock_guard lock(mutex);
            registryError =
                QStringLiteral("Tarvo cannot reach the desktop's task store (Evolution Data "
                               "Server): %1")
                    .arg(error.message());
            qCWarning(storeLog).noquote() << registryError;
            return false;
        }
        // Each handler id is kept so that disconnectAll can disconnect exactly these handlers from
        // the registry.
        for (const char* signal : {"source-added", "source-changed", "source-enabled"}) {
            registryHandlers.push_back(
                g_signal_connect(made.get(), signal, G_CALLBACK(&Private::onSourceEvent), this));
        }
        for (const char* signal : {"source-removed", "source-disabled"}) {
            registryHandlers.push_back(
                g_signal_connect(made.get(), signal, G_CALLBACK(&Private::onSourceGone), this));
        }
        // The cached lists came from no registry or an earlier one, so they are reset, and the
        // next loadCalendars reads them from this one.
        std::lock_guard lock(mutex);
        registry = made;
        registryError.clear();
        calendars.reset();
        return true;
    });
}

// Runs on the loop. It checks the registry's source table first, then returns the cached client,
// or connects a new one and starts its view. It throws a conflict when the list is gone, and a
// file-system error when connecting fails.
Ref<ECalClient> EdsEventStore::Private::client(const QString& listIdentifier,
                                               const QString& listTitle) {
    return loop.call([&]() -> Ref<ECalClient> {
        const Ref<ESourceRegistry> reg = currentRegistry();
        if (!reg)
            throw unreachable();
        // The registry's table first, even for a list already connected: it knows of a
        // removal before its signal reaches this loop, and a list's backend still takes
        // writes for a while after its list was removed.
        Ref<ESource> source(
            e_source_registry_ref_source(reg.get(), listIdentifier.toUtf8().constData()));
        // Any connection kept for a removed list is dropped before throwing, so a later call
        // cannot reuse its client.
        if (!source || !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_TASK_LIST)) {
            dropConnection(listIdentifier);
            throw EventStoreError(EventStoreError::Code::conflict,
                                  QStringLiteral("The list \"%1\" was removed by another "
                                                 "program. Refresh to see the lists as they "
                                                 "are now.")
                                      .arg(listTitle));
        }
        // Returning the Ref copies it, so the caller holds a reference of its own.
        const auto it = connections.constFind(listIdentifier);
        if (it != connections.constEnd())
            return it->client;
        // The task factory learns of a list from the registry by itself: one made a moment
        // ago may be unknown to it yet ("No such source for UID"), so that refusal is tried
        // again for a short while.
        GErrorHolder error;
        Ref<ECalClient> made;
        // The deadline starts once, before the first attempt, and is checked only after a failed
        // one, so at least one attempt always runs. With 3000 ms of patience and 50 ms pauses,
        // attempts repeat until three seconds have passed.
        for (const QDeadlineTimer patience(kNewListPatienceMs);;) {
            made = Ref<ECalClient>(E_CAL_CLIENT(e_cal_client_connect_sync(
                source.get(), E_CAL_CLIENT_SOURCE_TYPE_TASKS, kNoWait, nullptr, error.out())));
            if (made || !isUnknownToFactory(error) || patience.hasExpired())
                break;
            // The GError must be empty before the next attempt writes into it.
            g_clear_error(error.out());
            QThread::msleep(kNewListRetryMs);
        }
        if (!made) {
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("Tarvo cannot open the list \"%1\" in the "
                                                 "desktop's task store: %2")
                                      .arg(listTitle, error.message()));
        }
        // Let the client take in the state its factory announced (read-only, online).
        while (g_main_context_iteration(loop.context(), FALSE)) {
        }
        // The client is dropped when its backend dies (see onBackendDied).
        g_signal_connect(made.get(), "backend-died", G_CALLBACK(&Private::onBackendDied), this);
        // A list just made may report "read-only" until its backend has opened it: the
        // next reading of the lists takes the state afresh.
        g_signal_connect(made.get(), "notify::readonly", G_CALLBACK(&Private::onReadOnlyChanged),
                         this);
        // The query "#t" matches every object of the list, so the view reports changes to any
        // task.
        Connection connection;
        connection.client = made;
        ECalClientView* view = nullptr;
        GErrorHolder viewError;
        if (e_cal_client_get_view_sync(made.get(), "#t", &view, nullptr, viewError.out())) {
            connection.view = Ref<ECalClientView>(view);
            // The view carries its list's identifier, freed with the view. The view callbacks find
            // their connection through it (listOfView), so a dropped connection is simply not
            // found.
            g_object_set_data_full(G_OBJECT(view), "tarvo-list",
                                   g_strdup(listIdentifier.toUtf8().constData()), g_free);
            g_signal_connect(view, "objects-added", G_CALLBACK(&Private::onObjectsChanged), this);
            g_signal_connect(view, "objects-modified", G_CALLBACK(&Private::onObjectsChanged),
                             this);
            g_signal_connect(view, "objects-removed", G_CALLBACK(&Private::onObjectsRemoved), this);
            g_signal_connect(view, "complete", G_CALLBACK(&Private::onViewComplete), this);
            // Without the initial report of every existing object: only changes count.
            e_cal_client_view_set_flags(view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
            GErrorHolder startError;
            e_cal_client_view_start(view, startError.out());
            // The connection is still kept. watching stays false until "complete" arrives without
            // an error, so each fetch reads the list afresh meanwhile.
            if (startError.error) {
                qCWarning(storeLog).noquote()
                    << "Changes of other programs in the list" << listTitle
                    << "will not be noticed:" << startError.message();
            }
        } else {
            // Without a view the connection has no way to learn of changes, so watching stays
            // false and every fetch reads the list.
            qCWarning(storeLog).noquote() << "Changes of other programs in the list" << listTitle
                                          << "will not be noticed:" << viewError.message();
        }
        // The connection stays cached until dropConnection removes it.
        connections.insert(listIdentifier, connection);
        return made;
    });
}

// Prefers the message connectRegistry recorded when making the registry failed; without one it
// gives a general message.
EventStoreError EdsEventStore::Private::unreachable() const {
    std::lock_guard lock(mutex);
    return EventStoreError(EventStoreError::Code::notAuthorized,
                           registryError.isEmpty()
                               ? QStringLiteral("Tarvo cannot reach the desktop's task store "
                                                "(Evolution Data Server).")
                               : registryError);
}

// Disconnects this store's handlers from the view and the client, and stops the view, before
// erasing. Erasing releases both references. An identifier with no connection, including the empty
// one onBackendDied may pass, does nothing.
void EdsEventStore::Private::dropConnection(const QString& listIdentifier) {
    const auto it = connections.find(listIdentifier);
    if (it == connections.end())
        return;
    if (it->view) {
        g_signal_handlers_disconnect_by_data(it->view.get(), this);
        e_cal_client_view_stop(it->view.get(), nullptr);
    }
    g_signal_handlers_disconnect_by_data(it->client.get(), this);
    connections.erase(it);
}

void EdsEventStore::Private::disconnectAll() {
    // keys() returns a copy, so erasing inside dropConnection does not disturb this loop.
    for (const QString& identifier : connections.keys())
        dropConnection(identifier);
    // Handlers are disconnected by their ids from the registry they were connected to, before the
    // registry reference is released.
    if (const Ref<ESourceRegistry> reg = currentRegistry()) {
        for (gulong handler : registryHandlers)
            g_signal_handler_disconnect(reg.get(), handler);
    }
    registryHandlers.clear();
    std::lock_guard lock(mutex);
    registry = {};
}

// Counts one more expected report and moves the deadline for all pending ones to 5 s from now.
// Example: two saves of one task give a count of 2, and both view reports within the window are
// then taken as the store's own.
void EdsEventStore::Private::expectOwnChange(const QString& identifier) {
    std::lock_guard lock(mutex);
    auto& entry = ownChanges[identifier];
    entry.first += 1;
    entry.second = nowMs() + kOwnChangeWindowMs;
}

// An expired entry is erased whole, and this report counts as foreign. Example: a count of 2 with
// its deadline passed means the report is announced, and the remaining expectation is forgotten.
bool EdsEventStore::Private::consumeOwnChange(const QString& identifier) {
    std::lock_guard lock(mutex);
    const auto it = ownChanges.find(identifier);
    if (it == ownChanges.end())
        return false;
    if (it->second < nowMs()) {
        ownChanges.erase(it);
        return false;
    }
    if (--it->first <= 0)
        ownChanges.erase(it);
    return true;
}

// An unnamed change drops the named ones, because the announcement that carries it names nothing.
void EdsEventStore::Private::scheduleAnnouncement() {
    {
        std::lock_guard lock(announceMutex);
        unnamedChangeToAnnounce = true;
        changesToAnnounce = {};
    }
    postAnnouncementLater();
}

// Named changes are gathered per list, joining repeated reports of the same list, unless an
// unnamed change is already due.
void EdsEventStore::Private::scheduleAnnouncement(const QString& listIdentifier,
                                                  const QSet<QString>& uids) {
    {
        std::lock_guard lock(announceMutex);
        if (!unnamedChangeToAnnounce)
            changesToAnnounce.byList[listIdentifier].unite(uids);
    }
    postAnnouncementLater();
}

// At most one delayed post is pending: changes reported within the next 20 ms join it. The flag is
// cleared when the post runs, so a change reported after that schedules a new one.
void EdsEventStore::Private::postAnnouncementLater() {
    if (announceScheduled)
        return;
    announceScheduled = true;
    loop.postDelayed(kAnnounceDelayMs, [this] {
        announceScheduled = false;
        // Stays an empty std::any when the change is unnamed, which is how receivers can tell the
        // two cases apart.
        std::any named;
        {
            std::lock_guard lock(announceMutex);
            // An unnamed change leaves nothing named to announce.
            if (!unnamedChangeToAnnounce)
                named = std::exchange(changesToAnnounce, {});
            unnamedChangeToAnnounce = false;
        }
        qCInfo(storeLog) << "Another program changed the reminders in Evolution Data Server";
        brax::NotificationCenter::defaultCenter().post(QString::fromLatin1(changedNotification),
                                                       static_cast<const EventStore*>(q), named);
    });
}

// Gives an empty string for a view without the data that client() attaches.
QString EdsEventStore::Private::listOfView(ECalClientView* view) {
    return toQString(static_cast<const char*>(g_object_get_data(G_OBJECT(view), "tarvo-list")));
}

// The pointer into the hash stays valid only until the connections change; the view callbacks use
// it at once.
Connection* EdsEventStore::Private::connectionOfView(ECalClientView* view) {
    const auto it = connections.find(listOfView(view));
    return it == connections.end() ? nullptr : &*it;
}

// Every reported task updates the kept items, whether the change is the store's own or another
// program's. Only the tasks nobody expected are announced, by list.
void EdsEventStore::Private::onObjectsChanged(ECalClientView* view, GSList* components,
                                              gpointer data) {
    auto* self = static_cast<Private*>(data);
    Connection* connection = self->connectionOfView(view);
    if (!connection)
        return;
    QSet<QString> foreign;
    for (GSList* item = components; item; item = item->next) {
        auto* component = static_cast<ICalComponent*>(item->data);
        const QString uid = componentUid(component);
        if (!self->consumeOwnChange(uid))
            foreign.insert(uid);
        keepItem(*connection, uid, component);
    }
    if (!foreign.isEmpty())
        self->scheduleAnnouncement(listOfView(view), foreign);
}

// Each id holds a task's uid and, for one occurrence of a repeating task, its recurrence id.
void EdsEventStore::Private::onObjectsRemoved(ECalClientView* view, GSList* ids, gpointer data) {
    auto* self = static_cast<Private*>(data);
    Connection* connection = self->connectionOfView(view);
    if (!connection)
        return;
    QSet<QString> foreign;
    for (GSList* item = ids; item; item = item->next) {
        const auto* id = static_cast<const ECalComponentId*>(item->data);
        const QString uid = toQString(e_cal_component_id_get_uid(id));
        if (!self->consumeOwnChange(uid))
            foreign.insert(uid);
        // A removed occurrence of a repeating task leaves the task.
        const char* occurrence = e_cal_component_id_get_rid(id);
        // A null or empty recurrence id means the whole task was removed.
        if (!occurrence || !*occurrence)
            keepItem(*connection, uid, nullptr);
    }
    if (!foreign.isEmpty())
        self->scheduleAnnouncement(listOfView(view), foreign);
}

// watching becomes true only for a completion without an error. A set of items that has been read
// is marked stale, so the next fetch of its kind reads it again. A set not read yet is read in
// full anyway.
void EdsEventStore::Private::onViewComplete(ECalClientView* view, const GError* error,
                                            gpointer data) {
    auto* self = static_cast<Private*>(data);
    Connection* connection = self->connectionOfView(view);
    if (!connection)
        return;
    connection->watching = !error;
    // What was read before may miss a change made while the view started: read again.
    connection->openItemsStale = connection->openItems.has_value();
    connection->allItemsStale = connection->allItems.has_value();
}

// Updates only sets that were already read. A task that gains a completion date leaves openItems,
// matching the open fetch's query "(not (is-completed?))", while allItems takes its new text.
// Example: another program completes a task, and the next open fetch no longer lists it.
void EdsEventStore::Private::keepItem(Connection& connection, const QString& uid,
                                      ICalComponent* component) {
    // Without a running view every fetch reads the list anyway. Changed occurrences travel with
    // their task, which EDS reports too.
    if (!connection.watching || (!connection.openItems && !connection.allItems) ||
        (component && isDetachedInstance(component)))
        return;
    // A null component means the task was removed, from both sets.
    if (!component) {
        if (connection.openItems)
            connection.openItems->remove(uid);
        if (connection.allItems)
            connection.allItems->remove(uid);
        return;
    }
    const QByteArray text = componentText(component);
    if (connection.allItems)
        connection.allItems->put(uid, text);
    if (connection.openItems) {
        if (hasCompletionDate(component))
            connection.openItems->remove(uid);
        else
            connection.openItems->put(uid, text);
    }
}

// Completion of an asynchronous refresh: a failure is only logged.
void EdsEventStore::Private::onRefreshed(GObject* client, GAsyncResult* result, gpointer) {
    GErrorHolder error;
    if (!e_client_refresh_finish(E_CLIENT(client), result, error.out())) {
        qCWarning(storeLog).noquote()
            << "A list could not be synced with its server:" << error.message();
    }
}

// The list is found by comparing clients; when none matches, the identifier stays empty and the
// drop does nothing. The cached lists are reset so that the next reading takes their state afresh.
// The announcement is unnamed because the whole list may have changed.
void EdsEventStore::Private::onBackendDied(EClient* client, gpointer data) {
    auto* self = static_cast<Private*>(data);
    QString identifier;
    for (auto it = self->connections.cbegin(); it != self->connections.cend(); ++it) {
        if (E_CLIENT(it->client.get()) == client)
            identifier = it.key();
    }
    self->announceConnectionLost();
    // Not while the client is still emitting its signal.
    self->loop.post([self, identifier] {
        self->dropConnection(identifier);
        {
            std::lock_guard lock(self->mutex);
            self->calendars.reset();
        }
        self->scheduleAnnouncement();
    });
}

// Only the cached lists are reset; the next loadCalendars asks each client for its read-only state
// again.
void EdsEventStore::Private::onReadOnlyChanged(GObject*, GParamSpec*, gpointer data) {
    auto* self = static_cast<Private*>(data);
    {
        std::lock_guard lock(self->mutex);
        self->calendars.reset();
    }
}

// Posts the loss with the message to the application, with this store as sender. Once the flag is
// set, later calls return at once.
void EdsEventStore::Private::announceConnectionLost() {
    if (connectionLostAnnounced)
        return;
    connectionLostAnnounced = true;
    const QString message = connectionLostMessage();
    qCWarning(storeLog).noquote() << message;
    brax::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(EdsEventStore::connectionLostNotification),
        static_cast<const EventStore*>(q), message);
}

QString EdsEventStore::Private::connectionLostMessage() {
    return QStringLiteral("The desktop's task store (Evolution Data Server) stopped; Tarvo "
                          "connects again and refreshes.");
}

// Keeps the watch id. The callbacks receive this store as their data.
void EdsEventStore::Private::watchRegistry() {
    registryWatch =
        g_bus_watch_name(G_BUS_TYPE_SESSION, kRegistryBusName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                         &Private::onRegistryAppeared, &Private::onRegistryVanished, this, nullptr);
}

// Drops every connection and the registry, and resets the cached lists and the last registry
// error, so the next use connects afresh.
void EdsEventStore::Private::onRegistryVanished(GDBusConnection*, const gchar*, gpointer data) {
    auto* self = static_cast<Private*>(data);
    // Also called at once when the registry does not run yet; nothing is connected then.
    if (!self->currentRegistry())
        return;
    self->announceConnectionLost();
    self->disconnectAll();
    {
        std::lock_guard lock(self->mutex);
        self->calendars.reset();
        self->registryError.clear();
    }
    self->scheduleAnnouncement();
}

// The announcement follows only a successful connection, so listeners refetch from the new
// registry.
void EdsEventStore::Private::onRegistryAppeared(GDBusConnection*, const gchar*, const gchar*,
                                                gpointer data) {
    auto* self = static_cast<Private*>(data);
    if (self->currentRegistry())
        return;
    if (self->connectRegistry())
        self->scheduleAnnouncement();
}

// The lock is held for the whole handler, and a store missing from the set is not touched. The
// cached lists are reset even for the store's own change. Own list changes are counted under
// "list:" plus the list's uid, apart from task uids. Example: the store renames list X, so
// "list:X" is consumed and nothing is announced.
void EdsEventStore::Private::onSourceEvent(ESourceRegistry*, ESource* source, gpointer data) {
    const std::lock_guard reached(registryHandlerMutex());
    if (!storesReachedByRegistry().contains(data))
        return;
    auto* self = static_cast<Private*>(data);
    if (!e_source_has_extension(source, E_SOURCE_EXTENSION_TASK_LIST))
        return;
    const QString identifier = toQString(e_source_get_uid(source));
    {
        std::lock_guard lock(self->mutex);
        self->calendars.reset();
    }
    if (!self->consumeOwnChange(QStringLiteral("list:") + identifier))
        self->scheduleAnnouncement();
}

// The drop is posted to this store's loop, since the handler may run on another store's context.
// The rest is handled as by onSourceEvent, which can take the recursive lock again.
void EdsEventStore::Private::onSourceGone(ESourceRegistry* registry, ESource* source,
                                          gpointer data) {
    const std::lock_guard reached(registryHandlerMutex());
    if (!storesReachedByRegistry().contains(data))
        return;
    auto* self = static_cast<Private*>(data);
    if (e_source_has_extension(source, E_SOURCE_EXTENSION_TASK_LIST)) {
        const QString identifier = toQString(e_source_get_uid(source));
        self->loop.post([self, identifier] { self->dropConnection(identifier); });
    }
    onSourceEvent(registry, source, data);
}

// Any backend other than the local one counts as CalDAV. A list without a parent gets the local
// parent's identifier and an empty title. A parent the registry does not know keeps its uid as the
// title.
Source EdsEventStore::Private::sourceOfList(ESourceRegistry* reg, ESource* list) const {
    const QString parentId = toQString(e_source_get_parent(list));
    const SourceType type =
        backendName(list) == QLatin1String(kLocalBackend) ? SourceType::local : SourceType::calDAV;
    QString title = parentId;
    if (!parentId.isEmpty()) {
        if (ESource* parent = e_source_registry_ref_source(reg, e_source_get_parent(list))) {
            title = takeString(e_source_dup_display_name(parent));
            g_object_unref(parent);
        }
    }
    return Source(type, parentId.isEmpty() ? QString::fromLatin1(kLocalParent) : parentId, title);
}

// Returns the cached lists when present. Otherwise it connects the registry if needed, reads the
// enabled task lists sorted by title regardless of case and then by identifier, and connects each
// list to learn whether it can be written. With no registry it returns an empty list, which is not
// cached.
QList<Calendar> EdsEventStore::Private::loadCalendars() {
    {
        std::lock_guard lock(mutex);
        if (calendars)
            return *calendars;
    }
    if (!currentRegistry())
        connectRegistry();
    const Ref<ESourceRegistry> reg = currentRegistry();
    if (!reg)
        return {};
    QList<Calendar> result;
    GList* sources = e_source_registry_list_enabled(reg.get(), E_SOURCE_EXTENSION_TASK_LIST);
    for (GList* item = sources; item; item = item->next) {
        auto* source = static_cast<ESource*>(item->data);
        const QString identifier = toQString(e_source_get_uid(source));
        Calendar calendar = Calendar::create(identifier, sourceOfList(reg.get(), source));
        calendar.setTitle(takeString(e_source_dup_display_name(source)));
        const QString hex = takeString(e_source_selectable_dup_color(taskListExtension(source)));
        // When the list's colour does not parse, the palette picks one from its identifier.
        calendar.setColor(RgbColor::fromHex(hex).value_or(paletteColor(identifier)));
        result << calendar;
    }
    // The enabled sources come with references of their own, each released here.
    g_list_free_full(sources, g_object_unref);
    std::sort(result.begin(), result.end(), [](const Calendar& a, const Calendar& b) {
        const int byTitle = a.title().compare(b.title(), Qt::CaseInsensitive);
        return byTitle != 0 ? byTitle < 0 : a.calendarIdentifier() < b.calendarIdentifier();
    });
    // Whether a list can be written is known once it is connected; a list that cannot be
    // opened is shown read-only.
    for (Calendar& calendar : result) {
        try {
            const Ref<ECalClient> connected =
                client(calendar.calendarIdentifier(), calendar.title());
            calendar.setAllowsContentModifications(
                !e_client_is_readonly(E_CLIENT(connected.get())));
        } catch (const EventStoreError& error) {
            // The warning is keyed per list, so a list that keeps failing is logged only once.
            warnOnce(QStringLiteral("open:") + calendar.calendarIdentifier(), error.message());
            calendar.setAllowsContentModifications(false);
        }
    }
    std::lock_guard lock(mutex);
    // If another caller filled the cache meanwhile, its lists are kept and returned.
    if (!calendars)
        calendars = result;
    return *calendars;
}

// A linear search of the cached lists. It returns a default Calendar when the identifier is
// unknown.
Calendar EdsEventStore::Private::calendarOf(const QString& identifier) {
    for (const Calendar& calendar : loadCalendars()) {
        if (calendar.calendarIdentifier() == identifier)
            return calendar;
    }
    return {};
}

} // namespace tarvo
