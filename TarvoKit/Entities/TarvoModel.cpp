// SPDX-License-Identifier: GPL-3.0-or-later
#include "TarvoModel.h"

#include "Item.h"
#include "List.h"
#include "Tag.h"
#include "Task.h"

namespace tarvo {

std::shared_ptr<const brax::ManagedObjectModel> TarvoModel::shared() {
    // Built on the first call only. C++ runs a function-local static's initialisation once even
    // with concurrent callers, and every caller then shares the same finished const model.
    static const std::shared_ptr<const brax::ManagedObjectModel> model = [] {
        using brax::AttributeType;
        auto made = std::make_shared<brax::ManagedObjectModel>(QStringLiteral("Tarvo"), version);
        // An abstract entity: Task and List name it as their parent and so carry timestamp and
        // sourceId without declaring them.
        made->addEntity(QStringLiteral("Item"))
            .setAbstract(true)
            .addAttribute(QStringLiteral("timestamp"), AttributeType::Date)
            .addAttribute(QStringLiteral("sourceId"), AttributeType::String);
        // Task and Tag name each other's relationship as the inverse: "tags" here and "tasks" on
        // Tag.
        made->addEntity(QStringLiteral("Task"), QStringLiteral("Item"))
            .setClass<Task>()
            .addAttribute(QStringLiteral("reminderId"), AttributeType::String, {}, true)
            .addAttribute(QStringLiteral("completed"), AttributeType::Boolean, false)
            .addAttribute(QStringLiteral("flagged"), AttributeType::Boolean, false)
            .addAttribute(QStringLiteral("important"), AttributeType::Boolean, false)
            .addAttribute(QStringLiteral("order"), AttributeType::Integer16, 0)
            .addAttribute(QStringLiteral("hexColor"), AttributeType::String)
            .addAttribute(QStringLiteral("number"), AttributeType::Integer32, 0)
            .addToManyRelationship(QStringLiteral("tags"), QStringLiteral("Tag"),
                                   QStringLiteral("tasks"));
        made->addEntity(QStringLiteral("List"), QStringLiteral("Item"))
            .setClass<List>()
            .addAttribute(QStringLiteral("calendarId"), AttributeType::String, {}, true)
            .addAttribute(QStringLiteral("visible"), AttributeType::Boolean, true)
            .addAttribute(QStringLiteral("collapsed"), AttributeType::Boolean, false)
            .addAttribute(QStringLiteral("order"), AttributeType::Integer16, -1)
            .addAttribute(QStringLiteral("filteredCount"), AttributeType::Integer64);
        made->addEntity(QStringLiteral("Tag"))
            .setClass<Tag>()
            .addAttribute(QStringLiteral("timestamp"), AttributeType::Date)
            .addAttribute(QStringLiteral("title"), AttributeType::String)
            .addToManyRelationship(QStringLiteral("tasks"), QStringLiteral("Task"),
                                   QStringLiteral("tags"));
        // Version 2: the command line's short task numbers.
        made->addMigration(1, [](brax::SchemaMigration& migration) {
            // Each migration is keyed by the version it upgrades from. Step 1 adds what version 2
            // brought: the number column, which Task already declares above.
            migration.addColumn(QStringLiteral("Task"), QStringLiteral("number"));
        });
        // Version 3: what the reminders delivered so far (one object).
        made->addEntity(QStringLiteral("ReminderLog"))
            .addAttribute(QStringLiteral("deliveredUntil"), AttributeType::Date);
        // Upgrading from version 2 creates the ReminderLog table for the entity declared just
        // above.
        made->addMigration(2, [](brax::SchemaMigration& migration) {
            migration.createTable(QStringLiteral("ReminderLog"));
        });
        // Version 4: what the CalDAV sync knows of each account, collection and item (read and
        // written by the sync engine through a connection of its own, see CalDav/SyncState).
        made->addEntity(QStringLiteral("SyncAccount"))
            .addAttribute(QStringLiteral("name"), AttributeType::String, {}, true)
            .addAttribute(QStringLiteral("url"), AttributeType::String)
            .addAttribute(QStringLiteral("user"), AttributeType::String)
            .addAttribute(QStringLiteral("root"), AttributeType::String)
            .addAttribute(QStringLiteral("lastSync"), AttributeType::String)
            .addAttribute(QStringLiteral("lastError"), AttributeType::String);
        // account holds a SyncAccount's name, and SyncState reads readOnly as an integer. These
        // rows link only by value; no relationship is declared.
        made->addEntity(QStringLiteral("SyncCollection"))
            .addAttribute(QStringLiteral("account"), AttributeType::String, {}, true)
            .addAttribute(QStringLiteral("url"), AttributeType::String)
            .addAttribute(QStringLiteral("folder"), AttributeType::String)
            .addAttribute(QStringLiteral("syncToken"), AttributeType::String)
            .addAttribute(QStringLiteral("ctag"), AttributeType::String)
            .addAttribute(QStringLiteral("displayName"), AttributeType::String)
            .addAttribute(QStringLiteral("color"), AttributeType::String)
            .addAttribute(QStringLiteral("readOnly"), AttributeType::Boolean, false);
        // collection holds the SyncCollection _pk that SyncState assigns on insert. fileVersion
        // and base are stored as raw bytes.
        made->addEntity(QStringLiteral("SyncItem"))
            .addAttribute(QStringLiteral("collection"), AttributeType::Integer64)
            .addAttribute(QStringLiteral("href"), AttributeType::String)
            .addAttribute(QStringLiteral("etag"), AttributeType::String)
            .addAttribute(QStringLiteral("fileName"), AttributeType::String)
            .addAttribute(QStringLiteral("fileVersion"), AttributeType::Binary)
            .addAttribute(QStringLiteral("base"), AttributeType::Binary);
        // A database at version 3 gains all three sync tables in this one step.
        made->addMigration(3, [](brax::SchemaMigration& migration) {
            migration.createTable(QStringLiteral("SyncAccount"));
            migration.createTable(QStringLiteral("SyncCollection"));
            migration.createTable(QStringLiteral("SyncItem"));
        });
        // Called once, after every entity and migration has been added, before the model is
        // shared.
        made->finalize();
        return made;
    }();
    return model;
}

} // namespace tarvo
