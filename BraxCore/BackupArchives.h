// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace brax {

class PersistentContainer;

// Why a backup or a restore did not happen. The message says what and where.
class BackupArchiveError : public std::runtime_error {
public:
    enum class Code {
        alreadyRunning,  // another backup or restore is in progress
        pathNotWritable, // the destination folder cannot be written
        invalidPath,     // the destination is missing, not a folder, or not a local path
        archiveFailed,   // writing or reading the archive failed (a full disk, a read error)
        invalidArchive,  // not a backup of this kind, damaged, or unsafe to unpack
        restoreFailed,   // the restored files could not be put in place (the old ones are back)
    };
    BackupArchiveError(Code code, const QString& message);
    Code code() const { return m_code; }

private:
    Code m_code;
};

// A folder saved with the store, byte for byte, under `archiveName` inside the archive.
struct BackupFolder {
    QString archiveName;
    QString path;
};

// A backup archive found in a folder.
struct BackupFile {
    QDateTime created;
    QString path;
    qint64 size = 0;
};

// Writes dated backup archives of an application's store, with folders of files that belong to
// it, and puts them back. An archive ("<prefix>yyyy-MM-dd-HHmmss.zip") holds a consistent copy of
// the database (taken with SQLite's VACUUM INTO, so a store in use is copied as one snapshot),
// every file of the folders, and a manifest with each file's size and SHA-256; a restore checks
// all of it before it touches anything.
class BackupArchives {
public:
    using BackupCompletion = std::function<void(const QString& archivePath, std::exception_ptr)>;

    static BackupArchives& shared();

    std::optional<QString> filenamePrefix() const { return m_filenamePrefix; }
    void setFilenamePrefix(const std::optional<QString>& prefix) { m_filenamePrefix = prefix; }
    // A backup or restore is in progress.
    bool isRunning() const { return m_isRunning; }

    // The archive name for a backup made at `moment` (local time, calendar year).
    static QString backupFileName(const std::optional<QString>& prefix, const QDateTime& moment);

    // Saves the container's context, then writes the archive into `folder` on a background
    // thread. `completion` runs on the main thread with the archive's path or the error.
    void backup(PersistentContainer& container, const QString& folder, BackupCompletion completion,
                std::vector<BackupFolder> folders = {});
    // The same work on the calling thread, for the database file at `storeFilePath` (absent
    // files are left out). Answers the archive's path; throws BackupArchiveError.
    QString backupNow(const QString& storeFilePath, const QString& folder,
                      const std::vector<BackupFolder>& folders);

    // Makes a folder for backups (and its missing parents), readable by the user alone; false
    // when it cannot be made.
    static bool makePrivateFolder(const QString& folder);

    // The backup archives in `folder`, oldest first.
    static std::vector<BackupFile> backups(const QString& folder);
    // Deletes the oldest of this prefix's dated archives in `folder` so that `keep` remain;
    // answers the deleted paths. Other files are never touched.
    static QStringList pruneBackups(const QString& folder, const std::optional<QString>& prefix,
                                    int keep);

    // Checks an archive completely (manifest, sizes, checksums, database integrity) without
    // changing anything; throws BackupArchiveError (invalidArchive) when it fails.
    static void verifyArchive(const QString& archivePath);

    // Puts an archive's store and folders in place of the current ones, which move into
    // `replacedFolder` (made here) so that the restore can be undone. The store must not be
    // open. Nothing changes unless the whole archive checks out. Throws
    // BackupArchiveError.
    void restore(const QString& archivePath, const QString& storeFilePath,
                 const std::vector<BackupFolder>& folders, const QString& replacedFolder);

private:
    BackupArchives() = default;
    // Claims the running flag; throws alreadyRunning when it is taken.
    void begin();
    QString backupNowClaimed(const QString& storeFilePath, const QString& folder,
                             const std::vector<BackupFolder>& folders);

    std::optional<QString> m_filenamePrefix;
    std::atomic<bool> m_isRunning{false};
};

} // namespace brax
