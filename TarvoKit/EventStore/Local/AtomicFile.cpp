// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <TarvoKit/EventStore/EventStoreError.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::local {

namespace {

// Converts to the file system's local 8-bit encoding, the form the POSIX calls below take.
QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Keeps the temporary file in the target's folder, so the later rename or link stays on one file
// system; for example "/lists/a/x.ics" gives "/lists/a/.x.ics.3f9c2e1a.tmp", with up to 16 hex
// digits, the form removeStaleLeftovers looks for.
QString temporaryPathFor(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + u'.' +
           QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".tmp");
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& path)
        : m_path(path) {}
    // After replace() renames it, the temporary name is gone and release() skips the unlink; after
    // a successful link() in create() both names exist, so unlinking here leaves only the target.
    ~TemporaryFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_released)
            ::unlink(encoded(m_path).constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // O_EXCL makes a name collision fail instead of writing into a file that already exists; the
    // mode applies only at creation and is narrowed by the umask.
    void open(mode_t mode) {
        m_descriptor =
            ::open(encoded(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_descriptor < 0)
            AtomicFile::fail(QStringLiteral("create"), m_path, errno);
    }

    // Loops because write() may take fewer bytes than asked or be interrupted by a signal; fsync()
    // runs before the caller renames or links, so the name never points at content not yet on
    // disk.
    FileVersion writeAndSync(const QByteArray& data, const QString& target) {
        const char* bytes = data.constData();
        qsizetype left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(m_descriptor, bytes, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                AtomicFile::fail(QStringLiteral("write"), target, errno);
            bytes += written;
            left -= written;
        }
        if (::fsync(m_descriptor) != 0)
            AtomicFile::fail(QStringLiteral("write"), target, errno);
        // Taken from the open descriptor, so the version is that of the very file written; rename
        // and link keep its inode, size and modification time.
        struct stat status {};
        if (::fstat(m_descriptor, &status) != 0)
            AtomicFile::fail(QStringLiteral("write"), target, errno);
        // The descriptor is cleared before close(), so the destructor does not close it a second
        // time when close() fails and throws.
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        if (::close(descriptor) != 0)
            AtomicFile::fail(QStringLiteral("write"), target, errno);
        // Nanoseconds since the epoch: 12 s and 5 ns give 12000000005.
        return FileVersion{
            static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
    }

    QString path() const { return m_path; }
    void release() { m_released = true; }

private:
    QString m_path;
    int m_descriptor = -1;
    bool m_released = false;
};

} // namespace

// lstat() does not follow links, so only a link reaches realpath(), which resolves the whole chain
// and whose buffer is released with free().
QString AtomicFile::resolvedPath(const QString& path) {
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* target = ::realpath(encoded(path).constData(), nullptr);
    if (!target) {
        // A dangling link: replacing it would silently turn it into a file of its own.
        fail(QStringLiteral("write through the link"), path, errno);
    }
    const QString resolved = QFile::decodeName(target);
    std::free(target);
    return resolved;
}

void AtomicFile::fail(const QString& action, const QString& path, int errorNumber) {
    throw EventStoreError(
        EventStoreError::Code::fileSystem,
        QStringLiteral("Could not %1 \"%2\": %3")
            .arg(action, path, QString::fromLocal8Bit(std::strerror(errorNumber))),
        path);
}

FileVersion AtomicFile::replace(const QString& linkOrPath, const QByteArray& data) {
    // A symbolic link stays a link: the file it points to is replaced.
    const QString path = resolvedPath(linkOrPath);
    // A replaced file keeps its permissions; a new one is the user's alone.
    struct stat existing {};
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type; stat()
    // fails for a file not yet there, which then gets 0600.
    const mode_t mode =
        ::stat(encoded(path).constData(), &existing) == 0 ? (existing.st_mode & 07777) : 0600;
    TemporaryFile temporary(temporaryPathFor(path));
    temporary.open(mode);
    const FileVersion version = temporary.writeAndSync(data, path);
    if (::rename(encoded(temporary.path()).constData(), encoded(path).constData()) != 0)
        fail(QStringLiteral("write"), path, errno);
    // Released only after the rename succeeded; before that, a thrown failure lets the destructor
    // remove the temporary file.
    temporary.release();
    // Flushes the folder so the rename itself survives a crash, not only the file's content.
    syncFolder(QFileInfo(path).path());
    return version;
}

std::optional<FileVersion> AtomicFile::create(const QString& path, const QByteArray& data) {
    TemporaryFile temporary(temporaryPathFor(path));
    temporary.open(0600);
    const FileVersion version = temporary.writeAndSync(data, path);
    // link() fails when the name is taken, where rename() would replace the other file.
    if (::link(encoded(temporary.path()).constData(), encoded(path).constData()) != 0) {
        // The name is taken: nothing is returned and the destructor removes the temporary file, so
        // the other file stays as it is.
        if (errno == EEXIST)
            return std::nullopt;
        // EPERM and EOPNOTSUPP are what link() gives on file systems without hard links; any other
        // failure throws.
        if (errno != EPERM && errno != EOPNOTSUPP)
            fail(QStringLiteral("write"), path, errno);
        // A file system without hard links: check, then rename.
        struct stat existing {};
        if (::stat(encoded(path).constData(), &existing) == 0)
            return std::nullopt;
        if (::rename(encoded(temporary.path()).constData(), encoded(path).constData()) != 0)
            fail(QStringLiteral("write"), path, errno);
        // Released only here, as the rename used up the temporary name; on the link path the
        // destructor unlinks it.
        temporary.release();
    }
    syncFolder(QFileInfo(path).path());
    return version;
}

void AtomicFile::remove(const QString& path) {
    // A missing file returns without flushing the folder, as nothing in it changed.
    if (::unlink(encoded(path).constData()) != 0) {
        if (errno == ENOENT)
            return;
        fail(QStringLiteral("remove"), path, errno);
    }
    syncFolder(QFileInfo(path).path());
}

QByteArray AtomicFile::read(const QString& path, qint64 maxSize) {
    // Non-blocking, so that a FIFO or device under the name cannot hold the reader in open().
    const int descriptor = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        fail(QStringLiteral("read"), path, errno);
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    const auto tooLarge = [&] {
        throw EventStoreError(EventStoreError::Code::fileSystem,
                              QStringLiteral("Could not read \"%1\": it is larger than %2 bytes")
                                  .arg(path)
                                  .arg(maxSize),
                              path);
    };
    struct stat status {};
    // Examines the open descriptor, not the name, so the checks hold for the file actually being
    // read.
    if (::fstat(descriptor, &status) != 0)
        fail(QStringLiteral("read"), path, errno);
    if (!S_ISREG(status.st_mode)) {
        throw EventStoreError(
            EventStoreError::Code::fileSystem,
            QStringLiteral("Could not read \"%1\": it is not a regular file").arg(path), path);
    }
    // A size equal to maxSize is accepted; the check runs again while reading, as the file can
    // grow after fstat().
    if (status.st_size > maxSize)
        tooLarge();
    QByteArray data;
    data.reserve(static_cast<qsizetype>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(QStringLiteral("read"), path, errno);
        if (got == 0)
            return data;
        data.append(buffer, got);
        if (data.size() > maxSize)
            tooLarge();
    }
}

void AtomicFile::syncFolder(const QString& folder) {
    const int descriptor = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        fail(QStringLiteral("open the folder"), folder, errno);
    const int result = ::fsync(descriptor);
    // errno is saved before close(), which may overwrite it.
    const int error = errno;
    ::close(descriptor);
    if (result != 0)
        fail(QStringLiteral("flush the folder"), folder, error);
}

} // namespace tarvo::local
