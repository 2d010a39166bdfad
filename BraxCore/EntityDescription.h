// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace brax {

class ManagedObject;

// The value types an attribute can hold, with the C++ type its values have in memory.
enum class AttributeType {
    Boolean,   // bool
    Integer16, // int, -32768..32767
    Integer32, // int
    Integer64, // qint64
    Double,    // double
    String,    // QString
    Date,      // QDateTime in UTC, millisecond precision
    Binary,    // QByteArray
};

// One stored attribute of an entity. Every attribute may hold no value (a null QVariant).
struct AttributeDescription {
    QString name;
    AttributeType type = AttributeType::String;
    // The value of a newly inserted object; null for none.
    QVariant defaultValue;
    // Lookups by this attribute are served by a database index.
    bool indexed = false;

    // `value` converted to this attribute's in-memory type; null stays null. Throws
    // std::invalid_argument when it cannot be converted or does not fit (a programming error).
    QVariant normalized(const QVariant& value) const;
    // The database form of a normalized value: qint64, double, QString, QByteArray or null.
    QVariant toStorage(const QVariant& value) const;
    // The in-memory value of a database value.
    QVariant fromStorage(const QVariant& stored) const;
};

// A to-many relationship whose inverse is a to-many relationship too (the only kind the model
// supports). The links are stored in a join table; deleting either object removes its links.
struct RelationshipDescription {
    QString name;
    QString destinationName;
    QString inverseName;

    // Resolved by ManagedObjectModel::finalize().
    const class EntityDescription* destination = nullptr;
    int inverseIndex = -1;
    // The join table and whether this side's objects fill its first column.
    QString joinTable;
    bool ownsFirstColumn = false;
};

// The description of one entity: its name, place in the entity hierarchy, attributes (inherited
// ones first, in declaration order), relationships and the C++ class its objects are made of.
// Built through ManagedObjectModel::addEntity; a parent is complete before a child is added.
class EntityDescription {
public:
    using Factory = std::function<std::unique_ptr<ManagedObject>()>;

    EntityDescription(QString name, int index, const EntityDescription* parent);

    QString name() const { return m_name; }
    // Position in the model, stable for the model's life.
    int index() const { return m_index; }
    bool isAbstract() const { return m_abstract; }
    const EntityDescription* superentity() const { return m_parent; }
    const std::vector<const EntityDescription*>& subentities() const { return m_children; }
    // True for this entity and every entity derived from it.
    bool isKindOf(const EntityDescription& ancestor) const;
    // This entity (unless abstract) and every concrete entity below it.
    std::vector<const EntityDescription*> concreteEntities() const;

    const std::vector<AttributeDescription>& attributes() const { return m_attributes; }
    // The attribute's index in attributes(), or -1.
    int attributeIndex(const QString& name) const { return m_attributeIndex.value(name, -1); }
    const std::vector<RelationshipDescription>& relationships() const { return m_relationships; }
    int relationshipIndex(const QString& name) const { return m_relationshipIndex.value(name, -1); }

    EntityDescription& setAbstract(bool abstract);
    EntityDescription& addAttribute(const QString& name, AttributeType type,
                                    const QVariant& defaultValue = {}, bool indexed = false);
    EntityDescription& addToManyRelationship(const QString& name, const QString& destination,
                                             const QString& inverse);
    // Objects of this entity are made as T (derived from ManagedObject).
    template <class T>
    EntityDescription& setClass() {
        m_factory = [] { return std::unique_ptr<ManagedObject>(new T()); };
        return *this;
    }
    std::unique_ptr<ManagedObject> makeObject() const;

private:
    friend class ManagedObjectModel;

    QString m_name;
    int m_index;
    bool m_abstract = false;
    const EntityDescription* m_parent;
    std::vector<const EntityDescription*> m_children;
    std::vector<AttributeDescription> m_attributes;
    QHash<QString, int> m_attributeIndex;
    std::vector<RelationshipDescription> m_relationships;
    QHash<QString, int> m_relationshipIndex;
    Factory m_factory;
};

} // namespace brax
