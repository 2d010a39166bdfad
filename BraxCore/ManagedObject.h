// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/EntityDescription.h>

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <atomic>
#include <utility>
#include <vector>

namespace brax {

class ManagedObjectContext;

// The name of an attribute that remembers where it was last found among an entity's
// attributes, for the getters and setters of entity classes that read the same attribute of
// many objects: the place is checked against the name on each use instead of looking the name
// up. Safe to share between threads.
class AttributeKey {
public:
    explicit AttributeKey(QString name)
        : m_name(std::move(name)) {}
    AttributeKey(const AttributeKey&) = delete;
    AttributeKey& operator=(const AttributeKey&) = delete;

    const QString& name() const { return m_name; }

private:
    friend class ManagedObject;

    QString m_name;
    mutable std::atomic<int> m_lastIndex{-1};
};

// An object of the object graph: one row of its entity's table, owned by the context that
// fetched or inserted it. Entities' classes derive from it and give its attributes typed
// getters and setters over value() and setValue().
//
// Setting an attribute through setValue() (or changing a relationship) is tracked: the object
// becomes updated, the change can be undone, and the context's objects-did-change notification
// reports it with the old value. Objects live as long as their context, deleted ones included,
// so pointers held elsewhere stay valid; a deleted object answers no context.
class ManagedObject {
public:
    // Objects are made by their context (ManagedObjectContext::insertNewObject, fetches); an
    // object made directly belongs to no entity and cannot be used.
    ManagedObject();
    virtual ~ManagedObject();
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    const EntityDescription& entity() const { return *m_entity; }
    // The owning context; null once the object's deletion is saved or its insertion undone.
    ManagedObjectContext* managedObjectContext() const;
    // Unique among the objects of one store, stable for the object's life.
    qint64 objectID() const { return m_id; }

    // Inserted and not yet saved.
    bool isInserted() const { return m_registered && !m_persisted; }
    // Saved before, with unsaved changes of its attributes or relationships.
    bool isUpdated() const;
    // Deleted, deletion not yet saved.
    bool isDeleted() const { return !m_registered && m_persisted; }
    bool hasChanges() const { return isInserted() || isDeleted() || isUpdated(); }

    // The value of an attribute (null: no value). Throws std::invalid_argument for an unknown key.
    QVariant value(const QString& key) const;
    QVariant value(int attributeIndex) const { return m_values[attributeIndex]; }
    // Valid until the attribute changes.
    const QVariant& value(const AttributeKey& key) const { return m_values[attributeIndex(key)]; }
    // Sets an attribute, tracked and undoable. The value is converted to the attribute's type;
    // throws std::invalid_argument for an unknown key or a value that does not fit.
    void setValue(const QString& key, const QVariant& value);
    void setValue(int attributeIndex, const QVariant& value);
    void setValue(const AttributeKey& key, const QVariant& value) {
        setValue(attributeIndex(key), value);
    }
    // Reads and writes a value without change tracking, undo or notification (for set-up such as
    // awakeFromInsert). On a saved object such a change alone does not make it updated, so it is
    // written only together with a tracked change.
    QVariant primitiveValue(int attributeIndex) const { return m_values[attributeIndex]; }
    void setPrimitiveValue(const QString& key, const QVariant& value);

    // The objects of a to-many relationship (loaded from the store on first use).
    std::vector<ManagedObject*> relatedObjects(const QString& key) const;
    // Adds or removes one object of a to-many relationship; the inverse follows.
    void addRelatedObject(const QString& key, ManagedObject* object);
    void removeRelatedObject(const QString& key, ManagedObject* object);

    // Key -> value before the changes of the current event (since the context last processed
    // its pending changes). While the objects-did-change notification is delivered, the old
    // values of the event it reports.
    QVariantHash changedValuesForCurrentEvent() const;

    // Saves the owning context, if any: commits its pending edits (else throws
    // ManagedContextError::commitEdittingError) and saves it when it has changes.
    void save();

protected:
    // Called once, when the object is first inserted into its context.
    virtual void awakeFromInsert() {}

private:
    friend class ManagedObjectContext;

    struct Related {
        std::vector<ManagedObject*> current;
        std::vector<ManagedObject*> committed;
        bool loaded = false;
    };

    int checkedAttribute(const QString& key) const;
    // The index of the key's attribute; throws std::invalid_argument for an unknown one.
    int attributeIndex(const AttributeKey& key) const {
        const int last = key.m_lastIndex.load(std::memory_order_relaxed);
        const auto& attributes = m_entity->attributes();
        if (last >= 0 && static_cast<std::size_t>(last) < attributes.size() &&
            attributes[static_cast<std::size_t>(last)].name == key.m_name)
            return last;
        const int index = checkedAttribute(key.m_name);
        key.m_lastIndex.store(index, std::memory_order_relaxed);
        return index;
    }
    int checkedRelationship(const QString& key) const;
    void ensureLoaded(int relationship) const;
    void setRelated(int relationship, const std::vector<ManagedObject*>& objects);
    void changeRelated(int relationship, ManagedObject* object, bool add);
    bool isTracked() const;
    bool hasPersistentChanges() const;
    QVariant slotValue(int slot) const;
    // The saved value of an attribute of a saved object.
    const QVariant& committedValue(std::size_t attribute) const {
        return m_committed.empty() ? m_values[attribute] : m_committed[attribute];
    }
    // Called before an attribute changes: a saved object keeps its saved values apart from then
    // on (until it is saved again).
    void keepCommittedValues() {
        if (m_persisted && m_committed.empty())
            m_committed = m_values;
    }

    const EntityDescription* m_entity = nullptr;
    ManagedObjectContext* m_context = nullptr;
    qint64 m_id = 0;
    std::vector<QVariant> m_values;
    // The saved values once they differ from m_values; empty while they are m_values (most
    // objects are only read, and sharing spares a copy of every value).
    std::vector<QVariant> m_committed;
    mutable std::vector<Related> m_related;
    bool m_registered = false;
    bool m_persisted = false;
    bool m_dirty = false;
    bool m_inPendingIndex = false;
    // The event this object's change record belongs to, and that record.
    quint64 m_eventGeneration = 0;
    bool m_registeredAtEventStart = false;
    std::vector<std::pair<int, QVariant>> m_eventOldValues;
};

} // namespace brax

Q_DECLARE_METATYPE(brax::ManagedObject*)
