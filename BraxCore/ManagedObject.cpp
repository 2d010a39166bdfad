// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManagedObject.h"

#include "Log.h"
#include "ManagedObjectContext.h"
#include "PersistenceError.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brax {
namespace {

// Two null (invalid) variants count as equal. A null and a set value never do, whatever QVariant's
// own operator== would answer.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || a == b;
}

// Compares the two lists as multisets, ignoring order: {a,b} against {b,a} gives true. The vectors
// are taken by value so that sorting leaves the callers' lists untouched.
bool sameObjects(std::vector<ManagedObject*> a, std::vector<ManagedObject*> b) {
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool contains(const std::vector<ManagedObject*>& objects, const ManagedObject* object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Relationship contents travel as a QList<ManagedObject*> variant in old-value records, undo
// entries and notifications.
QVariant listValue(const std::vector<ManagedObject*>& objects) {
    return QVariant::fromValue(QList<ManagedObject*>(objects.begin(), objects.end()));
}

} // namespace

ManagedObject::ManagedObject() = default;

ManagedObject::~ManagedObject() = default;

ManagedObjectContext* ManagedObject::managedObjectContext() const {
    // Once a deletion is saved or an insertion undone, both flags are false. The object then
    // answers null, although m_context still points at the context.
    return (m_registered || m_persisted) ? m_context : nullptr;
}

bool ManagedObject::isUpdated() const {
    // Unsaved changes count only for a saved object that is still registered; new and deleted
    // objects are reported by isInserted and isDeleted instead.
    return m_registered && m_persisted && hasPersistentChanges();
}

int ManagedObject::checkedAttribute(const QString& key) const {
    const int index = m_entity->attributeIndex(key);
    if (index < 0)
        throw std::invalid_argument(QStringLiteral("The entity %1 has no attribute '%2'")
                                        .arg(m_entity->name(), key)
                                        .toStdString());
    return index;
}

int ManagedObject::checkedRelationship(const QString& key) const {
    const int index = m_entity->relationshipIndex(key);
    if (index < 0)
        throw std::invalid_argument(QStringLiteral("The entity %1 has no relationship '%2'")
                                        .arg(m_entity->name(), key)
                                        .toStdString());
    return index;
}

QVariant ManagedObject::value(const QString& key) const {
    return m_values[checkedAttribute(key)];
}

void ManagedObject::setValue(const QString& key, const QVariant& value) {
    setValue(checkedAttribute(key), value);
}

void ManagedObject::setValue(int attributeIndex, const QVariant& value) {
    // Normalizes first. A value that converts to the one already stored is no change: it makes no
    // undo entry, no dirty mark and no notification.
    QVariant normalized = m_entity->attributes()[attributeIndex].normalized(value);
    if (sameValue(m_values[attributeIndex], normalized))
        return;
    // The order matters. willChange records the old value, registers undo and marks the object
    // dirty, and keepCommittedValues copies the saved values. Both must happen before m_values is
    // overwritten.
    if (isTracked())
        m_context->willChange(*this, attributeIndex, m_values[attributeIndex]);
    keepCommittedValues();
    QVariant old = std::exchange(m_values[attributeIndex], std::move(normalized));
    // Keeps the context's index of pending objects by value in step. Objects that are not in that
    // index skip it.
    if (m_inPendingIndex)
        m_context->valueChanged(*this, attributeIndex, old);
}

void ManagedObject::setPrimitiveValue(const QString& key, const QVariant& value) {
    const int index = checkedAttribute(key);
    // Even untracked, the saved values are copied first, so committedValue still gives the stored
    // value when save works out which columns changed.
    keepCommittedValues();
    QVariant old = std::exchange(m_values[index], m_entity->attributes()[index].normalized(value));
    if (m_inPendingIndex)
        m_context->valueChanged(*this, index, old);
}

bool ManagedObject::isTracked() const {
    return m_context && m_registered;
}

// Each relationship is loaded once. Only a saved object in a context asks the store; for others
// the list stays as it is and is just marked loaded.
void ManagedObject::ensureLoaded(int relationship) const {
    if (m_related[relationship].loaded)
        return;
    if (m_context && m_persisted)
        m_context->loadRelationship(*this, relationship);
    m_related[relationship].loaded = true;
}

std::vector<ManagedObject*> ManagedObject::relatedObjects(const QString& key) const {
    const int relationship = checkedRelationship(key);
    ensureLoaded(relationship);
    return m_related[relationship].current;
}

void ManagedObject::addRelatedObject(const QString& key, ManagedObject* object) {
    changeRelated(checkedRelationship(key), object, true);
}

void ManagedObject::removeRelatedObject(const QString& key, ManagedObject* object) {
    changeRelated(checkedRelationship(key), object, false);
}

void ManagedObject::changeRelated(int relationship, ManagedObject* object, bool add) {
    const RelationshipDescription& description = m_entity->relationships()[relationship];
    // Both objects must be registered in the same context, and the object must be of the
    // relationship's destination entity or one of its subentities; otherwise this throws.
    if (!object || object->m_context != m_context || !object->m_registered || !m_registered ||
        !object->entity().isKindOf(*description.destination))
        throw std::invalid_argument(QStringLiteral("Cannot relate this object through %1.%2")
                                        .arg(m_entity->name(), description.name)
                                        .toStdString());
    ensureLoaded(relationship);
    std::vector<ManagedObject*> objects = m_related[relationship].current;
    // Adding an object that is already present, or removing one that is absent, does nothing.
    if (contains(objects, object) == add)
        return;
    if (add)
        objects.push_back(object);
    else
        objects.erase(std::find(objects.begin(), objects.end(), object));
    setRelated(relationship, objects);
}

// Replaces the whole list, then mirrors the change on the inverse relationship of each object
// gained or lost. Example: A's list changes from {B} to {C}. B's inverse list drops A and C's
// gains A, and each of those calls finds A's side already done.
void ManagedObject::setRelated(int relationship, const std::vector<ManagedObject*>& objects) {
    ensureLoaded(relationship);
    const std::vector<ManagedObject*> old = m_related[relationship].current;
    if (old == objects)
        return;
    if (isTracked())
        m_context->willChange(*this, static_cast<int>(m_entity->attributes().size()) + relationship,
                              listValue(old));
    m_related[relationship].current = objects;

    // Keep the inverse side in step; its own update finds this side already done and stops.
    const int inverse = m_entity->relationships()[relationship].inverseIndex;
    for (ManagedObject* other : old) {
        if (contains(objects, other))
            continue;
        other->ensureLoaded(inverse);
        std::vector<ManagedObject*> theirs = other->m_related[inverse].current;
        std::erase(theirs, this);
        other->setRelated(inverse, theirs);
    }
    for (ManagedObject* other : objects) {
        if (contains(old, other))
            continue;
        other->ensureLoaded(inverse);
        std::vector<ManagedObject*> theirs = other->m_related[inverse].current;
        if (!contains(theirs, this)) {
            theirs.push_back(this);
            other->setRelated(inverse, theirs);
        }
    }
}

// Slots are numbered attributes first, then relationships. A relationship slot gives its current
// list as a variant.
QVariant ManagedObject::slotValue(int slot) const {
    const int attributes = static_cast<int>(m_entity->attributes().size());
    if (slot < attributes)
        return m_values[slot];
    return listValue(m_related[slot - attributes].current);
}

// Attributes are compared with their saved values. Relationships are compared only when loaded,
// since an unloaded one cannot have been changed.
bool ManagedObject::hasPersistentChanges() const {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (!sameValue(m_values[i], committedValue(i)))
            return true;
    }
    for (const Related& related : m_related) {
        if (related.loaded && !sameObjects(related.current, related.committed))
            return true;
    }
    return false;
}

// While the notification is being posted, the old values it carries are the answer. Otherwise the
// object's record counts only if it belongs to the context's current event generation.
QVariantHash ManagedObject::changedValuesForCurrentEvent() const {
    if (!m_context)
        return {};
    if (const QVariantHash* posted = m_context->oldValuesBeingPosted(*this))
        return *posted;
    QVariantHash old;
    if (m_eventGeneration != m_context->m_eventGeneration)
        return old;
    const auto& attributes = m_entity->attributes();
    const int attributeCount = static_cast<int>(attributes.size());
    for (const auto& [slot, value] : m_eventOldValues) {
        const QVariant current = slotValue(slot);
        if (slot < attributeCount) {
            // A slot whose value is back to its old one is left out. Setting and restoring an
            // attribute within one event therefore reports nothing.
            if (!sameValue(current, value))
                old.insert(attributes[slot].name, value);
        } else {
            const auto list = value.value<QList<ManagedObject*>>();
            if (!sameObjects({list.begin(), list.end()}, m_related[slot - attributeCount].current))
                old.insert(m_entity->relationships()[slot - attributeCount].name, value);
        }
    }
    return old;
}

// An object without a context has nothing to save. Committing the editors and saving run together
// on the context through performAndWait.
void ManagedObject::save() {
    ManagedObjectContext* context = managedObjectContext();
    if (!context)
        return;
    context->performAndWait([context] {
        // If any editor fails to commit, nothing is saved: the failure is logged and thrown out of
        // the block.
        if (!context->commitEditing()) {
            const QString message = QStringLiteral("Unable to commit editing before saving");
            BRAX_LOG_ERROR(logCategory("Mirror")).noquote() << message;
            throw ManagedContextError(ManagedContextError::Code::commitEdittingError, message);
        }
        if (context->hasChanges())
            context->save();
    });
}

} // namespace brax
