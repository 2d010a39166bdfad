// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <BraxCore/BackupArchives.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace brax {
class PersistentContainer;
class UserDefaults;
} // namespace brax

namespace tarvo {
class CalendarIO;
}

namespace tarvo::app {

// Where Tarvo's backups go and what they hold: the mirror database and the reminders folder.
namespace taskBackups {

// File names start with this ("Tarvo-2026-12-13-054000.zip").
inline constexpr const char* filenamePrefix = "Tarvo-";
// The reminders folder's name inside an archive.
inline constexpr const char* remindersArchiveName = "Reminders";

// The data folder's "Backups".
QString defaultFolder();
// The mirror database of the event store in use.
QString storeFilePath();
// The reminders folder the engine works on (the default location before it is created).
QString remindersFolder(CalendarIO* engine);
std::vector<brax::BackupFolder> folders(const QString& remindersFolder);
// "BackupsToKeep": how many automatic backups stay (14 unless set to a positive number).
int backupsToKeep(const brax::UserDefaults& defaults);
// The folder a restore moves the replaced files into, named after `moment`.
QString replacedFolder(const QDateTime& moment);

} // namespace taskBackups

// Makes a backup once a day while the application runs, into the default folder, keeping the
// newest "BackupsToKeep". A failed backup is logged and tried again at the next check.
class AutomaticBackups : public QObject {
    Q_OBJECT
public:
    static constexpr int checkIntervalMilliseconds = 60 * 60 * 1000;
    static constexpr int firstCheckMilliseconds = 5 * 60 * 1000;

    AutomaticBackups(brax::PersistentContainer& container, CalendarIO& engine,
                     brax::UserDefaults& defaults, QString folder = taskBackups::defaultFolder());

    // Checks from now on: first after a few minutes, then every hour.
    void start();
    // True when the newest backup in `backups` is a day old or more (or there is none).
    static bool isDue(const std::vector<brax::BackupFile>& backups, const QDateTime& now);
    // Makes a backup now when one is due; `done` (may be empty) gets the archive written, or an
    // empty text when none was due or it failed.
    void backUpIfDue(std::function<void(const QString& archive)> done = {});

private:
    brax::PersistentContainer& m_container;
    CalendarIO& m_engine;
    brax::UserDefaults& m_defaults;
    QString m_folder;
    QTimer m_timer;
};

} // namespace tarvo::app
