// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppStore.h"

#include "Tarvo/StatusItem/StoreChoice.h"

#include <TarvoKit/Entities/TarvoModel.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistenceError.h>
#include <BraxCore/PersistentContainer.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::app {
namespace {

// Makes `folder` and its missing parents, each readable by the user alone.
void makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    // Stops at a folder that already exists, and at the empty string that is passed on once the
    // root has been reached.
    if (info.exists() || folder.isEmpty())
        return;
    // Parents are made first so that each mkdir finds its parent: for /a/b with /a missing, /a is
    // made and then /a/b. At the root, absolutePath() equals the folder itself, so the empty
    // string is passed on and the recursion ends.
    makePrivateFolder(info.absolutePath() == folder ? QString() : info.absolutePath());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

} // namespace

AppStore::AppStore()
    : m_container(std::make_unique<brax::PersistentContainer>(QStringLiteral("Tarvo"),
                                                              tarvo::TarvoModel::shared())) {
    // The mirror's path depends on the chosen backend, and it is set before storeFilePath() is
    // read back for the lock and the folder.
    m_container->setStoreFilePath(StoreChoice::mirrorFilePath(StoreChoice::backend()));
    const QString databasePath = m_container->storeFilePath();
    makePrivateFolder(QFileInfo(databasePath).absolutePath());
    const QString lockPath = databasePath + QStringLiteral(".lock");
    // The lock file sits beside the database and is readable by the user alone. O_CLOEXEC keeps a
    // started child process from inheriting the descriptor, and with it the lock.
    m_lockDescriptor =
        ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockDescriptor < 0) {
        throw brax::PersistentStoreOpenError(
            databasePath,
            QCoreApplication::translate("AppStore", "its lock file %1 cannot be opened (%2)")
                .arg(lockPath, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // With LOCK_NB, a held lock fails at once with EWOULDBLOCK instead of blocking. The waiting
    // and retrying are done by openWaiting.
    if (::flock(m_lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first because close() may overwrite it before the error is classified.
        const int error = errno;
        ::close(m_lockDescriptor);
        m_lockDescriptor = -1;
        if (error == EWOULDBLOCK)
            throw MirrorInUseError("another Tarvo process is using the task database");
        throw brax::PersistentStoreOpenError(
            databasePath,
            QCoreApplication::translate("AppStore", "its lock file %1 cannot be locked (%2)")
                .arg(lockPath, QString::fromLocal8Bit(std::strerror(error))));
    }
    // A constructor that throws gets no destructor run, so the lock descriptor is closed here
    // before the load error is rethrown.
    try {
        m_container->loadPersistentStores();
    } catch (...) {
        ::close(m_lockDescriptor);
        throw;
    }
    // No undo manager: the panel keeps undo steps of its own and nothing undoes through the
    // context, whose record of every change (refreshes too) would only grow.
    m_context = &m_container->viewContext();
}

AppStore::~AppStore() {
    // The container is reset before the lock is closed, so no other process can take the lock
    // while this one still has the database open.
    m_container.reset();
    ::close(m_lockDescriptor);
}

std::unique_ptr<AppStore> AppStore::openWaiting(int patienceMs,
                                                const std::function<bool()>& stillWaiting) {
    const QDeadlineTimer deadline(patienceMs);
    while (true) {
        try {
            return std::make_unique<AppStore>();
        } catch (const MirrorInUseError&) {
            // Only MirrorInUseError is retried, and it is rethrown unchanged once the deadline has
            // passed or the caller stops waiting. Every other open error leaves at once.
            if (deadline.hasExpired() || (stillWaiting && !stillWaiting()))
                throw;
        }
        // With 50 ms between attempts, a patience of 1000 ms allows about twenty attempts.
        QThread::msleep(50);
    }
}

void AppStore::save() {
    m_context->commitAndSave();
}

void AppStore::closeForExit() {
    m_context->closeStore();
    m_context = nullptr;
    (void)m_container.release();
}

} // namespace tarvo::app
