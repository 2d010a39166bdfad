// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileVersion.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvo::local {

// File operations of the local store that leave every file either in its old or in its new
// state, whenever the process stops: a new content is written to a hidden temporary file in the
// same folder (".<name>.<random>.tmp", which no vdir reader takes for an item), flushed to disk,
// and then renamed over (or linked to) the target; the folder is flushed after. Failures throw
// EventStoreError with the path and the system's reason.
class AtomicFile {
public:
    // Replaces (or creates, readable by the user alone) the file at `path` with `data`; answers
    // the new file's version. A symbolic link stays: the file it points to is replaced.
    static FileVersion replace(const QString& path, const QByteArray& data);
    // Creates the file at `path` with `data` unless a file of that name exists, in which case
    // nothing is written and nothing is answered.
    static std::optional<FileVersion> create(const QString& path, const QByteArray& data);
    // Removes the file at `path`; a file that is already gone is no error.
    static void remove(const QString& path);
    // Reads the whole file at `path`. Throws when it cannot be read, is not a regular file or is
    // larger than `maxSize`.
    static QByteArray read(const QString& path, qint64 maxSize);
    // The file a symbolic link at `path` points to; `path` itself when it is no link. Throws
    // for a link that points nowhere.
    static QString resolvedPath(const QString& path);
    // Flushes the folder's entries (after a rename, link or unlink in it) to disk.
    static void syncFolder(const QString& folder);

    // Throws the file-system error for `errorNumber` on `path` ("Could not <action> "path":
    // reason").
    [[noreturn]] static void fail(const QString& action, const QString& path, int errorNumber);
};

} // namespace tarvo::local
