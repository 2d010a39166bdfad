// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncState.h"

#include <TarvoKit/Entities/TarvoModel.h>

#include <BraxCore/SqliteStore.h>

#include <QFile>

#include <sqlite3.h>
#include <stdexcept>
#include <variant>

namespace tarvo::caldav {
namespace {

using Value = std::variant<std::monostate, qint64, QString, QByteArray>;

// Every SQLite failure in this file ends here. The message joins the caller's word with the
// connection's latest error text, so it must run before anything else uses the connection.
[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string("The sync state in the task database could not be ") +
                             what + ": " + sqlite3_errmsg(db));
}

// One statement, bound, stepped and finalised.
class Statement {
public:
    // Binds the values in order to parameters 1, 2, … of `sql`, so the list must follow its
    // placeholders. The variant's alternative picks the binding: qint64 as an integer, QString as
    // UTF-8 text, QByteArray as a blob and monostate as NULL.
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> values = {})
        : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail(db, "read");
        int index = 1;
        for (const Value& value : values) {
            int code = SQLITE_OK;
            if (const auto* number = std::get_if<qint64>(&value)) {
                code = sqlite3_bind_int64(m_statement, index, *number);
            } else if (const auto* text = std::get_if<QString>(&value)) {
                const QByteArray utf8 = text->toUtf8();
                // A null QString becomes SQL NULL, while an empty one binds as empty text.
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 goes away at the end of
                // this block.
                code = text->isNull() ? sqlite3_bind_null(m_statement, index)
                                      : sqlite3_bind_text(m_statement, index, utf8.constData(),
                                                          int(utf8.size()), SQLITE_TRANSIENT);
            } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
                code = sqlite3_bind_blob(m_statement, index, bytes->constData(), int(bytes->size()),
                                         SQLITE_TRANSIENT);
            } else {
                code = sqlite3_bind_null(m_statement, index);
            }
            if (code != SQLITE_OK)
                fail(db, "written");
            ++index;
        }
    }
    // sqlite3_finalize accepts a null statement, so this also holds when preparing produced none.
    ~Statement() { sqlite3_finalize(m_statement); }

    // Returns true while a row is ready for the column readers and false once the statement has
    // run to its end. Any other result throws, so callers that only write step once and ignore the
    // return value.
    bool step() {
        const int code = sqlite3_step(m_statement);
        if (code == SQLITE_ROW)
            return true;
        if (code != SQLITE_DONE)
            fail(m_db, "written");
        return false;
    }
    // A NULL column gives a null QString. The byte count is read after the text pointer, so the
    // length matches the UTF-8 text that was returned.
    QString text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column))
                    : QString();
    }
    // A NULL or zero-length blob comes back as an empty QByteArray.
    QByteArray bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return data ? QByteArray(data, sqlite3_column_bytes(m_statement, column)) : QByteArray();
    }
    qint64 number(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// The column order must match the SELECT lists of accounts() and account(): name, url, user, root,
// lastSync, lastError.
AccountRecord accountFrom(const Statement& row) {
    return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)};
}

} // namespace

SyncState::SyncState(const QString& databasePath) {
    // Opening the mirror's store creates the file or brings its schema up to date.
    { brax::SqliteStore store(databasePath, TarvoModel::shared()); }
    // The store above is destroyed before this connection opens, so its schema work is done and
    // its own connection closed first. READWRITE without CREATE makes a missing file fail here.
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle must still be
        // closed. Only when no handle could be allocated does m_db stay null.
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close_v2(m_db);
        throw std::runtime_error("The task database could not be opened for syncing: " + reason);
    }
    // A statement waits up to 30 seconds for a lock held by another connection to the same file
    // before failing with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 30000);
    // With FULL, SQLite syncs every commit to disk before the commit returns.
    execute("PRAGMA synchronous=FULL");
}

SyncState::~SyncState() {
    // Rolls back a transaction still open, for example after an exception thrown between begin()
    // and commit().
    if (m_inTransaction)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

void SyncState::execute(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db, "written");
}

void SyncState::begin() {
    // IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy
    // timeout, rather than partway through the writes. The flag is set only after the statement
    // succeeds.
    execute("BEGIN IMMEDIATE");
    m_inTransaction = true;
}

void SyncState::commit() {
    // If COMMIT throws, m_inTransaction stays true, so rollback() or the destructor still ends the
    // transaction.
    execute("COMMIT");
    m_inTransaction = false;
}

void SyncState::rollback() {
    if (!m_inTransaction)
        return;
    // The flag is cleared first and the result is ignored, so this never throws. SyncTransaction's
    // destructor calls it.
    m_inTransaction = false;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<AccountRecord> SyncState::accounts() {
    std::vector<AccountRecord> result;
    Statement row(m_db, "SELECT name, url, user, root, lastSync, lastError FROM SyncAccount "
                        "ORDER BY name");
    while (row.step())
        result.push_back(accountFrom(row));
    return result;
}

std::optional<AccountRecord> SyncState::account(const QString& name) {
    Statement row(m_db,
                  "SELECT name, url, user, root, lastSync, lastError FROM SyncAccount "
                  "WHERE name = ?",
                  {name});
    if (!row.step())
        return std::nullopt;
    return accountFrom(row);
}

void SyncState::saveAccount(const AccountRecord& account) {
    // Replaces any row with this name: it deletes the row, then inserts the record afresh. Between
    // begin() and commit() the two steps land together.
    Statement(m_db, "DELETE FROM SyncAccount WHERE name = ?", {account.name}).step();
    Statement(m_db,
              "INSERT INTO SyncAccount (name, url, user, root, lastSync, lastError) "
              "VALUES (?, ?, ?, ?, ?, ?)",
              {account.name, account.url, account.user, account.root, account.lastSync,
               account.lastError})
        .step();
}

void SyncState::removeAccount(const QString& name) {
    // The collection list is read in full before any deletion. Each collection takes its items
    // with it, and the account row goes last.
    for (const CollectionRecord& collection : collections(name))
        removeCollection(collection.id);
    Statement(m_db, "DELETE FROM SyncAccount WHERE name = ?", {name}).step();
}

std::vector<CollectionRecord> SyncState::collections(const QString& account) {
    std::vector<CollectionRecord> result;
    Statement row(m_db,
                  "SELECT _pk, account, url, folder, syncToken, ctag, displayName, color, "
                  "readOnly FROM SyncCollection WHERE account = ? ORDER BY _pk",
                  {account});
    while (row.step()) {
        // Columns follow the SELECT order. readOnly is stored as an integer, and any nonzero value
        // reads as true.
        result.push_back({row.number(0), row.text(1), row.text(2), row.text(3), row.text(4),
                          row.text(5), row.text(6), row.text(7), row.number(8) != 0});
    }
    return result;
}

void SyncState::saveCollection(CollectionRecord& c) {
    const std::initializer_list<Value> values = {
        c.account, c.url,         c.folder, c.syncToken,
        c.ctag,    c.displayName, c.color,  qint64(c.readOnly)};
    // An id of 0 marks a record not yet stored. The insert's row id is written back, so the next
    // save of the same record updates it instead.
    if (c.id == 0) {
        Statement(m_db,
                  "INSERT INTO SyncCollection (account, url, folder, syncToken, ctag, "
                  "displayName, color, readOnly) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  values)
            .step();
        c.id = sqlite3_last_insert_rowid(m_db);
        return;
    }
    Statement(m_db,
              "UPDATE SyncCollection SET account = ?, url = ?, folder = ?, syncToken = ?, "
              "ctag = ?, displayName = ?, color = ?, readOnly = ? WHERE _pk = ?",
              {c.account, c.url, c.folder, c.syncToken, c.ctag, c.displayName, c.color,
               qint64(c.readOnly), c.id})
        .step();
}

void SyncState::removeCollection(qint64 id) {
    // Items are deleted before their collection, so none is left referring to a removed _pk.
    Statement(m_db, "DELETE FROM SyncItem WHERE collection = ?", {id}).step();
    Statement(m_db, "DELETE FROM SyncCollection WHERE _pk = ?", {id}).step();
}

std::vector<ItemRecord> SyncState::items(qint64 collection) {
    std::vector<ItemRecord> result;
    // There is no ORDER BY, so the items come in whatever order SQLite returns them.
    Statement row(m_db,
                  "SELECT _pk, collection, href, etag, fileName, fileVersion, base FROM SyncItem "
                  "WHERE collection = ?",
                  {collection});
    while (row.step()) {
        result.push_back({row.number(0), row.number(1), row.text(2), row.text(3), row.text(4),
                          local::FileVersion::fromBytes(row.bytes(5)), row.bytes(6)});
    }
    return result;
}

void SyncState::saveItem(ItemRecord& item) {
    // An item without a file version is stored as empty bytes.
    const QByteArray version = item.fileVersion ? item.fileVersion->toBytes() : QByteArray();
    if (item.id == 0) {
        Statement(m_db,
                  "INSERT INTO SyncItem (collection, href, etag, fileName, fileVersion, base) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  {item.collection, item.href, item.etag, item.fileName, version, item.base})
            .step();
        item.id = sqlite3_last_insert_rowid(m_db);
        return;
    }
    Statement(m_db,
              "UPDATE SyncItem SET collection = ?, href = ?, etag = ?, fileName = ?, "
              "fileVersion = ?, base = ? WHERE _pk = ?",
              {item.collection, item.href, item.etag, item.fileName, version, item.base, item.id})
        .step();
}

void SyncState::removeItem(qint64 id) {
    Statement(m_db, "DELETE FROM SyncItem WHERE _pk = ?", {id}).step();
}

} // namespace tarvo::caldav
