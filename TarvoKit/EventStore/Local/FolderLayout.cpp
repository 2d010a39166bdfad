// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderLayout.h"

#include "AtomicFile.h"

#include <TarvoKit/EventStore/EventStoreError.h>

#include <BraxCore/Log.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tarvo::local {

const QLoggingCategory& storeLog() {
    return brax::logCategory("EventStore");
}

// Hidden names are never items; ".ics" must follow at least one character, so "a.ics" passes.
bool isItemName(const char* name) {
    if (name[0] == '.')
        return false;
    const std::size_t length = std::strlen(name);
    return length > 4 && std::strcmp(name + length - 4, ".ics") == 0;
}

bool isPortableItemName(const QString& name) {
    if (name.size() <= 4 || !name.endsWith(QLatin1String(".ics")) || name.startsWith(u'.'))
        return false;
    // Only ASCII letters, digits and _ . + - pass; "my task.ics" fails on its space, as does any
    // non-ASCII letter.
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'.' || c == u'+' || c == u'-';
    });
}

bool isListFolderName(const QString& name) {
    // One visible path component: "", ".hidden" and "a/b" are all refused.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/');
}

QString freshIdentifier() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString randomSuffix() {
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}

bool isDirectory(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool WarningLog::isFirst(const QString& key) {
    // The key stays recorded for the object's lifetime, so the message never repeats from this
    // log.
    if (m_warned.contains(key))
        return false;
    m_warned.insert(key);
    return true;
}

void WarningLog::warnOnce(const QString& key, const QString& message) {
    if (isFirst(key))
        qCWarning(storeLog).noquote() << message;
}

void WarningLog::noteOnce(const QString& key, const QString& message) {
    if (isFirst(key))
        qCInfo(storeLog).noquote() << message;
}

QStringList listFolderNames(const QString& root) {
    QStringList names;
    forEachEntry(root, [&names](const char* entry, int descriptor) {
        struct stat status {};
        // Hidden entries, "." and ".." among them, are skipped; fstatat() follows links, so a link
        // to a folder counts as a list.
        if (entry[0] != '.' && ::fstatat(descriptor, entry, &status, 0) == 0 &&
            S_ISDIR(status.st_mode))
            names.append(QFile::decodeName(entry));
    });
    // Sorted so lists come in the same order on every read, whatever order readdir() gives.
    names.sort();
    return names;
}

std::optional<QString> readMetadata(const QString& folder, const QString& file,
                                    WarningLog& warnings) {
    const QString path = folder + u'/' + file;
    // A missing file gives nothing without a warning; only a file that exists but cannot be read
    // is reported, once per path.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        // Trimming drops the trailing newline other tools commonly write; a file above
        // kMaximumMetadataSize throws and so warns.
        return QString::fromUtf8(AtomicFile::read(path, kMaximumMetadataSize)).trimmed();
    } catch (const EventStoreError& error) {
        warnings.warnOnce(path, error.message());
        return std::nullopt;
    }
}

std::optional<FileVersion> writeMetadata(const QString& folder, const QString& file,
                                         const std::optional<QString>& value) {
    const QString path = folder + u'/' + file;
    // No value removes the file; a file already gone is no error, and nothing is answered.
    if (!value) {
        AtomicFile::remove(path);
        return std::nullopt;
    }
    return AtomicFile::replace(path, value->toUtf8());
}

void markReadOnly(const QString& folder, bool readOnly) {
    // Nothing is written when the marker already matches, so the folder is not touched without
    // need.
    if (QFileInfo::exists(folder + u'/' + kReadOnlyFile) == readOnly)
        return;
    writeMetadata(folder, kReadOnlyFile,
                  readOnly ? std::optional<QString>(QStringLiteral("The server refuses changes."))
                           : std::nullopt);
}

void removeStaleLeftovers(const QString& root, qint64 minimumAgeSeconds) {
    // ".<name>.<random hex>.tmp" from AtomicFile and folder creation, ".deleted-<name>.<hex>"
    // from list removal.
    static const QRegularExpression leftover(
        QStringLiteral(R"(^\.(.+\.[0-9a-f]{1,16}\.tmp|deleted-.+\.[0-9a-f]{1,16})$)"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto clean = [&](const QString& folder) {
        QStringList stale;
        forEachEntry(folder, [&](const char* entry, int descriptor) {
            struct stat status {};
            // AT_SYMLINK_NOFOLLOW dates a link by the link itself; entries that cannot be examined
            // are passed over.
            if (entry[0] != '.' || ::fstatat(descriptor, entry, &status, AT_SYMLINK_NOFOLLOW) != 0)
                return;
            const QString name = QFile::decodeName(entry);
            // The age comes from the modification time: with a minimum of 3600, a leftover written
            // 600 s ago stays for a later run.
            if (leftover.match(name).hasMatch() && now - status.st_mtim.tv_sec >= minimumAgeSeconds)
                stale << name;
        });
        // Names are gathered first and removed after the folder has been listed, so the listing is
        // not changed while it is read.
        for (const QString& name : stale) {
            const QString path = folder + u'/' + name;
            // A real folder is removed with its content; a file, or a link to a folder, only by
            // its own name.
            const bool removed = QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()
                                     ? QDir(path).removeRecursively()
                                     : QFile::remove(path);
            if (removed)
                qCInfo(storeLog).noquote() << "Removed a leftover of an interrupted write:" << path;
        }
    };
    // Only the root and its list folders are cleaned, not deeper levels.
    clean(root);
    for (const QString& name : listFolderNames(root))
        clean(root + u'/' + name);
}

FolderState createListFolder(const QString& parent, const QString& name, const QString& title,
                             const std::optional<RgbColor>& color) {
    // The hidden name has the form removeStaleLeftovers removes if the process stops before the
    // rename.
    const QString temporary =
        parent + QStringLiteral("/.") + name + u'.' + randomSuffix() + QStringLiteral(".tmp");
    const QString target = parent + u'/' + name;
    // A list's tasks are the user's alone.
    if (::mkdir(QFile::encodeName(temporary).constData(), 0700) != 0)
        AtomicFile::fail(QStringLiteral("create the folder"), target, errno);
    FolderState state;
    try {
        state.displayName = writeMetadata(temporary, kDisplayNameFile, title);
        // Without a colour no color file is written and state.color stays empty.
        if (color)
            state.color = writeMetadata(temporary, kColorFile, color->hexName());
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(target).constData()) != 0)
            AtomicFile::fail(QStringLiteral("create the folder"), target, errno);
        // Flushes the parent so the new folder's name survives a crash.
        AtomicFile::syncFolder(parent);
    } catch (...) {
        QDir(temporary).removeRecursively();
        throw;
    }
    return state;
}

std::optional<std::pair<QString, FolderState>> createRoot(const QString& root,
                                                          const QString& listTitle) {
    const QFileInfo info(root);
    const QString parent = info.path();
    // mkpath() may fail without setting errno; EIO then gives the message a reason.
    if (!QDir().mkpath(parent))
        AtomicFile::fail(QStringLiteral("create the folder"), parent, errno ? errno : EIO);
    const QString temporary = parent + QStringLiteral("/.") + info.fileName() + u'.' +
                              randomSuffix() + QStringLiteral(".tmp");
    if (::mkdir(QFile::encodeName(temporary).constData(), 0700) != 0)
        AtomicFile::fail(QStringLiteral("create the folder"), root, errno);
    // The first list's folder is named with a fresh UUID without braces.
    const QString list = freshIdentifier();
    FolderState state;
    try {
        // The list is built inside the hidden root; renaming the root later changes neither inode,
        // size nor modification time of its files, so the versions in state stay valid.
        state = createListFolder(temporary, list, listTitle, kDefaultListColor);
        writeMetadata(temporary, kFirstListFile, list);
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(root).constData()) != 0) {
            const int error = errno;
            QDir(temporary).removeRecursively();
            // Another process made it meanwhile: use theirs.
            if (error == EEXIST || error == ENOTEMPTY)
                return std::nullopt;
            AtomicFile::fail(QStringLiteral("create the folder"), root, error);
        }
        AtomicFile::syncFolder(parent);
    } catch (...) {
        QDir(temporary).removeRecursively();
        throw;
    }
    return std::pair{list, state};
}

} // namespace tarvo::local
