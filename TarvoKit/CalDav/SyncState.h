// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/EventStore/Local/FileVersion.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct sqlite3;

namespace tarvo::caldav {

struct AccountRecord {
    QString name;
    QString url;
    QString user;
    // The task folder the account's lists are in.
    QString root;
    QString lastSync; // ISO 8601, UTC
    QString lastError;
};

struct CollectionRecord {
    qint64 id = 0;
    QString account;
    QString url;
    // The list folder's name in the account's root.
    QString folder;
    QString syncToken;
    QString ctag;
    // As last synced: what the list was called and its colour ("#RRGGBB").
    QString displayName;
    QString color;
    bool readOnly = false;
};

// What the last sync left of one item: where it is on the server and in the folder, the version
// of each, and the text both sides had then (the base of a merge).
struct ItemRecord {
    qint64 id = 0;
    qint64 collection = 0;
    QString href;
    QString etag;
    // Empty for a server item that is no task (an event in a shared calendar): kept so that it
    // is not fetched again while it does not change.
    QString fileName;
    std::optional<local::FileVersion> fileVersion;
    QByteArray base;
};

// The sync's state in the mirror database (tables SyncAccount, SyncCollection, SyncItem of the
// mirror's model), through a connection of the sync's own: the sync runs away from the main
// thread and its writes have nothing to do with the user's undo history. Opening brings the
// database's schema up to date. Every failure throws std::runtime_error.
class SyncState {
public:
    explicit SyncState(const QString& databasePath);
    ~SyncState();
    SyncState(const SyncState&) = delete;
    SyncState& operator=(const SyncState&) = delete;

    std::vector<AccountRecord> accounts();
    std::optional<AccountRecord> account(const QString& name);
    void saveAccount(const AccountRecord& account);
    // Removes the account with its collections and items.
    void removeAccount(const QString& name);

    std::vector<CollectionRecord> collections(const QString& account);
    // Inserts (id 0, which is then set) or updates.
    void saveCollection(CollectionRecord& collection);
    void removeCollection(qint64 id);

    std::vector<ItemRecord> items(qint64 collection);
    void saveItem(ItemRecord& item);
    void removeItem(qint64 id);

    // Groups writes into one transaction.
    void begin();
    void commit();
    void rollback();

private:
    void execute(const char* sql);
    sqlite3* m_db = nullptr;
    bool m_inTransaction = false;
};

// Commits on leaving its scope normally, rolls back on an exception.
class SyncTransaction {
public:
    explicit SyncTransaction(SyncState& state)
        : m_state(state) {
        m_state.begin();
    }
    ~SyncTransaction() {
        if (!m_done)
            m_state.rollback();
    }
    void commit() {
        m_state.commit();
        m_done = true;
    }

private:
    SyncState& m_state;
    bool m_done = false;
};

} // namespace tarvo::caldav
