// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersistentContainer.h"

#include "Log.h"
#include "SqliteStore.h"

#include <QStandardPaths>

#include <stdexcept>

namespace brax {

PersistentContainer::PersistentContainer(QString name,
                                         std::shared_ptr<const ManagedObjectModel> model)
    : m_name(std::move(name))
    , m_model(std::move(model))
    , m_storeFilePath(defaultDirectory() + u'/' + m_name + QStringLiteral(".sqlite")) {}

PersistentContainer::~PersistentContainer() = default;

QString PersistentContainer::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void PersistentContainer::setStoreFilePath(const QString& filePath) {
    // Once a context exists the store already has its file open, so changing the path would leave
    // storeFilePath() out of step with it.
    if (m_context)
        throw std::logic_error("The store of a loaded container cannot move");
    m_storeFilePath = filePath;
}

void PersistentContainer::loadPersistentStores() {
    if (m_context)
        return;
    // If SqliteStore's constructor throws, m_context stays null, so isLoaded() stays false and a
    // later call tries again.
    auto store = std::make_shared<SqliteStore>(m_storeFilePath, m_model);
    BRAX_LOG_INFO(logCategory("Mirror")).noquote() << "Opened the store" << store->filePath();
    // The store is moved into the context; the container keeps no pointer of its own to it.
    m_context = std::make_unique<ManagedObjectContext>(std::move(store));
}

ManagedObjectContext& PersistentContainer::viewContext() {
    if (!m_context)
        throw std::logic_error("The container's stores are not loaded");
    return *m_context;
}

} // namespace brax
