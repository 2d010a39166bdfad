// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/LocalEventStore.h>

#include <BraxCore/NotificationCenter.h>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace tarvo::testing {

// A file of the event store's test data folder.
QString dataFile(const QString& name);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& data);
// The file's lines with folded lines joined (iCalendar content lines).
QStringList unfoldedLines(const QByteArray& text);

// Opens a store and waits until its own thread has taken its first look at the folder, so that
// changes made afterwards count as changes.
std::unique_ptr<LocalEventStore> openStore(const QString& root);

// Waits for the answer of fetchReminders, or of fetchNamedReminders when `named` is given (at
// most ten seconds).
std::optional<QList<Reminder>> fetch(EventStore& store, const ReminderPredicate& predicate,
                                     const std::optional<QSet<QString>>& named = std::nullopt);
// Every reminder, open and completed.
QList<Reminder> fetchAll(EventStore& store);
Reminder findByTitle(const QList<Reminder>& reminders, const QString& title);

// Makes a list folder the way another program does.
void makeListFolder(const QString& root, const QString& name, const QString& displayName);

// Counts the store's change notifications.
class ChangeCounter {
public:
    explicit ChangeCounter(const EventStore& store);
    int count() const { return m_count; }
    // True once count() reaches `expected` within `timeout`.
    bool waitFor(int expected, std::chrono::milliseconds timeout) const;
    // What each announcement named, in order: "unnamed", or the lists with the reminders
    // named in each ("list: uid, uid; list: uid"), sorted.
    QStringList named() const;

private:
    void record(const brax::Notification& notification);

    std::atomic<int> m_count{0};
    mutable std::mutex m_mutex;
    QStringList m_named;
    brax::ObserverGuard m_guard;
};

} // namespace tarvo::testing
