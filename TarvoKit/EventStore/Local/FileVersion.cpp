#include "FileVersion.h"

#include <TarvoKit/EventStore/EventStoreError.h>

#include <QFile>
#include <QList>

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

std::optional<FileVersion> FileVersion::at(int folderDescriptor, const char* name, bool* isFile) {
    struct stat status {};
    if (::fstatat(folderDescriptor, name, &status, 0) != 0)
        return std::nullopt;
    if (isFile)
        *isFile = S_ISREG(status.st_mode);
    return versionOf(status);
}

QByteArray FileVersion::toBytes() const {
    return QByteArray::number(static_cast<qulonglong>(inode)) + ':' + QByteArray::number(size) +
           ':' + QByteArray::number(modifiedNs);
}

std::optional<FileVersion> FileVersion::fromBytes(const QByteArray& bytes) {
    const QList<QByteArray> parts = bytes.split(':');
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {};
    FileVersion version{parts[0].toULongLong(&ok[0]), parts[1].toLongLong(&ok[1]),
                        parts[2].toLongLong(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    return version;
}

} // namespace tarvo::local
