// SPDX-License-Identifier: GPL-3.0-or-later
#include "SideLibrary.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <dlfcn.h>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tarvo {
namespace {

// Joins libraryName to the directory of the shared object that contains sideLibraryEntry, which
// dladdr finds from its own address. When that fails, it returns the bare name and leaves the
// search to dlopen.
QByteArray libraryPath(const char* libraryName) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&sideLibraryEntry), &info) == 0 || !info.dli_fname)
        return libraryName;
    return QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()) + '/' +
           libraryName;
}

} // namespace

void* sideLibraryEntry(const char* libraryName, const char* entryName, const char* feature,
                       const char* package) {
    // The mutex serialises the cache and the loading across threads.
    static std::mutex mutex;
    static QHash<QByteArray, void*> entries;
    std::lock_guard lock(mutex);
    // The NUL separator keeps pairs such as ("ab","c") and ("a","bc") from sharing a key.
    const QByteArray key = QByteArray(libraryName) + '\0' + entryName;
    // Only lookups that succeed are cached, so a failed lookup is tried again on the next call.
    if (void* entry = entries.value(key))
        return entry;
    const QByteArray path = libraryPath(libraryName);
    // RTLD_NOW makes missing dependencies fail here rather than later, and RTLD_LOCAL keeps the
    // library's symbols to itself.
    void* library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        // The package hint is added only when the file itself is absent.
        const bool missing = package && !QFileInfo::exists(QFile::decodeName(path));
        throw std::runtime_error(
            std::string("Tarvo's ") + feature + " support could not be loaded" +
            (missing ? std::string(" (is the package ") + package + " installed?): "
                     : std::string(": ")) +
            (reason ? reason : path.constData()));
    }
    void* entry = ::dlsym(library, entryName);
    if (!entry)
        throw std::runtime_error(std::string("Tarvo's ") + feature + " support in " +
                                 path.constData() + " has no " + entryName);
    entries.insert(key, entry);
    return entry;
}

} // namespace tarvo
