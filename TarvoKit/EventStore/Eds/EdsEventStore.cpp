// SPDX-License-Identifier: GPL-3.0-or-later
// The EDS client libraries first: their GLib headers use words that Qt defines as macros.
#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include "EdsEventStore.h"

#include "../Local/ICalCodec.h"
#include "../Local/ReminderFields.h"
#include "GLibThread.h"

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>
#include <BraxCore/NotificationCenter.h>

#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <mutex>
#include <vector>

namespace tarvo {

using local::ICalCodec;
using local::ReminderFields;

namespace {

const QLoggingCategory& storeLog() {
    return brax::logCategory("EventStore");
}

const char* const kLocalParent = "local-stub";
const char* const kRegistryBusName = "org.gnome.evolution.dataserver.Sources5";
const char* const kLocalBackend = "local";
constexpr int kAnnounceDelayMs = 200;
// How long a change of the store's own is expected to come back through a view.
constexpr qint64 kOwnChangeWindowMs = 5000;
constexpr qint64 kRemoteRefreshIntervalMs = 60 * 1000;
// Connecting a list does not wait for its account to come online (the wait would need the
// loop that connects): EDS answers from its own copy meanwhile, and announces what arrives.
constexpr guint32 kNoWait = static_cast<guint32>(-1);

// Colours for lists that have none, picked by the list's identifier so that a list keeps its
// colour from one run to the next.
constexpr RgbColor kListPalette[] = {
    {0x1E, 0x88, 0xE5}, {0x43, 0xA0, 0x47}, {0xFB, 0x8C, 0x00}, {0x8E, 0x24, 0xAA},
    {0xE5, 0x39, 0x35}, {0x00, 0x89, 0x7B}, {0x6D, 0x4C, 0x41}, {0xD8, 0x1B, 0x60},
};

RgbColor paletteColor(const QString& identifier) {
    return kListPalette[qHash(identifier, 0) % std::size(kListPalette)];
}

QString toQString(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QString takeString(gchar* text) {
    QString result = toQString(text);
    g_free(text);
    return result;
}

// Owns one reference of a GObject.
template <class T>
class Ref {
public:
    Ref() = default;
    // Takes over `object`'s reference.
    explicit Ref(T* object)
        : m_object(object) {}
    static Ref retain(T* object) {
        return Ref(object ? static_cast<T*>(g_object_ref(object)) : nullptr);
    }
    Ref(const Ref& other)
        : m_object(other.m_object ? static_cast<T*>(g_object_ref(other.m_object)) : nullptr) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object)
            g_object_unref(m_object);
    }
    T* get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

// A GError as a message, freed.
struct GErrorHolder {
    GError* error = nullptr;
    ~GErrorHolder() {
        if (error)
            g_error_free(error);
    }
    GError** out() { return &error; }
    QString message() const {
        return error ? toQString(error->message) : QStringLiteral("unknown error");
    }
    bool matches(GQuark domain, int code) const { return g_error_matches(error, domain, code); }
};

bool isNotFound(const GErrorHolder& error) {
    return error.matches(E_CAL_CLIENT_ERROR, E_CAL_CLIENT_ERROR_OBJECT_NOT_FOUND);
}

bool isPermissionDenied(const GErrorHolder& error) {
    return error.matches(E_CLIENT_ERROR, E_CLIENT_ERROR_PERMISSION_DENIED);
}

ESourceSelectable* taskListExtension(ESource* source) {
    return E_SOURCE_SELECTABLE(e_source_get_extension(source, E_SOURCE_EXTENSION_TASK_LIST));
}

QString backendName(ESource* source) {
    return toQString(
        e_source_backend_get_backend_name(E_SOURCE_BACKEND(taskListExtension(source))));
}

QByteArray componentText(ICalComponent* component) {
    gchar* text = i_cal_component_as_ical_string(component);
    QByteArray result(text ? text : "");
    g_free(text);
    return result;
}

QString componentUid(ICalComponent* component) {
    return toQString(i_cal_component_get_uid(component));
}

bool isDetachedInstance(ICalComponent* component) {
    ICalProperty* recurrenceId =
        i_cal_component_get_first_property(component, I_CAL_RECURRENCEID_PROPERTY);
    if (!recurrenceId)
        return false;
    g_object_unref(recurrenceId);
    return true;
}

void freeComponents(GSList* components) {
    g_slist_free_full(components, g_object_unref);
}

struct PendingChange {
    enum class Kind { saveReminder, removeReminder, saveCalendar, removeCalendar };
    Kind kind;
    Reminder reminder;
    Calendar calendar;
};

// One connected task list: its client and the live view that reports other clients' changes.
struct Connection {
    Ref<ECalClient> client;
    Ref<ECalClientView> view;
    qint64 lastRemoteRefreshMs = -1;
};

// The client library may hand every connection of a process the same source registry, which
// emits its signals on the context of the connection that made it: a connection's registry
// handlers can then run on another connection's thread. They find their store here, under a
// lock held for the whole handler, so that a store going away waits for a handler under way
// and is never reached by one afterwards.
std::recursive_mutex& registryHandlerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

QSet<const void*>& storesReachedByRegistry() {
    static QSet<const void*> stores;
    return stores;
}

} // namespace

struct EdsEventStore::Private {
    EdsEventStore* q;
    eds::GLibThread loop;

    // Guards everything below except what is marked as the loop's own.
    mutable std::mutex mutex;
    Ref<ESourceRegistry> registry;
    QString registryError;
    mutable std::optional<QList<Calendar>> calendars;
    std::vector<PendingChange> pending;
    // Per identifier of a reminder or a list: how many of the store's own changes the views
    // or the registry will still report, and until when they are expected.
    QHash<QString, std::pair<int, qint64>> ownChanges;
    QSet<QString> warned;
    // The loop's own: connections by list identifier, the registry's signal handlers, whether an
    // announcement is due.
    QHash<QString, Connection> connections;
    std::vector<gulong> registryHandlers;
    guint registryWatch = 0;
    bool announceScheduled = false;
    // Set once the connection to EDS was lost; the user hears of it only the first time.
    bool connectionLostAnnounced = false;
    // What the last fetch of each list and kind read, by UID, so that a VTODO whose text did not
    // change is not parsed again. The loop's own.
    QHash<QString, QHash<QString, std::pair<QByteArray, ReminderFields>>> parsedTodos;

    explicit Private(EdsEventStore* store)
        : q(store) {}

    static qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

    void warnOnce(const QString& key, const QString& message) {
        std::lock_guard lock(mutex);
        if (warned.contains(key))
            return;
        warned.insert(key);
        qCWarning(storeLog).noquote() << message;
    }

    Ref<ESourceRegistry> currentRegistry() const {
        std::lock_guard lock(mutex);
        return registry;
    }

    // --- Connecting (on the loop) ---

    bool connectRegistry() {
        return loop.call([this] {
            if (currentRegistry())
                return true;
            GErrorHolder error;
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
            for (const char* signal : {"source-added", "source-changed", "source-enabled"}) {
                registryHandlers.push_back(g_signal_connect(
                    made.get(), signal, G_CALLBACK(&Private::onSourceEvent), this));
            }
            for (const char* signal : {"source-removed", "source-disabled"}) {
                registryHandlers.push_back(
                    g_signal_connect(made.get(), signal, G_CALLBACK(&Private::onSourceGone), this));
            }
            std::lock_guard lock(mutex);
            registry = made;
            registryError.clear();
            calendars.reset();
            return true;
        });
    }

    // The connected client of a list, connecting it first when needed. Throws.
    Ref<ECalClient> client(const QString& listIdentifier, const QString& listTitle) {
        return loop.call([&]() -> Ref<ECalClient> {
            const Ref<ESourceRegistry> reg = currentRegistry();
            if (!reg)
                throw unreachable();
            // The registry's table first, even for a list already connected: it knows of a
            // removal before its signal reaches this loop, and a list's backend still takes
            // writes for a while after its list was removed.
            Ref<ESource> source(
                e_source_registry_ref_source(reg.get(), listIdentifier.toUtf8().constData()));
            if (!source || !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_TASK_LIST)) {
                dropConnection(listIdentifier);
                throw EventStoreError(EventStoreError::Code::conflict,
                                      QStringLiteral("The list \"%1\" was removed by another "
                                                     "program. Refresh to see the lists as they "
                                                     "are now.")
                                          .arg(listTitle));
            }
            const auto it = connections.constFind(listIdentifier);
            if (it != connections.constEnd())
                return it->client;
            GErrorHolder error;
            Ref<ECalClient> made(E_CAL_CLIENT(e_cal_client_connect_sync(
                source.get(), E_CAL_CLIENT_SOURCE_TYPE_TASKS, kNoWait, nullptr, error.out())));
            if (!made) {
                throw EventStoreError(EventStoreError::Code::fileSystem,
                                      QStringLiteral("Tarvo cannot open the list \"%1\" in the "
                                                     "desktop's task store: %2")
                                          .arg(listTitle, error.message()));
            }
            // Let the client take in the state its factory announced (read-only, online).
            while (g_main_context_iteration(loop.context(), FALSE)) {
            }
            g_signal_connect(made.get(), "backend-died", G_CALLBACK(&Private::onBackendDied), this);
            // A list just made may report "read-only" until its backend has opened it: the
            // next reading of the lists takes the state afresh.
            g_signal_connect(made.get(), "notify::readonly",
                             G_CALLBACK(&Private::onReadOnlyChanged), this);
            Connection connection;
            connection.client = made;
            ECalClientView* view = nullptr;
            GErrorHolder viewError;
            if (e_cal_client_get_view_sync(made.get(), "#t", &view, nullptr, viewError.out())) {
                connection.view = Ref<ECalClientView>(view);
                g_object_set_data_full(G_OBJECT(view), "tarvo-list",
                                       g_strdup(listIdentifier.toUtf8().constData()), g_free);
                g_signal_connect(view, "objects-added", G_CALLBACK(&Private::onObjectsChanged),
                                 this);
                g_signal_connect(view, "objects-modified", G_CALLBACK(&Private::onObjectsChanged),
                                 this);
                g_signal_connect(view, "objects-removed", G_CALLBACK(&Private::onObjectsRemoved),
                                 this);
                // Without the initial report of every existing object: only changes count.
                e_cal_client_view_set_flags(view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
                GErrorHolder startError;
                e_cal_client_view_start(view, startError.out());
                if (startError.error) {
                    qCWarning(storeLog).noquote()
                        << "Changes of other programs in the list" << listTitle
                        << "will not be noticed:" << startError.message();
                }
            } else {
                qCWarning(storeLog).noquote()
                    << "Changes of other programs in the list" << listTitle
                    << "will not be noticed:" << viewError.message();
            }
            connections.insert(listIdentifier, connection);
            return made;
        });
    }

    EventStoreError unreachable() const {
        std::lock_guard lock(mutex);
        return EventStoreError(EventStoreError::Code::notAuthorized,
                               registryError.isEmpty()
                                   ? QStringLiteral("Tarvo cannot reach the desktop's task store "
                                                    "(Evolution Data Server).")
                                   : registryError);
    }

    void dropConnection(const QString& listIdentifier) {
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

    void disconnectAll() {
        for (const QString& identifier : connections.keys())
            dropConnection(identifier);
        if (const Ref<ESourceRegistry> reg = currentRegistry()) {
            for (gulong handler : registryHandlers)
                g_signal_handler_disconnect(reg.get(), handler);
        }
        registryHandlers.clear();
        std::lock_guard lock(mutex);
        registry = {};
    }

    // --- Announcing other programs' changes (on the loop) ---

    void expectOwnChange(const QString& identifier) {
        std::lock_guard lock(mutex);
        auto& entry = ownChanges[identifier];
        entry.first += 1;
        entry.second = nowMs() + kOwnChangeWindowMs;
    }

    // True when the change of `identifier` is one of the store's own; counts it off.
    bool consumeOwnChange(const QString& identifier) {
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

    void scheduleAnnouncement() {
        if (announceScheduled)
            return;
        announceScheduled = true;
        loop.postDelayed(kAnnounceDelayMs, [this] {
            announceScheduled = false;
            qCInfo(storeLog) << "Another program changed the reminders in Evolution Data Server";
            brax::NotificationCenter::defaultCenter().post(QString::fromLatin1(changedNotification),
                                                           static_cast<const EventStore*>(q));
        });
    }

    Connection* connectionOfView(ECalClientView* view) {
        const char* identifier =
            static_cast<const char*>(g_object_get_data(G_OBJECT(view), "tarvo-list"));
        const auto it = connections.find(toQString(identifier));
        return it == connections.end() ? nullptr : &*it;
    }

    static void onObjectsChanged(ECalClientView* view, GSList* components, gpointer data) {
        auto* self = static_cast<Private*>(data);
        Connection* connection = self->connectionOfView(view);
        if (!connection)
            return;
        bool foreign = false;
        for (GSList* item = components; item; item = item->next) {
            if (!self->consumeOwnChange(componentUid(static_cast<ICalComponent*>(item->data))))
                foreign = true;
        }
        if (foreign)
            self->scheduleAnnouncement();
    }

    static void onObjectsRemoved(ECalClientView* view, GSList* ids, gpointer data) {
        auto* self = static_cast<Private*>(data);
        Connection* connection = self->connectionOfView(view);
        if (!connection)
            return;
        bool foreign = false;
        for (GSList* item = ids; item; item = item->next) {
            const auto* id = static_cast<const ECalComponentId*>(item->data);
            if (!self->consumeOwnChange(toQString(e_cal_component_id_get_uid(id))))
                foreign = true;
        }
        if (foreign)
            self->scheduleAnnouncement();
    }

    static void onRefreshed(GObject* client, GAsyncResult* result, gpointer) {
        GErrorHolder error;
        if (!e_client_refresh_finish(E_CLIENT(client), result, error.out())) {
            qCWarning(storeLog).noquote()
                << "A list could not be synced with its server:" << error.message();
        }
    }

    static void onBackendDied(EClient* client, gpointer data) {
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

    static void onReadOnlyChanged(GObject*, GParamSpec*, gpointer data) {
        auto* self = static_cast<Private*>(data);
        {
            std::lock_guard lock(self->mutex);
            self->calendars.reset();
        }
    }

    // Tells the log and the application, once per store, that EDS went away.
    void announceConnectionLost() {
        if (connectionLostAnnounced)
            return;
        connectionLostAnnounced = true;
        const QString message = connectionLostMessage();
        qCWarning(storeLog).noquote() << message;
        brax::NotificationCenter::defaultCenter().post(
            QString::fromLatin1(EdsEventStore::connectionLostNotification),
            static_cast<const EventStore*>(q), message);
    }

    static QString connectionLostMessage() {
        return QStringLiteral("The desktop's task store (Evolution Data Server) stopped; Tarvo "
                              "connects again and refreshes.");
    }

    // The source registry's bus name. The registry object's sources and signal subscriptions
    // belong to the process that owned the name; when it goes, the object and every list's
    // connection are dropped, and a new one is made on the next use (which starts the registry
    // again by D-Bus activation) or as soon as the name has an owner again.
    void watchRegistry() {
        registryWatch = g_bus_watch_name(
            G_BUS_TYPE_SESSION, kRegistryBusName, G_BUS_NAME_WATCHER_FLAGS_NONE,
            &Private::onRegistryAppeared, &Private::onRegistryVanished, this, nullptr);
    }

    static void onRegistryVanished(GDBusConnection*, const gchar*, gpointer data) {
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

    static void onRegistryAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer data) {
        auto* self = static_cast<Private*>(data);
        if (self->currentRegistry())
            return;
        if (self->connectRegistry())
            self->scheduleAnnouncement();
    }

    static void onSourceEvent(ESourceRegistry*, ESource* source, gpointer data) {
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

    static void onSourceGone(ESourceRegistry* registry, ESource* source, gpointer data) {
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

    // --- Lists ---

    Source sourceOfList(ESourceRegistry* reg, ESource* list) const {
        const QString parentId = toQString(e_source_get_parent(list));
        const SourceType type = backendName(list) == QLatin1String(kLocalBackend)
                                    ? SourceType::local
                                    : SourceType::calDAV;
        QString title = parentId;
        if (!parentId.isEmpty()) {
            if (ESource* parent = e_source_registry_ref_source(reg, e_source_get_parent(list))) {
                title = takeString(e_source_dup_display_name(parent));
                g_object_unref(parent);
            }
        }
        return Source(type, parentId.isEmpty() ? QString::fromLatin1(kLocalParent) : parentId,
                      title);
    }

    QList<Calendar> loadCalendars() {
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
            const QString hex =
                takeString(e_source_selectable_dup_color(taskListExtension(source)));
            calendar.setColor(RgbColor::fromHex(hex).value_or(paletteColor(identifier)));
            result << calendar;
        }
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
                warnOnce(QStringLiteral("open:") + calendar.calendarIdentifier(), error.message());
                calendar.setAllowsContentModifications(false);
            }
        }
        std::lock_guard lock(mutex);
        if (!calendars)
            calendars = result;
        return *calendars;
    }

    Calendar calendarOf(const QString& identifier) {
        for (const Calendar& calendar : loadCalendars()) {
            if (calendar.calendarIdentifier() == identifier)
                return calendar;
        }
        return {};
    }

    // --- Reminders ---

    // The reminder as EDS holds it now: its VTODO text, or nothing when it is gone.
    std::optional<QByteArray> currentText(ECalClient* client, const QString& uid) {
        ICalComponent* component = nullptr;
        GErrorHolder error;
        if (!e_cal_client_get_object_sync(client, uid.toUtf8().constData(), nullptr, &component,
                                          nullptr, error.out())) {
            if (isNotFound(error))
                return std::nullopt;
            throw EventStoreError(EventStoreError::Code::fileSystem,
                                  QStringLiteral("Tarvo cannot read a reminder from the desktop's "
                                                 "task store: %1")
                                      .arg(error.message()));
        }
        QByteArray text = componentText(component);
        g_object_unref(component);
        return text;
    }

    void ensureUnchanged(ECalClient* client, const Reminder& reminder, const QString& action) {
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

    void ensureWritable(ECalClient* client, const Calendar& calendar, const Reminder& reminder) {
        if (!e_client_is_readonly(E_CLIENT(client)))
            return;
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("The list \"%1\" is read-only: the reminder \"%2\" "
                                             "cannot be changed there.")
                                  .arg(calendar.title(), reminder.title()));
    }

    EventStoreError writeError(const GErrorHolder& error, const Calendar& calendar,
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

    // The VTODO to send for `reminder`: what EDS last answered for it with the reminder's
    // properties written in. The zones it names are Olson zones, which EDS resolves itself.
    Ref<ICalComponent> patchedTodo(const Reminder& reminder) {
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
        if (!todo) {
            throw EventStoreError(EventStoreError::Code::invalidObject,
                                  QStringLiteral("The reminder \"%1\" could not be written as "
                                                 "iCalendar.")
                                      .arg(reminder.title()));
        }
        return Ref<ICalComponent>(i_cal_component_clone(todo.get()));
    }

    // Reads back what EDS stored, so that the next save patches that and finds conflicts.
    void rememberStored(ECalClient* client, Reminder& reminder, const QString& listIdentifier) {
        const QString uid = reminder.calendarItemExternalIdentifier();
        const std::optional<QByteArray> text = currentText(client, uid);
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

    void applySaveReminder(Reminder reminder) {
        const Calendar calendar = reminder.calendar();
        const ReminderStorage storage = reminder.storage();
        const QString uid = reminder.calendarItemExternalIdentifier();
        const QString target = calendar.calendarIdentifier();
        const bool isNew = storage.location.isEmpty();
        const bool moves = !isNew && storage.location != target;

        const Ref<ECalClient> targetClient = client(target, calendar.title());
        ensureWritable(targetClient.get(), calendar, reminder);
        Ref<ECalClient> sourceClient = targetClient;
        if (moves) {
            const Calendar previous = calendarOf(storage.location);
            sourceClient =
                client(storage.location, previous.isNull() ? storage.location : previous.title());
            ensureWritable(sourceClient.get(), previous.isNull() ? calendar : previous, reminder);
        }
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
            g_free(createdUid);
            if (moves) {
                expectOwnChange(uid);
                GErrorHolder removeError;
                if (!e_cal_client_remove_object_sync(
                        sourceClient.get(), uid.toUtf8().constData(), nullptr, E_CAL_OBJ_MOD_ALL,
                        E_CAL_OPERATION_FLAG_NONE, nullptr, removeError.out()) &&
                    !isNotFound(removeError)) {
                    // Leave the reminder where it was rather than in two lists.
                    expectOwnChange(uid);
                    e_cal_client_remove_object_sync(targetClient.get(), uid.toUtf8().constData(),
                                                    nullptr, E_CAL_OBJ_MOD_ALL,
                                                    E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr);
                    throw writeError(removeError, calendar, reminder);
                }
            }
        } else if (!e_cal_client_modify_object_sync(targetClient.get(), todo.get(),
                                                    E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE,
                                                    nullptr, error.out())) {
            throw writeError(error, calendar, reminder);
        }
        rememberStored(targetClient.get(), reminder, target);
    }

    void applyRemoveReminder(Reminder reminder) {
        const ReminderStorage storage = reminder.storage();
        if (storage.location.isEmpty())
            return; // never saved: nothing in the store
        const Calendar calendar = calendarOf(storage.location);
        const Ref<ECalClient> listClient =
            client(storage.location, calendar.isNull() ? storage.location : calendar.title());
        ensureWritable(listClient.get(), calendar.isNull() ? reminder.calendar() : calendar,
                       reminder);
        ensureUnchanged(listClient.get(), reminder, QStringLiteral("remove"));
        const QString uid = reminder.calendarItemExternalIdentifier();
        expectOwnChange(uid);
        GErrorHolder error;
        if (!e_cal_client_remove_object_sync(listClient.get(), uid.toUtf8().constData(), nullptr,
                                             E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr,
                                             error.out()))
            throw writeError(error, calendar.isNull() ? reminder.calendar() : calendar, reminder);
        reminder.setStorage({});
    }

    void applySaveCalendar(const Calendar& calendar) {
        const Ref<ESourceRegistry> reg = currentRegistry();
        if (!reg)
            throw unreachable();
        const QByteArray uid = calendar.calendarIdentifier().toUtf8();
        const QString title = calendar.title();
        const RgbColor color =
            calendar.color().value_or(paletteColor(calendar.calendarIdentifier()));
        GErrorHolder error;
        Ref<ESource> existing(e_source_registry_ref_source(reg.get(), uid.constData()));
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
            if (!e_source_registry_commit_source_sync(reg.get(), scratch.get(), nullptr,
                                                      error.out())) {
                throw EventStoreError(EventStoreError::Code::fileSystem,
                                      QStringLiteral("The desktop's task store could not make the "
                                                     "list \"%1\": %2")
                                          .arg(title, error.message()));
            }
            waitForSource(calendar.calendarIdentifier());
        }
        std::lock_guard lock(mutex);
        calendars.reset();
    }

    // The registry learns of a committed source through its own signal; wait for that, so that
    // the list is there for the next call.
    void waitForSource(const QString& identifier) {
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

    void applyRemoveCalendar(const Calendar& calendar) {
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
        loop.call([&] {
            dropConnection(calendar.calendarIdentifier());
            return true;
        });
        std::lock_guard lock(mutex);
        calendars.reset();
    }

    void apply(const PendingChange& change) {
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

    void enqueueOrApply(PendingChange change, bool commitNow) {
        if (!commitNow) {
            std::lock_guard lock(mutex);
            pending.push_back(std::move(change));
            return;
        }
        q->commit();
        apply(change);
    }

    // Every reminder of one list that passes `predicate`, appended to `out`.
    void readList(const Calendar& calendar, const ReminderPredicate& predicate,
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
                    warnOnce(QStringLiteral("parse:") + uid,
                             QStringLiteral("Skipped a task of the list \"%1\" that cannot be "
                                            "read (%2): %3")
                                 .arg(calendar.title(), uid,
                                      result.warnings.join(QStringLiteral("; "))));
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
};

EdsEventStore::EdsEventStore()
    : d(std::make_unique<Private>(this)) {
    {
        const std::lock_guard reached(registryHandlerMutex());
        storesReachedByRegistry().insert(d.get());
    }
    d->connectRegistry();
    d->loop.call([this] {
        d->watchRegistry();
        return true;
    });
}

EdsEventStore::~EdsEventStore() {
    {
        const std::lock_guard reached(registryHandlerMutex());
        storesReachedByRegistry().remove(d.get());
    }
    d->loop.call([this] {
        if (d->registryWatch)
            g_bus_unwatch_name(d->registryWatch);
        d->disconnectAll();
        return true;
    });
    // Work still queued on the loop (a list's connection to drop) runs while the members it
    // uses are alive.
    d->loop.stop();
}

QString EdsEventStore::reachabilityError() const {
    std::lock_guard lock(d->mutex);
    return d->registry ? QString() : d->registryError;
}

std::shared_ptr<EventStore> EdsEventStore::newConnection() const {
    return std::make_shared<EdsEventStore>();
}

AuthorizationStatus EdsEventStore::authorizationStatus() const {
    return d->currentRegistry() ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

void EdsEventStore::requestAccess(AccessCompletion completion) {
    d->loop.post([this, completion = std::move(completion)] {
        const bool granted = d->connectRegistry();
        completion(granted, granted ? nullptr : std::make_exception_ptr(d->unreachable()));
    });
}

QList<Source> EdsEventStore::sources() const {
    const Ref<ESourceRegistry> reg = d->currentRegistry();
    QString title = QStringLiteral("On This Computer");
    if (reg) {
        if (ESource* local = e_source_registry_ref_source(reg.get(), kLocalParent)) {
            title = takeString(e_source_dup_display_name(local));
            g_object_unref(local);
        }
    }
    return {Source(SourceType::local, QString::fromLatin1(kLocalParent), title)};
}

QList<Calendar> EdsEventStore::calendars() const {
    return d->loadCalendars();
}

Calendar EdsEventStore::defaultCalendarForNewReminders() const {
    const QList<Calendar> lists = d->loadCalendars();
    QString preferred;
    if (const Ref<ESourceRegistry> reg = d->currentRegistry()) {
        if (ESource* source = e_source_registry_ref_default_task_list(reg.get())) {
            preferred = toQString(e_source_get_uid(source));
            g_object_unref(source);
        }
    }
    for (const Calendar& calendar : lists) {
        if (calendar.calendarIdentifier() == preferred && calendar.allowsContentModifications())
            return calendar;
    }
    for (const Calendar& calendar : lists) {
        if (calendar.allowsContentModifications())
            return calendar;
    }
    return {};
}

Calendar EdsEventStore::calendarWithIdentifier(const QString& identifier) const {
    return d->calendarOf(identifier);
}

void EdsEventStore::refreshSourcesIfNecessary() {
    d->loop.post([this] {
        const qint64 now = Private::nowMs();
        for (Connection& connection : d->connections) {
            EClient* client = E_CLIENT(connection.client.get());
            if (!e_client_check_refresh_supported(client) ||
                (connection.lastRemoteRefreshMs >= 0 &&
                 now - connection.lastRemoteRefreshMs < kRemoteRefreshIntervalMs))
                continue;
            connection.lastRemoteRefreshMs = now;
            e_client_refresh(client, nullptr, &Private::onRefreshed, nullptr);
        }
    });
}

void EdsEventStore::reset() {
    std::lock_guard lock(d->mutex);
    d->pending.clear();
    d->calendars.reset();
}

void EdsEventStore::fetchReminders(const ReminderPredicate& predicate, FetchCompletion completion) {
    d->loop.post([this, predicate, completion = std::move(completion)] {
        std::optional<QList<Reminder>> reminders;
        if (d->currentRegistry() || d->connectRegistry()) {
            reminders.emplace();
            for (const Calendar& calendar : d->loadCalendars()) {
                if (!predicate.includesCalendar(calendar))
                    continue;
                try {
                    d->readList(calendar, predicate, *reminders);
                } catch (const EventStoreError& error) {
                    qCWarning(storeLog).noquote() << error.message();
                }
            }
        } else {
            qCWarning(storeLog).noquote()
                << "Cannot fetch reminders:" << d->unreachable().message();
        }
        completion(reminders);
    });
}

Reminder EdsEventStore::newReminder() {
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return Reminder::create(uid, uid);
}

Calendar EdsEventStore::newCalendar() {
    return Calendar::create(QUuid::createUuid().toString(QUuid::WithoutBraces), Source());
}

void EdsEventStore::saveReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to save."));
    if (reminder.calendar().isNull()) {
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The reminder \"%1\" is in no list.").arg(reminder.title()));
    }
    d->enqueueOrApply({PendingChange::Kind::saveReminder, reminder, {}}, commit);
}

void EdsEventStore::removeReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        return;
    d->enqueueOrApply({PendingChange::Kind::removeReminder, reminder, {}}, commit);
}

void EdsEventStore::saveCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to save."));
    d->enqueueOrApply({PendingChange::Kind::saveCalendar, {}, calendar}, commit);
}

void EdsEventStore::removeCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        return;
    d->enqueueOrApply({PendingChange::Kind::removeCalendar, {}, calendar}, commit);
}

void EdsEventStore::commit() {
    std::vector<PendingChange> changes;
    {
        std::lock_guard lock(d->mutex);
        changes = std::move(d->pending);
        d->pending.clear();
    }
    std::vector<EventStoreError> failures;
    for (const PendingChange& change : changes) {
        try {
            d->apply(change);
        } catch (const EventStoreError& error) {
            qCWarning(storeLog).noquote() << error.message();
            failures.push_back(error);
        }
    }
    if (failures.empty())
        return;
    const EventStoreError& first = failures.front();
    if (failures.size() == 1)
        throw first;
    throw EventStoreError(first.code(),
                          first.message() +
                              QStringLiteral(" %1 more changes could not be written either.")
                                  .arg(failures.size() - 1));
}

} // namespace tarvo
