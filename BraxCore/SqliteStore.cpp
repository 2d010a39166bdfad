// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqliteStore.h"

#include "Log.h"
#include "PersistenceError.h"
#include "Predicate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace brax {
namespace {

// Marks databases written by this library (PRAGMA application_id): "BRAX".
constexpr int storeApplicationId = 0x42524158;

// Doubles any embedded double quote and wraps the result in double quotes, so an identifier such
// as my"col becomes "my""col". Every table, column and index name built into SQL text here passes
// through it.
QString quoted(const QString& identifier) {
    QString escaped = identifier;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// Gives the column type SQLite declares for an attribute. Double, String and Binary map to REAL,
// TEXT and BLOB, and every other attribute type falls to INTEGER.
QString sqlType(AttributeType type) {
    switch (type) {
    case AttributeType::Double:
        return QStringLiteral("REAL");
    case AttributeType::String:
        return QStringLiteral("TEXT");
    case AttributeType::Binary:
        return QStringLiteral("BLOB");
    default:
        return QStringLiteral("INTEGER");
    }
}

// Writes an already converted value as SQL literal text, for places where no parameter can be
// bound, such as the DEFAULT of ALTER TABLE. An invalid value gives NULL. A string is
// single-quoted with its quotes doubled, so O'Neil gives 'O''Neil'. Bytes 0x01 0xff give X'01ff',
// and anything else goes through toLongLong.
QString sqlLiteral(const QVariant& stored) {
    if (!stored.isValid())
        return QStringLiteral("NULL");
    switch (stored.metaType().id()) {
    case QMetaType::QString: {
        QString text = stored.toString();
        text.replace(u'\'', QStringLiteral("''"));
        return u'\'' + text + u'\'';
    }
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(stored.toByteArray().toHex()) + u'\'';
    case QMetaType::Double:
        // Seventeen significant digits are enough to write any double so that it reads back as the
        // same value.
        return QString::number(stored.toDouble(), 'g', 17);
    default:
        return QString::number(stored.toLongLong());
    }
}

// `systemError` is the errno behind the code, when SQLite knows it: a full disk shows as an
// I/O error at open.
QString reasonFor(int code, const char* message, int systemError = 0) {
    // The errno is checked first, so a full disk reported under another result code still gets the
    // full-disk reason.
    if (systemError == ENOSPC || systemError == EDQUOT)
        return QStringLiteral("the disk is full");
    // Extended result codes are switched on at open, so the low byte is masked off to reach the
    // primary code; SQLITE_BUSY_SNAPSHOT, for example, reduces to SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return QStringLiteral("the file is not a database");
    case SQLITE_CORRUPT:
        return QStringLiteral("the database is damaged");
    case SQLITE_CANTOPEN:
        return QStringLiteral("the file cannot be opened (%1)").arg(QString::fromUtf8(message));
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY:
        return QStringLiteral("there is no permission to use the file (%1)")
            .arg(QString::fromUtf8(message));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("the database is locked by another program");
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    // Any other code passes SQLite's own message through unchanged.
    default:
        return QString::fromUtf8(message);
    }
}

// Implements brax_like(text, pattern, flags) for SQL. A NULL text or pattern gives 0 rather than
// NULL, so the row simply does not match. Otherwise the match is made by Predicate::likeMatches,
// and the CaseInsensitive bit of the third argument selects case folding.
void likeFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL ||
        sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The UTF-8 pointer is fetched before the byte count, so the count describes that UTF-8 form.
    const auto text = [](sqlite3_value* value) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(data, sqlite3_value_bytes(value));
    };
    const bool matches =
        Predicate::likeMatches(text(arguments[0]), text(arguments[1]),
                               sqlite3_value_int(arguments[2]) & Predicate::CaseInsensitive);
    sqlite3_result_int(context, matches ? 1 : 0);
}

// Picks which join-table column holds the key of the relationship's own object: "first" when
// ownsFirstColumn is set, otherwise "second". otherColumn returns the opposite one.
QString selfColumn(const RelationshipDescription& relationship) {
    return relationship.ownsFirstColumn ? QStringLiteral("first") : QStringLiteral("second");
}

QString otherColumn(const RelationshipDescription& relationship) {
    return relationship.ownsFirstColumn ? QStringLiteral("second") : QStringLiteral("first");
}

} // namespace

// One use of a cached prepared statement: bindings and stepping, reset when it goes.
class SqliteStore::Statement {
public:
    // Takes the connection's cached prepared statement for this SQL, which prepared() creates on
    // first use. The handle stays owned by the store, which finalizes it in close().
    Statement(SqliteStore& store, const QString& sql)
        : m_store(store)
        , m_statement(store.prepared(sql)) {}
    // Resetting ends an unfinished read and clears the previous bindings, so the next Statement
    // for the same SQL starts clean. This also happens when an exception from step() or bind()
    // unwinds through it.
    ~Statement() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    // Two copies would reset and clear the same shared handle.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by the value's meta type. An invalid value binds NULL, QString binds UTF-16 text,
    // QByteArray binds a blob, double binds a REAL, and anything else goes through toLongLong
    // (true binds 1). SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text
    // and bytes are destroyed at the end of their case.
    void bind(int index, const QVariant& value) {
        int code = SQLITE_OK;
        if (!value.isValid()) {
            code = sqlite3_bind_null(m_statement, index);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::QString: {
                const QString text = value.toString();
                code = sqlite3_bind_text16(m_statement, index, text.utf16(),
                                           static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                code = sqlite3_bind_blob(m_statement, index, bytes.constData(),
                                         static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Double:
                code = sqlite3_bind_double(m_statement, index, value.toDouble());
                break;
            default:
                code = sqlite3_bind_int64(m_statement, index, value.toLongLong());
                break;
            }
        }
        // A failed bind, such as an index beyond the statement's parameters, throws a
        // PersistenceError through fail().
        if (code != SQLITE_OK)
            m_store.fail(QStringLiteral("Could not bind a value"), code);
    }

    // values[i] goes to parameter first + i; with the default, three values fill ?1, ?2 and ?3.
    void bindAll(const std::vector<QVariant>& values, int first = 1) {
        for (std::size_t i = 0; i < values.size(); ++i)
            bind(first + static_cast<int>(i), values[i]);
    }

    // True while there is a row to read.
    bool step() {
        // For a write, a false return is success. Any code other than SQLITE_ROW or SQLITE_DONE
        // throws through fail(), naming the statement's SQL.
        const int code = sqlite3_step(m_statement);
        if (code == SQLITE_ROW)
            return true;
        if (code == SQLITE_DONE)
            return false;
        m_store.fail(QString::fromUtf8(sqlite3_sql(m_statement)), code);
    }

    // The handle is for reading columns of the current row; it is only valid while this Statement
    // lives.
    sqlite3_stmt* handle() const { return m_statement; }

private:
    SqliteStore& m_store;
    sqlite3_stmt* m_statement;
};

// The operations a migration step may run, inside the opening transaction.
class SqliteStore::Migration : public SchemaMigration {
public:
    // Holds only a reference to the store; every operation writes through the store's connection.
    explicit Migration(SqliteStore& store)
        : m_store(store) {}

    void execute(const QString& sql) override { m_store.execute(sql); }

    // An unknown entity or attribute throws a PersistenceError. The column is added to each table
    // in concreteEntities(). The attribute's default is converted by toStorage and written as a
    // literal because ALTER TABLE takes no bound parameters, so rows already present read that
    // default.
    void addColumn(const QString& entityName, const QString& attributeName) override {
        const EntityDescription* entity = m_store.m_model->entity(entityName);
        const int index = entity ? entity->attributeIndex(attributeName) : -1;
        if (index < 0)
            throw PersistenceError(
                QStringLiteral("The model has no attribute %1.%2").arg(entityName, attributeName));
        const AttributeDescription& attribute = entity->attributes()[index];
        for (const EntityDescription* table : entity->concreteEntities()) {
            m_store.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 DEFAULT %4")
                                .arg(quoted(table->name()), quoted(attribute.name),
                                     sqlType(attribute.type),
                                     sqlLiteral(attribute.toStorage(attribute.defaultValue))));
        }
    }

    // Creates the table of each concrete entity and one join table for each of its relationships.
    // Both definitions use IF NOT EXISTS, so a table that is already there, such as a join table
    // reached from both sides, is left as it is.
    void createTable(const QString& entityName) override {
        const EntityDescription* entity = m_store.m_model->entity(entityName);
        if (!entity)
            throw PersistenceError(QStringLiteral("The model has no entity %1").arg(entityName));
        for (const EntityDescription* table : entity->concreteEntities()) {
            m_store.execute(m_store.tableDefinition(*table));
            for (const RelationshipDescription& relationship : table->relationships())
                m_store.execute(m_store.joinTableDefinition(relationship, *table));
        }
    }

private:
    SqliteStore& m_store;
};

// The path is made absolute so error messages and the -wal and -shm paths built in open() all name
// one location.
SqliteStore::SqliteStore(const QString& filePath, std::shared_ptr<const ManagedObjectModel> model)
    : m_filePath(QFileInfo(filePath).absoluteFilePath())
    , m_model(std::move(model)) {
    // A missing or unfinalized model is rejected with std::logic_error before any file is touched.
    if (!m_model || !m_model->isFinalized())
        throw std::logic_error("A store needs a finalized model");
    // The destructor does not run when a constructor throws, so this catch finalizes any cached
    // statements and closes the half-opened connection before rethrowing.
    try {
        open();
        prepareTableStatements();
    } catch (...) {
        for (sqlite3_stmt* statement : std::as_const(m_statements))
            sqlite3_finalize(statement);
        m_statements.clear();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    close();
}

// Statements are finalized before the connection is closed.
void SqliteStore::close() {
    // A statement left unfinalized would keep the connection open.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    // sqlite3_close_v2 does nothing for a null handle, so with m_db reset afterwards a second
    // close() does nothing.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqliteStore::open() {
    // refuse always throws, so each call to it ends open().
    const auto refuse = [this](const QString& reason) {
        throw PersistentStoreOpenError(m_filePath, reason);
    };
    const QFileInfo info(m_filePath);
    const bool exists = info.exists();
    if (exists && info.isDir())
        refuse(QStringLiteral("it is a folder, not a file"));
    if (exists && !info.isReadable())
        refuse(QStringLiteral("there is no permission to read the file"));
    // Refused before SQLite opens it: reading a database in WAL mode makes its journal files,
    // which would be left behind.
    if (exists && !info.isWritable())
        refuse(QStringLiteral("the file is read-only"));
    // For a new file the missing parent folders are made first; mkpath also succeeds when they
    // already exist.
    if (!exists && !QDir().mkpath(info.absolutePath()))
        refuse(QStringLiteral("its folder cannot be created"));
    // A new database is the user's alone; SQLite gives its journal files the same mode.
    if (!exists) {
        // With O_EXCL the call fails, and touches nothing, if the file appeared after the check.
        // Its failure is not reported here; the SQLite open below reports any real problem.
        const int created = ::open(QFile::encodeName(m_filePath).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created >= 0)
            ::close(created);
    }
    // Journal files left read-only (made while the database was read-only for a moment) would
    // make every later open fail: give them the database's mode again, or name them.
    if (exists && info.isWritable()) {
        // Each companion file is skipped when it is absent or already readable and writable by
        // this process.
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString companion = m_filePath + QLatin1String(suffix);
            const QByteArray path = QFile::encodeName(companion);
            if (!QFileInfo::exists(companion) || ::access(path.constData(), R_OK | W_OK) == 0)
                continue;
            // Otherwise the journal gets the database's permission bits (a 0600 database gives a
            // 0600 journal), and access is checked again.
            struct stat database {};
            if (::stat(QFile::encodeName(m_filePath).constData(), &database) != 0 ||
                ::chmod(path.constData(), database.st_mode & 0777) != 0 ||
                ::access(path.constData(), R_OK | W_OK) != 0) {
                // If the journal is still unusable, a journal owned by another user gets a chown
                // hint naming this user. The numeric uid is used when getpwuid finds no entry.
                struct stat journal {};
                if (::stat(path.constData(), &journal) == 0 && journal.st_uid != ::geteuid()) {
                    const passwd* user = ::getpwuid(::geteuid());
                    refuse(QStringLiteral("its journal file %1 belongs to another user and cannot "
                                          "be written; make it yours again (sudo chown %2 '%1') "
                                          "while Tarvo is not running")
                               .arg(companion, user ? QString::fromLocal8Bit(user->pw_name)
                                                    : QString::number(::geteuid())));
                }
                // Reached when the journal belongs to this user, or its owner could not be read.
                refuse(QStringLiteral("its journal file %1 cannot be written; make it writable "
                                      "(chmod u+rw '%1') while Tarvo is not running")
                           .arg(companion));
            }
        }
    }

    // One thread at a time uses the connection, so SQLite's own lock around every call (a
    // quarter of a million of them to read ten thousand rows) is left out.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (exists ? 0 : SQLITE_OPEN_CREATE);
    // SQLITE_OPEN_CREATE is only set when the file did not exist at the check, so an existing file
    // that vanished in between is reported rather than silently recreated empty.
    const int opened = sqlite3_open_v2(m_filePath.toUtf8().constData(), &m_db, flags, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails; its message and errno are then
    // used, and otherwise the generic text for the code. Such a handle is closed by the
    // constructor's catch.
    if (opened != SQLITE_OK)
        refuse(reasonFor(opened, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(opened),
                         m_db ? sqlite3_system_errno(m_db) : 0));
    sqlite3_extended_result_codes(m_db, 1);
    // Another connection's lock is waited on for up to 5000 ms before SQLITE_BUSY is returned.
    sqlite3_busy_timeout(m_db, 5000);
    // Registers likeFunction as brax_like with three arguments, so SQL conditions can use the same
    // LIKE matching as Predicate.
    sqlite3_create_function(m_db, "brax_like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            likeFunction, nullptr, nullptr);

    // The first read of the schema reads the file's header: a file that is not a database, or a
    // damaged one, shows here, before anything is written.
    const auto integer = [this, &refuse](const char* sql) -> qint64 {
        // Runs a one-row query and returns its first column. SQLITE_DONE, meaning no row, returns
        // 0.
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        qint64 value = 0;
        if (code == SQLITE_OK) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                value = sqlite3_column_int64(statement, 0);
                code = SQLITE_OK;
            }
        }
        // The reason is taken before finalizing, because finalizing may replace the connection's
        // error message.
        const QString reason = reasonFor(code, sqlite3_errmsg(m_db), sqlite3_system_errno(m_db));
        sqlite3_finalize(statement);
        if (code != SQLITE_OK && code != SQLITE_DONE)
            refuse(reason);
        return value;
    };
    // These three reads decide whether the file is new, ours, or to be refused.
    const qint64 tables = integer("SELECT count(*) FROM sqlite_master");
    const qint64 storedApplicationId = integer("PRAGMA application_id");
    const qint64 storedVersion = integer("PRAGMA user_version");

    // Fresh means no schema objects and both header fields zero, which is the case for a new or
    // empty file. A file with tables but no application id is refused below as foreign.
    const bool fresh = tables == 0 && storedApplicationId == 0 && storedVersion == 0;
    if (!fresh) {
        if (storedApplicationId != storeApplicationId)
            refuse(QStringLiteral("it is not a %1 database").arg(m_model->name()));
        // A schema newer than the model is refused: a stored version 5 against model version 4
        // fails here.
        if (storedVersion > m_model->version())
            refuse(QStringLiteral("it was written by a newer version of %1 (schema version %2; "
                                  "this version reads up to %3)")
                       .arg(m_model->name())
                       .arg(storedVersion)
                       .arg(m_model->version()));
        // A file carrying our application id but user_version 0 is refused rather than treated as
        // new.
        if (storedVersion < 1)
            refuse(QStringLiteral("it has no schema version"));
    }
    // SQLite can open a file read-only even when asked for read-write, so this is checked again
    // before any write.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        refuse(QStringLiteral("the file is read-only"));

    // From here on the file is known to be ours (or new) and is written.
    const auto setting = [this, &refuse](const char* sql) {
        char* message = nullptr;
        const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
        const QString reason =
            reasonFor(code, message ? message : sqlite3_errmsg(m_db), sqlite3_system_errno(m_db));
        sqlite3_free(message);
        if (code != SQLITE_OK)
            refuse(reason);
    };
    setting("PRAGMA journal_mode=WAL");
    // Foreign keys are enforced per connection and off by default in SQLite; the join tables' ON
    // DELETE CASCADE needs them.
    setting("PRAGMA foreign_keys=ON");
    setting("PRAGMA synchronous=FULL");
    // The write lock is taken at once, so creation or migration, the check and the commit happen
    // as one unit. A connection holding the lock is waited on for the busy timeout.
    setting("BEGIN IMMEDIATE");
    try {
        // A fresh file gets the whole schema, an older one is migrated, and an equal version is
        // only checked.
        if (fresh)
            createSchema();
        else if (storedVersion < m_model->version())
            migrate(static_cast<int>(storedVersion));
        // checkSchema also creates missing indexes, so it runs inside the transaction.
        checkSchema();
        commitWrite();
    } catch (const PersistentStoreOpenError&) {
        rollbackWrite();
        throw;
    } catch (const std::exception& error) {
        rollbackWrite();
        refuse(QString::fromUtf8(error.what()));
    }
}

// Creates the tables of every concrete entity, then stamps the application id and the model's
// version, all inside open()'s transaction.
void SqliteStore::createSchema() {
    Migration migration(*this);
    for (const auto& entity : m_model->entities()) {
        if (!entity->isAbstract())
            migration.createTable(entity->name());
    }
    execute(QStringLiteral("PRAGMA application_id=%1").arg(storeApplicationId));
    execute(QStringLiteral("PRAGMA user_version=%1").arg(m_model->version()));
}

// Runs the model's step for each version from fromVersion up to one below the model's version; the
// step for v takes the schema to v + 1. With stored version 2 and model version 4, steps 2 and 3
// run and user_version becomes 4. A missing step, or a step that throws, ends the open with the
// version named. The version is written only after every step has succeeded.
void SqliteStore::migrate(int fromVersion) {
    Migration migration(*this);
    for (int version = fromVersion; version < m_model->version(); ++version) {
        const ManagedObjectModel::Migration* step = m_model->migration(version);
        if (!step)
            throw PersistentStoreOpenError(
                m_filePath, QStringLiteral("there is no migration from schema version %1 to %2")
                                .arg(version)
                                .arg(version + 1));
        BRAX_LOG_INFO(logCategory("Mirror"))
            << "Migrating" << m_filePath << "from schema version" << version;
        try {
            (*step)(migration);
        } catch (const std::exception& error) {
            throw PersistentStoreOpenError(
                m_filePath, QStringLiteral("the migration from schema version %1 failed: %2")
                                .arg(version)
                                .arg(QString::fromUtf8(error.what())));
        }
    }
    execute(QStringLiteral("PRAGMA user_version=%1").arg(m_model->version()));
}

// For each concrete entity, checks that the table exists and has a column for every attribute,
// creates the index of each indexed attribute if needed, and checks that each relationship's join
// table has exactly two columns. Columns the model does not name are tolerated.
void SqliteStore::checkSchema() {
    const auto columnsOf = [this](const QString& table) {
        std::set<QString> columns;
        Statement statement(*this, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
        while (statement.step()) {
            columns.insert(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.handle(), 1))));
        }
        return columns;
    };
    const auto mismatch = [this](const QString& detail) {
        throw PersistentStoreOpenError(
            m_filePath,
            QStringLiteral("it does not match the model %1: %2").arg(m_model->name(), detail));
    };
    for (const auto& entity : m_model->entities()) {
        if (entity->isAbstract())
            continue;
        const std::set<QString> columns = columnsOf(entity->name());
        if (columns.empty())
            mismatch(QStringLiteral("the table %1 is missing").arg(entity->name()));
        for (const AttributeDescription& attribute : entity->attributes()) {
            if (!columns.count(attribute.name))
                mismatch(QStringLiteral("the table %1 has no column %2")
                             .arg(entity->name(), attribute.name));
            if (attribute.indexed) {
                // The index is named entity_attribute, for example "Task_title"; IF NOT EXISTS
                // makes repeated opens leave it alone.
                execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                            .arg(quoted(entity->name() + u'_' + attribute.name),
                                 quoted(entity->name()), quoted(attribute.name)));
            }
        }
        for (const RelationshipDescription& relationship : entity->relationships()) {
            if (columnsOf(relationship.joinTable).size() != 2)
                mismatch(QStringLiteral("the table %1 is missing").arg(relationship.joinTable));
        }
    }
}

// "_pk" INTEGER PRIMARY KEY makes the key SQLite's rowid. A Task with a String title and a Boolean
// done gives CREATE TABLE IF NOT EXISTS "Task" ("_pk" INTEGER PRIMARY KEY, "title" TEXT, "done"
// INTEGER).
QString SqliteStore::tableDefinition(const EntityDescription& entity) const {
    QStringList columns{QStringLiteral("\"_pk\" INTEGER PRIMARY KEY")};
    for (const AttributeDescription& attribute : entity.attributes())
        columns << quoted(attribute.name) + u' ' + sqlType(attribute.type);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(quoted(entity.name()), columns.join(QStringLiteral(", ")));
}

// Each column references one table's "_pk", so deleting either row removes its links. The checks
// are deferred to commit, so within a transaction a link may be written before its rows. The
// composite primary key without a rowid rejects duplicate pairs and serves lookups by "first"; the
// extra index serves lookups by "second". The text holds two statements, so it suits execute() and
// not prepared().
QString SqliteStore::joinTableDefinition(const RelationshipDescription& relationship,
                                         const EntityDescription& owner) const {
    const QString first =
        relationship.ownsFirstColumn ? owner.name() : relationship.destination->name();
    const QString second =
        relationship.ownsFirstColumn ? relationship.destination->name() : owner.name();
    const QString reference =
        QStringLiteral(" INTEGER NOT NULL REFERENCES %1(\"_pk\") ON DELETE CASCADE "
                       "DEFERRABLE INITIALLY DEFERRED");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"first\"%2, \"second\"%3, "
                          "PRIMARY KEY(\"first\", \"second\")) WITHOUT ROWID; "
                          "CREATE INDEX IF NOT EXISTS %4 ON %1(\"second\")")
        .arg(quoted(relationship.joinTable), reference.arg(quoted(first)),
             reference.arg(quoted(second)),
             quoted(relationship.joinTable + QStringLiteral("_second")));
}

// Gives "_pk" followed by the attributes in model order. RowReader depends on this order, reading
// column 0 as the id and column i + 1 as attribute i.
QString SqliteStore::columnList(const EntityDescription& entity) const {
    QStringList columns{QStringLiteral("\"_pk\"")};
    for (const AttributeDescription& attribute : entity.attributes())
        columns << quoted(attribute.name);
    return columns.join(QStringLiteral(", "));
}

// Builds only SQL text, which is prepared on first use. The vector is sized to all entities so
// entity->index() can address it, and the entries of abstract entities stay empty. The
// placeholders number one per attribute plus one for "_pk", so two attributes give "?, ?, ?".
// selectFrom and countFrom end in "WHERE " and wait for the caller's condition.
void SqliteStore::prepareTableStatements() {
    m_tableStatements.resize(m_model->entities().size());
    for (const auto& entity : m_model->entities()) {
        if (entity->isAbstract())
            continue;
        const QString table = quoted(entity->name());
        const QString columns = columnList(*entity);
        QString placeholders = QStringLiteral("?");
        for (std::size_t i = 0; i < entity->attributes().size(); ++i)
            placeholders += QStringLiteral(", ?");
        TableStatements& statements = m_tableStatements[entity->index()];
        statements.selectFrom = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(columns, table);
        statements.selectById = statements.selectFrom + QStringLiteral("\"_pk\" = ?");
        statements.insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, placeholders);
        statements.deleteById = QStringLiteral("DELETE FROM %1 WHERE \"_pk\" = ?").arg(table);
        statements.countFrom = QStringLiteral("SELECT count(*) FROM %1 WHERE ").arg(table);
    }
}

// sqlite3_exec runs every statement in the text and caches none of them. On failure the thrown
// message includes the SQL, and the error text SQLite allocated is freed.
void SqliteStore::execute(const QString& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        throw PersistenceError(QStringLiteral("%1 failed: %2").arg(sql, text));
    }
}

// Statements are cached by their exact SQL text and kept until close(), so each distinct text,
// including every distinct condition or order passed to select(), is prepared once. A failed
// prepare throws before anything is cached.
sqlite3_stmt* SqliteStore::prepared(const QString& sql) {
    if (sqlite3_stmt* statement = m_statements.value(sql))
        return statement;
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1,
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK)
        fail(sql, code);
    m_statements.insert(sql, statement);
    return statement;
}

// Combines the file path, what was refused (often the SQL text) and the reason derived from the
// connection's current error.
void SqliteStore::fail(const QString& what, int code) const {
    throw PersistenceError(
        QStringLiteral("The database %1 refused %2: %3")
            .arg(m_filePath, what,
                 reasonFor(code, sqlite3_errmsg(m_db), sqlite3_system_errno(m_db))));
}

// Reads rows of one table straight into the attributes' in-memory types. A column holding
// another type than its attribute's (SQLite keeps what it is given) takes the general
// conversion, so that every value reads as it always has.
class SqliteStore::RowReader {
public:
    // Keeps a reference to the entity's attributes, so the entity must outlive the reader.
    // m_lastText has one slot per attribute.
    explicit RowReader(const EntityDescription& entity)
        : m_attributes(entity.attributes())
        , m_lastText(entity.attributes().size()) {}

    Row read(sqlite3_stmt* statement) {
        Row row;
        row.id = sqlite3_column_int64(statement, 0);
        row.values.reserve(m_attributes.size());
        for (std::size_t i = 0; i < m_attributes.size(); ++i)
            row.values.push_back(value(statement, static_cast<int>(i) + 1, i));
        return row;
    }

private:
    // Chooses the conversion by the storage class SQLite actually holds. An INTEGER becomes a bool
    // for Boolean (nonzero is true), an int for the 16- and 32-bit types, a qint64 for Integer64,
    // and a UTC date for Date, counted in milliseconds (0 gives 1970-01-01 00:00 UTC). Anything
    // else goes through fromStorage, and NULL gives an invalid QVariant.
    QVariant value(sqlite3_stmt* statement, int column, std::size_t index) {
        const AttributeDescription& attribute = m_attributes[index];
        // One look-up of the column; the value stays valid until the next step.
        sqlite3_value* stored = sqlite3_column_value(statement, column);
        switch (sqlite3_value_type(stored)) {
        case SQLITE_INTEGER: {
            const qint64 number = sqlite3_value_int64(stored);
            switch (attribute.type) {
            case AttributeType::Boolean:
                return QVariant(number != 0);
            case AttributeType::Integer16:
            case AttributeType::Integer32:
                return QVariant(static_cast<int>(number));
            case AttributeType::Integer64:
                return QVariant(number);
            case AttributeType::Date:
                return QVariant(QDateTime::fromMSecsSinceEpoch(number, Qt::UTC));
            default:
                return attribute.fromStorage(QVariant(number));
            }
        }
        case SQLITE_FLOAT:
            return attribute.fromStorage(QVariant(sqlite3_value_double(stored)));
        case SQLITE_TEXT: {
            // Stored as UTF-8: Qt decodes it faster than SQLite converts it to UTF-16.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
            const int size = sqlite3_value_bytes(stored);
            if (attribute.type != AttributeType::String)
                return attribute.fromStorage(QVariant(QString::fromUtf8(text, size)));
            // Rows often repeat a text (the account of every task): the same one is shared.
            QString& last = m_lastText[index];
            if (!sameAscii(last, text, size))
                last = QString::fromUtf8(text, size);
            return QVariant(last);
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(stored));
            return attribute.fromStorage(QVariant(QByteArray(data, sqlite3_value_bytes(stored))));
        }
        default:
            return {};
        }
    }

    // True when `string` is ASCII and the same as the UTF-8 `text`.
    static bool sameAscii(const QString& string, const char* text, int size) {
        // The first row finds a null string and decodes. Comparing a length in UTF-16 units with
        // one in bytes only works because every accepted unit is ASCII, one byte each. "abc"
        // against the bytes abc is true; "é" is false at its first unit.
        if (string.isNull() || string.size() != size)
            return false;
        const QChar* units = string.constData();
        for (int i = 0; i < size; ++i) {
            if (units[i].unicode() >= 0x80 || units[i].unicode() != static_cast<uchar>(text[i]))
                return false;
        }
        return true;
    }

    const std::vector<AttributeDescription>& m_attributes;
    std::vector<QString> m_lastText;
};

// Returns the highest "_pk" over all concrete tables, or 0 when all are empty: max() of an empty
// table is NULL, which sqlite3_column_int64 reads as 0.
qint64 SqliteStore::maximumObjectId() {
    qint64 maximum = 0;
    for (const auto& entity : m_model->entities()) {
        if (entity->isAbstract())
            continue;
        Statement statement(
            *this, QStringLiteral("SELECT max(\"_pk\") FROM %1").arg(quoted(entity->name())));
        if (statement.step())
            maximum = std::max(maximum, qint64(sqlite3_column_int64(statement.handle(), 0)));
    }
    return maximum;
}

std::vector<SqliteStore::Row> SqliteStore::select(const EntityDescription& entity,
                                                  const QString& condition,
                                                  const std::vector<QVariant>& bindings,
                                                  const QString& order, int limit,
                                                  const std::function<bool(qint64)>& known) {
    // The SQL is selectFrom, then the caller's condition with ? placeholders, then ORDER BY the
    // given order or "_pk", then LIMIT ?. The condition cannot be empty, since selectFrom ends in
    // WHERE.
    QString sql = m_tableStatements[entity.index()].selectFrom;
    sql += condition;
    sql += QStringLiteral(" ORDER BY ");
    sql += order.isEmpty() ? QStringLiteral("\"_pk\"") : order;
    sql += QStringLiteral(" LIMIT ?");
    Statement statement(*this, sql);
    statement.bindAll(bindings);
    // The limit takes the parameter after the bindings: with two bindings it is ?3. A limit of 0
    // or less binds -1, which SQLite treats as no limit.
    statement.bind(static_cast<int>(bindings.size()) + 1, QVariant(qint64(limit > 0 ? limit : -1)));
    std::vector<Row> rows;
    RowReader reader(entity);
    while (statement.step()) {
        const qint64 id = sqlite3_column_int64(statement.handle(), 0);
        // Rows whose id known() accepts come back with the id only and empty values, so they are
        // not decoded.
        if (known && known(id))
            rows.push_back(Row{id, {}});
        else
            rows.push_back(reader.read(statement.handle()));
    }
    return rows;
}

std::optional<SqliteStore::Row> SqliteStore::selectById(const EntityDescription& entity,
                                                        qint64 id) {
    Statement statement(*this, m_tableStatements[entity.index()].selectById);
    statement.bind(1, QVariant(id));
    if (!statement.step())
        return std::nullopt;
    // Each call builds a fresh RowReader, so no text is shared across calls.
    return RowReader(entity).read(statement.handle());
}

qint64 SqliteStore::count(const EntityDescription& entity, const QString& condition,
                          const std::vector<QVariant>& bindings) {
    Statement statement(*this, m_tableStatements[entity.index()].countFrom + condition);
    statement.bindAll(bindings);
    // count(*) always yields one row, so the result of step() is not needed.
    statement.step();
    return sqlite3_column_int64(statement.handle(), 0);
}

std::vector<qint64> SqliteStore::relatedIds(const RelationshipDescription& relationship,
                                            qint64 id) {
    // Returns the ids on the other side for id, in ascending order. The lookup uses the primary
    // key when the self column is "first" and the "_second" index otherwise.
    Statement statement(*this,
                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                            .arg(quoted(otherColumn(relationship)), quoted(relationship.joinTable),
                                 quoted(selfColumn(relationship))));
    statement.bind(1, QVariant(id));
    std::vector<qint64> ids;
    while (statement.step())
        ids.push_back(sqlite3_column_int64(statement.handle(), 0));
    return ids;
}

void SqliteStore::beginWrite() {
    // IMMEDIATE takes the write lock now, waiting out the busy timeout. Failing to get it throws
    // through fail().
    Statement statement(*this, QStringLiteral("BEGIN IMMEDIATE"));
    statement.step();
}

void SqliteStore::commitWrite() {
    // The deferred foreign-key checks run here, so a link to a row that no longer exists fails the
    // commit.
    Statement statement(*this, QStringLiteral("COMMIT"));
    statement.step();
    // Counted only after COMMIT succeeded, since a failing step throws first.
    ++m_ownCommits;
}

SqliteStore::Version SqliteStore::version() {
    // data_version changes when another connection commits but not for this connection's own
    // commits, so the pair with m_ownCommits changes whenever the file's content does.
    Statement statement(*this, QStringLiteral("PRAGMA data_version"));
    statement.step();
    return Version{sqlite3_column_int64(statement.handle(), 0), m_ownCommits};
}

void SqliteStore::rollbackWrite() {
    // A failed statement may already have ended the transaction; nothing is left to undo then.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteStore::insertRow(const EntityDescription& entity, qint64 id,
                            const std::vector<QVariant>& values) {
    // Parameter 1 is the id and attribute i goes to parameter i + 2 after toStorage, so values
    // must hold one entry per attribute in model order.
    const auto& attributes = entity.attributes();
    Statement statement(*this, m_tableStatements[entity.index()].insert);
    statement.bind(1, QVariant(id));
    for (std::size_t i = 0; i < attributes.size(); ++i)
        statement.bind(static_cast<int>(i) + 2, attributes[i].toStorage(values[i]));
    statement.step();
}

void SqliteStore::updateRow(const EntityDescription& entity, qint64 id,
                            const std::vector<int>& attributes,
                            const std::vector<QVariant>& values) {
    // Only the listed attributes are set. values is indexed by attribute index, not by position:
    // attributes {2, 0} bind values[2] then values[0], and the id comes last. Each distinct list
    // caches its own statement.
    QStringList assignments;
    for (int index : attributes)
        assignments << quoted(entity.attributes()[index].name) + QStringLiteral(" = ?");
    Statement statement(*this,
                        QStringLiteral("UPDATE %1 SET %2 WHERE \"_pk\" = ?")
                            .arg(quoted(entity.name()), assignments.join(QStringLiteral(", "))));
    int position = 1;
    for (int index : attributes)
        statement.bind(position++, entity.attributes()[index].toStorage(values[index]));
    statement.bind(position, QVariant(id));
    statement.step();
}

void SqliteStore::deleteRow(const EntityDescription& entity, qint64 id) {
    // Deleting the row also removes its join-table links through ON DELETE CASCADE, since foreign
    // keys were switched on at open.
    Statement statement(*this, m_tableStatements[entity.index()].deleteById);
    statement.bind(1, QVariant(id));
    statement.step();
}

void SqliteStore::insertLink(const RelationshipDescription& relationship, qint64 id,
                             qint64 relatedId) {
    // OR IGNORE together with the pair's primary key turns inserting an existing link into no
    // change. id goes into the self column and relatedId into the other.
    Statement statement(*this,
                        QStringLiteral("INSERT OR IGNORE INTO %1 (%2, %3) VALUES (?, ?)")
                            .arg(quoted(relationship.joinTable), quoted(selfColumn(relationship)),
                                 quoted(otherColumn(relationship))));
    statement.bind(1, QVariant(id));
    statement.bind(2, QVariant(relatedId));
    statement.step();
}

void SqliteStore::deleteLink(const RelationshipDescription& relationship, qint64 id,
                             qint64 relatedId) {
    // Deleting a link that does not exist changes nothing and raises no error.
    Statement statement(*this,
                        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                            .arg(quoted(relationship.joinTable), quoted(selfColumn(relationship)),
                                 quoted(otherColumn(relationship))));
    statement.bind(1, QVariant(id));
    statement.bind(2, QVariant(relatedId));
    statement.step();
}

} // namespace brax
