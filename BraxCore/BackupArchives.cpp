// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupArchives.h"

#include "ArchiveFunctions.h"
#include "Clock.h"
#include "Dispatch.h"
#include "Log.h"
#include "ManagedObjectContext.h"
#include "PersistentContainer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace brax {
namespace {

using Code = BackupArchiveError::Code;

// Every backup carries this entry, written last by ZipWriter::finish; inspect reads it and unpack
// skips it, and a manifest may not list a file under this name.
constexpr const char* manifestName = "Manifest.json";
// inspect refuses an archive whose manifest lacks this format string; a non-object or unparsable
// manifest yields an empty object and so fails the same check.
constexpr const char* manifestFormat = "brax-backup";
// An archive whose manifest gives a higher version is refused; a lower or missing one (toInt gives
// 0) is accepted.
constexpr int manifestVersion = 1;
// 256 KiB, that is 262144 bytes: the read size for each file added to an archive and the block
// size handed to archive_read_open_filename.
constexpr qint64 chunkSize = 256 * 1024;

const QLoggingCategory& log() {
    return logCategory("Backups");
}

// Every failure in this file goes through here, so callers only ever see BackupArchiveError with
// one of its codes; [[noreturn]] lets value-returning functions such as libarchive() end in it.
[[noreturn]] void fail(Code code, const QString& message) {
    throw BackupArchiveError(code, message);
}

// libarchive, loaded on first use.
const ArchiveFunctions& libarchive() {
    // ArchiveFunctions::get throws std::runtime_error when the library cannot be loaded; it is
    // turned into archiveFailed so that callers handle one exception type.
    try {
        return ArchiveFunctions::get();
    } catch (const std::runtime_error& error) {
        fail(Code::archiveFailed, QString::fromLocal8Bit(error.what()));
    }
}

// Deleters for std::unique_ptr, which calls them only for a non-null pointer, so a failed
// archive_write_new or archive_read_new is never freed.
struct ArchiveWriterDeleter {
    void operator()(archive* a) const { libarchive().archive_write_free(a); }
};
struct ArchiveReaderDeleter {
    void operator()(archive* a) const { libarchive().archive_read_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { libarchive().archive_entry_free(e); }
};
using ArchiveWriter = std::unique_ptr<archive, ArchiveWriterDeleter>;
using ArchiveReader = std::unique_ptr<archive, ArchiveReaderDeleter>;
using Entry = std::unique_ptr<archive_entry, EntryDeleter>;

// The text of the last error on `a`; libarchive may have none, and then a fixed text stands in so
// that messages never hold a null.
QString archiveError(archive* a) {
    const char* text = libarchive().archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

// A consistent snapshot of the database at `source`, written to `destination`.
void snapshotDatabase(const QString& source, const QString& destination) {
    // sqlite3_open_v2 can hand back a handle even when it fails, so the guard closes it on every
    // path; closing a null handle does nothing.
    sqlite3* db = nullptr;
    auto close = qScopeGuard([&db] { sqlite3_close(db); });
    if (sqlite3_open_v2(source.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        fail(Code::archiveFailed, QStringLiteral("Cannot open the database %1: %2")
                                      .arg(source, QString::fromUtf8(sqlite3_errmsg(db))));
    }
    // Waits up to 10000 ms, that is 10 s, for another connection's lock before the copy fails as
    // busy.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* statement = nullptr;
    // Declared after `close`, so this guard runs first and the statement is finalized before the
    // connection is closed.
    auto finalize = qScopeGuard([&statement] { sqlite3_finalize(statement); });
    const QByteArray target = destination.toUtf8();
    // VACUUM INTO writes the whole database to a new file within one read transaction, so the copy
    // is consistent even while other connections write; SQLITE_TRANSIENT makes SQLite copy the
    // bound path.
    if (sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &statement, nullptr) != SQLITE_OK ||
        sqlite3_bind_text(statement, 1, target.constData(), int(target.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_DONE) {
        fail(Code::archiveFailed, QStringLiteral("Cannot copy the database %1: %2")
                                      .arg(source, QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

// Answers the integrity check's verdict on the database at `path` ("ok" when sound).
QString integrityOf(const QString& path) {
    // Opened read-only. Failures return SQLite's message instead of throwing, so the caller treats
    // anything other than "ok" as damage.
    sqlite3* db = nullptr;
    auto close = qScopeGuard([&db] { sqlite3_close(db); });
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_stmt* statement = nullptr;
    auto finalize = qScopeGuard([&statement] { sqlite3_finalize(statement); });
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_ROW) {
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
    // Only the first row is read: a sound database yields the single row "ok", and a damaged one
    // yields its first problem here.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
}

// The permission bits of the file or folder at `path` (none of set-user-id and the like);
// `fallback` when it cannot be read.
int permissionsOf(const QString& path, int fallback) {
    struct stat status {};
    // lstat reports a link's own mode, not its target's.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return fallback;
    // Masking with 0777 drops the file type and the set-user-id, set-group-id and sticky bits:
    // st_mode 0100755 gives 0755.
    return int(status.st_mode & 0777);
}

// Makes `folder` and its missing parents, each the user's alone. False when that fails.
bool makeFolders(const QString& folder) {
    // Works upward by recursion on the parent (absolutePath) until a folder exists. An empty name
    // or an existing folder gives true, an existing non-folder gives false, and folders that
    // already exist keep their modes.
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isDir())
        return true;
    if (info.exists())
        return false;
    // The comparison stops the recursion at the root, whose parent is itself.
    if (info.absolutePath() != folder && !makeFolders(info.absolutePath()))
        return false;
    // EEXIST counts as success, since another process may make the folder between the check above
    // and this call.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// Writes one archive, file by file, keeping each file's size and checksum for the manifest.
class ZipWriter {
public:
    // Set up in order: a new handle, zip format, UTF-8 names in headers, then the file is opened;
    // any step failing gives pathNotWritable. If the constructor throws, the already built
    // m_archive still frees the handle.
    explicit ZipWriter(const QString& path)
        : m_archive(libarchive().archive_write_new()) {
        if (!m_archive ||
            libarchive().archive_write_set_format_zip(m_archive.get()) != ARCHIVE_OK ||
            libarchive().archive_write_set_options(m_archive.get(), "hdrcharset=UTF-8") !=
                ARCHIVE_OK ||
            libarchive().archive_write_open_filename(
                m_archive.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK) {
            fail(Code::pathNotWritable,
                 QStringLiteral("Cannot write %1: %2").arg(path, archiveError(m_archive.get())));
        }
        // A backup holds the user's tasks: it is the user's alone, before anything is in it.
        if (::chmod(QFile::encodeName(path).constData(), 0600) != 0)
            fail(Code::pathNotWritable, QStringLiteral("Cannot write %1: %2")
                                            .arg(path, QString::fromLocal8Bit(strerror(errno))));
    }

    // A folder, with the permissions it has on disk (recorded in the manifest too).
    void addDirectory(const QString& name, const QString& source) {
        // 0700 when the folder's mode cannot be read.
        const int mode = permissionsOf(source, 0700);
        Entry entry(libarchive().archive_entry_new());
        // The entry's name ends in "/", but m_directories and m_directoryModes keep the name
        // without it, the form entryName returns when reading.
        libarchive().archive_entry_set_pathname_utf8(entry.get(),
                                                     (name + u'/').toUtf8().constData());
        libarchive().archive_entry_set_filetype(entry.get(), AE_IFDIR);
        libarchive().archive_entry_set_perm(entry.get(), mode_t(mode));
        check(libarchive().archive_write_header(m_archive.get(), entry.get()), name);
        m_directories.append(name);
        m_directoryModes.insert(name, mode);
    }

    // A file; with `keepMode`, the permissions it has on disk go with it, else it comes back
    // as the user's alone.
    void addFile(const QString& name, const QString& source, bool keepMode = true) {
        // keepMode false is used for the database snapshot, which thus always comes back as 0600.
        const int mode = keepMode ? permissionsOf(source, 0600) : 0600;
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            fail(Code::archiveFailed,
                 QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
        const QFileInfo info(source);
        Entry entry(libarchive().archive_entry_new());
        libarchive().archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        libarchive().archive_entry_set_filetype(entry.get(), AE_IFREG);
        libarchive().archive_entry_set_perm(entry.get(), mode_t(mode));
        // The size is set in the header before any data is written, taken from the file as opened.
        libarchive().archive_entry_set_size(entry.get(), file.size());
        libarchive().archive_entry_set_mtime(entry.get(), info.lastModified().toSecsSinceEpoch(),
                                             0);
        check(libarchive().archive_write_header(m_archive.get(), entry.get()), name);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        // Each chunk is hashed and counted as it is written, so the size and SHA-256 in the
        // manifest describe the bytes in the archive. A 600 KiB file goes in three chunks: 256,
        // 256 and 88 KiB.
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(chunkSize);
            // An empty chunk with no error ends the loop through atEnd; only an empty chunk with
            // an error is a failure.
            if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
                fail(Code::archiveFailed,
                     QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
            hash.addData(chunk);
            size += chunk.size();
            // archive_write_data returns the number of bytes taken; anything else, a negative
            // value included, fails the backup.
            if (libarchive().archive_write_data(m_archive.get(), chunk.constData(),
                                                size_t(chunk.size())) != chunk.size()) {
                fail(Code::archiveFailed, QStringLiteral("Cannot write %1 into the archive: %2")
                                              .arg(name, archiveError(m_archive.get())));
            }
        }
        // One object per file in write order; the hash is 64 hexadecimal digits and the mode is
        // what the header recorded.
        m_files.append(
            QJsonObject{{QStringLiteral("path"), name},
                        {QStringLiteral("size"), size},
                        {QStringLiteral("sha256"), QString::fromLatin1(hash.result().toHex())},
                        {QStringLiteral("mode"), mode}});
    }

    // Adds the manifest and finishes the archive.
    void finish(const std::optional<QString>& storeName, const QStringList& folders) {
        // Written after every file, so it lists all of them. It holds the timestamp at the local
        // offset, the names of the extra folders, each folder entry and its mode, and the files;
        // the manifest is not in its own list.
        QJsonObject manifest{
            {QStringLiteral("format"), QString::fromLatin1(manifestFormat)},
            {QStringLiteral("version"), manifestVersion},
            {QStringLiteral("created"),
             Clock::now().toOffsetFromUtc(Clock::now().offsetFromUtc()).toString(Qt::ISODate)},
            {QStringLiteral("folders"), QJsonArray::fromStringList(folders)},
            {QStringLiteral("directories"), QJsonArray::fromStringList(m_directories)},
            {QStringLiteral("directoryModes"), m_directoryModes},
            {QStringLiteral("files"), m_files}};
        // Only when a database was added; restore and inspect take the absence of this key to mean
        // the archive holds no database.
        if (storeName)
            manifest.insert(QStringLiteral("store"), *storeName);
        const QByteArray bytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
        Entry entry(libarchive().archive_entry_new());
        libarchive().archive_entry_set_pathname_utf8(entry.get(), manifestName);
        libarchive().archive_entry_set_filetype(entry.get(), AE_IFREG);
        libarchive().archive_entry_set_perm(entry.get(), 0600);
        libarchive().archive_entry_set_size(entry.get(), bytes.size());
        check(libarchive().archive_write_header(m_archive.get(), entry.get()),
              QString::fromLatin1(manifestName));
        if (libarchive().archive_write_data(m_archive.get(), bytes.constData(),
                                            size_t(bytes.size())) != bytes.size())
            fail(
                Code::archiveFailed,
                QStringLiteral("Cannot write the manifest: %1").arg(archiveError(m_archive.get())));
        // Closing flushes what is buffered: a full disk shows here at the latest.
        if (libarchive().archive_write_close(m_archive.get()) != ARCHIVE_OK)
            fail(
                Code::archiveFailed,
                QStringLiteral("Cannot finish the archive: %1").arg(archiveError(m_archive.get())));
    }

private:
    // Anything other than ARCHIVE_OK, ARCHIVE_WARN included, fails the backup with the entry's
    // name.
    void check(int status, const QString& name) {
        if (status != ARCHIVE_OK)
            fail(Code::archiveFailed, QStringLiteral("Cannot write %1 into the archive: %2")
                                          .arg(name, archiveError(m_archive.get())));
    }

    ArchiveWriter m_archive;
    // The manifest's "files" array, built by addFile.
    QJsonArray m_files;
    // Names of folder entries, without their final "/".
    QStringList m_directories;
    // Maps each folder name in m_directories to its permission bits.
    QJsonObject m_directoryModes;
};

// Adds every folder and file below `root` under `archiveName`, in a stable order.
void addFolder(ZipWriter& writer, const QString& archiveName, const QString& root) {
    // The root's own entry comes first, so even an empty folder appears in the archive and the
    // manifest.
    writer.addDirectory(archiveName, root);
    QStringList directories;
    QStringList files;
    // Without QDirIterator::FollowSymlinks the walk does not descend into linked folders; Hidden
    // and System include dot files and special files.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Links could point anywhere; a backup holds the folder's own files only.
        if (info.isSymLink())
            continue;
        (info.isDir() ? directories : files) << QDir(root).relativeFilePath(path);
    }
    // Sorting makes the archive order independent of the order the disk lists entries in. A
    // parent's name is a prefix of its children's names and sorts before them, so each folder
    // entry precedes the entries inside it. For "b.txt", "a" and "a/c.txt": folder "a", then
    // "a/c.txt", then "b.txt".
    directories.sort();
    files.sort();
    for (const QString& directory : directories)
        writer.addDirectory(archiveName + u'/' + directory, QDir(root).filePath(directory));
    for (const QString& file : files)
        writer.addFile(archiveName + u'/' + file, QDir(root).filePath(file));
}

// A name inside an archive that stays inside the folder it is unpacked into.
bool isSafeName(const QString& name) {
    // Rejects an empty name, an absolute one, and any with a backslash or NUL character.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    // Empty parts are skipped, so "a//b" and "x/" pass, while "///" leaves no parts and fails; any
    // "." or ".." part fails, so "tasks/../x" is refused.
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    return !parts.isEmpty() && std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part == u"." || part == u"..";
    });
}

// What unpack hands to restore: the database's name, when the archive has one, and the extra
// folders its manifest lists.
struct UnpackedArchive {
    std::optional<QString> storeName;
    QStringList folders;
};

// What an archive's manifest says of one file.
struct ManifestFile {
    qint64 size = 0;
    // Compared as text with the hexadecimal SHA-256 of the unpacked bytes.
    QString sha256;
    // The permissions to give it; the user's alone when the manifest records none.
    int mode = 0600;
};

// An archive read through once without unpacking anything: its manifest, checked against the
// names of its entries.
struct InspectedArchive {
    // Every file the manifest lists, keyed by path; after inspect these are exactly the archive's
    // non-folder entries other than the manifest.
    std::map<QString, ManifestFile> files;
    // Folder modes from the manifest, already masked to 0777.
    std::map<QString, int> directoryModes;
    std::optional<QString> storeName;
    QStringList folders;
    // The sum of the listed sizes, used by unpack to check free space.
    qint64 totalSize = 0;
};

[[noreturn]] void invalidArchive(const QString& archivePath, const QString& why) {
    fail(Code::invalidArchive,
         QStringLiteral("%1 is not a usable backup: %2").arg(archivePath, why));
}

// A path that is not a regular file gives invalidPath rather than invalidArchive. Only the zip
// format is enabled, so any other archive fails to open or to read.
ArchiveReader openArchive(const QString& archivePath) {
    if (!QFileInfo(archivePath).isFile())
        fail(Code::invalidPath, QStringLiteral("There is no backup at %1").arg(archivePath));
    ArchiveReader reader(libarchive().archive_read_new());
    libarchive().archive_read_support_format_zip(reader.get());
    if (libarchive().archive_read_open_filename(reader.get(),
                                                QFile::encodeName(archivePath).constData(),
                                                size_t(chunkSize)) != ARCHIVE_OK) {
        invalidArchive(archivePath, archiveError(reader.get()));
    }
    return reader;
}

// The name of the current entry, checked to stay inside the folder it is unpacked into; a
// folder's name without its final "/".
QString entryName(const QString& archivePath, archive_entry* entry) {
    // The UTF-8 name is preferred; the raw name is the fallback, and with neither the empty name
    // fails isSafeName below.
    const char* rawName = libarchive().archive_entry_pathname_utf8(entry);
    if (!rawName)
        rawName = libarchive().archive_entry_pathname(entry);
    QString name = rawName ? QString::fromUtf8(rawName) : QString();
    const auto type = libarchive().archive_entry_filetype(entry);
    // "tasks/" becomes "tasks", the form ZipWriter uses as the key of its folder modes.
    if (type == AE_IFDIR && name.endsWith(u'/'))
        name.chop(1);
    if (!isSafeName(name))
        invalidArchive(archivePath, QStringLiteral("it holds the unsafe name \"%1\"").arg(name));
    // Links, devices and any other type refuse the whole archive, not just the entry.
    if (type != AE_IFDIR && type != AE_IFREG)
        invalidArchive(archivePath, QStringLiteral("\"%1\" is not a plain file").arg(name));
    return name;
}

// Reads the names of every entry and the manifest, and checks that they agree, before a single
// byte is unpacked: an entry the manifest does not list is never written. Throws
// invalidArchive.
InspectedArchive inspect(const QString& archivePath) {
    // The first of two passes over the archive; nothing is written to disk here.
    const auto invalid = [&archivePath](const QString& why) { invalidArchive(archivePath, why); };
    ArchiveReader reader = openArchive(archivePath);
    std::set<QString> entries;
    QByteArray manifestBytes;
    bool manifestSeen = false;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = libarchive().archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const QString name = entryName(archivePath, entry);
        // Folder entries are not listed in the manifest's files, so they are neither counted nor
        // compared.
        if (libarchive().archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        const bool isManifest = name == QLatin1String(manifestName);
        // A second manifest, or a file name seen before, refuses the archive.
        if ((isManifest && manifestSeen) || (!isManifest && !entries.insert(name).second))
            invalid(QStringLiteral("\"%1\" is in it twice").arg(name));
        if (!isManifest) {
            // Data of other entries is skipped; only the manifest is read into memory.
            if (libarchive().archive_read_data_skip(reader.get()) != ARCHIVE_OK)
                invalid(
                    QStringLiteral("\"%1\" is damaged (%2)").arg(name, archiveError(reader.get())));
            continue;
        }
        manifestSeen = true;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t read =
                libarchive().archive_read_data(reader.get(), buffer, sizeof buffer);
            if (read < 0)
                invalid(
                    QStringLiteral("its manifest is damaged (%1)").arg(archiveError(reader.get())));
            if (read == 0)
                break;
            manifestBytes.append(buffer, read);
            // Reading stops past 64 MiB (67108864 bytes), so an oversized manifest cannot fill
            // memory.
            if (manifestBytes.size() > 64 * 1024 * 1024)
                invalid(QStringLiteral("its manifest is too large"));
        }
    }
    // The loop ends on any status other than ARCHIVE_OK; only ARCHIVE_EOF means every header was
    // read.
    if (status != ARCHIVE_EOF)
        invalid(archiveError(reader.get()));

    QJsonParseError parseError;
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes, &parseError).object();
    // Empty bytes mean the archive had no manifest entry.
    if (manifestBytes.isEmpty() || parseError.error != QJsonParseError::NoError ||
        manifest.value(QStringLiteral("format")).toString() != QLatin1String(manifestFormat)) {
        invalid(QStringLiteral("it has no backup manifest"));
    }
    if (manifest.value(QStringLiteral("version")).toInt() > manifestVersion)
        invalid(QStringLiteral("it was written by a newer version"));
    InspectedArchive inspected;
    for (const QJsonValue& value : manifest.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        const QString path = file.value(QStringLiteral("path")).toString();
        // A missing or non-numeric size reads as -1 and so is refused.
        const double size = file.value(QStringLiteral("size")).toDouble(-1);
        // A size above a quarter of qint64's range, a path listed twice, or a listing of the
        // manifest itself refuses the archive.
        if (!isSafeName(path) || path == QLatin1String(manifestName) || size < 0 ||
            size > double(std::numeric_limits<qint64>::max() / 4) || inspected.files.count(path)) {
            invalid(QStringLiteral("its manifest lists \"%1\" wrongly").arg(path));
        }
        ManifestFile listed;
        listed.size = qint64(size);
        listed.sha256 = file.value(QStringLiteral("sha256")).toString();
        // Without "mode" the file keeps ManifestFile's default 0600.
        if (file.contains(QStringLiteral("mode")))
            listed.mode = file.value(QStringLiteral("mode")).toInt() & 0777;
        inspected.totalSize += listed.size;
        inspected.files.emplace(path, listed);
    }
    // Together with the next loop this makes the set of entries and the manifest's files equal: an
    // entry the manifest does not list, or a listed file with no entry, refuses the archive.
    for (const QString& name : entries) {
        if (!inspected.files.count(name))
            invalid(QStringLiteral("\"%1\" is not in its manifest").arg(name));
    }
    for (const auto& [path, listed] : inspected.files) {
        if (!entries.count(path))
            invalid(QStringLiteral("\"%1\" of its manifest is missing").arg(path));
    }
    // These modes are not checked against the folder entries; unpack applies only those whose
    // folders it created or met.
    const QJsonObject modes = manifest.value(QStringLiteral("directoryModes")).toObject();
    for (auto it = modes.begin(); it != modes.end(); ++it)
        inspected.directoryModes[it.key()] = it.value().toInt() & 0777;
    for (const QJsonValue& folder : manifest.value(QStringLiteral("folders")).toArray()) {
        // An extra folder must be a single safe name: "attachments" passes, "a/b" does not.
        if (!isSafeName(folder.toString()) || folder.toString().contains(u'/'))
            invalid(QStringLiteral("it names the unsafe folder \"%1\"").arg(folder.toString()));
        inspected.folders << folder.toString();
    }
    if (manifest.contains(QStringLiteral("store"))) {
        const QString store = manifest.value(QStringLiteral("store")).toString();
        // The database must be a top-level file that the manifest lists.
        if (!isSafeName(store) || store.contains(u'/') || !inspected.files.count(store))
            invalid(QStringLiteral("its database is missing"));
        // The database is the user's alone, whatever the archive says.
        inspected.files[store].mode = 0600;
        inspected.storeName = store;
    }
    return inspected;
}

// Unpacks `archivePath` into `target` and checks it against its manifest; throws
// invalidArchive on the first thing amiss. Nothing is written before the manifest and the
// names of all entries check out, no file grows beyond the size its manifest gives, and the
// whole must fit on the disk.
UnpackedArchive unpack(const QString& archivePath, const QString& target) {
    // Inspects the whole archive first, then checks free space, then reads it a second time and
    // writes it out.
    const auto invalid = [&archivePath](const QString& why) { invalidArchive(archivePath, why); };
    const InspectedArchive inspected = inspect(archivePath);
    struct statvfs space {};
    // When statvfs fails the check is skipped. f_bavail times f_frsize is the room open to an
    // unprivileged process, and 4 MiB is kept spare: a total of 10,000,000 bytes needs 14,194,304
    // free, and the message names 10,000,000 / 1,000,000 + 1 = 11 MB.
    if (::statvfs(QFile::encodeName(target).constData(), &space) == 0 &&
        qint64(space.f_bavail) * qint64(space.f_frsize) < inspected.totalSize + 4 * 1024 * 1024) {
        fail(Code::archiveFailed,
             QStringLiteral("There is not enough room in %1 to unpack %2 (%3 MB)")
                 .arg(target, archivePath)
                 .arg(inspected.totalSize / (1000 * 1000) + 1));
    }

    ArchiveReader reader = openArchive(archivePath);
    std::set<QString> found;
    QStringList directories;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = libarchive().archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const QString name = entryName(archivePath, entry);
        if (libarchive().archive_entry_filetype(entry) == AE_IFDIR) {
            // A folder is made as soon as its entry arrives, with mode 0700; its recorded mode
            // comes at the end.
            if (!makeFolders(target + u'/' + name))
                fail(Code::archiveFailed, QStringLiteral("Cannot unpack %1").arg(name));
            directories << name;
            continue;
        }
        // The manifest was already read and checked by inspect.
        if (name == QLatin1String(manifestName))
            continue;
        // The archive changed since it was inspected.
        const auto listed = inspected.files.find(name);
        // `found` also makes sure each listed file is written only once.
        if (listed == inspected.files.end() || !found.insert(name).second)
            invalid(QStringLiteral("\"%1\" is not in its manifest").arg(name));
        const QString path = target + u'/' + name;
        // Parent folders are made here too, since a file may come before its folder's entry or
        // have none.
        if (!makeFolders(QFileInfo(path).absolutePath()))
            fail(Code::archiveFailed, QStringLiteral("Cannot unpack %1").arg(name));
        // O_EXCL refuses to open a file that already exists, so nothing already in `target` is
        // overwritten; 0600 holds until the listed mode is applied after the data.
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QFile out;
        // QFile takes ownership of the descriptor through AutoCloseHandle; if QFile cannot take
        // it, it is closed by hand here.
        if (descriptor < 0 ||
            !out.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            if (descriptor >= 0)
                ::close(descriptor);
            fail(Code::archiveFailed, QStringLiteral("Cannot unpack %1: %2")
                                          .arg(name, QString::fromLocal8Bit(strerror(errno))));
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t read =
                libarchive().archive_read_data(reader.get(), buffer, sizeof buffer);
            if (read < 0)
                invalid(
                    QStringLiteral("\"%1\" is damaged (%2)").arg(name, archiveError(reader.get())));
            if (read == 0)
                break;
            size += read;
            // The check comes before the chunk is written, so a file never grows past the size its
            // manifest gives.
            if (size > listed->second.size)
                invalid(QStringLiteral("\"%1\" is larger than its manifest says").arg(name));
            hash.addData(QByteArrayView(buffer, read));
            if (out.write(buffer, read) != read)
                fail(Code::archiveFailed,
                     QStringLiteral("Cannot unpack %1: %2").arg(name, out.errorString()));
        }
        // The listed mode is applied only after all data is written, so a file listed as 0444 can
        // still be filled. The comma expression closes the file and then tests for an error from
        // closing.
        if (!out.flush() || ::fchmod(out.handle(), mode_t(listed->second.mode)) != 0 ||
            (out.close(), out.error() != QFileDevice::NoError))
            fail(Code::archiveFailed,
                 QStringLiteral("Cannot unpack %1: %2").arg(name, out.errorString()));
        // A file shorter than listed, or one whose bytes differ, is caught only here, after it is
        // on disk; the caller's temporary folder takes it away.
        if (size != listed->second.size ||
            QString::fromLatin1(hash.result().toHex()) != listed->second.sha256)
            invalid(QStringLiteral("\"%1\" does not match its manifest").arg(name));
    }
    // Any status other than ARCHIVE_EOF means the archive could not be read to its end.
    if (status != ARCHIVE_EOF)
        invalid(archiveError(reader.get()));
    // Every listed file must have been written, so an archive missing one is refused.
    if (found.size() != inspected.files.size())
        invalid(QStringLiteral("its files do not match its manifest"));

    UnpackedArchive unpacked;
    // Each listed folder is made even when the archive holds no entry for it; an existing one is
    // left as it is.
    for (const QString& folder : inspected.folders) {
        unpacked.folders << folder;
        if (!makeFolders(target + u'/' + folder))
            fail(Code::archiveFailed, QStringLiteral("Cannot unpack %1").arg(folder));
        directories << folder;
    }
    // Folders get their modes last, deepest first: one that is not writable takes no more
    // files. Those the archive records no mode for stay the user's alone.
    std::sort(directories.begin(), directories.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    for (const QString& name : directories) {
        const auto mode = inspected.directoryModes.find(name);
        // The result of chmod is not checked, so a mode that cannot be set does not stop the
        // unpack.
        if (mode != inspected.directoryModes.end())
            ::chmod(QFile::encodeName(target + u'/' + name).constData(), mode_t(mode->second));
    }
    if (inspected.storeName) {
        // The unpacked database must pass SQLite's integrity check before unpack returns.
        const QString verdict = integrityOf(target + u'/' + *inspected.storeName);
        if (verdict != u"ok")
            invalid(QStringLiteral("its database is damaged (%1)").arg(verdict));
        unpacked.storeName = inspected.storeName;
    }
    return unpacked;
}

// Moves `from` to `to` (files or folders), copying when they are on different file systems.
bool moveItem(const QString& from, const QString& to) {
    // A rename is tried first; it fails, among other cases, when the two paths lie on different
    // file systems.
    if (QFileInfo(from).isDir() ? QDir().rename(from, to) : QFile::rename(from, to))
        return true;
    // Folders are copied by recreating `to` and moving each child through this same function, then
    // removing `from`; a failure partway returns false with what was moved so far already at `to`.
    if (QFileInfo(from).isDir()) {
        if (!QDir().mkpath(to))
            return false;
        QDirIterator it(from,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!moveItem(path, to + u'/' + it.fileName()))
                return false;
        }
        return QDir(from).removeRecursively();
    }
    // A file is copied, and `from` is removed only when the copy succeeded.
    return QFile::copy(from, to) && QFile::remove(from);
}

// The date and the number of a dated archive's name, or nothing for another name.
std::optional<std::pair<QString, int>> datedNameKey(const QString& name, const QString& prefix) {
    // The timestamp backupFileName writes, then an optional "-n" and ".zip"; built once and shared
    // by every call.
    static const QRegularExpression dated(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.zip$"));
    if (!name.startsWith(prefix))
        return std::nullopt;
    const auto match = dated.match(QStringView(name).mid(prefix.size()));
    if (!match.hasMatch())
        return std::nullopt;
    // A name without a number counts as 1, so for one timestamp the plain name sorts before "-2",
    // and "-2" before "-3".
    return std::pair(match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1);
}

} // namespace

// The message becomes what() through toStdString, which encodes it as UTF-8.
BackupArchiveError::BackupArchiveError(Code code, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_code(code) {}

// One instance for the process, so m_isRunning holds one backup or restore at a time across every
// caller.
BackupArchives& BackupArchives::shared() {
    static BackupArchives instance;
    return instance;
}

// The 17-character timestamp matches the pattern datedNameKey looks for, so pruneBackups finds
// these names.
QString BackupArchives::backupFileName(const std::optional<QString>& prefix,
                                       const QDateTime& moment) {
    // "yyyy", the calendar year: the week-based year would name the last days of December
    // after the next year.
    return prefix.value_or(QString()) + moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
           QStringLiteral(".zip");
}

void BackupArchives::begin() {
    bool expected = false;
    // Sets the flag only when it was false. Every caller that gets past here must clear
    // m_isRunning on every path.
    if (!m_isRunning.compare_exchange_strong(expected, true)) {
        BRAX_LOG_DEFAULT(log())
            << "Cannot start backup because there is already a backup/restore in process";
        fail(Code::alreadyRunning, QStringLiteral("A backup or restore is already in progress"));
    }
}

// Asynchronous: the claim and the save run on the calling thread, the archive is written through
// dispatchGlobal, and `completion` gets either the archive's path or the exception through
// dispatchMain.
void BackupArchives::backup(PersistentContainer& container, const QString& folder,
                            BackupCompletion completion, std::vector<BackupFolder> folders) {
    try {
        begin();
    } catch (...) {
        // A refused claim is reported through `completion` with no archive path, and the flag is
        // left alone, since another backup or restore holds it.
        dispatchMain([completion, error = std::current_exception()] { completion({}, error); });
        return;
    }
    BRAX_LOG_DEFAULT(log()).noquote() << QStringLiteral("Backing up to folder '%1'").arg(folder);
    std::exception_ptr saveError;
    try {
        // Pending changes are saved first, so the snapshot holds them.
        container.viewContext().commitAndSave();
    } catch (...) {
        saveError = std::current_exception();
    }
    if (saveError) {
        // The flag is cleared before the failure is reported.
        m_isRunning = false;
        dispatchMain([completion, saveError] { completion({}, saveError); });
        return;
    }
    const QString storeFile = container.storeFilePath();
    dispatchGlobal([this, storeFile, folder, folders = std::move(folders), completion] {
        QString archive;
        std::exception_ptr error;
        try {
            archive = backupNowClaimed(storeFile, folder, folders);
        } catch (...) {
            error = std::current_exception();
        }
        // Cleared before `completion` is dispatched, so the completion may start another backup or
        // restore.
        m_isRunning = false;
        dispatchMain([completion, archive, error] { completion(archive, error); });
    });
}

// The synchronous form; the guard clears the flag whether backupNowClaimed returns or throws.
QString BackupArchives::backupNow(const QString& storeFilePath, const QString& folder,
                                  const std::vector<BackupFolder>& folders) {
    begin();
    auto clear = qScopeGuard([this] { m_isRunning = false; });
    BRAX_LOG_DEFAULT(log()).noquote() << QStringLiteral("Backing up to folder '%1'").arg(folder);
    return backupNowClaimed(storeFilePath, folder, folders);
}

// Expects the caller to hold m_isRunning already. The destination must be an absolute, existing
// and writable folder.
QString BackupArchives::backupNowClaimed(const QString& storeFilePath, const QString& folder,
                                         const std::vector<BackupFolder>& folders) {
    const QFileInfo destination(folder);
    if (folder.isEmpty() || !destination.isAbsolute() || !destination.isDir())
        fail(Code::invalidPath, QStringLiteral("The backup folder %1 does not exist").arg(folder));
    if (!destination.isWritable())
        fail(Code::pathNotWritable,
             QStringLiteral("The backup folder %1 cannot be written").arg(folder));

    // The snapshot goes into a fresh folder in the system's temporary folder, removed with
    // everything in it when `scratch` goes out of scope.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/brax-backup-XXXXXX"));
    if (!scratch.isValid())
        fail(Code::archiveFailed,
             QStringLiteral("Cannot make a temporary folder: %1").arg(scratch.errorString()));
    std::optional<QString> storeName;
    QString snapshot;
    // Without a database file the archive holds no database, and its manifest has no "store" key.
    if (QFileInfo::exists(storeFilePath)) {
        storeName = QFileInfo(storeFilePath).fileName();
        snapshot = scratch.filePath(*storeName);
        snapshotDatabase(storeFilePath, snapshot);
    }

    // Never over an earlier backup: a second one in the same second gets a number.
    const QString baseName = backupFileName(m_filenamePrefix, Clock::now());
    // baseName.chopped(4) drops ".zip": when "X.zip" exists the next tries are "X-2.zip", then
    // "X-3.zip", until a free name is found.
    QString finalPath = QDir(folder).filePath(baseName);
    for (int n = 2; QFileInfo::exists(finalPath); ++n)
        finalPath = QDir(folder).filePath(baseName.chopped(4) + QStringLiteral("-%1.zip").arg(n));
    // Written under a hidden name and renamed when complete: a failure leaves no half archive.
    const QString partialPath =
        QDir(folder).filePath(u'.' + QFileInfo(finalPath).fileName() + QStringLiteral(".partial"));
    // Removes the hidden file on any throw from here on; dismissed only once the rename has
    // succeeded.
    auto removePartial = qScopeGuard([&partialPath] { QFile::remove(partialPath); });
    {
        // In its own scope so the writer is destroyed, and its handle freed, before the file is
        // synced and renamed.
        ZipWriter writer(partialPath);
        if (storeName)
            writer.addFile(*storeName, snapshot, false);
        QStringList names;
        for (const BackupFolder& extra : folders) {
            // A folder that is not on disk is left out of both the archive and the manifest's
            // folder list.
            if (!QFileInfo(extra.path).isDir())
                continue;
            addFolder(writer, extra.archiveName, extra.path);
            names << extra.archiveName;
        }
        writer.finish(storeName, names);
    }
    QFile written(partialPath);
    // The finished file is reopened only to fsync it, so its bytes are on disk before the rename
    // makes it visible under its final name.
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0)
        fail(Code::archiveFailed, QStringLiteral("Cannot write %1 to disk").arg(partialPath));
    written.close();
    // Both names are in the same folder, so this is a rename within one file system.
    if (!QFile::rename(partialPath, finalPath))
        fail(Code::archiveFailed, QStringLiteral("Cannot name the backup %1").arg(finalPath));
    removePartial.dismiss();
    BRAX_LOG_INFO(log()).noquote() << "Wrote the backup" << finalPath;
    return finalPath;
}

bool BackupArchives::makePrivateFolder(const QString& folder) {
    // Every folder made has mode 0700; folders that already exist keep theirs.
    return makeFolders(folder);
}

std::vector<BackupFile> BackupArchives::backups(const QString& folder) {
    std::vector<BackupFile> found;
    // Relative or empty folders are refused with an empty list.
    if (folder.isEmpty() || !QFileInfo(folder).isAbsolute()) {
        BRAX_LOG_ERROR(log()) << "Folder must be a file URL";
        return found;
    }
    BRAX_LOG_DEBUG(log()).noquote()
        << QStringLiteral("Enumerating backup files at folder: '%1'").arg(folder);
    // Every .zip file in the folder is listed, dated names or not.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        // The birth time when the file system reports one, otherwise the last change.
        QDateTime created = info.birthTime();
        if (!created.isValid())
            created = info.lastModified();
        found.push_back({created, info.absoluteFilePath(), info.size()});
    }
    // Oldest first; files with the same time are ordered by path, so the order is stable from call
    // to call.
    std::sort(found.begin(), found.end(), [](const BackupFile& a, const BackupFile& b) {
        return a.created != b.created ? a.created < b.created : a.path < b.path;
    });
    return found;
}

QStringList BackupArchives::pruneBackups(const QString& folder,
                                         const std::optional<QString>& prefix, int keep) {
    // Pairs of (timestamp, number) and file name; files whose names do not match the dated pattern
    // are never removed.
    std::vector<std::pair<std::pair<QString, int>, QString>> dated;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (auto key = datedNameKey(name, prefix.value_or(QString())))
            dated.emplace_back(*key, name);
    }
    // The fixed-width timestamps sort as text in time order, so the oldest come first.
    std::sort(dated.begin(), dated.end());
    QStringList removed;
    // Removes all but the newest `keep`: with 5 dated files and keep 3, indexes 0 and 1 go. A
    // negative keep counts as 0 and removes them all.
    for (int i = 0; i < int(dated.size()) - std::max(keep, 0); ++i) {
        const QString path = QDir(folder).filePath(dated[std::size_t(i)].second);
        // A file that cannot be removed is logged, not thrown, and is left out of the returned
        // list.
        if (QFile::remove(path))
            removed << path;
        else
            BRAX_LOG_ERROR(log()).noquote() << "Could not remove the old backup" << path;
    }
    return removed;
}

// Runs every check of a restore, the database integrity check included, in a temporary folder
// removed on return; m_isRunning is not claimed.
void BackupArchives::verifyArchive(const QString& archivePath) {
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/brax-verify-XXXXXX"));
    if (!scratch.isValid())
        fail(Code::archiveFailed,
             QStringLiteral("Cannot make a temporary folder: %1").arg(scratch.errorString()));
    unpack(archivePath, scratch.path());
}

void BackupArchives::restore(const QString& archivePath, const QString& storeFilePath,
                             const std::vector<BackupFolder>& folders,
                             const QString& replacedFolder) {
    // The guard clears the flag when restore returns or throws.
    begin();
    auto clear = qScopeGuard([this] { m_isRunning = false; });
    BRAX_LOG_DEFAULT(log()).noquote() << QStringLiteral("Restoring from '%1'").arg(archivePath);

    // Unpacked beside the store, so that putting it in place is a rename.
    const QString storeFolder = QFileInfo(storeFilePath).absolutePath();
    if (!makeFolders(storeFolder))
        fail(Code::pathNotWritable, QStringLiteral("Cannot write to %1").arg(storeFolder));
    // Staging beside the store keeps it on the same file system, so moveItem's first rename
    // normally works; the folder and whatever stays in it are removed when `staging` goes out of
    // scope.
    QTemporaryDir staging(storeFolder + QStringLiteral("/.restore-XXXXXX"));
    if (!staging.isValid())
        fail(Code::pathNotWritable,
             QStringLiteral("Cannot write to %1: %2").arg(storeFolder, staging.errorString()));
    // Unpacking and every check finish before anything in place is touched.
    const UnpackedArchive unpacked = unpack(archivePath, staging.path());
    // An archive whose database has another file name is refused, so a store is never replaced by
    // a differently named one.
    if (unpacked.storeName && *unpacked.storeName != QFileInfo(storeFilePath).fileName())
        fail(Code::invalidArchive,
             QStringLiteral("%1 holds the database %2, not %3")
                 .arg(archivePath, *unpacked.storeName, QFileInfo(storeFilePath).fileName()));

    // What goes where: (unpacked, current place).
    std::vector<std::pair<QString, QString>> moves;
    // Only folders that the caller names and the archive holds are restored; the rest stay as they
    // are.
    if (unpacked.storeName)
        moves.emplace_back(staging.filePath(*unpacked.storeName), storeFilePath);
    for (const BackupFolder& folder : folders) {
        if (unpacked.folders.contains(folder.archiveName))
            moves.emplace_back(staging.filePath(folder.archiveName), folder.path);
    }
    if (moves.empty())
        fail(Code::invalidArchive, QStringLiteral("%1 holds nothing to restore").arg(archivePath));

    // Everything now in place is moved into this folder, named by its file name alone.
    if (!makeFolders(replacedFolder))
        fail(Code::pathNotWritable, QStringLiteral("Cannot make %1").arg(replacedFolder));
    // Moved aside: (current place, place in the replaced folder). The database's journal files
    // go with it: left beside the restored database they would be applied to it.
    std::vector<std::pair<QString, QString>> movedAside;
    // Items already moved into place, removed again on rollback.
    std::vector<QString> placed;
    // Removes what was placed, then moves the set-aside items back in reverse order; the results
    // of those moves are not checked.
    const auto rollBack = [&] {
        for (const QString& path : placed)
            QFileInfo(path).isDir() ? (void)QDir(path).removeRecursively()
                                    : (void)QFile::remove(path);
        for (auto it = movedAside.rbegin(); it != movedAside.rend(); ++it)
            moveItem(it->second, it->first);
    };
    try {
        QStringList aside;
        if (unpacked.storeName) {
            // The "-wal", "-shm" and "-journal" files go aside with the database.
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                aside << storeFilePath + QLatin1String(suffix);
        }
        for (const auto& move : moves)
            if (move.second != storeFilePath)
                aside << move.second;
        for (const QString& path : aside) {
            // Items not on disk have nothing to move aside and nothing to restore.
            if (!QFileInfo::exists(path))
                continue;
            const QString target = QDir(replacedFolder).filePath(QFileInfo(path).fileName());
            if (!moveItem(path, target))
                fail(Code::restoreFailed, QStringLiteral("Cannot move %1 aside").arg(path));
            movedAside.emplace_back(path, target);
        }
        for (const auto& [from, to] : moves) {
            // The result is not checked; a missing parent makes moveItem fail below, which rolls
            // back.
            makeFolders(QFileInfo(to).absolutePath());
            if (!moveItem(from, to))
                fail(Code::restoreFailed, QStringLiteral("Cannot put %1 in place").arg(to));
            placed.push_back(to);
        }
    } catch (const BackupArchiveError&) {
        // Only BackupArchiveError triggers the rollback; it is then thrown on to the caller.
        rollBack();
        throw;
    }
    // What was moved aside stays in `replacedFolder`; nothing here removes it.
    BRAX_LOG_INFO(log()).noquote()
        << "Restored" << archivePath << "; the replaced files are in" << replacedFolder;
}

} // namespace brax
