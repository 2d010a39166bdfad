// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of a real database and a folder of files into real zip archives, and restores from
// them: the round trip, the archive's name around the turn of the year, refused archives, a
// concurrent backup, a full disk and the pruning of old backups.
#include "TestModel.h"

#include <BraxCore/BackupArchives.h>
#include <BraxCore/Clock.h>
#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>

#include <TempHome.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using brax::BackupArchiveError;
using brax::BackupArchives;
using Code = BackupArchiveError::Code;

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Every file below `root` with its bytes, and every folder (as an empty value with a "/").
std::map<QString, QByteArray> contents(const QString& root) {
    std::map<QString, QByteArray> found;
    // Hidden entries are included so that files such as ".hidden-state" take part in the
    // comparisons.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        // Folders are recorded as "name/" with no bytes, so an empty folder that appears or
        // disappears changes the map.
        if (it.fileInfo().isDir()) {
            found[name + u'/'] = {};
        } else {
            QFile file(path);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from a
            // function that returns void.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            found[name] = file.readAll();
        }
    }
    return found;
}

void write(const QString& path, const QByteArray& bytes) {
    // Missing parent folders are created first, so callers can write into list folders that do not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // In a void helper, a failed ASSERT returns from write() only; the test itself goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString integrity(const QString& path) {
    sqlite3* db = nullptr;
    // Opened read-only so the check cannot create or change the file. Failures are not checked one
    // by one; they end in "unreadable" or in SQLite's own verdict.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString verdict =
        sqlite3_step(statement) == SQLITE_ROW
            ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
            : QStringLiteral("unreadable");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return verdict;
}

// A zip archive with the given entries (name, bytes), written without the backup manager.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries) {
    // Return codes are ignored here: the point is to build archives by hand, including ones the
    // backup manager would never write.
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_filename(a, QFile::encodeName(path).constData());
    for (const auto& [name, bytes] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.toUtf8().constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The entry size is set before the header is written, because libarchive takes the entry's
        // size from its header.
        archive_entry_set_size(entry, bytes.size());
        archive_write_header(a, entry);
        archive_write_data(a, bytes.constData(), size_t(bytes.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
}

class BackupTest : public ::testing::Test {
protected:
    BackupTest() {
        QDir().mkpath(backupsFolder);
        open();
        for (int i = 0; i < 3; ++i) {
            auto* note = static_cast<Note*>(container->viewContext().insertNewObject("Note"));
            note->setTitle(QStringLiteral("note %1").arg(i));
        }
        container->viewContext().save();
        // A list folder as the task store keeps it, with a name outside ASCII and a file
        // that is not text.
        write(reminders + "/Küche/displayname", "Küche");
        write(reminders + "/Küche/color", "#FF8800");
        write(reminders + "/Küche/a.ics", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        write(reminders + "/Work/displayname", "Work");
        // Random bytes, so the round trip must keep arbitrary binary content, not just text.
        QByteArray binary(4096, '\0');
        for (char& c : binary)
            c = char(QRandomGenerator::global()->generate());
        write(reminders + "/Work/.hidden-state", binary);
        // An empty folder, to check that folders without files survive a backup and a restore.
        QDir().mkpath(reminders + "/Empty");
        // The prefix is set on the shared manager; the destructor resets it so that other tests
        // see the default.
        manager().setFilenamePrefix(QStringLiteral("Notes-"));
    }
    ~BackupTest() override {
        // Tests may pin the clock; it is reset here so the next test sees real time again.
        brax::Clock::reset();
        manager().setFilenamePrefix(std::nullopt);
    }

    static BackupArchives& manager() { return BackupArchives::shared(); }
    void open() {
        container = std::make_unique<brax::PersistentContainer>("Notes", makeTestModel());
        container->setStoreFilePath(storeFile);
        container->loadPersistentStores();
    }
    std::vector<brax::BackupFolder> folders() const { return {{"Reminders", reminders}}; }
    QString backup() { return manager().backupNow(storeFile, backupsFolder, folders()); }
    int noteCount() {
        return int(container->viewContext().fetch(brax::FetchRequest("Note")).size());
    }

    // Runs `work`, which must throw `code`, and checks that nothing of the store changed.
    void expectRefused(const std::function<void()>& work, Code code) {
        // The store is closed first so the file is not held open and its bytes stay still while
        // they are compared. open() reopens it at the end.
        container.reset();
        const auto before = contents(data);
        try {
            work();
            ADD_FAILURE() << "not refused";
        } catch (const BackupArchiveError& error) {
            EXPECT_EQ(error.code(), code) << error.what();
        }
        // contents(data) covers the database and the Reminders folder alike, so any part of a
        // refused restore that reached the disk shows up here.
        EXPECT_EQ(contents(data), before);
        EXPECT_FALSE(manager().isRunning());
        open();
    }

    TempHome home;
    const QString data = home.path() + "/app";
    const QString storeFile = data + "/Notes.sqlite";
    const QString reminders = data + "/Reminders";
    const QString backupsFolder = home.path() + "/backups";
    std::unique_ptr<brax::PersistentContainer> container;
};

TEST_F(BackupTest, RestoreBringsBackTheDatabaseAndTheFolderByteForByte) {
    // A pinned clock makes the name predictable: 2026-03-01 09:30:05 gives
    // "Notes-2026-03-01-093005.zip".
    brax::Clock::setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 30, 5)));
    const auto saved = contents(reminders);
    const QString archive = backup();
    EXPECT_EQ(QFileInfo(archive).fileName(), QStringLiteral("Notes-2026-03-01-093005.zip"));
    EXPECT_NO_THROW(BackupArchives::verifyArchive(archive));

    // Changes after the backup: a note, a changed file, a removed file, a new list.
    static_cast<Note*>(container->viewContext().insertNewObject("Note"))->setTitle("later");
    container->viewContext().save();
    write(reminders + "/Küche/a.ics", "changed");
    QFile::remove(reminders + "/Work/displayname");
    write(reminders + "/New/displayname", "New");
    const auto changed = contents(reminders);
    // The store is closed before the restore replaces its file.
    container.reset();

    const QString replaced = data + "/Replaced/1";
    manager().restore(archive, storeFile, folders(), replaced);
    EXPECT_EQ(contents(reminders), saved);
    EXPECT_EQ(integrity(storeFile), QStringLiteral("ok"));
    // The restored database must be whole in the main file, with no non-empty WAL journal left
    // next to it.
    EXPECT_FALSE(QFileInfo::exists(storeFile + "-wal") && QFileInfo(storeFile + "-wal").size() > 0);
    open();
    EXPECT_EQ(noteCount(), 3);
    // What the restore replaced is kept whole.
    EXPECT_EQ(contents(replaced + "/Reminders"), changed);
    EXPECT_TRUE(QFileInfo::exists(replaced + "/Notes.sqlite"));
    // No temporary ".restore-*" entries may be left in the data folder once the restore has
    // finished.
    EXPECT_TRUE(QDir(data).entryList({".restore-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(BackupTest, NamesCarryTheCalendarYear) {
    // Days at the turn of the year, where a week-based year would differ from the calendar year;
    // for example, 2025-12-29 falls in ISO week 1 of 2026 and must still be named 2025.
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2025, 12, 28), "Notes-2025-12-28-235959.zip"},
        {QDate(2025, 12, 29), "Notes-2025-12-29-235959.zip"},
        {QDate(2025, 12, 31), "Notes-2025-12-31-235959.zip"},
        {QDate(2027, 1, 1), "Notes-2027-01-01-235959.zip"},
    };
    for (const auto& [day, name] : cases) {
        EXPECT_EQ(BackupArchives::backupFileName("Notes-", QDateTime(day, QTime(23, 59, 59))),
                  QString::fromLatin1(name));
    }
    // Two backups in the same second: the second does not replace the first.
    brax::Clock::setNow(QDateTime(QDate(2025, 12, 30), QTime(8, 0)));
    const QString first = backup();
    // Same pinned second as the first backup, so this archive must take the "-2" suffix instead of
    // overwriting the first.
    const QString second = backup();
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Notes-2025-12-30-080000.zip"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Notes-2025-12-30-080000-2.zip"));
    EXPECT_EQ(BackupArchives::backups(backupsFolder).size(), 2u);
}

TEST_F(BackupTest, RefusesArchivesThatAreNotWholeBackups) {
    const QString good = backup();
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    goodFile.close();

    const QString path = home.path() + "/candidate.zip";
    QByteArray damaged = bytes;
    // Inverting 60 bytes from offset 200 keeps the file's length but damages what it holds; this
    // relies on the good archive being longer than 260 bytes.
    for (int i = 200; i < 260; ++i)
        damaged[i] = char(~damaged[i]);
    // Each case writes a different candidate to the same path; every one must be refused as
    // invalidArchive with nothing under data changed.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"text file", [&] { write(path, "not an archive"); }},
        {"truncated", [&] { write(path, bytes.left(bytes.size() / 2)); }},
        {"damaged", [&] { write(path, damaged); }},
        {"foreign zip",
         [&] {
             writeZip(path, {{"photo.jpg", "jpeg"}});
         }},
        {"escaping name",
         [&] {
             // A manifest is present, so the refusal has to come from the "../../" entry name
             // itself. The check after the restore confirms nothing was written above the restore
             // target.
             writeZip(path, {{"../../evil", "x"},
                             {"Manifest.json", R"({"format":"brax-backup","version":1,
                                                   "files":[],"folders":[]})"}});
         }},
        {"file not in manifest",
         [&] {
             // A well-formed manifest that lists the folder but not the file inside it.
             writeZip(path, {{"Reminders/x.ics", "x"},
                             {"Manifest.json", R"({"format":"brax-backup","version":1,
                                                   "files":[],"folders":["Reminders"]})"}});
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        expectRefused([&] { manager().restore(path, storeFile, folders(), data + "/Replaced/x"); },
                      Code::invalidArchive);
        EXPECT_FALSE(QFileInfo::exists(home.path() + "/evil"));
    }
    // An archive that does not exist is a path error, not an invalid archive.
    expectRefused(
        [&] { manager().restore(home.path() + "/missing.zip", storeFile, folders(), data + "/R"); },
        Code::invalidPath);
}

TEST_F(BackupTest, RefusesMissingOrUnusableDestinations) {
    write(home.path() + "/a-file", "x");
    // Each destination is refused as invalidPath: one that does not exist, a regular file instead
    // of a folder, and a relative path.
    const std::pair<QString, Code> cases[] = {
        {home.path() + "/no-such-folder", Code::invalidPath},
        {home.path() + "/a-file", Code::invalidPath},
        {QStringLiteral("relative/folder"), Code::invalidPath},
    };
    for (const auto& [folder, code] : cases) {
        try {
            manager().backupNow(storeFile, folder, folders());
            ADD_FAILURE() << folder.toStdString();
        } catch (const BackupArchiveError& error) {
            EXPECT_EQ(error.code(), code);
        }
    }
    // Skipped for the superuser, for whom a read-only folder is still writable.
    if (geteuid() != 0) {
        // Permissions do not hold back the superuser.
        QFile::setPermissions(backupsFolder, QFile::ReadOwner | QFile::ExeOwner);
        try {
            backup();
            ADD_FAILURE() << "wrote into a read-only folder";
        } catch (const BackupArchiveError& error) {
            EXPECT_EQ(error.code(), Code::pathNotWritable);
        }
        // Write access is given back so the temporary home can be cleaned up.
        QFile::setPermissions(backupsFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(BackupTest, ASecondBackupWhileOneRunsIsRefused) {
    // Enough files that the first backup is still at work when the second is asked for.
    for (int i = 0; i < 300; ++i)
        write(reminders + QStringLiteral("/Work/%1.ics").arg(i), QByteArray(2000, 'x'));
    std::optional<QString> written;
    std::exception_ptr firstError;
    // The asynchronous form: the callback receives the archive path and an exception_ptr, and
    // arrives through the event loop.
    manager().backup(
        *container, backupsFolder,
        [&](const QString& archive, std::exception_ptr error) {
            written = archive;
            firstError = error;
        },
        folders());
    // The manager must report running right after backup() returns, so the work continues after
    // the call.
    EXPECT_TRUE(manager().isRunning());
    try {
        backup();
        ADD_FAILURE() << "a second backup ran";
    } catch (const BackupArchiveError& error) {
        EXPECT_EQ(error.code(), Code::alreadyRunning);
    }
    QDeadlineTimer deadline(20000);
    // The event loop is pumped in 20 ms slices for up to 20 seconds, so the completion callback
    // can be delivered.
    while (!written && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(written);
    EXPECT_FALSE(firstError);
    EXPECT_TRUE(QFileInfo::exists(*written));
    EXPECT_FALSE(manager().isRunning());
}

TEST_F(BackupTest, AFullDiskLeavesNoHalfArchive) {
    // A file far larger than the room left, and incompressible.
    QByteArray large(2 * 1024 * 1024, '\0');
    for (char& c : large)
        c = char(QRandomGenerator::global()->generate());
    write(reminders + "/Work/large.bin", large);

    // The file-size limit makes writes fail as a full disk does (EFBIG instead of ENOSPC).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 512 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    try {
        backup();
        ADD_FAILURE() << "the backup reported success";
    } catch (const BackupArchiveError& error) {
        EXPECT_EQ(error.code(), Code::archiveFailed) << error.what();
    }
    // The limit is restored before the checks, so they can run normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    // A failed backup must leave the backups folder empty: no partial archive and no temporary
    // file.
    EXPECT_TRUE(QDir(backupsFolder)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_FALSE(manager().isRunning());
}

// An entry the manifest does not list, or one larger than it says, is refused before any of it
// reaches the disk: a file-size limit, as a full disk would, makes such a write fail.
TEST_F(BackupTest, EntriesAreCheckedAgainstTheManifestBeforeAnythingIsWritten) {
    const QString path = home.path() + "/hostile.zip";
    // An 8 MiB entry against a 1 MiB limit: writing it to disk would fail as a write error, so
    // refusal as invalidArchive shows that the entry was checked first.
    const QByteArray large(8 * 1024 * 1024, '\0');
    const std::vector<std::pair<const char*, std::vector<std::pair<QString, QByteArray>>>> cases = {
        {"large entry not in the manifest",
         {{"Reminders/big.ics", large}, {"Manifest.json", R"({"format":"brax-backup","version":1,
                                "files":[],"folders":["Reminders"]})"}}},
        {"entry larger than the manifest says",
         {{"Manifest.json",
           R"({"format":"brax-backup","version":1,"folders":["Reminders"],
               "files":[{"path":"Reminders/big.ics","size":10,"sha256":"x"}]})"},
          {"Reminders/big.ics", large}}},
    };
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    for (const auto& [what, entries] : cases) {
        SCOPED_TRACE(what);
        writeZip(path, entries);
        rlimit limited = saved;
        // The limit is set only after writeZip has built the candidate, so the archive itself is
        // written without it.
        limited.rlim_cur = 1024 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        expectRefused([&] { manager().restore(path, storeFile, folders(), data + "/Replaced/x"); },
                      Code::invalidArchive);
        // The limit is lifted again after each case.
        setrlimit(RLIMIT_FSIZE, &saved);
    }
}

// Backups hold the user's tasks: the archive is the user's alone, and a restore gives every file
// and folder back the permissions it had (files of other programs keep theirs), or the user's
// alone when the archive does not say.
TEST_F(BackupTest, ArchivesAndRestoredFilesKeepTheUsersPermissions) {
    // The permission bits of a path, or -1 when stat fails.
    const auto mode = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0
                   ? int(status.st_mode & 0777)
                   : -1;
    };
    ::chmod(QFile::encodeName(reminders + "/Küche/a.ics").constData(), 0644);
    ::chmod(QFile::encodeName(reminders + "/Work/displayname").constData(), 0600);
    ::chmod(QFile::encodeName(reminders).constData(), 0700);
    ::chmod(QFile::encodeName(reminders + "/Küche").constData(), 0750);
    const QString archive = backup();
    // The archive holds the user's data, so it must be readable and writable by its owner alone.
    EXPECT_EQ(mode(archive), 0600);
    container.reset();
    manager().restore(archive, storeFile, folders(), data + "/Replaced/1");
    EXPECT_EQ(mode(storeFile), 0600);
    EXPECT_EQ(mode(reminders), 0700);
    EXPECT_EQ(mode(reminders + "/Küche"), 0750);
    EXPECT_EQ(mode(reminders + "/Küche/a.ics"), 0644);
    EXPECT_EQ(mode(reminders + "/Work/displayname"), 0600);
    // The folder that holds what the restore replaced is created for the user alone.
    EXPECT_EQ(mode(data + "/Replaced"), 0700);

    // An archive that records no permissions (as the first version wrote them).
    const QString plain = home.path() + "/plain.zip";
    const QByteArray ics = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    // The size and checksum match the entry, so the only thing this archive lacks is recorded
    // permissions.
    const QString sha =
        QString::fromLatin1(QCryptographicHash::hash(ics, QCryptographicHash::Sha256).toHex());
    writeZip(plain, {{"Reminders/List/a.ics", ics},
                     {"Manifest.json", QStringLiteral(R"({"format":"brax-backup","version":1,
                         "folders":["Reminders"],"files":[{"path":"Reminders/List/a.ics",
                         "size":%1,"sha256":"%2"}]})")
                                           .arg(ics.size())
                                           .arg(sha)
                                           .toUtf8()}});
    manager().restore(plain, storeFile, folders(), data + "/Replaced/2");
    // With no permissions recorded, folders come back as 0700 and files as 0600.
    EXPECT_EQ(mode(reminders), 0700);
    EXPECT_EQ(mode(reminders + "/List"), 0700);
    EXPECT_EQ(mode(reminders + "/List/a.ics"), 0600);
    // Reopened so the fixture ends with a container, as the other tests do.
    open();
}

TEST_F(BackupTest, PruningKeepsTheNewestDatedArchivesOnly) {
    // Four dated "Notes-" archives, two of them from the same second, next to names that pruning
    // must leave alone: another prefix, an undated name and a file that is not a zip.
    for (const char* name : {"Notes-2026-01-01-080000.zip", "Notes-2026-01-02-080000.zip",
                             "Notes-2026-01-02-080000-2.zip", "Notes-2026-01-03-080000.zip",
                             "Other-2020-01-01-080000.zip", "Notes-notes.zip", "keep.txt"}) {
        write(backupsFolder + "/" + name, "x");
    }
    // Keeping the 2 newest keeps 01-03 and the "-2" archive of 01-02 (which counts as newer than
    // its same-second twin) and removes the other two dated "Notes-" files; every other name is
    // left alone.
    const QStringList removed = BackupArchives::pruneBackups(backupsFolder, "Notes-", 2);
    EXPECT_EQ(removed.size(), 2);
    QStringList left = QDir(backupsFolder).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"Notes-2026-01-02-080000-2.zip", "Notes-2026-01-03-080000.zip",
                                 "Notes-notes.zip", "Other-2020-01-01-080000.zip", "keep.txt"}));
}

} // namespace
