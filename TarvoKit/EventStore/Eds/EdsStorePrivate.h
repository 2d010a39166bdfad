// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the parts of EdsEventStore share: its private state on the GLib loop and the
// declarations of the code that connects (EdsStoreConnections.cpp), writes
// (EdsStoreWrites.cpp) and fetches (EdsStoreFetch.cpp).
#include "EdsObjects.h"

#include "../Local/ReminderFields.h"
#include "EdsEventStore.h"
#include "GLibThread.h"

#include <BraxCore/Log.h>

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>
#include <vector>

namespace tarvo {

namespace eds {

inline const QLoggingCategory& storeLog() {
    return brax::logCategory("EventStore");
}

inline const char* const kLocalParent = "local-stub";
inline const char* const kRegistryBusName = "org.gnome.evolution.dataserver.Sources5";
inline const char* const kLocalBackend = "local";
// EDS's views gather a burst of changes already; this only joins the reports of several lists.
inline constexpr int kAnnounceDelayMs = 20;
// How long a change of the store's own is expected to come back through a view.
inline constexpr qint64 kOwnChangeWindowMs = 5000;
inline constexpr qint64 kRemoteRefreshIntervalMs = 60 * 1000;
// Connecting a list does not wait for its account to come online (the wait would need the
// loop that connects): EDS answers from its own copy meanwhile, and announces what arrives.
inline constexpr guint32 kNoWait = static_cast<guint32>(-1);
// How long a list the registry has just made may stay unknown to the task factory.
inline constexpr int kNewListPatienceMs = 3000;
inline constexpr unsigned long kNewListRetryMs = 50;

// Colours for lists that have none, picked by the list's identifier so that a list keeps its
// colour from one run to the next.
inline constexpr RgbColor kListPalette[] = {
    {0x1E, 0x88, 0xE5}, {0x43, 0xA0, 0x47}, {0xFB, 0x8C, 0x00}, {0x8E, 0x24, 0xAA},
    {0xE5, 0x39, 0x35}, {0x00, 0x89, 0x7B}, {0x6D, 0x4C, 0x41}, {0xD8, 0x1B, 0x60},
};

RgbColor paletteColor(const QString& identifier);

struct PendingChange {
    enum class Kind { saveReminder, removeReminder, saveCalendar, removeCalendar };
    Kind kind;
    Reminder reminder;
    Calendar calendar;
};

// A VTODO of a list as EDS last gave it, and what it says once it was read (nothing when it
// cannot be read).
struct ListItem {
    QString uid;
    QByteArray text;
    std::optional<local::ReminderFields> fields;
    bool parsed = false;
};

// The VTODOs of a list that one kind of fetch reads (without the changed occurrences of
// repeating ones), in the order EDS first answered them and then as they came.
class ListItems {
public:
    // Adds the VTODO, or takes its new text, to be read again.
    ListItem& put(const QString& uid, const QByteArray& text);
    void remove(const QString& uid);
    const ListItem* find(const QString& uid) const;
    std::vector<ListItem>& items() { return m_items; }

private:
    std::vector<ListItem> m_items;
    QHash<QString, std::size_t> m_index;
};

// One connected task list: its client, the live view that reports other clients' changes, and
// what the fetches read of it.
struct Connection {
    Ref<ECalClient> client;
    Ref<ECalClientView> view;
    // Whether the view reports every change since it said "complete" (without an error). Only
    // then are the items below kept current by it and by the store's own writes; otherwise every
    // fetch reads the list again. What was read before "complete" is read again after it, since
    // it may miss a change made while the view started.
    bool watching = false;
    // The VTODOs the fetches of open reminders (EDS's "not completed") and of all reminders read.
    std::optional<ListItems> openItems;
    std::optional<ListItems> allItems;
    // Read before "complete": read again by the next fetch of the kind, which parses only the
    // VTODOs whose text changed.
    bool openItemsStale = false;
    bool allItemsStale = false;
    qint64 lastRemoteRefreshMs = -1;
};

// The client library may hand every connection of a process the same source registry, which
// emits its signals on the context of the connection that made it: a connection's registry
// handlers can then run on another connection's thread. They find their store here, under a
// lock held for the whole handler, so that a store going away waits for a handler under way
// and is never reached by one afterwards.
std::recursive_mutex& registryHandlerMutex();
QSet<const void*>& storesReachedByRegistry();

} // namespace eds

// The store's own code is written against its helpers by their short names.
using namespace eds;
using local::ReminderFields;
using ChangedReminders = EventStore::ChangedReminders;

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
    // What the next announcement names: the reminders other programs changed, unless something
    // else changed too (a list, the connection), which the announcement cannot name. Under a
    // lock of their own: letting go of the registry (under the one above) runs the loop's
    // pending work, the announcement among it.
    std::mutex announceMutex;
    ChangedReminders changesToAnnounce;
    bool unnamedChangeToAnnounce = false;
    // The loop's own: connections by list identifier, the registry's signal handlers, whether an
    // announcement is due.
    QHash<QString, Connection> connections;
    std::vector<gulong> registryHandlers;
    guint registryWatch = 0;
    bool announceScheduled = false;
    // Set once the connection to EDS was lost; the user hears of it only the first time.
    bool connectionLostAnnounced = false;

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

    // --- Connecting and watching (on the loop): EdsStoreConnections.cpp ---

    bool connectRegistry();

    // The connected client of a list, connecting it first when needed. Throws.
    Ref<ECalClient> client(const QString& listIdentifier, const QString& listTitle);

    EventStoreError unreachable() const;
    void dropConnection(const QString& listIdentifier);
    void disconnectAll();
    void expectOwnChange(const QString& identifier);

    // True when the change of `identifier` is one of the store's own; counts it off.
    bool consumeOwnChange(const QString& identifier);

    // Announces a change that the announcement cannot name.
    void scheduleAnnouncement();
    // Announces other programs' changes of these reminders of a list.
    void scheduleAnnouncement(const QString& listIdentifier, const QSet<QString>& uids);
    void postAnnouncementLater();
    static QString listOfView(ECalClientView* view);
    Connection* connectionOfView(ECalClientView* view);
    static void onObjectsChanged(ECalClientView* view, GSList* components, gpointer data);
    static void onObjectsRemoved(ECalClientView* view, GSList* ids, gpointer data);
    static void onViewComplete(ECalClientView* view, const GError* error, gpointer data);

    // Takes a change of the VTODO `uid` into what the fetches of the list keep: `component` as
    // it is now, or, when null, its removal.
    static void keepItem(Connection& connection, const QString& uid, ICalComponent* component);

    static void onRefreshed(GObject* client, GAsyncResult* result, gpointer);
    static void onBackendDied(EClient* client, gpointer data);
    static void onReadOnlyChanged(GObject*, GParamSpec*, gpointer data);

    // Tells the log and the application, once per store, that EDS went away.
    void announceConnectionLost();

    static QString connectionLostMessage();

    // The source registry's bus name. The registry object's sources and signal subscriptions
    // belong to the process that owned the name; when it goes, the object and every list's
    // connection are dropped, and a new one is made on the next use (which starts the registry
    // again by D-Bus activation) or as soon as the name has an owner again.
    void watchRegistry();

    static void onRegistryVanished(GDBusConnection*, const gchar*, gpointer data);
    static void onRegistryAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer data);
    static void onSourceEvent(ESourceRegistry*, ESource* source, gpointer data);
    static void onSourceGone(ESourceRegistry* registry, ESource* source, gpointer data);
    Source sourceOfList(ESourceRegistry* reg, ESource* list) const;
    QList<Calendar> loadCalendars();
    Calendar calendarOf(const QString& identifier);

    // --- Writing: EdsStoreWrites.cpp ---

    // The reminder as EDS holds it now: its VTODO, or null when it is gone.
    Ref<ICalComponent> currentComponent(ECalClient* client, const QString& uid);
    // The same as text, or nothing when it is gone.
    std::optional<QByteArray> currentText(ECalClient* client, const QString& uid);

    // Takes a write of the store's own into what the fetches of the list keep, ahead of the
    // view's report of it, so that the next fetch has it.
    void keepWritten(const QString& listIdentifier, const QString& uid, ICalComponent* component);

    void ensureUnchanged(ECalClient* client, const Reminder& reminder, const QString& action);
    void ensureWritable(ECalClient* client, const Calendar& calendar, const Reminder& reminder);

    EventStoreError writeError(const GErrorHolder& error, const Calendar& calendar,
                               const Reminder& reminder);

    // The VTODO to send for `reminder`: what EDS last answered for it with the reminder's
    // properties written in. The zones it names are Olson zones, which EDS resolves itself.
    Ref<ICalComponent> patchedTodo(const Reminder& reminder);

    // Reads back what EDS stored, so that the next save patches that and finds conflicts.
    void rememberStored(ECalClient* client, Reminder& reminder, const QString& listIdentifier);

    void applySaveReminder(Reminder reminder);
    void applyRemoveReminder(Reminder reminder);
    void applySaveCalendar(const Calendar& calendar);

    // The registry learns of a committed source through its own signal; wait for that, so that
    // the list is there for the next call.
    void waitForSource(const QString& identifier);

    void applyRemoveCalendar(const Calendar& calendar);
    void apply(const PendingChange& change);
    void enqueueOrApply(PendingChange change, bool commitNow);

    // --- Fetching (on the loop): EdsStoreFetch.cpp ---

    // Every reminder of one list that passes `predicate`, appended to `out`. A list whose view
    // runs is read from EDS once per kind and then kept current by the view.
    // Only those with these identifiers, when given.
    void readList(const Calendar& calendar, const ReminderPredicate& predicate,
                  QList<Reminder>& out, const QSet<QString>* identifiers = nullptr);
    void fetchOnLoop(const ReminderPredicate& predicate, const QSet<QString>* identifiers,
                     const FetchCompletion& completion);
    // The VTODOs EDS answers for `query`; those whose text is as in `previous` keep what was
    // read of them.
    ListItems readItems(ECalClient* listClient, const Calendar& calendar, const char* query,
                        const std::optional<ListItems>& previous);
};

} // namespace tarvo
