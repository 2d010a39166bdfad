// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/ManagedObject.h>
#include <BraxCore/ManagedObjectModel.h>

#include <QDateTime>

#include <memory>

// A small model for the persistence tests: an abstract Entry with two sub-entities, and a
// many-to-many relationship between Note and Label.
class Note : public brax::ManagedObject {
public:
    // These accessors read and write through the generic value API by attribute name, so the
    // strings must match the attributes declared in makeTestModel.
    QString title() const { return value("title").toString(); }
    void setTitle(const QString& title) { setValue("title", title); }
    int rank() const { return value("rank").toInt(); }
    void setRank(int rank) { setValue("rank", rank); }
    bool done() const { return value("done").toBool(); }
    void setDone(bool done) { setValue("done", done); }
    // Counts awakeFromInsert calls, so tests can check how often insertion triggers it.
    int awakeCalls = 0;

protected:
    void awakeFromInsert() override {
        ++awakeCalls;
        // Uses a fixed timestamp for the "created" attribute inherited from Entry, so tests can
        // compare against a known value.
        setPrimitiveValue("created", QDateTime::fromSecsSinceEpoch(1700000000));
    }
};

// Folder and Label have no typed accessors; tests reach their attributes through the generic value
// API.
class Folder : public brax::ManagedObject {};
class Label : public brax::ManagedObject {};

// Version 2 adds Note.color (default "red") and the entity Attachment; with `migrations` it
// carries the step from version 1.
inline std::shared_ptr<brax::ManagedObjectModel> makeTestModel(int version = 1,
                                                               bool migrations = true) {
    using brax::AttributeType;
    auto model = std::make_shared<brax::ManagedObjectModel>("Notes", version);
    model->addEntity("Entry")
        .setAbstract(true)
        .addAttribute("created", AttributeType::Date)
        .addAttribute("source", AttributeType::String);
    // Keeps a reference to Note so that version 2 can add its color attribute before finalize;
    // rank defaults to -1 and done to false.
    auto& note = model->addEntity("Note", "Entry")
                     .setClass<Note>()
                     .addAttribute("title", AttributeType::String, {}, true)
                     .addAttribute("rank", AttributeType::Integer16, -1)
                     .addAttribute("done", AttributeType::Boolean, false)
                     .addAttribute("weight", AttributeType::Double)
                     .addAttribute("batch", AttributeType::Integer64)
                     .addToManyRelationship("labels", "Label", "notes");
    model->addEntity("Folder", "Entry")
        .setClass<Folder>()
        .addAttribute("name", AttributeType::String);
    model->addEntity("Label")
        .setClass<Label>()
        .addAttribute("text", AttributeType::String)
        .addToManyRelationship("notes", "Note", "labels");
    if (version >= 2) {
        note.addAttribute("color", AttributeType::String, QStringLiteral("red"));
        model->addEntity("Attachment").addAttribute("path", AttributeType::String);
        if (migrations) {
            // The step from version 1 mirrors the two additions above; with migrations false the
            // model has the version 2 schema but no step to reach it.
            model->addMigration(1, [](brax::SchemaMigration& migration) {
                migration.addColumn("Note", "color");
                migration.createTable("Attachment");
            });
        }
    }
    // Runs only after every entity and Note's color attribute have been added.
    model->finalize();
    return model;
}
