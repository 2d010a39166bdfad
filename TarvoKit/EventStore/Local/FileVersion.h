// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tarvo::local {

// What identifies one state of a file on disk, as the vdir tools compare it: inode, size and
// modification time in nanoseconds. A file rewritten in place or replaced by a rename gets a
// new version.
struct FileVersion {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    // The version of the file at `path`; nothing when it does not exist. Throws EventStoreError
    // for any other failure.
    static std::optional<FileVersion> of(const QString& path);
    // Of the entry `name` in the folder open as `folderDescriptor` (links followed);
    // nothing when it cannot be examined.
    static std::optional<FileVersion> at(int folderDescriptor, const char* name, bool* isFile);

    QByteArray toBytes() const;
    static std::optional<FileVersion> fromBytes(const QByteArray& bytes);

    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

} // namespace tarvo::local
