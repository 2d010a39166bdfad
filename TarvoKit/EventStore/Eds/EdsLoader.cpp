// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdsLoader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>
#include <stdexcept>

// The entry of the EDS library (EdsEntry.cpp).
using OpenEdsEventStore = void (*)(tarvo::EdsConnection*);

namespace tarvo {
namespace {

constexpr const char* kLibraryName = "libTarvoKitEds.so";
constexpr const char* kEntryName = "tarvoOpenEdsEventStore";

// The library sits beside TarvoKit's own, in the build tree as where it is installed.
QByteArray libraryPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&openEdsEventStore), &info) == 0 || !info.dli_fname)
        return kLibraryName;
    return QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()) + '/' +
           kLibraryName;
}

OpenEdsEventStore loadEntry() {
    static std::mutex mutex;
    static OpenEdsEventStore entry = nullptr;
    std::lock_guard lock(mutex);
    if (entry)
        return entry;
    const QByteArray path = libraryPath();
    // Kept loaded for the life of the process: the store's threads run its code.
    void* library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        // Packages ship the library apart (tarvo-eds), so that the desktop's store is no
        // dependency of Tarvo.
        const bool missing = !QFileInfo::exists(QFile::decodeName(path));
        throw std::runtime_error(
            std::string("Tarvo's Evolution Data Server support could not be loaded") +
            (missing ? " (is the package tarvo-eds installed?): " : ": ") +
            (reason ? reason : path.constData()));
    }
    entry = reinterpret_cast<OpenEdsEventStore>(::dlsym(library, kEntryName));
    if (!entry)
        throw std::runtime_error(std::string("Tarvo's Evolution Data Server support in ") +
                                 path.constData() + " has no " + kEntryName);
    return entry;
}

} // namespace

EdsConnection openEdsEventStore() {
    EdsConnection connection;
    loadEntry()(&connection);
    return connection;
}

} // namespace tarvo
