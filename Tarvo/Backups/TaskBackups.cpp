// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskBackups.h"

#include "Tarvo/App/Defaults.h"
#include "Tarvo/StatusItem/StoreChoice.h"

#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/Clock.h>
#include <BraxCore/Log.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QDir>
#include <QPointer>

namespace tarvo::app {
namespace taskBackups {

// The folder sits in the container's default directory, next to the data it backs up;
// AutomaticBackups uses it when no other folder is passed.
QString defaultFolder() {
    return brax::PersistentContainer::defaultDirectory() + QStringLiteral("/Backups");
}

// Follows the backend StoreChoice reports at the time of the call, so the path changes if the
// chosen store changes.
QString storeFilePath() {
    return StoreChoice::mirrorFilePath(StoreChoice::backend());
}

// Prefers the root of the store the engine actually uses, when that store is a LocalEventStore.
// With no engine, or with another kind of store, it falls back to StoreChoice's local folder,
// which may not exist yet.
QString remindersFolder(CalendarIO* engine) {
    if (engine) {
        if (const auto* local = dynamic_cast<const LocalEventStore*>(&engine->eventStore()))
            return local->rootPath();
    }
    return StoreChoice::localFolder();
}

// One entry: inside the archive the reminders folder is stored under remindersArchiveName,
// whatever its path on disk.
std::vector<brax::BackupFolder> folders(const QString& remindersFolder) {
    return {{QString::fromLatin1(remindersArchiveName), remindersFolder}};
}

int backupsToKeep(const brax::UserDefaults& defaults) {
    bool ok = false;
    // The setting is read as text and then parsed. A missing or non-numeric value leaves ok false.
    // "0" and "-3" parse, but they fail the keep > 0 test. In each of these cases the result is
    // 14.
    const int keep = defaults.value(kBackupsToKeep).toString().toInt(&ok);
    // A value that is not a positive count would delete every backup: it reads as the default.
    return ok && keep > 0 ? keep : 14;
}

// Each moment to the second gets its own subfolder, and the zero-padded, year-first name makes the
// folders sort in time order.
QString replacedFolder(const QDateTime& moment) {
    return brax::PersistentContainer::defaultDirectory() + QStringLiteral("/Replaced/") +
           moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

} // namespace taskBackups

AutomaticBackups::AutomaticBackups(brax::PersistentContainer& container, CalendarIO& engine,
                                   brax::UserDefaults& defaults, QString folder)
    : m_container(container)
    , m_engine(engine)
    , m_defaults(defaults)
    , m_folder(std::move(folder)) {
    // The first timeout comes after firstCheckMilliseconds. Setting the interval inside the
    // handler turns the same repeating timer into an hourly check from then on.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.setInterval(checkIntervalMilliseconds);
        backUpIfDue();
    });
}

void AutomaticBackups::start() {
    m_timer.start(firstCheckMilliseconds);
}

// Only the newest backup matters. Newest 23 hours before now: not due. Exactly 24 hours before:
// due. Two hours ahead of now: due, because it is past now plus one hour. Thirty minutes ahead:
// secsTo is negative, so not due.
bool AutomaticBackups::isDue(const std::vector<brax::BackupFile>& backups, const QDateTime& now) {
    QDateTime newest;
    for (const brax::BackupFile& backup : backups) {
        if (!newest.isValid() || backup.created > newest)
            newest = backup.created;
    }
    // A backup dated ahead of the clock (the clock was set back) does not stop new ones.
    return !newest.isValid() || newest.secsTo(now) >= 24 * 60 * 60 || newest > now.addSecs(3600);
}

void AutomaticBackups::backUpIfDue(std::function<void(const QString& archive)> done) {
    const auto& log = brax::logCategory("Backups");
    auto& manager = brax::BackupArchives::shared();
    // The folder is made before listing its backups, so a first run finds it empty, which counts
    // as due. When the folder cannot be made, done still gets called, with an empty text.
    if (!brax::BackupArchives::makePrivateFolder(m_folder)) {
        BRAX_LOG_ERROR(log).noquote() << "Cannot make the backup folder" << m_folder;
        if (done)
            done({});
        return;
    }
    // The manager is one shared instance. A backup it is already running stops this one, just like
    // a recent backup does.
    if (manager.isRunning() ||
        !isDue(brax::BackupArchives::backups(m_folder), brax::Clock::now())) {
        if (done)
            done({});
        return;
    }
    // The prefix is set right before the backup, so the archive name starts with the same prefix
    // that pruneBackups matches below.
    manager.setFilenamePrefix(QString::fromLatin1(taskBackups::filenamePrefix));
    manager.backup(
        m_container, m_folder,
        [self = QPointer<AutomaticBackups>(this), done, &log](const QString& archive,
                                                              std::exception_ptr error) {
            if (error) {
                try {
                    // The error is rethrown only to read its message. Only errors derived from
                    // std::exception are caught and logged here.
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    BRAX_LOG_ERROR(log).noquote() << "The daily backup failed:" << e.what();
                }
            } else if (self) {
                // Old backups are pruned only after a successful backup, and only while this
                // object still exists to supply the folder and the setting.
                brax::BackupArchives::pruneBackups(self->m_folder,
                                                   QString::fromLatin1(taskBackups::filenamePrefix),
                                                   taskBackups::backupsToKeep(self->m_defaults));
            }
            // A failed backup hands done an empty text, the same as when no backup was due.
            if (done)
                done(error ? QString() : archive);
        },
        taskBackups::folders(taskBackups::remindersFolder(&m_engine)));
}

} // namespace tarvo::app
