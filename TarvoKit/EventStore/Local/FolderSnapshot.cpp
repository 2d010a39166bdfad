// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"

#include "FolderLayout.h"

namespace tarvo::local {

// Lists the folder's entries through forEachEntry. An item name is recorded under its decoded file
// name only when FileVersion::at yields a version, so an item whose version cannot be read is left
// out. Every other entry goes to noteMetadata.
FolderState FolderState::scan(const QString& path) {
    FolderState state;
    forEachEntry(path, [&state](const char* entry, int descriptor) {
        if (isItemName(entry)) {
            if (const auto version = FileVersion::at(descriptor, entry, nullptr))
                state.items.insert(QFile::decodeName(entry), *version);
        } else {
            state.noteMetadata(entry, descriptor);
        }
    });
    return state;
}

// Only these three exact names are taken in and every other entry is ignored. A metadata file
// whose version cannot be read leaves its field empty, just as a missing file would.
void FolderState::noteMetadata(const char* name, int folderDescriptor) {
    if (std::strcmp(name, "displayname") == 0)
        displayName = FileVersion::at(folderDescriptor, name, nullptr);
    else if (std::strcmp(name, "color") == 0)
        color = FileVersion::at(folderDescriptor, name, nullptr);
    else if (std::strcmp(name, ".read-only") == 0)
        readOnly = FileVersion::at(folderDescriptor, name, nullptr);
}

FolderSnapshot::FolderSnapshot(QString root)
    : m_root(std::move(root)) {}

// Each listed folder's state is moved out of `seen` when it is given there; otherwise the folder
// is scanned from disk. States in `seen` for folders that are not listed are dropped.
void FolderSnapshot::establish(QHash<QString, FolderState> seen) {
    m_known.clear();
    for (const QString& name : listFolderNames(m_root)) {
        const auto it = seen.find(name);
        m_known.insert(name,
                       it != seen.end() ? std::move(*it) : FolderState::scan(m_root + u'/' + name));
    }
    m_established = true;
}

FolderSnapshot::Difference
FolderSnapshot::update(bool rootChanged, const QSet<QString>& folders,
                       const std::function<void(const QStringList&)>& watch) {
    Difference difference;
    // Before establish nothing is compared and `watch` is not called, so the caller gets an empty
    // difference.
    if (!m_established)
        return difference;
    QSet<QString> added;
    if (rootChanged) {
        const QStringList names = listFolderNames(m_root);
        const QSet<QString> present(names.begin(), names.end());
        // keys() is a copy, so removing entries from m_known inside this loop is allowed.
        for (const QString& name : m_known.keys()) {
            if (!present.contains(name)) {
                m_known.remove(name);
                difference.removed.append(name);
                difference.changed = true;
            }
        }
        for (const QString& name : names) {
            if (!m_known.contains(name))
                added.insert(name);
        }
        // The watcher is pointed at the listed names before anything below scans the new folders.
        // A change made in a new folder after this point comes in a later report.
        watch(names);
    }
    for (const QString& name : folders + added) {
        // A reported folder that is neither known nor newly listed is skipped; for example, a
        // folder already removed above. Newly listed folders are scanned even when the watcher did
        // not name them.
        if (!m_known.contains(name) && !added.contains(name))
            continue;
        FolderState state = FolderState::scan(m_root + u'/' + name);
        const auto it = m_known.constFind(name);
        // A new folder is never in m_known, so it always counts as a change. A known folder counts
        // only when its scanned state differs.
        if (it == m_known.constEnd() || *it != state) {
            m_known.insert(name, std::move(state));
            difference.changed = true;
        }
    }
    return difference;
}

} // namespace tarvo::local
