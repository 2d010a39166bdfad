#pragma once

#include <memory>

namespace brax {
class ManagedObjectContext;
class PersistentContainer;
} // namespace brax

namespace tarvo::app {

// The application's mirror database: the container "Tarvo" on TarvoKit's model, opened (or
// created) in the application's data folder, and its one context with an undo manager.
class AppStore {
public:
    // Opens the database; throws brax::PersistentStoreOpenError naming the file and the reason,
    // leaving the file as it was.
    AppStore();
    ~AppStore();
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    brax::PersistentContainer& container() { return *m_container; }
    brax::ManagedObjectContext* managedContext() const { return m_context; }

    // Commits pending edits and saves; throws when either fails.
    void save();

private:
    std::unique_ptr<brax::PersistentContainer> m_container;
    brax::ManagedObjectContext* m_context = nullptr;
};

} // namespace tarvo::app
