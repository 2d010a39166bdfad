// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountService.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>
#include <stdexcept>

// The entry of the CalDAV library (CalDavEntry.cpp).
using OpenAccountService = tarvo::AccountService* (*)(const QString*, const QString*);

namespace tarvo {
namespace {

constexpr const char* kLibraryName = "libTarvoKitCalDav.so";
constexpr const char* kEntryName = "tarvoOpenAccountService";

// The library sits beside TarvoKit's own, in the build tree as where it is installed.
QByteArray libraryPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&openAccountService), &info) == 0 || !info.dli_fname)
        return kLibraryName;
    return QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()) + '/' +
           kLibraryName;
}

OpenAccountService loadEntry() {
    static std::mutex mutex;
    static OpenAccountService entry = nullptr;
    std::lock_guard lock(mutex);
    if (entry)
        return entry;
    const QByteArray path = libraryPath();
    // Kept loaded for the life of the process.
    void* library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        throw std::runtime_error(std::string("Tarvo's CalDAV support could not be loaded: ") +
                                 (reason ? reason : path.constData()));
    }
    entry = reinterpret_cast<OpenAccountService>(::dlsym(library, kEntryName));
    if (!entry)
        throw std::runtime_error(std::string("Tarvo's CalDAV support in ") + path.constData() +
                                 " has no " + kEntryName);
    return entry;
}

} // namespace

std::unique_ptr<AccountService> openAccountService(const QString& databasePath,
                                                   const QString& root) {
    return std::unique_ptr<AccountService>(loadEntry()(&databasePath, &root));
}

} // namespace tarvo
