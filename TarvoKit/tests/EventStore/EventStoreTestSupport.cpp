// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventStoreTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace tarvo::testing {

// The folder comes from the TARVO_EVENTSTORE_TEST_DATA build definition.
QString dataFile(const QString& name) {
    return QStringLiteral(TARVO_EVENTSTORE_TEST_DATA) + u'/' + name;
}

// If the file cannot be opened, a nonfatal failure is recorded and the contents come back empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

// Unfolds iCalendar lines. CRLF becomes LF first, so a fold is always a newline followed by a
// space or tab, and both are removed: "SUMMARY:ab\r\n c" becomes "SUMMARY:abc". Empty lines are
// dropped.
QStringList unfoldedLines(const QByteArray& text) {
    QString unfolded = QString::fromUtf8(text);
    unfolded.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unfolded.replace(QLatin1String("\n "), QString());
    unfolded.replace(QLatin1String("\n\t"), QString());
    return unfolded.split(u'\n', Qt::SkipEmptyParts);
}

std::unique_ptr<LocalEventStore> openStore(const QString& root) {
    auto store = std::make_unique<LocalEventStore>(root);
    // Work on the store's thread runs in order: once this answer arrives, the first look is done.
    fetch(*store, EventStore::predicateForIncompleteReminders({}, {}, {}));
    return store;
}

// The promise is held through a shared_ptr that the callback copies. An answer arriving after the
// 10 s timeout then still finds a live promise. When `named` is given, only those reminders are
// fetched.
std::optional<QList<Reminder>> fetch(EventStore& store, const ReminderPredicate& predicate,
                                     const std::optional<QSet<QString>>& named) {
    auto answer = std::make_shared<std::promise<std::optional<QList<Reminder>>>>();
    auto future = answer->get_future();
    const auto answered = [answer](const std::optional<QList<Reminder>>& reminders) {
        answer->set_value(reminders);
    };
    if (named)
        store.fetchNamedReminders(predicate, *named, answered);
    else
        store.fetchReminders(predicate, answered);
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the fetch was not answered";
        return std::nullopt;
    }
    return future.get();
}

// A fetch that was not answered counts as an empty list.
QList<Reminder> fetchAll(EventStore& store) {
    QList<Reminder> all = fetch(store, EventStore::predicateForIncompleteReminders({}, {}, {}))
                              .value_or(QList<Reminder>());
    all += fetch(store, EventStore::predicateForCompletedReminders({}, {}, {}))
               .value_or(QList<Reminder>());
    return all;
}

// Answers the first reminder with that title, or a default, null Reminder if none matches.
Reminder findByTitle(const QList<Reminder>& reminders, const QString& title) {
    for (const Reminder& reminder : reminders) {
        if (reminder.title() == title)
            return reminder;
    }
    return {};
}

void makeListFolder(const QString& root, const QString& name, const QString& displayName) {
    QDir().mkpath(root + u'/' + name);
    // The displayname file is written only for a non-empty name.
    if (!displayName.isEmpty())
        writeFile(root + u'/' + name + QStringLiteral("/displayname"), displayName.toUtf8());
}

ChangeCounter::ChangeCounter(const EventStore& store) {
    auto& center = brax::NotificationCenter::defaultCenter();
    // Passing &store as the sender limits counting to this store's notifications. The guard keeps
    // the observer registered while the counter lives.
    m_guard = brax::ObserverGuard(
        center,
        center.addObserver(
            QString::fromLatin1(EventStore::changedNotification),
            [this](const brax::Notification& notification) { record(notification); }, &store));
}

// The description is sorted so it can be compared. For example, byList {b: {u2, u1}, a: {x}} gives
// "a: x; b: u1, u2". Notifications without ChangedReminders are recorded as "unnamed".
void ChangeCounter::record(const brax::Notification& notification) {
    QString description = QStringLiteral("unnamed");
    if (const auto* changes = std::any_cast<EventStore::ChangedReminders>(&notification.userInfo)) {
        QStringList lists;
        for (auto it = changes->byList.cbegin(); it != changes->byList.cend(); ++it) {
            QStringList uids = it.value().values();
            uids.sort();
            lists << it.key() + QStringLiteral(": ") + uids.join(QStringLiteral(", "));
        }
        lists.sort();
        description = lists.join(QStringLiteral("; "));
    }
    // The mutex guards m_named, because notifications may come from another thread while named()
    // reads it.
    std::lock_guard lock(m_mutex);
    m_named << description;
    ++m_count;
}

QStringList ChangeCounter::named() const {
    std::lock_guard lock(m_mutex);
    return m_named;
}

// Polls every 10 ms until the count reaches `expected` or the deadline passes, then answers
// whether it was reached.
bool ChangeCounter::waitFor(int expected, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (m_count < expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return m_count >= expected;
}

} // namespace tarvo::testing
