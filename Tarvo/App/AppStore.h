// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace brax {
class ManagedObjectContext;
class PersistentContainer;
} // namespace brax

namespace tarvo::app {

// Another process (the running application, or another command) owns the mirror database.
class MirrorInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application's mirror database: the container "Tarvo" on TarvoKit's model, opened (or
// created) in the application's data folder, and its one context.
//
// One process owns the mirror at a time: object identifiers are allocated in memory from what
// the file held when it was opened, so a second writer would hand out the same ones. The owner
// holds an exclusive lock on "<database>.lock" for as long as the store is open; others hand
// their commands to it, or wait for their turn.
class AppStore {
public:
    // Opens the database; throws MirrorInUseError when another process owns it, and
    // brax::PersistentStoreOpenError naming the file and the reason (leaving the file as it
    // was) when it cannot be used.
    AppStore();
    ~AppStore();
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    brax::PersistentContainer& container() { return *m_container; }
    brax::ManagedObjectContext* managedContext() const { return m_context; }

    // Commits pending edits and saves; throws when either fails.
    void save();
    // Closes the database and leaves the mirror's objects to the end of the process, which
    // takes ten thousand of them down faster than freeing them one by one. For a process about
    // to end: nothing may use the store afterwards.
    void closeForExit();

    // Opens the database, waiting while another process owns it, for at most `patienceMs`;
    // `stillWaiting` is asked between attempts and ends the wait when it answers false.
    static std::unique_ptr<AppStore> openWaiting(int patienceMs,
                                                 const std::function<bool()>& stillWaiting = {});

private:
    // Released last, after the database is closed.
    int m_lockDescriptor = -1;
    std::unique_ptr<brax::PersistentContainer> m_container;
    brax::ManagedObjectContext* m_context = nullptr;
};

} // namespace tarvo::app
