// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/FetchRequest.h>
#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>

#include <QString>
#include <QStringView>

#include <any>
#include <functional>
#include <typeinfo>
#include <unordered_set>

// Conveniences over managed-object types: create, fetch and count the objects of a type without
// repeating its entity name, and count the objects of a type in a change notification. The entity
// of a type T is the one named T::entityName() when T declares that, else localClassName<T>().
namespace brax {

// The part of a qualified class name after its last "." or "::" ("TarvoKit.Task" -> "Task",
// "tarvo::Task" -> "Task"); a name without either is answered whole.
QString localClassName(QStringView qualifiedName);
// The readable (demangled) name of a type, for example "tarvo::Task".
QString qualifiedTypeName(const std::type_info& type);

template <class T>
QString localClassName() {
    return localClassName(qualifiedTypeName(typeid(T)));
}

template <class T>
QString entityName() {
    if constexpr (requires { T::entityName(); })
        return T::entityName();
    else
        return localClassName<T>();
}

// Stops the process: the model has no entity for a type that code creates (a programming error).
[[noreturn]] void missingEntity(const QString& entity, const QString& model);

// Inserts a new T into the context, logs "Creating new object of type <entity>", lets the
// configurator set it up and answers it.
template <class T>
T* createObject(ManagedObjectContext& managedContext,
                const std::function<void(T&)>& configurator = {}) {
    const QString entity = entityName<T>();
    const EntityDescription* description = managedContext.model().entity(entity);
    if (!description || description->isAbstract())
        missingEntity(entity, managedContext.model().name());
    BRAX_LOG_DEBUG(logCategory("Mirror")).noquote()
        << QStringLiteral("Creating new object of type %1").arg(entity);
    auto* object = dynamic_cast<T*>(managedContext.insertNewObject(entity));
    if (!object)
        missingEntity(entity, managedContext.model().name());
    if (configurator)
        configurator(*object);
    return object;
}

// Every object of T's entity (and its sub-entities). Throws PersistenceError.
template <class T>
std::vector<T*> fetchAll(ManagedObjectContext& managedContext) {
    const QString entity = entityName<T>();
    BRAX_LOG_DEBUG(logCategory("Mirror")).noquote()
        << QStringLiteral("fetching all objects of type %1").arg(entity);
    return managedContext.fetch<T>(FetchRequest(entity));
}

// The number of objects of T's entity. Throws PersistenceError.
template <class T>
int countAll(ManagedObjectContext& managedContext) {
    return managedContext.count(FetchRequest(entityName<T>()));
}

// The object sets of the objects-did-change notification's user info.
enum class ChangeKey { inserted, updated, deleted };

inline const std::vector<ManagedObject*>* notificationObjects(ChangeKey key,
                                                              const std::any& userInfo) {
    const auto* info = std::any_cast<ObjectsDidChange>(&userInfo);
    if (!info)
        return nullptr;
    switch (key) {
    case ChangeKey::inserted:
        return &info->inserted;
    case ChangeKey::updated:
        return &info->updated;
    case ChangeKey::deleted:
        return &info->deleted;
    }
    return nullptr;
}

// How many objects in the set under `key` are Ts; a user info without that set counts as empty.
template <class T>
int countNotificationObjects(ChangeKey key, const std::any& userInfo) {
    const auto* objects = notificationObjects(key, userInfo);
    if (!objects)
        return 0;
    int count = 0;
    for (ManagedObject* object : *objects)
        count += dynamic_cast<T*>(object) != nullptr;
    return count;
}

// How many distinct Ts are in the inserted and deleted sets together.
template <class T>
int countInsertAndDeleteNotificationObjects(const std::any& userInfo) {
    std::unordered_set<ManagedObject*> distinct;
    for (ChangeKey key : {ChangeKey::inserted, ChangeKey::deleted}) {
        if (const auto* objects = notificationObjects(key, userInfo)) {
            for (ManagedObject* object : *objects) {
                if (dynamic_cast<T*>(object))
                    distinct.insert(object);
            }
        }
    }
    return static_cast<int>(distinct.size());
}

// How many Ts are in the updated set.
template <class T>
int countUpdateNotificationObjects(const std::any& userInfo) {
    return countNotificationObjects<T>(ChangeKey::updated, userInfo);
}

} // namespace brax
