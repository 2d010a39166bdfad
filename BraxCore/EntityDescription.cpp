// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntityDescription.h"

#include "ManagedObject.h"

#include <QDateTime>

#include <limits>
#include <stdexcept>

namespace brax {
namespace {

// Marked noreturn so that normalized() can end on a call to it without a return statement.
[[noreturn]] void throwUnconvertible(const AttributeDescription& attribute, const QVariant& value) {
    throw std::invalid_argument(
        QStringLiteral("The value %1 (%2) does not fit the attribute '%3'")
            .arg(value.toString(), QString::fromUtf8(value.typeName()), attribute.name)
            .toStdString());
}

// A null string, an invalid date, a null byte array and nullptr all count as no value; an empty
// but non-null string is a value.
bool holdsNoValue(const QVariant& value) {
    if (!value.isValid())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::Nullptr:
        return true;
    default:
        return false;
    }
}

// Both bounds are inclusive; a value that toLongLong() cannot convert also throws, e.g. 40000 for
// Integer16 or "abc" for any integer type.
qint64 integerIn(const AttributeDescription& attribute, const QVariant& value, qint64 low,
                 qint64 high) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < low || number > high)
        throwUnconvertible(attribute, value);
    return number;
}

} // namespace

QVariant AttributeDescription::normalized(const QVariant& value) const {
    if (holdsNoValue(value))
        return {};
    switch (type) {
    case AttributeType::Boolean:
        if (value.metaType().id() == QMetaType::Bool)
            return value;
        // Non-bool values must convert to an integer and any non-zero one is true: "2" gives true,
        // "yes" throws.
        return QVariant(integerIn(*this, value, std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max()) != 0);
    case AttributeType::Integer16:
        return QVariant(static_cast<int>(integerIn(*this, value, -32768, 32767)));
    case AttributeType::Integer32:
        return QVariant(static_cast<int>(integerIn(*this, value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max())));
    case AttributeType::Integer64:
        return QVariant(integerIn(*this, value, std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max()));
    case AttributeType::Double: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            throwUnconvertible(*this, value);
        return QVariant(number);
    }
    case AttributeType::String:
        if (value.metaType().id() == QMetaType::QString)
            return value;
        if (!value.canConvert<QString>())
            throwUnconvertible(*this, value);
        return QVariant(value.toString());
    case AttributeType::Date:
        // Only a QDateTime is accepted, and it is kept in UTC so every stored date has the same
        // time spec.
        if (value.metaType().id() != QMetaType::QDateTime)
            throwUnconvertible(*this, value);
        return QVariant(value.toDateTime().toUTC());
    case AttributeType::Binary:
        // Binary takes only a QByteArray, with no conversion.
        if (value.metaType().id() != QMetaType::QByteArray)
            throwUnconvertible(*this, value);
        return value;
    }
    // Reached only for a type value outside the enumerators.
    throwUnconvertible(*this, value);
}

// Expects an already normalized value: booleans become 1 or 0, every integer width widens to
// qint64, and a date becomes milliseconds since the epoch (1970-01-01T00:00:01Z gives 1000).
QVariant AttributeDescription::toStorage(const QVariant& value) const {
    if (!value.isValid())
        return {};
    switch (type) {
    case AttributeType::Boolean:
        return QVariant(qint64(value.toBool() ? 1 : 0));
    case AttributeType::Integer16:
    case AttributeType::Integer32:
    case AttributeType::Integer64:
        return QVariant(value.toLongLong());
    case AttributeType::Double:
        return QVariant(value.toDouble());
    case AttributeType::String:
        return QVariant(value.toString());
    case AttributeType::Date:
        return QVariant(value.toDateTime().toMSecsSinceEpoch());
    case AttributeType::Binary:
        return QVariant(value.toByteArray());
    }
    return {};
}

QVariant AttributeDescription::fromStorage(const QVariant& stored) const {
    if (!stored.isValid())
        return {};
    switch (type) {
    case AttributeType::Boolean:
        return QVariant(stored.toLongLong() != 0);
    case AttributeType::Integer16:
    case AttributeType::Integer32:
        // Integer16 and Integer32 both come back as int, the type normalized() gives them.
        return QVariant(static_cast<int>(stored.toLongLong()));
    case AttributeType::Integer64:
        return QVariant(stored.toLongLong());
    case AttributeType::Double:
        return QVariant(stored.toDouble());
    case AttributeType::String:
        return QVariant(stored.toString());
    case AttributeType::Date:
        // Read back in UTC, so a stored date equals its normalized form.
        return QVariant(QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC));
    case AttributeType::Binary:
        return QVariant(stored.toByteArray());
    }
    return {};
}

// A child starts with copies of its parent's attributes and their indices, so inherited attributes
// come first and keep the parent's positions.
EntityDescription::EntityDescription(QString name, int index, const EntityDescription* parent)
    : m_name(std::move(name))
    , m_index(index)
    , m_parent(parent) {
    if (parent) {
        m_attributes = parent->m_attributes;
        m_attributeIndex = parent->m_attributeIndex;
    }
}

bool EntityDescription::isKindOf(const EntityDescription& ancestor) const {
    // Starts at this entity itself, so every entity is a kind of itself.
    for (const EntityDescription* entity = this; entity; entity = entity->m_parent) {
        if (entity == &ancestor)
            return true;
    }
    return false;
}

// Collects depth first, this entity before its sub-entities and each child's subtree in the order
// the children were added.
std::vector<const EntityDescription*> EntityDescription::concreteEntities() const {
    std::vector<const EntityDescription*> result;
    if (!m_abstract)
        result.push_back(this);
    for (const EntityDescription* child : m_children) {
        const auto below = child->concreteEntities();
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

EntityDescription& EntityDescription::setAbstract(bool abstract) {
    m_abstract = abstract;
    return *this;
}

EntityDescription& EntityDescription::addAttribute(const QString& name, AttributeType type,
                                                   const QVariant& defaultValue, bool indexed) {
    // Children copied the attribute list when they were made, so an attribute added to the parent
    // later would be missing from them.
    if (!m_children.empty())
        throw std::logic_error("Attributes must be added before sub-entities: " +
                               name.toStdString());
    // Attributes and relationships share one namespace, and because the index includes inherited
    // names, a child cannot reuse a parent's attribute name; names starting with an underscore are
    // refused.
    if (name.isEmpty() || name.startsWith(u'_') || m_attributeIndex.contains(name) ||
        m_relationshipIndex.contains(name))
        throw std::logic_error("Invalid or duplicate attribute name: " + name.toStdString());
    AttributeDescription attribute;
    attribute.name = name;
    attribute.type = type;
    attribute.indexed = indexed;
    // The default is normalized here, so a default that does not fit the type throws while the
    // model is built rather than on insert.
    attribute.defaultValue = attribute.normalized(defaultValue);
    // The index is the attribute's position, taken before the push, matching attributeIndex().
    m_attributeIndex.insert(name, static_cast<int>(m_attributes.size()));
    m_attributes.push_back(std::move(attribute));
    return *this;
}

EntityDescription& EntityDescription::addToManyRelationship(const QString& name,
                                                            const QString& destination,
                                                            const QString& inverse) {
    if (name.isEmpty() || name.startsWith(u'_') || m_attributeIndex.contains(name) ||
        m_relationshipIndex.contains(name))
        throw std::logic_error("Invalid or duplicate relationship name: " + name.toStdString());
    // The relationship's position, recorded before the push, the same way as for attributes.
    m_relationshipIndex.insert(name, static_cast<int>(m_relationships.size()));
    RelationshipDescription relationship;
    relationship.name = name;
    relationship.destinationName = destination;
    relationship.inverseName = inverse;
    m_relationships.push_back(std::move(relationship));
    return *this;
}

std::unique_ptr<ManagedObject> EntityDescription::makeObject() const {
    // Without setClass(), objects are plain ManagedObject instances.
    return m_factory ? m_factory() : std::make_unique<ManagedObject>();
}

} // namespace brax
