// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/FetchRequest.h>
#include <BraxCore/ManagedObject.h>
#include <BraxCore/ManagedObjectModel.h>
#include <BraxCore/SqliteStore.h>
#include <BraxCore/UndoManager.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QObject;

namespace brax {

// The user info of the objects-did-change notification: the objects inserted, updated and
// deleted by the event being reported (each object at most once, in the order they were first
// touched), and for every updated object the values its changed keys had before the event.
struct ObjectsDidChange {
    std::vector<ManagedObject*> inserted;
    std::vector<ManagedObject*> updated;
    std::vector<ManagedObject*> deleted;
    std::unordered_map<const ManagedObject*, QVariantHash> oldValues;
};

// The one context of a store: the objects fetched from and inserted into it, their unsaved
// changes, and saving them in one transaction. It belongs to the main thread (the thread of the
// application object), wherever it was created; performAndWait() and perform() run work there.
//
// Changes are collected per event: at the end of each event-loop turn (or when
// processPendingChanges() or save() is called) the context posts the notification
// objectsDidChangeNotification on brax::NotificationCenter::defaultCenter(), object = the
// context, user info = ObjectsDidChange, and closes the undo group of that event.
class ManagedObjectContext {
public:
    // Name of the objects-did-change notification.
    static const QString objectsDidChangeNotification; // "ManagedObjectContext.ObjectsDidChange"

    explicit ManagedObjectContext(std::shared_ptr<SqliteStore> store);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    const ManagedObjectModel& model() const;
    QString storeFilePath() const;
    // Closes the database, leaving the objects in memory as they are: for a process about to
    // end, which need not take them apart one by one. Nothing may be read or saved afterwards.
    void closeStore();

    // Inserts a new object of a concrete entity, with the attributes' default values, and calls
    // its awakeFromInsert(). Throws std::invalid_argument for an unknown or abstract entity.
    ManagedObject* insertNewObject(const QString& entityName);
    // Deletes an object (its relationships are emptied first); deleting it again does nothing.
    void deleteObject(ManagedObject* object);

    // Throws PersistenceError when the database fails or the request names an unknown entity or
    // attribute.
    std::vector<ManagedObject*> fetch(const FetchRequest& request);
    template <class T>
    std::vector<T*> fetch(const FetchRequest& request) {
        std::vector<T*> typed;
        for (ManagedObject* object : fetch(request)) {
            if (auto* cast = dynamic_cast<T*>(object))
                typed.push_back(cast);
        }
        return typed;
    }
    int count(const FetchRequest& request);

    bool hasChanges() const;

    // Processes pending changes, then writes every change in one transaction. On failure throws
    // PersistenceError and keeps the changes, so a later save can try again.
    void save();
    // Reports the changes of the current event (see above).
    void processPendingChanges();

    // The undo manager that records this context's changes; none by default.
    UndoManager* undoManager() const { return m_undoManager.get(); }
    void setUndoManager(std::unique_ptr<UndoManager> undoManager);

    // Editors (for example a text field being edited) that hold changes not yet written into
    // objects. commitEditing() asks each to commit and answers whether all did.
    using EditorToken = quint64;
    EditorToken addEditor(std::function<bool()> commitEditing);
    void removeEditor(EditorToken token);
    bool commitEditing();
    // Commits pending edits (else throws ManagedObjectContextError::failedToCommit) and saves
    // when there are changes.
    void commitAndSave();

    // True on the context's thread.
    bool isOnContextThread() const;
    // Runs `block` on the context's thread and waits for it; its result comes back and an
    // exception it throws is rethrown here. On the context's thread it simply runs. The
    // context's thread must be running its event loop (or be this thread).
    template <class Block>
    std::invoke_result_t<Block&> performAndWait(Block&& block) {
        using Result = std::invoke_result_t<Block&>;
        if (isOnContextThread())
            return block();
        std::exception_ptr error;
        if constexpr (std::is_void_v<Result>) {
            runAndWait([&] {
                try {
                    block();
                } catch (...) {
                    error = std::current_exception();
                }
            });
            if (error)
                std::rethrow_exception(error);
        } else {
            std::optional<Result> result;
            runAndWait([&] {
                try {
                    result.emplace(block());
                } catch (...) {
                    error = std::current_exception();
                }
            });
            if (error)
                std::rethrow_exception(error);
            return std::move(*result);
        }
    }
    // Queues `block` to run on the context's thread later.
    void perform(std::function<void()> block);

private:
    friend class ManagedObject;

    struct Pending {
        std::unordered_set<ManagedObject*> inserted;
        std::unordered_set<ManagedObject*> deleted;
        std::unordered_set<ManagedObject*> dirty;
        // The inserted and dirty objects by the value of each indexed string attribute, so that
        // a lookup by such a value does not scan every unsaved object.
        std::unordered_map<int, QHash<QString, std::unordered_set<ManagedObject*>>> byValue;
        bool empty() const { return inserted.empty() && deleted.empty() && dirty.empty(); }
    };

    // Every row of one table as objects, in id order, read while the store was at `version`.
    struct LoadedTable {
        SqliteStore::Version version;
        std::vector<ManagedObject*> objects;
    };

    const EntityDescription& entityNamed(const QString& name) const;
    // The objects of the rows of `table` that a fetch with this request reads from the store.
    std::vector<ManagedObject*> storedObjects(const EntityDescription& table,
                                              const FetchRequest& request, const QString& order,
                                              int limit);
    void keepLoadedTablesAfterSave(quint64 commitsBefore,
                                   const std::vector<ManagedObject*>& inserted);
    ManagedObject* materialize(const EntityDescription& entity, SqliteStore::Row&& row);
    ManagedObject* objectFor(const EntityDescription& entity, qint64 id);
    // Gives an object not saved yet the next free id.
    void moveToFreeId(ManagedObject& object);
    void loadRelationship(const ManagedObject& object, int relationship);
    void touch(ManagedObject& object);
    void willChange(ManagedObject& object, int slot, const QVariant& oldValue);
    void indexPending(ManagedObject& object, bool add);
    void valueChanged(ManagedObject& object, int attribute, const QVariant& oldValue);
    const std::unordered_set<ManagedObject*>* pendingWithValue(const EntityDescription& table,
                                                               const Predicate& predicate) const;
    void registerUndo(std::function<void()> action);
    void reinsertObject(ManagedObject* object);
    void scheduleProcessing();
    void runAndWait(const std::function<void()>& work);
    const QVariantHash* oldValuesBeingPosted(const ManagedObject& object) const;
    std::vector<ManagedObject*> sortedById(const std::unordered_set<ManagedObject*>& objects) const;

    std::shared_ptr<SqliteStore> m_store;
    QObject* m_queue;
    std::shared_ptr<bool> m_alive;
    std::unordered_map<qint64, std::unique_ptr<ManagedObject>> m_objects;
    std::vector<Pending> m_pending;
    // By entity index: the last full read of each table, which answers the next one while the
    // store has not changed since.
    std::vector<std::optional<LoadedTable>> m_loadedTables;
    qint64 m_nextId = 1;
    quint64 m_eventGeneration = 1;
    std::vector<ManagedObject*> m_touched;
    bool m_processingScheduled = false;
    const ObjectsDidChange* m_posting = nullptr;
    std::unique_ptr<UndoManager> m_undoManager;
    std::vector<std::pair<EditorToken, std::function<bool()>>> m_editors;
    EditorToken m_nextEditorToken = 1;
};

} // namespace brax
