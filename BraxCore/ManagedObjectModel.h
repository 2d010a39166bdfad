// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/EntityDescription.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace brax {

// What a migration step may do to the database; every step of one opening runs in a single
// transaction, so a failing step leaves the file as it was.
class SchemaMigration {
public:
    virtual ~SchemaMigration() = default;
    // Runs one SQL statement.
    virtual void execute(const QString& sql) = 0;
    // Adds the column of an attribute that the current model describes, with its default value.
    virtual void addColumn(const QString& entityName, const QString& attributeName) = 0;
    // Creates the table of an entity (or the join table of a relationship) that the current
    // model describes.
    virtual void createTable(const QString& entityName) = 0;
};

// A named model: the entities of a store and the schema version they make. Each concrete
// entity is one table (inherited attributes are columns of it); the version is kept in the
// database's user_version, and a database of an older version is brought up to date by the
// migrations registered for each older version, in order.
//
// Build it completely (addEntity, migrations), call finalize(), then share it read-only.
class ManagedObjectModel {
public:
    using Migration = std::function<void(SchemaMigration&)>;

    ManagedObjectModel(QString name, int version);
    ManagedObjectModel(const ManagedObjectModel&) = delete;
    ManagedObjectModel& operator=(const ManagedObjectModel&) = delete;

    QString name() const { return m_name; }
    int version() const { return m_version; }

    // Adds an entity; a sub-entity names its parent, which must already be complete.
    EntityDescription& addEntity(const QString& name, const QString& parentName = {});
    // The step that turns a database of `fromVersion` into one of `fromVersion + 1`.
    void addMigration(int fromVersion, Migration migration);
    // Resolves relationships and checks the model; throws std::logic_error for a broken model.
    void finalize();
    bool isFinalized() const { return m_finalized; }

    // Null when the model has no such entity.
    const EntityDescription* entity(const QString& name) const;
    const std::vector<std::unique_ptr<EntityDescription>>& entities() const { return m_entities; }
    const Migration* migration(int fromVersion) const;

private:
    QString m_name;
    int m_version;
    bool m_finalized = false;
    std::vector<std::unique_ptr<EntityDescription>> m_entities;
    std::map<int, Migration> m_migrations;
};

} // namespace brax
