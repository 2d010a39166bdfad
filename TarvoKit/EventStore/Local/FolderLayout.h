// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FolderSnapshot.h"

#include <TarvoKit/EventStore/RgbColor.h>

#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstring>
#include <dirent.h>
#include <optional>

namespace tarvo::local {

// The vdir layout of the local store: one sub-folder per list with optional `displayname` and
// `color` files, one `.ics` file per reminder; hidden names belong to writers in progress.

const QLoggingCategory& storeLog();

inline const QString kDisplayNameFile = QStringLiteral("displayname");
inline const QString kColorFile = QStringLiteral("color");
// In a list folder: the list cannot be changed (its server refuses changes). Written by the sync;
// hidden, as other programs read only items and the two files above.
inline const QString kReadOnlyFile = QStringLiteral(".read-only");
// In the store's folder: the name of the list folder made with it, the list new tasks go to
// unless the user chose another. Hidden, as other programs take only folders for lists.
inline const QString kFirstListFile = QStringLiteral(".first-list");
constexpr RgbColor kDefaultListColor{0x1E, 0x88, 0xE5};
constexpr qint64 kMaximumMetadataSize = 64 * 1024;

bool isItemName(const char* name);
// A file name other tools also keep as it is: the characters vdir tools use for UID-based names.
bool isPortableItemName(const QString& name);
bool isListFolderName(const QString& name);
QString freshIdentifier();
QString randomSuffix();
bool isDirectory(const QString& path);

// Calls `visit(name, folderDescriptor)` for every entry of `folder`; false when it cannot be read.
template <class Visit>
bool forEachEntry(const QString& folder, Visit visit) {
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return false;
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory))
        visit(entry->d_name, descriptor);
    ::closedir(directory);
    return true;
}

// Logs each warning once per key, so that a broken file is reported once and not at every read.
class WarningLog {
public:
    void warnOnce(const QString& key, const QString& message);
    // Once, as information only: for what is usual in folders other tools keep.
    void noteOnce(const QString& key, const QString& message);

private:
    // Whether `key` is seen here for the first time.
    bool isFirst(const QString& key);

    QSet<QString> m_warned;
};

// The names of the list folders in `root`, sorted.
QStringList listFolderNames(const QString& root);

// The trimmed text of a metadata file of `folder`; nothing when it is missing or unreadable.
std::optional<QString> readMetadata(const QString& folder, const QString& file,
                                    WarningLog& warnings);
// Writes (or, for no value, removes) a metadata file atomically. Throws.
std::optional<FileVersion> writeMetadata(const QString& folder, const QString& file,
                                         const std::optional<QString>& value);
// Marks the list folder `folder` as one whose list cannot be changed, or no longer so. Throws.
void markReadOnly(const QString& folder, bool readOnly);

// Removes what writers killed before they finished left behind in `root` and its list folders:
// Tarvo's hidden temporary files and folders and its hidden folders of deleted lists, once
// they are older than `minimumAgeSeconds` (younger ones may belong to a writer at work).
void removeStaleLeftovers(const QString& root, qint64 minimumAgeSeconds);

// Makes the list folder `name` in `parent` complete under a hidden name first, then renames it
// into place, so that it appears complete or not at all. Throws.
FolderState createListFolder(const QString& parent, const QString& name, const QString& title,
                             const std::optional<RgbColor>& color);

// Makes the store's folder `root` with one list, complete under a hidden name and then renamed
// into place. Answers the new list's folder name and state; nothing when another process made
// the folder meanwhile. Throws.
std::optional<std::pair<QString, FolderState>> createRoot(const QString& root,
                                                          const QString& listTitle);

} // namespace tarvo::local
