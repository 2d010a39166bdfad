/*
 * Opens the persistent container "Tarvo" on TarvoKit's model, loads its stores, and gives its view
 * context an undo manager; save commits pending edits and saves through that same context.
 */
#include "AppStore.h"

#include <TarvoKit/Entities/TarvoModel.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UndoManager.h>

namespace tarvo::app {

AppStore::AppStore()
    : m_container(std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                              tarvo::TarvoModel::shared())) {
    m_container->loadPersistentStores();
    m_context = &m_container->viewContext();
    m_context->setUndoManager(std::make_unique<brax::UndoManager>());
}

AppStore::~AppStore() = default;

void AppStore::save() {
    m_context->commitAndSave();
}

} // namespace tarvo::app
