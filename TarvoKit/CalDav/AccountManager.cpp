// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountManager.h"

#include "CollectionSync.h"
#include "DavClient.h"
#include "Discovery.h"
#include "SyncState.h"

#include <TarvoKit/EventStore/Local/FolderLayout.h>
#include <TarvoKit/EventStore/RgbColor.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace tarvo::caldav {
namespace {

// Every failure reported by the public methods of this file goes through here as
// std::runtime_error, the type AccountService callers are told to expect. A DavError is caught and
// reworded before it reaches them.
[[noreturn]] void failWith(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// "user@host" (with the port when it is not the scheme's).
QString accountNameFor(const QUrl& url, const QString& user) {
    QString host = url.host();
    const int defaultPort = url.scheme() == u"https" ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += u':' + QString::number(url.port());
    return user + u'@' + host;
}

// The marker account of the lists of `root` that stay on this computer: those that were there
// before the first account, and those an account removed left behind.
QString localListsOf(const QString& root) {
    // Example: root "/home/me/Tasks" gives "local:/home/me/Tasks". The root is part of the marker,
    // so task folders that share one database keep separate sets of local lists. A marker is a
    // CollectionRecord whose account is this string and which has only a folder set.
    return QStringLiteral("local:") + root;
}

} // namespace

// Held while an account syncs: one sync at a time on a database, across processes.
class AccountManager::SyncLock {
public:
    // flock with LOCK_EX blocks until no other open descriptor of the lock file holds it, whether
    // that descriptor is in this process or in another. A second sync therefore waits instead of
    // failing. The lock ends when the destructor closes the descriptor.
    explicit SyncLock(const QString& databasePath) {
        m_descriptor = ::open(QFile::encodeName(databasePath + QStringLiteral(".sync-lock")),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX) != 0)
            failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                                 "The sync's lock file beside %1 cannot be used.")
                         .arg(databasePath));
    }
    ~SyncLock() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // One descriptor and one close: copies would close it twice.
    SyncLock(const SyncLock&) = delete;
    SyncLock& operator=(const SyncLock&) = delete;

private:
    int m_descriptor = -1;
};

// m_root is made absolute and cleaned because an account belongs to a folder only by exact string
// equality with its stored root (in accounts(), removeAccount and moveList). A relative path, or
// one with a trailing slash, then compares equal to its absolute form.
AccountManager::AccountManager(const QString& databasePath, const QString& root,
                               std::unique_ptr<PasswordStore> passwords)
    : m_databasePath(databasePath)
    , m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
    , m_passwords(std::move(passwords))
    , m_state(std::make_unique<SyncState>(databasePath)) {}

AccountManager::~AccountManager() = default;

// An unknown name gives an empty summary rather than an error. Each list appears under its display
// name, or under its folder name when it has none.
AccountSummary AccountManager::summaryOf(const QString& name) {
    const auto account = m_state->account(name);
    if (!account)
        return {};
    AccountSummary summary{account->name,     account->url,      account->user, {},
                           account->lastSync, account->lastError};
    for (const CollectionRecord& collection : m_state->collections(name))
        summary.lists << (collection.displayName.isEmpty() ? collection.folder
                                                           : collection.displayName);
    return summary;
}

// These checks run before any lock or network request: the address's shape, no credentials in it,
// a user name, and no account of the same name. QUrl::fromUserInput gives an address typed without
// a scheme one of its own, so such an address can still pass the scheme check.
AccountSummary AccountManager::addAccount(const QString& address, const QString& user,
                                          const QString& password) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") ||
        url.host().isEmpty())
        failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                             "'%1' is not the address of a server (such as "
                                             "https://cloud.example.org/remote.php/dav).")
                     .arg(address));
    if (!url.password().isEmpty() || !url.userName().isEmpty())
        failWith(QCoreApplication::translate(
            "tarvo::caldav::AccountManager",
            "Give the user name and password apart from the address, not in it."));
    if (user.isEmpty())
        failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                             "The account needs a user name."));
    const QString name = accountNameFor(url, user);
    // The same user on the same host and port always maps to the same name, so adding it twice is
    // refused here.
    if (m_state->account(name))
        failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                             "The account %1 exists already.")
                     .arg(name));

    SyncSummary first;
    {
        // The lock covers discovery, making the first collection and saving the account. It is
        // released at the end of this block because sync() below takes it again: a second flock on
        // a fresh descriptor would wait on this one, even inside one process.
        SyncLock lock(m_databasePath);
        DavClient client(user, password);
        client.setTimeout(m_timeoutMs);
        Discovered found;
        try {
            found = discoverCollections(client, url);
            // A list is made only when discovery found a calendar home. An address that is itself
            // one collection has an empty home, so without a task list it ends at the check after
            // the try.
            if (found.collections.empty() && !found.home.isEmpty()) {
                // A new account has no task list yet: one is made for it.
                const QUrl made = createCollection(
                    client, found.home,
                    QCoreApplication::translate("tarvo::caldav::AccountManager", "Tasks"), {});
                found.collections.push_back(readCollection(client, made));
            }
        } catch (const DavError& error) {
            failWith(error.message());
        }
        if (found.collections.empty())
            failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                                 "The account at %1 has no task lists.")
                         .arg(url.toString()));

        // The password is stored under the account's name before any folder or state exists, so
        // the first sync below can read it back.
        m_passwords->write(name, password);
        if (!QDir().mkpath(m_root))
            failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                                 "The task folder %1 cannot be made.")
                         .arg(m_root));
        SyncTransaction transaction(*m_state);
        // This must run before saveAccount. While no account of this root exists, every list
        // folder already there becomes a marker, so createNewLists will not upload those lists to
        // the first account. Example: folders A and B present at the first add stay local until
        // moveList.
        if (accounts().empty())
            markLocalLists(local::listFolderNames(m_root));
        // The record starts with an empty last sync and last error, and sync() fills them in.
        m_state->saveAccount({name, url.toString(), user, m_root, {}, {}});
        for (const RemoteCollection& remote : found.collections) {
            CollectionRecord collection;
            collection.account = name;
            collection.url = remote.url.toString();
            // The folder gets a fresh identifier, not the display name, so two collections of the
            // same name never share a folder.
            collection.folder = local::freshIdentifier();
            collection.displayName = remote.displayName;
            collection.color = remote.color;
            collection.readOnly = remote.readOnly;
            local::createListFolder(
                m_root, collection.folder,
                remote.displayName.isEmpty()
                    ? QCoreApplication::translate("tarvo::caldav::AccountManager", "Tasks")
                    : remote.displayName,
                RgbColor::fromHex(remote.color));
            // A collection the server reports as read-only is marked so on disk at once, before
            // the first sync.
            local::markReadOnly(m_root + u'/' + collection.folder, remote.readOnly);
            if (remote.displayName.isEmpty())
                collection.displayName =
                    QCoreApplication::translate("tarvo::caldav::AccountManager", "Tasks");
            m_state->saveCollection(collection);
        }
        transaction.commit();
    }
    // This runs after the lock is released. A failed first sync still leaves the account, its
    // folders and its password in place, and its error also stays in the account's lastError.
    first = sync(name);
    if (!first.error.isEmpty())
        failWith(
            QCoreApplication::translate("tarvo::caldav::AccountManager",
                                        "The account %1 was added, but its first sync failed: %2")
                .arg(name, first.error));
    return summaryOf(name);
}

// The database may hold accounts of other task folders. Only those whose stored root equals m_root
// count, in the order the state lists them.
std::vector<AccountSummary> AccountManager::accounts() {
    std::vector<AccountSummary> result;
    for (const AccountRecord& account : m_state->accounts()) {
        if (account.root == m_root)
            result.push_back(summaryOf(account.name));
    }
    return result;
}

void AccountManager::removeAccount(const QString& name, bool keepTasks) {
    // The lock is held for the whole removal, folder deletion included, so no sync of this
    // database runs meanwhile.
    SyncLock lock(m_databasePath);
    const auto account = m_state->account(name);
    // An account of another task folder is treated as nonexistent, so one folder's manager cannot
    // remove another folder's account.
    if (!account || account->root != m_root)
        failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                             "There is no account %1 (see 'tarvo account list').")
                     .arg(name));
    // The collections are read before the account leaves the state, because the loops below still
    // need their folders.
    const std::vector<CollectionRecord> collections = m_state->collections(name);
    m_passwords->remove(name);
    {
        SyncTransaction transaction(*m_state);
        m_state->removeAccount(name);
        transaction.commit();
    }
    // Kept lists lose their read-only mark and become markers of this root. They are then moveList
    // candidates, and createNewLists skips them.
    if (keepTasks) {
        QStringList folders;
        for (const CollectionRecord& collection : collections) {
            folders << collection.folder;
            // A list on this computer only: nothing refuses its changes any more.
            if (!collection.folder.isEmpty() && local::isListFolderName(collection.folder))
                local::markReadOnly(m_root + u'/' + collection.folder, false);
        }
        SyncTransaction transaction(*m_state);
        markLocalLists(folders);
        transaction.commit();
        return;
    }
    for (const CollectionRecord& collection : collections) {
        // Folders not named like list folders are left alone; an empty folder name would otherwise
        // make the path the root itself.
        if (collection.folder.isEmpty() || !local::isListFolderName(collection.folder))
            continue;
        // Hidden first, so that no reader sees a list half removed.
        const QString hidden =
            m_root + QStringLiteral("/.") + collection.folder + u'.' + local::randomSuffix();
        // When the rename fails, the folder stays where it was. Only a folder that was moved aside
        // is deleted.
        if (QDir().rename(m_root + u'/' + collection.folder, hidden))
            QDir(hidden).removeRecursively();
    }
}

// Failures do not throw here. They go into the summary's error and into the account's lastError,
// which is saved either way at the end; lastSync moves only when the whole sync succeeded.
SyncSummary AccountManager::sync(const QString& name) {
    SyncSummary summary;
    summary.account = name;
    SyncLock lock(m_databasePath);
    auto account = m_state->account(name);
    // An unknown account returns at once, without touching the state.
    if (!account) {
        summary.error =
            QCoreApplication::translate("tarvo::caldav::AccountManager", "There is no account %1.")
                .arg(name);
        return summary;
    }
    try {
        DavClient client(account->user, m_passwords->read(name));
        client.setTimeout(m_timeoutMs);
        // Only the first account of this folder, in the state's order, takes lists made here. With
        // several accounts, the others never create them.
        const std::vector<AccountSummary> all = accounts();
        if (!all.empty() && all.front().name == name)
            createNewLists(client, *account, summary);
        // The collections are read after createNewLists, so a list just made on the server is
        // synced in this same run and its tasks are uploaded.
        for (CollectionRecord& collection : m_state->collections(name)) {
            // A missing folder means the list was removed here. The collection's record goes, in
            // its own transaction, and the server's copy is left alone.
            if (!local::isDirectory(m_root + u'/' + collection.folder)) {
                // The list was removed here: the server's collection stays, and is no longer
                // synced with this computer.
                summary.warnings << QCoreApplication::translate(
                                        "tarvo::caldav::AccountManager",
                                        "The list \"%1\" was removed on this computer; it stays "
                                        "on the server.")
                                        .arg(collection.displayName);
                SyncTransaction transaction(*m_state);
                m_state->removeCollection(collection.id);
                transaction.commit();
                continue;
            }
            // CollectionSync changes the collection record it is handed and saves that record
            // itself. Any exception from it ends the loop over this account's collections.
            CollectionSync(client, *m_state, m_root, collection, summary).run();
        }
        account->lastSync = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        account->lastError.clear();
    } catch (const DavError& error) {
        summary.error = error.message();
        // offline tells the caller that the changes wait for the network, not that something is
        // wrong with the data.
        summary.offline = error.kind() == DavError::Kind::offline;
        account->lastError = summary.error;
    } catch (const std::exception& error) {
        summary.error = QString::fromUtf8(error.what());
        account->lastError = summary.error;
    }
    // The account is saved after success and after failure alike, so lastError and lastSync
    // reflect this run.
    SyncTransaction transaction(*m_state);
    m_state->saveAccount(*account);
    transaction.commit();
    return summary;
}

// This opens no transaction of its own; every caller opens one around it. Each marker has only its
// account and folder set.
void AccountManager::markLocalLists(const QStringList& folders) {
    for (const QString& folder : folders) {
        CollectionRecord marker;
        marker.account = localListsOf(m_root);
        marker.folder = folder;
        m_state->saveCollection(marker);
    }
}

// A folder is new when no marker of this root and no collection of any account in the database
// names it. The calendar home is looked up at most once, and only when a new folder exists, so a
// sync with no new lists costs no extra request.
void AccountManager::createNewLists(DavClient& client, const AccountRecord& account,
                                    SyncSummary& summary) {
    QSet<QString> known;
    for (const CollectionRecord& marker : m_state->collections(localListsOf(m_root)))
        known.insert(marker.folder);
    for (const AccountRecord& other : m_state->accounts()) {
        for (const CollectionRecord& collection : m_state->collections(other.name))
            known.insert(collection.folder);
    }
    QUrl home;
    for (const QString& folder : local::listFolderNames(m_root)) {
        if (known.contains(folder))
            continue;
        // A list made here since the last sync: it is made on the server too.
        local::WarningLog warnings;
        const QString path = m_root + u'/' + folder;
        // The title and colour come from the folder's metadata files, with the folder name
        // standing in for a missing title.
        const QString title =
            local::readMetadata(path, local::kDisplayNameFile, warnings).value_or(folder);
        const QString color = normalizedColor(
            local::readMetadata(path, local::kColorFile, warnings).value_or(QString()));
        if (home.isEmpty())
            home = discoverCollections(client, QUrl(account.url)).home;
        // An address that is one collection has no home. The list becomes a marker so that it is
        // not tried again at every sync.
        if (home.isEmpty()) {
            summary.warnings << QCoreApplication::translate(
                                    "tarvo::caldav::AccountManager",
                                    "The list \"%1\" stays on this computer: the account's "
                                    "address is one collection, where no list can be made.")
                                    .arg(title);
            SyncTransaction transaction(*m_state);
            markLocalLists({folder});
            transaction.commit();
            continue;
        }
        // Each collection is saved in its own transaction right after the server made it. A later
        // failure in this loop then does not lose the link between the folder and the collection
        // already created.
        const QUrl url = createCollection(client, home, title, color);
        CollectionRecord collection;
        collection.account = account.name;
        collection.url = url.toString();
        collection.folder = folder;
        collection.displayName = title;
        collection.color = color;
        SyncTransaction transaction(*m_state);
        m_state->saveCollection(collection);
        transaction.commit();
    }
}

// The search, the server's new collection and the state change run under the lock. The sync at the
// end runs after it is released, because sync() takes the lock itself.
SyncSummary AccountManager::moveList(const QString& list, const QString& accountName) {
    {
        SyncLock lock(m_databasePath);
        const auto account = m_state->account(accountName);
        if (!account || account->root != m_root)
            failWith(QCoreApplication::translate("tarvo::caldav::AccountManager",
                                                 "There is no account %1 (see 'tarvo account "
                                                 "list').")
                         .arg(accountName));
        // The list by its exact name, else the only one whose name matches ignoring case.
        std::optional<CollectionRecord> exact;
        std::vector<CollectionRecord> alike;
        QString title;
        local::WarningLog warnings;
        // Only markers whose folder still exists are candidates. Example: with lists named "Work"
        // and "work", asking for "work" finds the exact one. Asking for "WORK" finds two alike and
        // no exact match, so it fails as ambiguous.
        for (const CollectionRecord& marker : m_state->collections(localListsOf(m_root))) {
            const QString path = m_root + u'/' + marker.folder;
            if (!local::isDirectory(path))
                continue;
            const QString name = local::readMetadata(path, local::kDisplayNameFile, warnings)
                                     .value_or(marker.folder);
            if (name == list)
                exact = marker;
            else if (name.compare(list, Qt::CaseInsensitive) == 0)
                alike.push_back(marker);
            // With one alike match and no exact one, this leaves title as that list's own
            // spelling. An exact match replaces it below with the name asked for.
            if (name.compare(list, Qt::CaseInsensitive) == 0)
                title = name;
        }
        if (!exact && alike.size() != 1)
            failWith(alike.empty() ? QCoreApplication::translate(
                                         "tarvo::caldav::AccountManager",
                                         "There is no list \"%1\" that is on this computer only.")
                                         .arg(list)
                                   : QCoreApplication::translate(
                                         "tarvo::caldav::AccountManager",
                                         "Several lists are named \"%1\"; give the exact name.")
                                         .arg(list));
        const CollectionRecord marker = exact ? *exact : alike.front();
        if (exact)
            title = list;
        const QString path = m_root + u'/' + marker.folder;
        const QString color = normalizedColor(
            local::readMetadata(path, local::kColorFile, warnings).value_or(QString()));

        CollectionRecord collection;
        try {
            DavClient client(account->user, m_passwords->read(account->name));
            client.setTimeout(m_timeoutMs);
            // A failWith inside this try throws std::runtime_error, which the DavError handler
            // below lets through; only a DavError is reworded.
            const QUrl home = discoverCollections(client, QUrl(account->url)).home;
            if (home.isEmpty())
                failWith(QCoreApplication::translate(
                             "tarvo::caldav::AccountManager",
                             "The list \"%1\" stays on this computer: the account's address is "
                             "one collection, where no list can be made.")
                             .arg(title));
            // The collection is made on the server before anything changes in the state. If that
            // request fails, the list stays a marker.
            collection.url = createCollection(client, home, title, color).toString();
        } catch (const DavError& error) {
            failWith(error.message());
        }
        // From here the list is the account's: the sync uploads its tasks, now or, when it
        // fails, at the next sync.
        collection.account = account->name;
        collection.folder = marker.folder;
        collection.displayName = title;
        collection.color = color;
        // The marker's removal and the new record commit together, so the folder is never both
        // local and the account's.
        SyncTransaction transaction(*m_state);
        m_state->removeCollection(marker.id);
        m_state->saveCollection(collection);
        transaction.commit();
    }
    return sync(accountName);
}

// Each sync takes and releases the lock on its own, so another process may sync between two
// accounts. One account's failure stays in its summary and does not stop the others.
std::vector<SyncSummary> AccountManager::syncAll() {
    std::vector<SyncSummary> summaries;
    for (const AccountRecord& account : m_state->accounts()) {
        if (account.root == m_root)
            summaries.push_back(sync(account.name));
    }
    return summaries;
}

} // namespace tarvo::caldav
