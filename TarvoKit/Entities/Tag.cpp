// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tag.h"

#include "Task.h"

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectSupport.h>
#include <BraxCore/PersistenceError.h>

namespace tarvo {

Tag* Tag::fetchBy(const QString& title, brax::ManagedObjectContext& managedContext) {
    const QString name = brax::entityName<Tag>();
    brax::FetchRequest request = fetchRequest();
    request.predicate =
        brax::Predicate::like(QStringLiteral("title"), title, brax::Predicate::CaseInsensitive);
    // With a limit of 1, only one tag comes back even when several titles match.
    request.fetchLimit = 1;
    std::vector<Tag*> found;
    try {
        // A persistence error is logged and gives null, just like no match. fetchOrCreate() then
        // creates a new tag in both cases.
        found = managedContext.performAndWait([&] { return managedContext.fetch<Tag>(request); });
    } catch (const brax::PersistenceError& error) {
        BRAX_LOG_ERROR(brax::logCategory("Mirror")).noquote()
            << QStringLiteral("Failed to fetch object of type %1").arg(name) << error.what();
        return nullptr;
    }
    if (found.empty()) {
        BRAX_LOG_DEBUG(brax::logCategory("Mirror")).noquote()
            << QStringLiteral("%1 with title '%2' not found in database").arg(name, title);
        return nullptr;
    }
    return found.front();
}

Tag* Tag::fetchOrCreate(const QString& title, brax::ManagedObjectContext& managedContext) {
    if (Tag* tag = fetchBy(title, managedContext))
        return tag;
    return brax::createObject<Tag>(managedContext, [&](Tag& tag) { tag.setTitle(title); });
}

QDateTime Tag::timestamp() const {
    return value(QStringLiteral("timestamp")).toDateTime();
}

void Tag::setTimestamp(const QDateTime& timestamp) {
    setValue(QStringLiteral("timestamp"), timestamp);
}

QString Tag::title() const {
    return value(QStringLiteral("title")).toString();
}

void Tag::setTitle(const QString& title) {
    setValue(QStringLiteral("title"), title);
}

std::vector<Task*> Tag::tasks() const {
    std::vector<Task*> tasks;
    // The model declares "tasks" as a to-many relationship to Task, which is what makes the
    // static_cast valid.
    for (brax::ManagedObject* object : relatedObjects(QStringLiteral("tasks")))
        tasks.push_back(static_cast<Task*>(object));
    return tasks;
}

// Each new tag is stamped with the clock's current time when it is inserted.
void Tag::awakeFromInsert() {
    setPrimitiveValue(QStringLiteral("timestamp"), brax::Clock::now());
}

} // namespace tarvo
