// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileVersion.h"

#include <TarvoKit/EventStore/EventStoreError.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tarvo::local {

namespace {

FileVersion versionOf(const struct stat& status) {
    return FileVersion{
        static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace

// ENOENT and ENOTDIR, the latter when a part of the path is a file, both count as absent; any
// other failure throws with the system's reason.
std::optional<FileVersion> FileVersion::of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("Could not examine \"%1\": %2")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(errno))),
                              path);
    }
    return versionOf(status);
}

// Flags of 0 make fstatat() follow links; any failure, missing entry included, gives nothing and
// leaves *isFile untouched; isFile may be null.
std::optional<FileVersion> FileVersion::at(int folderDescriptor, const char* name, bool* isFile) {
    struct stat status {};
    if (::fstatat(folderDescriptor, name, &status, 0) != 0)
        return std::nullopt;
    if (isFile)
        *isFile = S_ISREG(status.st_mode);
    return versionOf(status);
}

// The 24 bytes are in the machine's own byte order, with the inode stored as a signed number and
// cast back by fromBytes().
QByteArray FileVersion::toBytes() const {
    // Read back only by this class, in this process: the plain bytes of the three numbers.
    const std::int64_t numbers[3] = {static_cast<std::int64_t>(inode), size, modifiedNs};
    return QByteArray(reinterpret_cast<const char*>(numbers), sizeof numbers);
}

std::optional<FileVersion> FileVersion::fromBytes(const QByteArray& bytes) {
    std::int64_t numbers[3] = {};
    // Any length other than 24 bytes is rejected; memcpy copies into aligned storage, as the
    // array's bytes carry no alignment.
    if (bytes.size() != sizeof numbers)
        return std::nullopt;
    std::memcpy(numbers, bytes.constData(), sizeof numbers);
    return FileVersion{static_cast<std::uint64_t>(numbers[0]), numbers[1], numbers[2]};
}

} // namespace tarvo::local
