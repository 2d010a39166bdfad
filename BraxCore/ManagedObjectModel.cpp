// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManagedObjectModel.h"

#include <stdexcept>

namespace brax {

ManagedObjectModel::ManagedObjectModel(QString name, int version)
    : m_name(std::move(name))
    , m_version(version) {
    // Model versions count from 1, so a migration step is registered only for versions 1 through
    // version() - 1, as addMigration enforces.
    if (version < 1)
        throw std::logic_error("A model's version starts at 1");
}

// Lookup is by name, so a parent must already have been added; the parent's m_children list is
// what finalize() uses to tell leaf entities from parents.
EntityDescription& ManagedObjectModel::addEntity(const QString& name, const QString& parentName) {
    if (m_finalized)
        throw std::logic_error("The model is finalized: " + name.toStdString());
    if (name.isEmpty() || entity(name))
        throw std::logic_error("Invalid or duplicate entity name: " + name.toStdString());
    EntityDescription* parent = nullptr;
    if (!parentName.isEmpty()) {
        // entity() hands out a const pointer; the model owns its entities through m_entities, so
        // changing the parent's child list here is allowed.
        parent = const_cast<EntityDescription*>(entity(parentName));
        if (!parent)
            throw std::logic_error("Unknown parent entity: " + parentName.toStdString());
    }
    // The index given to the new entity is the vector's size before the push, so each entity's
    // index equals its position in entities().
    m_entities.push_back(
        std::make_unique<EntityDescription>(name, static_cast<int>(m_entities.size()), parent));
    if (parent)
        parent->m_children.push_back(m_entities.back().get());
    return *m_entities.back();
}

void ManagedObjectModel::addMigration(int fromVersion, Migration migration) {
    if (fromVersion < 1 || fromVersion >= m_version)
        throw std::logic_error("A migration must start from an older version of the model");
    // Registering a second step for the same fromVersion replaces the first.
    m_migrations[fromVersion] = std::move(migration);
}

void ManagedObjectModel::finalize() {
    if (m_finalized)
        return;
    for (auto& entity : m_entities) {
        for (auto& relationship : entity->m_relationships) {
            const std::string where = (entity->m_name + u'.' + relationship.name).toStdString();
            // Only an entity with no children that is not abstract may declare relationships; the
            // destination gets the same check next.
            if (!entity->m_children.empty() || entity->m_abstract)
                throw std::logic_error("Relationships belong to concrete leaf entities: " + where);
            const EntityDescription* destination = this->entity(relationship.destinationName);
            if (!destination || destination->m_abstract || !destination->m_children.empty())
                throw std::logic_error("Relationship destination must be a concrete leaf entity: " +
                                       where);
            if (destination == entity.get() && relationship.inverseName == relationship.name)
                throw std::logic_error("A relationship cannot be its own inverse: " + where);
            const int inverse = destination->relationshipIndex(relationship.inverseName);
            // The inverse must name this relationship back and point at this entity, so each pair
            // is checked from both sides.
            if (inverse < 0 ||
                destination->m_relationships[inverse].inverseName != relationship.name ||
                destination->m_relationships[inverse].destinationName != entity->m_name)
                throw std::logic_error("Relationship without a matching inverse: " + where);
            relationship.destination = destination;
            relationship.inverseIndex = inverse;
            // Both sides share one join table, named after the side that sorts first.
            const QString self = entity->m_name + u'_' + relationship.name;
            const QString other = destination->m_name + u'_' + relationship.inverseName;
            // For Album.tracks with inverse Track.album: self is "Album_tracks" and other is
            // "Track_album", so the Album side owns the first column. From the Track side the two
            // strings swap and the comparison is false, so both sides land on the table
            // "Album_tracks".
            relationship.ownsFirstColumn = self <= other;
            relationship.joinTable = relationship.ownsFirstColumn ? self : other;
        }
    }
    // Set only after every relationship passed; a throw above leaves the model unfinalized.
    m_finalized = true;
}

const EntityDescription* ManagedObjectModel::entity(const QString& name) const {
    for (const auto& entity : m_entities) {
        if (entity->name() == name)
            return entity.get();
    }
    return nullptr;
}

const ManagedObjectModel::Migration* ManagedObjectModel::migration(int fromVersion) const {
    const auto it = m_migrations.find(fromVersion);
    return it == m_migrations.end() ? nullptr : &it->second;
}

} // namespace brax
