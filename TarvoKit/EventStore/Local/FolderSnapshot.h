// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileVersion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tarvo::local {

// The versions of a list folder's items and metadata files.
struct FolderState {
    std::optional<FileVersion> displayName;
    std::optional<FileVersion> color;
    std::optional<FileVersion> readOnly;
    QHash<QString, FileVersion> items;

    // Reads the state of the folder at `path`.
    static FolderState scan(const QString& path);
    // Takes in the version of the folder's entry `name` when it is its displayname, color or
    // read-only file (item files are taken in by whoever reads them).
    void noteMetadata(const char* name, int folderDescriptor);

    friend bool operator==(const FolderState&, const FolderState&) = default;
};

// The list folders of a store as the store last saw or wrote them, by folder name: what the
// folder watcher's reports are compared with, so that only changes made by other programs count.
class FolderSnapshot {
public:
    struct Difference {
        bool changed = false;
        // List folders that are gone.
        QStringList removed;
    };

    explicit FolderSnapshot(QString root);

    // Takes the first picture of every list folder: the states in `seen` (of folders just read)
    // where they are given, a scan of the others.
    void establish(QHash<QString, FolderState> seen = {});
    bool isEstablished() const { return m_established; }

    // Compares the folders the watcher reported (and, when `rootChanged`, the set of folders)
    // with the picture and takes the new state in. `watch` gets the folder names present before
    // new folders are read, so that nothing slips in between.
    Difference update(bool rootChanged, const QSet<QString>& folders,
                      const std::function<void(const QStringList&)>& watch);

    QStringList folderNames() const { return m_known.keys(); }
    FolderState& operator[](const QString& name) { return m_known[name]; }
    void insert(const QString& name, FolderState state) { m_known.insert(name, std::move(state)); }
    void remove(const QString& name) { m_known.remove(name); }

private:
    QString m_root;
    QHash<QString, FolderState> m_known;
    bool m_established = false;
};

} // namespace tarvo::local
