// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/ManagedObjectModel.h>

#include <QString>

#include <memory>

namespace brax {

class SqliteStore;

// The persistence stack of one model: its database file, named after the container
// ("<name>.sqlite" in the application's data folder unless another path is given), and the one
// context that works on it (the view context, which belongs to the main thread).
class PersistentContainer {
public:
    // `model` must be finalized.
    PersistentContainer(QString name, std::shared_ptr<const ManagedObjectModel> model);
    ~PersistentContainer();
    PersistentContainer(const PersistentContainer&) = delete;
    PersistentContainer& operator=(const PersistentContainer&) = delete;

    QString name() const { return m_name; }
    const ManagedObjectModel& model() const { return *m_model; }

    // The application's data folder (QStandardPaths::AppDataLocation).
    static QString defaultDirectory();
    // Where the database is (or will be) opened: the default directory's "<name>.sqlite" unless
    // set before loading.
    QString storeFilePath() const { return m_storeFilePath; }
    void setStoreFilePath(const QString& filePath);

    // Opens or creates the database and makes the view context. Throws PersistentStoreOpenError
    // (what() names the file and the reason) when the file cannot be used; it is then left as
    // it was. Loading twice does nothing.
    void loadPersistentStores();
    bool isLoaded() const { return m_context != nullptr; }

    // The view context; loadPersistentStores() must have succeeded.
    ManagedObjectContext& viewContext();

private:
    QString m_name;
    std::shared_ptr<const ManagedObjectModel> m_model;
    QString m_storeFilePath;
    std::unique_ptr<ManagedObjectContext> m_context;
};

} // namespace brax
