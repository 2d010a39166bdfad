// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManagedObjectContext.h"

#include "NotificationCenter.h"
#include "PersistenceError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace brax {

// The name under which processPendingChanges posts an ObjectsDidChange to the default
// NotificationCenter, with this context as the sender.
const QString ManagedObjectContext::objectsDidChangeNotification =
    QStringLiteral("ManagedObjectContext.ObjectsDidChange");

namespace {

// Wraps a key in double quotes, the SQL form of an identifier, for the ORDER BY clause that fetch
// builds.
QString quoted(const QString& identifier) {
    return u'"' + identifier + u'"';
}

// The same rule as in ManagedObject: two nulls are equal, and a null and a set value never are.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || a == b;
}

} // namespace

// m_queue is a plain QObject that serves only as the target of queued calls; the thread it lives
// on is the context's thread. m_alive is shared with queued lambdas so they can tell whether the
// context still exists when they run.
ManagedObjectContext::ManagedObjectContext(std::shared_ptr<SqliteStore> store)
    : m_store(std::move(store))
    , m_queue(new QObject)
    , m_alive(std::make_shared<bool>(true)) {
    // The context belongs to the main thread even when it is made on another one.
    if (auto* application = QCoreApplication::instance())
        m_queue->moveToThread(application->thread());
    // There is one Pending record and one cached table read per entity, both indexed by the
    // entity's index.
    m_pending.resize(m_store->model().entities().size());
    m_loadedTables.resize(m_store->model().entities().size());
    // New ids start above the largest id in the store. save checks again inside its write
    // transaction.
    m_nextId = m_store->maximumObjectId() + 1;
}

ManagedObjectContext::~ManagedObjectContext() {
    // Dropping m_alive makes any processing or perform block already queued do nothing when it
    // runs. The undo manager goes next because its actions capture this context.
    m_alive.reset();
    m_undoManager.reset();
    // A QObject may be deleted directly only on its own thread; from any other thread the deletion
    // is left to its event loop.
    if (m_queue->thread() == QThread::currentThread())
        delete m_queue;
    else
        m_queue->deleteLater();
}

const ManagedObjectModel& ManagedObjectContext::model() const {
    return m_store->model();
}

QString ManagedObjectContext::storeFilePath() const {
    return m_store->filePath();
}

void ManagedObjectContext::closeStore() {
    m_store->close();
}

const EntityDescription& ManagedObjectContext::entityNamed(const QString& name) const {
    const EntityDescription* entity = model().entity(name);
    if (!entity)
        throw PersistenceError(
            QStringLiteral("The model %1 has no entity named %2").arg(model().name(), name));
    return *entity;
}

ManagedObject* ManagedObjectContext::insertNewObject(const QString& entityName) {
    const EntityDescription* entity = model().entity(entityName);
    if (!entity || entity->isAbstract())
        throw std::invalid_argument(QStringLiteral("No concrete entity named %1 in the model %2")
                                        .arg(entityName, model().name())
                                        .toStdString());
    // The object comes from the entity's factory with default values. All relationships start
    // empty and marked loaded, so the store is never asked for links that a new object cannot
    // have.
    std::unique_ptr<ManagedObject> object = entity->makeObject();
    object->m_entity = entity;
    object->m_context = this;
    // Ids are handed out here, before any save. save moves the object to a higher id if another
    // connection has used this one in the meantime.
    object->m_id = m_nextId++;
    for (const AttributeDescription& attribute : entity->attributes())
        object->m_values.push_back(attribute.defaultValue);
    object->m_related.resize(entity->relationships().size());
    for (auto& related : object->m_related)
        related.loaded = true;

    ManagedObject* inserted = object.get();
    m_objects.emplace(inserted->m_id, std::move(object));
    // touch runs before m_registered is set, so the event records the object as unregistered at
    // its start and processPendingChanges reports it as inserted.
    touch(*inserted);
    inserted->m_registered = true;
    m_pending[entity->index()].inserted.insert(inserted);
    indexPending(*inserted, true);
    // Undoing the insertion deletes the object, and deleteObject registers reinsertion in turn.
    registerUndo([this, inserted] { deleteObject(inserted); });
    // Runs last, once the object is registered, so setValue calls made in it are tracked.
    inserted->awakeFromInsert();
    return inserted;
}

// Does nothing for null objects, objects of another context and objects already deleted.
// Relationships are emptied first, while the object is still registered, so each inverse side
// drops it and those changes get undo entries.
void ManagedObjectContext::deleteObject(ManagedObject* object) {
    if (!object || object->m_context != this || !object->m_registered)
        return;
    for (std::size_t i = 0; i < object->m_related.size(); ++i)
        object->setRelated(static_cast<int>(i), {});
    touch(*object);
    object->m_registered = false;
    Pending& pending = m_pending[object->entity().index()];
    // A saved object waits in the deleted set until save removes its row. An unsaved one only
    // leaves the pending inserts and the value index, since the store holds nothing for it. Either
    // way it stays in m_objects.
    if (object->m_persisted) {
        pending.deleted.insert(object);
    } else {
        pending.inserted.erase(object);
        indexPending(*object, false);
    }
    registerUndo([this, object] { reinsertObject(object); });
}

// The inverse of deleteObject. The relationships that deleteObject emptied come back through their
// own undo entries, which willChange recorded.
void ManagedObjectContext::reinsertObject(ManagedObject* object) {
    if (object->m_registered)
        return;
    touch(*object);
    object->m_registered = true;
    Pending& pending = m_pending[object->entity().index()];
    if (object->m_persisted) {
        pending.deleted.erase(object);
    } else {
        pending.inserted.insert(object);
        indexPending(*object, true);
    }
    registerUndo([this, object] { deleteObject(object); });
}

// Only the first touch of an object in an event does anything. It stamps the current generation,
// records whether the object was registered at that point, clears the old record and schedules
// processing, so the first state and first old values are the ones kept.
void ManagedObjectContext::touch(ManagedObject& object) {
    if (object.m_eventGeneration == m_eventGeneration)
        return;
    object.m_eventGeneration = m_eventGeneration;
    object.m_registeredAtEventStart = object.m_registered;
    object.m_eventOldValues.clear();
    m_touched.push_back(&object);
    scheduleProcessing();
}

// Only the first old value of a slot in an event is recorded: a change a→b→c reports a.
void ManagedObjectContext::willChange(ManagedObject& object, int slot, const QVariant& oldValue) {
    touch(object);
    const bool recorded =
        std::any_of(object.m_eventOldValues.begin(), object.m_eventOldValues.end(),
                    [slot](const auto& entry) { return entry.first == slot; });
    if (!recorded)
        object.m_eventOldValues.emplace_back(slot, oldValue);
    // A saved object joins the dirty set once. Unsaved objects are already pending as inserts.
    if (object.m_persisted && !object.m_dirty) {
        object.m_dirty = true;
        m_pending[object.entity().index()].dirty.insert(&object);
        indexPending(object, true);
    }
    const int attributes = static_cast<int>(object.entity().attributes().size());
    ManagedObject* target = &object;
    if (slot < attributes) {
        // The undo entry captures the old value. Running it calls setValue, which records its own
        // undo entry, and that gives redo.
        registerUndo([target, slot, oldValue] { target->setValue(slot, oldValue); });
    } else {
        const auto list = oldValue.value<QList<ManagedObject*>>();
        registerUndo([target, relationship = slot - attributes,
                      objects = std::vector<ManagedObject*>(list.begin(), list.end())] {
            target->setRelated(relationship, objects);
        });
    }
}

// Indexes only attributes that are marked indexed, of String type and holding a value, keyed by
// their string form. fetch uses the index to find pending objects with a required value without
// scanning every pending object.
void ManagedObjectContext::indexPending(ManagedObject& object, bool add) {
    const auto& attributes = object.entity().attributes();
    Pending& pending = m_pending[object.entity().index()];
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (!attributes[i].indexed || attributes[i].type != AttributeType::String ||
            !object.m_values[i].isValid())
            continue;
        auto& byValue = pending.byValue[static_cast<int>(i)];
        const QString key = object.m_values[i].toString();
        if (add) {
            byValue[key].insert(&object);
        } else if (auto it = byValue.find(key); it != byValue.end()) {
            it->erase(&object);
            if (it->empty())
                byValue.erase(it);
        }
    }
    // This flag is what lets setValue and setPrimitiveValue tell valueChanged to move the object
    // between buckets.
    object.m_inPendingIndex = add;
}

// Moves the object from the bucket of its old string to that of its new one, dropping any bucket
// that empties.
void ManagedObjectContext::valueChanged(ManagedObject& object, int attribute,
                                        const QVariant& oldValue) {
    const AttributeDescription& description = object.entity().attributes()[attribute];
    if (!description.indexed || description.type != AttributeType::String)
        return;
    auto& byValue = m_pending[object.entity().index()].byValue[attribute];
    if (oldValue.isValid()) {
        if (auto it = byValue.find(oldValue.toString()); it != byValue.end()) {
            it->erase(&object);
            if (it->empty())
                byValue.erase(it);
        }
    }
    if (object.m_values[attribute].isValid())
        byValue[object.m_values[attribute].toString()].insert(&object);
}

// Returns the index bucket for the first equality in the predicate that can use the index. The
// result is null when none applies, and the caller then scans every pending object. A shared empty
// set means no pending object holds that value.
const std::unordered_set<ManagedObject*>*
ManagedObjectContext::pendingWithValue(const EntityDescription& table,
                                       const Predicate& predicate) const {
    static const std::unordered_set<ManagedObject*> none;
    for (const auto& [key, value] : predicate.requiredEqualities()) {
        const int index = table.attributeIndex(key);
        if (index < 0)
            continue;
        const AttributeDescription& attribute = table.attributes()[index];
        // The value is normalized the same way setValue normalizes stored values, so both map to
        // the same string key.
        const QVariant normalized = attribute.normalized(value);
        if (!attribute.indexed || attribute.type != AttributeType::String || !normalized.isValid())
            continue;
        const auto& indexes = m_pending[table.index()].byValue;
        const auto byValue = indexes.find(index);
        // No object has ever been indexed for this attribute, so no pending object can match.
        if (byValue == indexes.end())
            return &none;
        const auto bucket = byValue->second.find(normalized.toString());
        return bucket == byValue->second.end() ? &none : &*bucket;
    }
    return nullptr;
}

void ManagedObjectContext::registerUndo(std::function<void()> action) {
    // Without an undo manager, changes simply cannot be undone.
    if (m_undoManager)
        m_undoManager->registerUndo(std::move(action));
}

// At most one processing call is queued at a time. Every change made before it runs belongs to the
// same event.
void ManagedObjectContext::scheduleProcessing() {
    if (m_processingScheduled)
        return;
    m_processingScheduled = true;
    QMetaObject::invokeMethod(
        m_queue,
        [this, alive = std::weak_ptr<bool>(m_alive)] {
            // The context may be gone by the time the queue runs; the weak pointer tells.
            if (!alive.lock())
                return;
            m_processingScheduled = false;
            processPendingChanges();
        },
        Qt::QueuedConnection);
}

// Closes the current event by comparing each touched object's registered flag at the event's start
// with its flag now. Registered only now means inserted and only then means deleted. Registered at
// both times means updated, if old values remain. An object inserted and deleted within the same
// event falls in none of these.
void ManagedObjectContext::processPendingChanges() {
    std::vector<ManagedObject*> touched;
    touched.swap(m_touched);
    ObjectsDidChange info;
    for (ManagedObject* object : touched) {
        if (!object->m_registeredAtEventStart && object->m_registered) {
            info.inserted.push_back(object);
        } else if (object->m_registeredAtEventStart && !object->m_registered) {
            info.deleted.push_back(object);
        } else if (object->m_registered) {
            // m_posting is not set yet, so this reads the object's own record for the generation
            // that is ending.
            QVariantHash old = object->changedValuesForCurrentEvent();
            if (!old.isEmpty()) {
                info.updated.push_back(object);
                info.oldValues.emplace(object, std::move(old));
            }
        }
        // The event's record of old values is read no more: released, as most objects are not
        // changed again for a long time.
        object->m_eventOldValues = decltype(object->m_eventOldValues)();
    }
    // Changes made from here on (also by observers) belong to the next event.
    ++m_eventGeneration;
    // Groups all undo entries of the event into one undo step.
    if (m_undoManager)
        m_undoManager->endEventGroup();
    // When nothing remains to report, no notification is posted.
    if (info.inserted.empty() && info.updated.empty() && info.deleted.empty())
        return;

    // Remembers the outer pointer so that a nested post made while observers run restores it
    // afterwards. The catch restores it on an exception too.
    const ObjectsDidChange* previous = m_posting;
    m_posting = &info;
    try {
        NotificationCenter::defaultCenter().post(objectsDidChangeNotification, this,
                                                 std::any(info));
    } catch (...) {
        m_posting = previous;
        throw;
    }
    m_posting = previous;
}

// Lets changedValuesForCurrentEvent answer observers with the event being posted, although the
// generation has already moved on.
const QVariantHash* ManagedObjectContext::oldValuesBeingPosted(const ManagedObject& object) const {
    if (!m_posting)
        return nullptr;
    const auto it = m_posting->oldValues.find(&object);
    return it == m_posting->oldValues.end() ? nullptr : &it->second;
}

void ManagedObjectContext::moveToFreeId(ManagedObject& object) {
    // Extracting and reinserting the node re-keys the object without reallocating it, so pointers
    // to it stay valid.
    auto node = m_objects.extract(object.m_id);
    object.m_id = m_nextId++;
    node.key() = object.m_id;
    m_objects.insert(std::move(node));
}

ManagedObject* ManagedObjectContext::materialize(const EntityDescription& entity,
                                                 SqliteStore::Row&& row) {
    // Objects already in memory keep their values: unsaved changes win over the database.
    if (const auto it = m_objects.find(row.id); it != m_objects.end()) {
        // A saved object already in memory is returned as it is; the row's values are dropped.
        if (it->second->m_persisted)
            return it->second.get();
        // A row that another connection saved under the id of an object not saved here yet:
        // the object moves to an id above both.
        m_nextId = std::max(m_nextId, row.id + 1);
        moveToFreeId(*it->second);
    }
    std::unique_ptr<ManagedObject> object = entity.makeObject();
    object->m_entity = &entity;
    object->m_context = this;
    object->m_id = row.id;
    // Relationships start unloaded and are read when first used.
    object->m_values = std::move(row.values);
    object->m_related.resize(entity.relationships().size());
    object->m_registered = true;
    object->m_persisted = true;
    ManagedObject* result = object.get();
    m_objects.emplace(result->m_id, std::move(object));
    return result;
}

// Prefers a saved object already in memory; otherwise reads the row. If the store has no such row,
// an unsaved object with that id is returned, or null.
ManagedObject* ManagedObjectContext::objectFor(const EntityDescription& entity, qint64 id) {
    const auto it = m_objects.find(id);
    if (it != m_objects.end() && it->second->m_persisted)
        return it->second.get();
    ManagedObject* unsaved = it != m_objects.end() ? it->second.get() : nullptr;
    std::optional<SqliteStore::Row> row = m_store->selectById(entity, id);
    return row ? materialize(entity, std::move(*row)) : unsaved;
}

void ManagedObjectContext::loadRelationship(const ManagedObject& object, int relationship) {
    const RelationshipDescription& description = object.entity().relationships()[relationship];
    std::vector<ManagedObject*> stored;
    for (qint64 id : m_store->relatedIds(description, object.m_id)) {
        if (ManagedObject* related = objectFor(*description.destination, id))
            stored.push_back(related);
    }
    ManagedObject::Related& related = object.m_related[relationship];
    // committed keeps every stored link, including objects deleted here, so that save can remove
    // those links. current hides objects that are deleted in this context.
    related.committed = stored;
    std::erase_if(stored, [](const ManagedObject* o) { return !o->m_registered; });
    related.current = std::move(stored);
    related.loaded = true;
}

std::vector<ManagedObject*> ManagedObjectContext::storedObjects(const EntityDescription& table,
                                                                const FetchRequest& request,
                                                                const QString& order, int limit) {
    // A whole table in id order is answered from its last full read while nothing was
    // committed since, by this connection or another: the same rows are there, and the values
    // of rows in memory are never read again anyway. The version is taken before reading, so
    // that a commit during the read shows as a change.
    std::optional<LoadedTable>& loaded = m_loadedTables[table.index()];
    const bool wholeTable =
        request.predicate.isTrue() && request.sortDescriptors.empty() && limit <= 0;
    std::optional<SqliteStore::Version> version;
    if (wholeTable) {
        version = m_store->version();
        if (loaded && loaded->version == *version)
            return loaded->objects;
    }
    std::vector<QVariant> bindings;
    const QString condition = request.predicate.sql(table, bindings);
    // The callback tells the store which ids already have saved objects in memory, so their values
    // are not read; materialize then returns those objects.
    auto rows = m_store->select(table, condition, bindings, order, limit, [this](qint64 id) {
        // Values are read only for rows not in memory yet.
        const auto it = m_objects.find(id);
        return it != m_objects.end() && it->second->m_persisted;
    });
    std::vector<ManagedObject*> objects;
    objects.reserve(rows.size());
    // Reserving ahead avoids repeated rehashing during a large read.
    m_objects.reserve(m_objects.size() + rows.size());
    for (SqliteStore::Row& row : rows)
        objects.push_back(materialize(table, std::move(row)));
    if (wholeTable)
        loaded = LoadedTable{*version, objects};
    return objects;
}

// Brings each cached whole-table read up to date with this save rather than dropping it.
void ManagedObjectContext::keepLoadedTablesAfterSave(quint64 commitsBefore,
                                                     const std::vector<ManagedObject*>& inserted) {
    // This context's own commit changed the tables exactly as its objects now say: the rows
    // of saved deletions are gone and those of saved insertions are new. A table read before
    // some other commit of this connection (another context on the same store) is read again.
    for (std::size_t index = 0; index < m_loadedTables.size(); ++index) {
        std::optional<LoadedTable>& loaded = m_loadedTables[index];
        if (!loaded)
            continue;
        if (loaded->version.ownCommits != commitsBefore) {
            loaded.reset();
            continue;
        }
        std::vector<ManagedObject*>& objects = loaded->objects;
        // Rows whose deletion was saved now have m_persisted false. New rows are sorted and merged
        // after the survivors: a cache of [1,5,9] with inserts [7,3] becomes [1,3,5,7,9].
        std::erase_if(objects, [](const ManagedObject* object) { return !object->m_persisted; });
        const auto added = objects.size();
        for (ManagedObject* object : inserted) {
            if (object->entity().index() == static_cast<int>(index))
                objects.push_back(object);
        }
        if (objects.size() != added) {
            const auto byId = [](const ManagedObject* a, const ManagedObject* b) {
                return a->m_id < b->m_id;
            };
            std::sort(objects.begin() + static_cast<std::ptrdiff_t>(added), objects.end(), byId);
            std::inplace_merge(objects.begin(),
                               objects.begin() + static_cast<std::ptrdiff_t>(added), objects.end(),
                               byId);
        }
        // Stamps the entry with the commit count after this save, so the next whole-table read can
        // still use it.
        loaded->version.ownCommits = m_store->ownCommits();
    }
}

// Without pending changes and with a single table, the SQL query with its order and limit answers
// alone. Otherwise each table is read in full and filtered against memory, pending inserts and
// changed objects are added, and the merged list is sorted and cut in memory.
std::vector<ManagedObject*> ManagedObjectContext::fetch(const FetchRequest& request) {
    const EntityDescription& entity = entityNamed(request.entityName);
    request.predicate.validate(entity);
    std::vector<int> sortAttributes;
    QString order;
    for (const SortDescriptor& descriptor : request.sortDescriptors) {
        const int index = entity.attributeIndex(descriptor.key);
        if (index < 0)
            throw PersistenceError(QStringLiteral("The entity %1 has no attribute '%2' to sort by")
                                       .arg(entity.name(), descriptor.key));
        sortAttributes.push_back(index);
        // Example: name ascending, then age descending, gives "name" ASC, "age" DESC, "_pk". The
        // key appended last makes the order total.
        order += quoted(descriptor.key) +
                 (descriptor.ascending ? QStringLiteral(" ASC, ") : QStringLiteral(" DESC, "));
    }
    order += QStringLiteral("\"_pk\"");

    std::vector<const EntityDescription*> tables;
    // With subentities, every concrete entity in the hierarchy is read. An abstract entity on its
    // own contributes no table and yields nothing.
    if (request.includesSubentities)
        tables = entity.concreteEntities();
    else if (!entity.isAbstract())
        tables.push_back(&entity);
    const bool pending = std::any_of(tables.begin(), tables.end(), [this](const auto* table) {
        return !m_pending[table->index()].empty();
    });
    // Without unsaved changes of these entities the database alone answers the request.
    const bool databaseAnswers = !pending && tables.size() == 1;

    std::vector<ManagedObject*> results;
    std::unordered_set<ManagedObject*> seen;
    for (const EntityDescription* table : tables) {
        for (ManagedObject* object :
             storedObjects(*table, request, order, databaseAnswers ? request.fetchLimit : 0)) {
            // Drops objects deleted here, and changed objects whose current values no longer match
            // (the database matched their saved values).
            if (!object->m_registered || (object->m_dirty && !request.predicate.evaluate(*object)))
                continue;
            results.push_back(object);
            // seen is needed only when pending objects will be merged in.
            if (pending)
                seen.insert(object);
        }
    }
    if (databaseAnswers)
        return results;

    // Adds a pending object if it is registered, not already returned and matches the predicate.
    const auto consider = [&](ManagedObject* object) {
        if (object->m_registered && !seen.count(object) && request.predicate.evaluate(*object)) {
            results.push_back(object);
            seen.insert(object);
        }
    };
    for (const EntityDescription* table : tables) {
        // An index bucket narrows the candidates to objects holding the required value; consider
        // still checks the whole predicate.
        if (const auto* candidates = pendingWithValue(*table, request.predicate)) {
            for (ManagedObject* object : *candidates)
                consider(object);
            continue;
        }
        const Pending& changes = m_pending[table->index()];
        for (const auto* set : {&changes.inserted, &changes.dirty}) {
            for (ManagedObject* object : *set)
                consider(object);
        }
    }
    // Sorts by the storage form of each sort attribute in turn, with the id as the last key.
    std::sort(results.begin(), results.end(), [&](ManagedObject* a, ManagedObject* b) {
        for (std::size_t i = 0; i < sortAttributes.size(); ++i) {
            const AttributeDescription& attribute = entity.attributes()[sortAttributes[i]];
            const int compared =
                Predicate::compareStorage(attribute.toStorage(a->m_values[sortAttributes[i]]),
                                          attribute.toStorage(b->m_values[sortAttributes[i]]));
            if (compared != 0)
                return request.sortDescriptors[i].ascending ? compared < 0 : compared > 0;
        }
        return a->m_id < b->m_id;
    });
    // The limit is applied after merging, since the store read had none on this path.
    if (request.fetchLimit > 0 && results.size() > static_cast<std::size_t>(request.fetchLimit))
        results.resize(static_cast<std::size_t>(request.fetchLimit));
    return results;
}

// Without pending changes, SQL counts each table. With pending changes, the count comes from a
// full unsorted fetch, so unsaved inserts, edits and deletions are included.
int ManagedObjectContext::count(const FetchRequest& request) {
    const EntityDescription& entity = entityNamed(request.entityName);
    request.predicate.validate(entity);
    std::vector<const EntityDescription*> tables;
    if (request.includesSubentities)
        tables = entity.concreteEntities();
    else if (!entity.isAbstract())
        tables.push_back(&entity);
    const bool pending = std::any_of(tables.begin(), tables.end(), [this](const auto* table) {
        return !m_pending[table->index()].empty();
    });
    if (pending) {
        FetchRequest unsorted = request;
        unsorted.sortDescriptors.clear();
        return static_cast<int>(fetch(unsorted).size());
    }
    qint64 total = 0;
    for (const EntityDescription* table : tables) {
        std::vector<QVariant> bindings;
        const QString condition = request.predicate.sql(*table, bindings);
        total += m_store->count(*table, condition, bindings);
    }
    // The limit caps a count the same way it caps a fetch.
    if (request.fetchLimit > 0)
        total = std::min<qint64>(total, request.fetchLimit);
    return static_cast<int>(total);
}

// Pending inserts and deletions are changes by themselves. A dirty object counts only while its
// values still differ from the saved ones, so an edit reverted by hand is not a change.
bool ManagedObjectContext::hasChanges() const {
    for (const Pending& pending : m_pending) {
        if (!pending.inserted.empty() || !pending.deleted.empty())
            return true;
    }
    for (const Pending& pending : m_pending) {
        for (const ManagedObject* object : pending.dirty) {
            if (object->isUpdated())
                return true;
        }
    }
    return false;
}

std::vector<ManagedObject*>
ManagedObjectContext::sortedById(const std::unordered_set<ManagedObject*>& objects) const {
    std::vector<ManagedObject*> sorted(objects.begin(), objects.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const ManagedObject* a, const ManagedObject* b) { return a->m_id < b->m_id; });
    return sorted;
}

// Flushes the current event first, so observers hear of the changes before they are written.
// Everything is written in one transaction. Objects take on their saved state only after the
// commit; on failure the transaction is rolled back and the objects keep their unsaved state.
void ManagedObjectContext::save() {
    processPendingChanges();
    if (!hasChanges())
        return;

    std::vector<ManagedObject*> inserted;
    std::vector<ManagedObject*> dirty;
    std::vector<ManagedObject*> deleted;
    for (const Pending& pending : m_pending) {
        for (auto [from, to] :
             {std::pair{&pending.inserted, &inserted}, std::pair{&pending.dirty, &dirty},
              std::pair{&pending.deleted, &deleted}}) {
            // Objects are taken entity by entity, in id order within each entity, so the writes
            // always come in the same order.
            const auto part = sortedById(*from);
            to->insert(to->end(), part.begin(), part.end());
        }
    }

    const quint64 commitsBefore = m_store->ownCommits();
    m_store->beginWrite();
    try {
        // Ids come from the database as it is now, inside the write: another connection may have
        // added rows since this context last looked.
        const qint64 stored = m_store->maximumObjectId();
        m_nextId = std::max(m_nextId, stored + 1);
        // Example: this context handed out 10 and 11 (m_nextId is 12), and another connection
        // saved rows up to 10. m_nextId stays 12, object 10 moves to 12, and object 11 keeps its
        // id.
        for (ManagedObject* object : inserted) {
            if (object->m_id <= stored)
                moveToFreeId(*object);
        }
        for (ManagedObject* object : inserted)
            m_store->insertRow(object->entity(), object->m_id, object->m_values);
        for (ManagedObject* object : dirty) {
            // A saved object that was edited and then deleted is still in the dirty set. Its row
            // is deleted below instead of updated.
            if (!object->m_registered)
                continue;
            std::vector<int> changed;
            for (std::size_t i = 0; i < object->m_values.size(); ++i) {
                // Only columns whose values differ from the saved ones are written.
                if (!sameValue(object->m_values[i], object->committedValue(i)))
                    changed.push_back(static_cast<int>(i));
            }
            if (!changed.empty())
                m_store->updateRow(object->entity(), object->m_id, changed, object->m_values);
        }
        // For each loaded relationship, links in the saved list but not the current one are
        // deleted, and links in the current list but not the saved one are inserted.
        for (const auto* group : {&inserted, &dirty}) {
            for (ManagedObject* object : *group) {
                if (!object->m_registered)
                    continue;
                const auto& relationships = object->entity().relationships();
                for (std::size_t r = 0; r < relationships.size(); ++r) {
                    const ManagedObject::Related& related = object->m_related[r];
                    // An unloaded relationship was never changed, so it has no link changes.
                    if (!related.loaded)
                        continue;
                    for (ManagedObject* other : related.committed) {
                        if (std::find(related.current.begin(), related.current.end(), other) ==
                            related.current.end())
                            m_store->deleteLink(relationships[r], object->m_id, other->m_id);
                    }
                    for (ManagedObject* other : related.current) {
                        if (std::find(related.committed.begin(), related.committed.end(), other) ==
                            related.committed.end())
                            m_store->insertLink(relationships[r], object->m_id, other->m_id);
                    }
                }
            }
        }
        for (ManagedObject* object : deleted)
            m_store->deleteRow(object->entity(), object->m_id);
        m_store->commitWrite();
    } catch (...) {
        m_store->rollbackWrite();
        throw;
    }

    // Runs after the commit: from here on, the saved state equals the current values.
    const auto markSaved = [](ManagedObject* object) {
        // Released, not only emptied: most objects are not changed again for a long time.
        object->m_committed = std::vector<QVariant>();
        for (auto& related : object->m_related)
            related.committed = related.current;
        object->m_dirty = false;
    };
    for (ManagedObject* object : inserted) {
        object->m_persisted = true;
        markSaved(object);
    }
    for (ManagedObject* object : dirty)
        markSaved(object);
    // All pending indexes are emptied just below, so no object stays in one.
    for (const auto* group : {&inserted, &dirty}) {
        for (ManagedObject* object : *group)
            object->m_inPendingIndex = false;
    }
    for (ManagedObject* object : deleted) {
        markSaved(object);
        // With m_registered already false, clearing m_persisted makes managedObjectContext answer
        // null.
        object->m_persisted = false;
    }
    for (Pending& pending : m_pending)
        pending = Pending();
    // inserted holds the final ids, after any move to a free id.
    keepLoadedTablesAfterSave(commitsBefore, inserted);
}

void ManagedObjectContext::setUndoManager(std::unique_ptr<UndoManager> undoManager) {
    m_undoManager = std::move(undoManager);
}

ManagedObjectContext::EditorToken
ManagedObjectContext::addEditor(std::function<bool()> commitEditing) {
    // Tokens count up, so each editor gets its own token for removeEditor.
    const EditorToken token = m_nextEditorToken++;
    m_editors.emplace_back(token, std::move(commitEditing));
    return token;
}

void ManagedObjectContext::removeEditor(EditorToken token) {
    std::erase_if(m_editors, [token](const auto& editor) { return editor.first == token; });
}

bool ManagedObjectContext::commitEditing() {
    bool committed = true;
    // Iterates over a copy, so an editor may add or remove editors while it runs.
    const auto editors = m_editors;
    for (const auto& editor : editors)
        committed = editor.second() && committed;
    return committed;
}

// Throws if any editor fails to commit, and saves only when there is something to save.
void ManagedObjectContext::commitAndSave() {
    if (!commitEditing())
        throw ManagedObjectContextError(ManagedObjectContextError::Code::failedToCommit);
    if (!hasChanges())
        return;
    save();
}

bool ManagedObjectContext::isOnContextThread() const {
    return QThread::currentThread() == m_queue->thread();
}

// Blocks until work has run on the context's thread, which keeps the reference to work valid. It
// must not be called on that thread, because a blocking queued call would wait for itself.
void ManagedObjectContext::runAndWait(const std::function<void()>& work) {
    QMetaObject::invokeMethod(
        m_queue, [&work] { work(); }, Qt::BlockingQueuedConnection);
}

// Queues block on the context's thread and returns at once. A block still queued when the context
// is destroyed is skipped.
void ManagedObjectContext::perform(std::function<void()> block) {
    QMetaObject::invokeMethod(
        m_queue,
        [alive = std::weak_ptr<bool>(m_alive), block = std::move(block)] {
            if (alive.lock())
                block();
        },
        Qt::QueuedConnection);
}

} // namespace brax
