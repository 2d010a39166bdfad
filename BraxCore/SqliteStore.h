// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/ManagedObjectModel.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brax {

// The database file of a model, through SQLite's C API: one table per concrete entity (column
// "_pk" holds the object's id, one column per attribute), one join table per relationship, the
// schema version in user_version and a mark of this library in application_id. Opening checks
// the file before anything is written to it and brings older schema versions up to date;
// writes happen inside explicit transactions (WAL journal, foreign keys on, full sync), so a
// crash at any moment leaves either the old or the new state. Statements are prepared once and
// reused. Used by one thread at a time (the context's).
class SqliteStore {
public:
    struct Row {
        qint64 id = 0;
        // In-memory values, in the order of the entity's attributes.
        std::vector<QVariant> values;
    };

    // Opens `filePath`, creating it (and its folder) when it does not exist. Throws
    // PersistentStoreOpenError, leaving an existing file untouched, when the file cannot be used.
    SqliteStore(const QString& filePath, std::shared_ptr<const ManagedObjectModel> model);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Closes the database now (SQLite folds its journal back into the file); every later use
    // fails with a PersistenceError. Closing twice does nothing.
    void close();

    const ManagedObjectModel& model() const { return *m_model; }
    QString filePath() const { return m_filePath; }
    // The largest object id in use (0 for an empty store).
    qint64 maximumObjectId();

    // The state of the file as this connection sees it: it moves on with every write committed,
    // through this connection or through any other. Rows read while the version was V are still
    // the rows of the file as long as version() answers V.
    struct Version {
        qint64 otherCommits = -1; // SQLite's data_version: commits of other connections
        quint64 ownCommits = 0;
        bool operator==(const Version&) const = default;
    };
    Version version();
    // Writes committed through this connection so far (no query).
    quint64 ownCommits() const { return m_ownCommits; }

    // Reading; every failure throws PersistenceError. Rows whose id `known` accepts come back
    // without values (their objects are in memory already).
    std::vector<Row> select(const EntityDescription& entity, const QString& condition,
                            const std::vector<QVariant>& bindings, const QString& order, int limit,
                            const std::function<bool(qint64)>& known = {});
    std::optional<Row> selectById(const EntityDescription& entity, qint64 id);
    qint64 count(const EntityDescription& entity, const QString& condition,
                 const std::vector<QVariant>& bindings);
    std::vector<qint64> relatedIds(const RelationshipDescription& relationship, qint64 id);

    // Writing, between beginWrite() and commitWrite() (or rollbackWrite() after a failure).
    void beginWrite();
    void commitWrite();
    void rollbackWrite();
    void insertRow(const EntityDescription& entity, qint64 id, const std::vector<QVariant>& values);
    void updateRow(const EntityDescription& entity, qint64 id, const std::vector<int>& attributes,
                   const std::vector<QVariant>& values);
    void deleteRow(const EntityDescription& entity, qint64 id);
    void insertLink(const RelationshipDescription& relationship, qint64 id, qint64 relatedId);
    void deleteLink(const RelationshipDescription& relationship, qint64 id, qint64 relatedId);

private:
    class Migration;
    class RowReader;
    class Statement;

    void open();
    void createSchema();
    void migrate(int fromVersion);
    void checkSchema();
    void execute(const QString& sql);
    sqlite3_stmt* prepared(const QString& sql);
    [[noreturn]] void fail(const QString& what, int code) const;
    QString tableDefinition(const EntityDescription& entity) const;
    QString joinTableDefinition(const RelationshipDescription& relationship,
                                const EntityDescription& owner) const;
    QString columnList(const EntityDescription& entity) const;
    void prepareTableStatements();

    QString m_filePath;
    std::shared_ptr<const ManagedObjectModel> m_model;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
    // The fixed statements of each concrete entity, by entity index.
    struct TableStatements {
        QString selectFrom; // "SELECT <columns> FROM <table> WHERE "
        QString selectById;
        QString insert;
        QString deleteById;
        QString countFrom; // "SELECT count(*) FROM <table> WHERE "
    };
    std::vector<TableStatements> m_tableStatements;
    quint64 m_ownCommits = 0;
};

} // namespace brax
