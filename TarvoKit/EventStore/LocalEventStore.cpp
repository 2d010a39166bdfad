// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalEventStore.h"

#include "Local/AtomicFile.h"
#include "Local/LocalStorePrivate.h"

#include <BraxCore/NotificationCenter.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

using namespace local;

namespace {

// The parsed reminder files of the store at `root`, kept between processes: one file per store
// in the user's cache, named by a hash of the store's path.
QString itemCacheFile(const QString& root) {
    // The hash covers the encoded path, so every process that opens the same root path uses the
    // same file. Only the first 32 hex digits are used.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(root), QCryptographicHash::Sha256).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tarvo/") + QString::fromLatin1(hash.left(32)) +
           QStringLiteral(".items");
}

} // namespace

void LocalEventStore::Private::checkOwnSource(const Calendar& calendar) const {
    const Source other = calendar.source();
    // A calendar with no valid source, such as one from `newCalendar`, passes this check. Only a
    // valid source of another account is refused.
    if (other.isValid() && other.sourceIdentifier() != source.sourceIdentifier()) {
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The list \"%1\" belongs to another account.").arg(calendar.title()));
    }
}

Calendar LocalEventStore::Private::readCalendar(const QString& name) const {
    // The calendar's identifier is the folder name.
    Calendar calendar = Calendar::create(name, source);
    const QString folder = folderPath(name);
    const std::optional<QString> title = readMetadata(folder, kDisplayNameFile, warnings);
    if (title && !title->isEmpty()) {
        calendar.setTitle(*title);
    } else {
        // Folders that todoman or khal made often have none: the usual case, not a fault.
        warnings.noteOnce(folder + u'/' + kDisplayNameFile,
                          QStringLiteral("The list folder \"%1\" has no displayname; its folder "
                                         "name is its title")
                              .arg(folder));
        calendar.setTitle(name);
    }
    // With no colour file the colour is left unset. A colour that does not parse sets an empty
    // colour after the warning.
    if (const std::optional<QString> color = readMetadata(folder, kColorFile, warnings)) {
        const std::optional<RgbColor> rgb = RgbColor::fromHex(*color);
        if (!rgb) {
            warnings.warnOnce(folder + u'/' + kColorFile,
                              QStringLiteral("The colour \"%1\" of the list folder \"%2\" is not "
                                             "of the form #RRGGBB; the list has no colour")
                                  .arg(*color, folder));
        }
        calendar.setColor(rgb);
    }
    // A list is writable only when this process may write and enter its folder and the folder has
    // no read-only marker.
    calendar.setAllowsContentModifications(
        ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 &&
        !QFileInfo::exists(folder + u'/' + kReadOnlyFile));
    return calendar;
}

QList<Calendar>& LocalEventStore::Private::loadedCalendars() const {
    // The caller holds `mutex`. The list stays cached until `reset` or `createStoreFolder` clears
    // it, and the reference is valid only while the lock is held.
    if (!calendars) {
        QList<Calendar> lists;
        for (const QString& name : listFolderNames(root))
            lists.append(readCalendar(name));
        // Stable order: titles compare case-insensitively, and equal titles fall back to the
        // folder name.
        std::stable_sort(lists.begin(), lists.end(), [](const Calendar& a, const Calendar& b) {
            const int order = QString::compare(a.title(), b.title(), Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.calendarIdentifier() < b.calendarIdentifier();
        });
        calendars = lists;
    }
    return *calendars;
}

void LocalEventStore::Private::startWatching() {
    // A store that watches nothing runs for one command: the application (or the next store
    // that watches) clears the leftovers, and a short-lived process ends without this work.
    if (watching == Watching::none)
        return;
    std::lock_guard lock(mutex);
    removeStaleLeftovers(root, 60);
    // The picture of the folders is taken by whatever comes first: the first read, from the
    // versions it reads anyway, the first commit or the first change reported.
    watchFolders([this] { return listFolderNames(root); });
}

// The lock is released before the notification is posted. Observers that call back into the store
// therefore do not block on the non-recursive mutex.
void LocalEventStore::Private::folderEvents(bool rootChanged, const QSet<QString>& folders) {
    FolderSnapshot::Difference difference;
    {
        std::lock_guard lock(mutex);
        if (!snapshot.isEstablished()) {
            snapshot.establish();
            watchFolders([this] { return snapshot.folderNames(); });
            // No reminder was read yet, but the lists may have been: a change to them cannot be
            // told apart any more, so one is announced; so is a store folder that appeared
            // after the store was opened (nobody has read what it holds).
            difference.changed = calendars.has_value() || rootChanged;
        } else {
            difference = snapshot.update(rootChanged, folders, [this](const QStringList& names) {
                watchFolders([&names] { return names; });
            });
            // The shared cache forgets the folders that disappeared, so later fetches on any
            // connection do not use their parsed items.
            for (const QString& name : difference.removed)
                cache->remove(name);
        }
    }
    if (difference.changed) {
        qCInfo(storeLog) << "Another program changed the reminders in" << root;
        brax::NotificationCenter::defaultCenter().post(QString::fromLatin1(changedNotification),
                                                       static_cast<const EventStore*>(q));
    }
}

void LocalEventStore::Private::createStoreFolder() {
    if (const auto created = createRoot(root, QString::fromLatin1(defaultListTitle))) {
        // Recording the new folder in the picture keeps the store's own creation from being
        // announced as another program's change. Clearing `calendars` makes the new default list
        // appear on the next read.
        snapshot.insert(created->first, created->second);
        calendars.reset();
    }
}

// This connection gets a cache of its own, which `newConnection` shares with the connections made
// from it.
LocalEventStore::LocalEventStore(const QString& rootPath, Watching watching)
    : LocalEventStore(rootPath, watching, std::make_shared<ItemCache>()) {}

LocalEventStore::LocalEventStore(const QString& rootPath, Watching watching,
                                 std::shared_ptr<ItemCache> cache)
    : d(std::make_unique<Private>(this, rootPath, watching, std::move(cache))) {
    d->thread.setObjectName(QStringLiteral("LocalEventStore"));
    // `context` is moved to the store thread so that `runOnStoreThread` work, including creating
    // the watcher, runs there. It is moved before the thread starts, and this first queued task
    // runs before any work queued later.
    d->context = new QObject;
    d->context->moveToThread(&d->thread);
    d->thread.start();
    d->runOnStoreThread([this] {
        if (d->watching == Watching::folders) {
            d->watcher =
                new FolderWatcher(d->root, [this](bool rootChanged, const QSet<QString>& folders) {
                    d->folderEvents(rootChanged, folders);
                });
        }
        d->startWatching();
    });
}

LocalEventStore::~LocalEventStore() {
    // The blocking call below waits for the store thread, which cannot run while it is blocked
    // waiting for itself.
    if (QThread::currentThread() == &d->thread)
        qFatal("A LocalEventStore cannot be destroyed on its own thread");
    // The watcher is deleted on the thread it lives on, after any work queued before it. Only then
    // is the thread stopped, and `context` is deleted once the thread has finished.
    QMetaObject::invokeMethod(
        d->context, [this] { delete d->watcher; }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
    delete d->context;
}

QString LocalEventStore::defaultLocation() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Reminders");
}

QString LocalEventStore::rootPath() const {
    return d->root;
}

std::shared_ptr<EventStore> LocalEventStore::newConnection() const {
    // A new connection shares the parsed-item cache, but it has its own thread, mutex, change
    // queue, list cache and snapshot.
    return std::shared_ptr<LocalEventStore>(new LocalEventStore(d->root, d->watching, d->cache));
}

AuthorizationStatus LocalEventStore::authorizationStatus() const {
    // A missing root is `notDetermined` and may still be created. Any other stat failure, a
    // non-directory, or missing read, write or search permission is `denied`.
    struct stat status {};
    if (::stat(QFile::encodeName(d->root).constData(), &status) != 0)
        return errno == ENOENT ? AuthorizationStatus::notDetermined : AuthorizationStatus::denied;
    if (S_ISDIR(status.st_mode) &&
        ::access(QFile::encodeName(d->root).constData(), R_OK | W_OK | X_OK) == 0)
        return AuthorizationStatus::authorized;
    return AuthorizationStatus::denied;
}

void LocalEventStore::requestAccess(AccessCompletion completion) {
    d->runOnStoreThread([this, completion = std::move(completion)] {
        std::exception_ptr error;
        try {
            // Runs on the store thread. The folder is made only when it is missing; then the list
            // folders are watched, taken from the picture once it exists, else listed from disk.
            if (authorizationStatus() == AuthorizationStatus::notDetermined) {
                std::lock_guard lock(d->mutex);
                d->createStoreFolder();
                d->watchFolders([this] {
                    return d->snapshot.isEstablished() ? d->snapshot.folderNames()
                                                       : listFolderNames(d->root);
                });
            }
        } catch (...) {
            error = std::current_exception();
        }
        // The completion runs on the store thread. A thrown error is passed on and reports no
        // access, even if the folder exists.
        completion(!error && authorizationStatus() == AuthorizationStatus::authorized, error);
    });
}

QList<Source> LocalEventStore::sources() const {
    return {d->source};
}

QList<Calendar> LocalEventStore::calendars() const {
    std::lock_guard lock(d->mutex);
    return d->loadedCalendars();
}

Calendar LocalEventStore::defaultCalendarForNewReminders() const {
    // The list made with the folder at the first start; in a folder made before that was
    // recorded (or when that list is gone), the oldest list folder; a list added later, whatever
    // its name, never takes the place.
    std::lock_guard lock(d->mutex);
    const QList<Calendar>& calendars = d->loadedCalendars();
    const std::optional<QString> first = readMetadata(d->root, kFirstListFile, d->warnings);
    Calendar oldest;
    QDateTime oldestBirth;
    for (const Calendar& calendar : calendars) {
        // Read-only lists are never the default; with none writable, the result is a null
        // calendar.
        if (!calendar.allowsContentModifications())
            continue;
        if (first && calendar.calendarIdentifier() == *first)
            return calendar;
        const QDateTime birth = QFileInfo(d->folderPath(calendar.calendarIdentifier())).birthTime();
        // The first writable list is taken at once; a later one replaces it only when both birth
        // times are valid and its own is earlier. So when the first list's birth time is unknown,
        // it stays.
        if (oldest.isNull() || (birth.isValid() && oldestBirth.isValid() && birth < oldestBirth)) {
            oldest = calendar;
            oldestBirth = birth;
        }
    }
    return oldest;
}

Calendar LocalEventStore::calendarWithIdentifier(const QString& identifier) const {
    std::lock_guard lock(d->mutex);
    for (const Calendar& calendar : d->loadedCalendars()) {
        if (calendar.calendarIdentifier() == identifier)
            return calendar;
    }
    // A null calendar when no list has this folder name.
    return {};
}

void LocalEventStore::refreshSourcesIfNecessary() {}

bool LocalEventStore::announcePendingChanges(std::function<void()> done) {
    d->runOnStoreThread([this, done = std::move(done)] {
        // Flushing on the store thread handles changes the watcher has not yet reported before
        // `done` runs, also on the store thread.
        if (d->watcher)
            d->watcher->flush();
        done();
    });
    return true;
}

void LocalEventStore::reset() {
    {
        std::lock_guard lock(d->mutex);
        // Changes queued but not committed are dropped.
        d->pending.clear();
        d->calendars.reset();
    }
    // The folder may have been made by another program since the store was opened. Before the
    // first read there is nothing to compare with; its folders are watched.
    d->runOnStoreThread([this] {
        {
            std::lock_guard lock(d->mutex);
            // Before the picture exists there is nothing to compare, so only the watched set is
            // renewed.
            if (!d->snapshot.isEstablished()) {
                d->watchFolders([this] { return listFolderNames(d->root); });
                return;
            }
        }
        // Compares everything as if the root changed, so a folder made by another program since
        // the store opened is found.
        d->folderEvents(true, {});
    });
}

void LocalEventStore::fetchReminders(const ReminderPredicate& predicate,
                                     FetchCompletion completion) {
    d->runOnStoreThread([this, predicate, completion = std::move(completion)] {
        // Stays empty when the root is not a directory, so the completion can tell a missing
        // folder from a folder with no reminders.
        std::optional<QList<Reminder>> reminders;
        {
            std::lock_guard lock(d->mutex);
            if (isDirectory(d->root)) {
                reminders.emplace();
                // The persisted cache is restored under the lock before any folder is read.
                d->cache->restore(itemCacheFile(d->root), d->root);
                // The first read takes the picture of the folders from what it reads; what
                // changes after a folder was read is reported by the watch on it.
                const bool establishing = !d->snapshot.isEstablished();
                // Watching starts before the reading, so a change made while a folder is read is
                // still reported.
                if (establishing)
                    d->watchFolders([this] { return listFolderNames(d->root); });
                QHash<QString, FolderState> seen;
                for (const Calendar& calendar : d->loadedCalendars()) {
                    // When the picture is taken here, only the lists the predicate includes add
                    // their state to `seen`.
                    if (predicate.includesCalendar(calendar))
                        d->cache->readFolder(d->folderPath(calendar.calendarIdentifier()), calendar,
                                             predicate, *reminders, d->warnings,
                                             establishing ? &seen[calendar.calendarIdentifier()]
                                                          : nullptr);
                }
                if (establishing)
                    d->snapshot.establish(std::move(seen));
                d->cache->saveIfChanged();
            } else {
                qCWarning(storeLog)
                    << "Cannot fetch reminders: the folder" << d->root << "does not exist";
            }
        }
        // Called after the lock is released, on the store thread.
        completion(reminders);
    });
}

Reminder LocalEventStore::newReminder() {
    const QString uid = freshIdentifier();
    // The item's file name is its fresh UID plus ".ics".
    return Reminder::create(uid + QStringLiteral(".ics"), uid);
}

Calendar LocalEventStore::newCalendar() {
    return Calendar::create(freshIdentifier(), Source());
}

void LocalEventStore::saveReminder(const Reminder& reminder, bool commit) {
    // All checks throw before the lock is taken, so an invalid reminder never reaches the queue.
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to save."));
    const Calendar calendar = reminder.calendar();
    if (calendar.isNull()) {
        throw EventStoreError(
            EventStoreError::Code::invalidObject,
            QStringLiteral("The reminder \"%1\" is in no list.").arg(reminder.title()));
    }
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        // The fields are captured at the time of this call; later edits to `reminder` change
        // nothing until it is saved again.
        PendingChange change{PendingChange::Kind::saveReminder,
                             reminder,
                             ReminderFields::of(reminder),
                             calendar.calendarIdentifier(),
                             {},
                             {},
                             {}};
        d->pending.enqueue(std::move(change));
    }
    // Without `commit` the change waits in the queue for the next `commit` (or is dropped by
    // `reset`).
    if (commit)
        this->commit();
}

void LocalEventStore::removeReminder(const Reminder& reminder, bool commit) {
    if (reminder.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no reminder to remove."));
    {
        std::lock_guard lock(d->mutex);
        // Unlike saves, a removal does not check the reminder's list or source here.
        d->pending.enqueue({PendingChange::Kind::removeReminder, reminder, {}, {}, {}, {}, {}});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::saveCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to save."));
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        // The title and colour are captured at the time of the call, like a reminder's fields.
        d->pending.enqueue({PendingChange::Kind::saveCalendar,
                            {},
                            {},
                            {},
                            calendar,
                            calendar.title(),
                            calendar.color()});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::removeCalendar(const Calendar& calendar, bool commit) {
    if (calendar.isNull())
        throw EventStoreError(EventStoreError::Code::invalidObject,
                              QStringLiteral("There is no list to remove."));
    d->checkOwnSource(calendar);
    {
        std::lock_guard lock(d->mutex);
        d->pending.enqueue({PendingChange::Kind::removeCalendar, {}, {}, {}, calendar, {}, {}});
    }
    if (commit)
        this->commit();
}

void LocalEventStore::commit() {
    std::vector<EventStoreError> failures;
    {
        std::lock_guard lock(d->mutex);
        // What the store writes itself is kept in the picture, so that it is not taken for
        // another program's change.
        if (!d->snapshot.isEstablished())
            d->snapshot.establish();
        // Every queued change is taken out and applied in order. A failed one is logged and
        // neither stops the rest nor returns to the queue.
        std::vector<PendingChange> changes = d->pending.take();
        for (PendingChange& change : changes) {
            try {
                d->apply(change);
            } catch (const EventStoreError& error) {
                qCWarning(storeLog).noquote() << error.message();
                failures.push_back(error);
            }
        }
    }
    if (failures.empty())
        return;
    const EventStoreError& first = failures.front();
    if (failures.size() == 1)
        throw first;
    // Several failures are thrown as the first with a count. With three failures, the first
    // message gains " 2 more changes could not be written either."
    throw EventStoreError(first.code(),
                          first.message() +
                              QStringLiteral(" %1 more changes could not be written either.")
                                  .arg(failures.size() - 1),
                          first.path());
}

} // namespace tarvo
