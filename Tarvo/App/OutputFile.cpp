// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarvo::app::OutputFile {
namespace {

[[noreturn]] void failWith(int error, const char* what) {
    // The errno value goes into the exception, so its message carries the system's description.
    throw std::system_error(error, std::generic_category(), what);
}

void writeAll(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        // write may take less than asked; the loop resumes where it stopped, and EINTR retries.
        const ssize_t written = ::write(descriptor, data, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno, "writing the output");
        }
        data += written;
        size -= written;
    }
}

} // namespace

int write(const CommandOutput& output) {
    // A file in memory with no name in any folder. MFD_CLOEXEC keeps the descriptor from passing
    // to programs this process executes.
    const int descriptor = ::memfd_create("tarvo-output", MFD_CLOEXEC);
    if (descriptor < 0)
        failWith(errno, "making the output file");
    try {
        if (output.isUtf8()) {
            // UTF-8 output is written as it is, without conversion.
            writeAll(descriptor, output.utf8().constData(), output.utf8().size());
            return descriptor;
        }
        const QString& text = output.text();
        // In pieces: a listing of many tasks is megabytes, and needs no second copy of itself.
        constexpr qsizetype piece = 65536;
        for (qsizetype at = 0; at < text.size();) {
            qsizetype length = std::min(piece, text.size() - at);
            // A surrogate pair stays whole.
            if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
                --length;
            const QByteArray bytes = QStringView(text).sliced(at, length).toUtf8();
            writeAll(descriptor, bytes.constData(), bytes.size());
            at += length;
        }
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    return descriptor;
}

QByteArray read(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        failWith(errno, "reading the output");
    QByteArray bytes;
    // The buffer is sized from fstat's size.
    bytes.resize(qsizetype(status.st_size));
    qsizetype done = 0;
    // Read by position: the writer's offset, which the descriptor shares, is at the end.
    while (done < bytes.size()) {
        const ssize_t count =
            ::pread(descriptor, bytes.data() + done, std::size_t(bytes.size() - done), done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno, "reading the output");
        }
        // End of file before the size fstat reported ends the loop, and truncate drops the part
        // that was not filled.
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace tarvo::app::OutputFile
